// The program's entry, its window procedure and the one-message pump.
#pragma once

#include <cstdint>

constexpr const char* WINDOW_TITLE = "Vorn Keltar";

// The window; owner of every message box.
extern void* g_main_window;

// Flags written by the window procedure (1 = set). Space, P, F7, F8 and F9
// clear on key-up; A, Z, X and C stay set until the debug keys clear them.
extern int g_vk_space;
extern int g_vk_p;
extern int g_vk_f7;
extern int g_vk_f8;
extern int g_vk_f9;
extern int g_vk_a;
extern int g_vk_z;
extern int g_vk_x;
extern int g_vk_c;
// Set by every multimedia notification (a track or a movie ended).
extern uint8_t g_mci_notified;

int WinMain(void* instance, void* previous_instance, char* command_line, int show_command);
// 1 when the window and the display are ready.
int Init_Window(void* instance, int show_command);
long Window_Proc(void* window, uint32_t message, uint32_t wparam, uint32_t lparam);
// Handles at most one pending message.
int Pump_Message();
// A modal box with an OK button; the input devices are released around it.
void Show_System_Message(const char* caption, const char* text);
// Destroys the window; its destruction ends the program with exit code 0.
[[noreturn]] void Destroy_Main_Window();
