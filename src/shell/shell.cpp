#include "shell/shell.h"

#include "host/host.h"
#include "platform/cd/cd.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/movie/movie.h"
#include "platform/sound/sound.h"

#include "field/startup.h"

// The window is the host's; this token stands for its handle.
static int g_window_token;
void* g_main_window;

int g_vk_space;
int g_vk_p;
int g_vk_f7;
int g_vk_f8;
int g_vk_f9;
int g_vk_a;
int g_vk_z;
int g_vk_x;
int g_vk_c;
uint8_t g_mci_notified;

// Virtual-key codes of the keys the window procedure watches besides host.h's.
constexpr uint32_t VK_F7 = host::VK_F1 + 6;
constexpr uint32_t VK_F8 = host::VK_F1 + 7;
constexpr uint32_t VK_F9 = host::VK_F1 + 8;
constexpr uint32_t Letter_Key(char letter) {
    return host::VK_A + static_cast<uint32_t>(letter - 'A');
}

int WinMain(void* instance, void* previous_instance, char* command_line, int show_command) {
    if (!Init_Window(instance, show_command)) return 0;
    Pump_Message();
    // The window opened in 16 bits; play starts in 8.
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    // The game draws its own cursors.
    host::show_system_cursor(false);
    if (!Init_Game()) return 0;
    Run_Title_Screen();
    Run_Field_Loop();
    Close_Screen();
    Close_Sound();
    Cd_Stop();
    Cd_Close();
    return 0;
}

int Init_Window(void* instance, int show_command) {
    g_main_window = &g_window_token;
    // A close of the window, Ctrl+C or a kill ends the program at any
    // screen the way F12 does, also where the screen's loop does not pump.
    host::set_close_handler(Destroy_Main_Window);
    // A display that cannot be initialised shows its box and destroys the
    // window, which ends the program.
    if (!Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 16)) return 0;
    // The game runs silently without sound and without input devices.
    Init_Sound(g_main_window);
    Init_Input();
    // There is no input-method status window here to move out of the way.
    return 1;
}

static void On_Key_Down(uint32_t key) {
    switch (key) {
        case host::VK_SPACE:
            g_vk_space = 1;
            break;
        case Letter_Key('A'):
            g_vk_a = 1;
            break;
        case Letter_Key('C'):
            g_vk_c = 1;
            break;
        case Letter_Key('P'):
            g_vk_p = 1;
            break;
        case Letter_Key('X'):
            g_vk_x = 1;
            break;
        case Letter_Key('Z'):
            g_vk_z = 1;
            break;
        case VK_F7:
            g_vk_f7 = 1;
            break;
        case VK_F8:
            g_vk_f8 = 1;
            break;
        case VK_F9:
            g_vk_f9 = 1;
            break;
        case host::VK_F12:
            host::post_message(host::MSG_CLOSE, 0, 0);
            break;
        default:
            break;
    }
}

static void On_Key_Up(uint32_t key) {
    switch (key) {
        case host::VK_SPACE:
            g_vk_space = 0;
            break;
        case Letter_Key('P'):
            g_vk_p = 0;
            break;
        case VK_F7:
            g_vk_f7 = 0;
            break;
        case VK_F8:
            g_vk_f8 = 0;
            break;
        case VK_F9:
            g_vk_f9 = 0;
            break;
        default:
            break;
    }
}

// A track or a movie ended or was stopped, whichever device it came from.
static void On_Media_Notify() {
    // The current track plays again from its start unless the music was stopped.
    Cd_Restart_Track();
    g_mci_notified = 1;
    Mark_Movie_Done();
}

// The window is gone: nothing is drawn, presented or polled after this.
[[noreturn]] static void On_Destroy() {
    Cd_Close();
    Close_Screen();
    Free_Screen_Block();
    host::exit_program(0);
}

long Window_Proc(void* window, uint32_t message, uint32_t wparam, uint32_t lparam) {
    switch (message) {
        case host::MSG_KEYDOWN:
            On_Key_Down(wparam);
            break;
        case host::MSG_KEYUP:
            On_Key_Up(wparam);
            break;
        case host::MSG_MCI_NOTIFY:
            On_Media_Notify();
            break;
        case host::MSG_DESTROY:
            On_Destroy();
        default:
            break;
    }
    // What the default window procedure does with a close: the window goes.
    if (message == host::MSG_CLOSE) Destroy_Main_Window();
    return 0;
}

void Destroy_Main_Window() {
    host::destroy_window();
    // The destruction reaches the window procedure at once, as it does on
    // the system; its clean-up ends the program.
    Window_Proc(g_main_window, host::MSG_DESTROY, 0, 0);
    host::exit_program(0);
}

int Pump_Message() {
    host::Message message;
    if (!host::peek_message(&message)) return 0;
    if (!host::get_message(&message)) return 0;  // the quit message is never dispatched
    Window_Proc(g_main_window, message.kind, message.wparam, message.lparam);
    return 1;
}

void Show_System_Message(const char* caption, const char* text) {
    Unacquire_Input();
    host::message_box(caption, text);
    Acquire_Mouse();
    Acquire_Keyboard();
}
