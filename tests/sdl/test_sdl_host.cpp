// The SDL backend's window, display, messages and clock on the dummy drivers.
#include "sdl_test_support.h"

#include <thread>

namespace {

void set_entry(uint8_t* palette, int i, uint8_t r, uint8_t g, uint8_t b) {
    palette[i * 4] = r;
    palette[i * 4 + 1] = g;
    palette[i * 4 + 2] = b;
    palette[i * 4 + 3] = 0;
}

uint32_t shown(int x, int y) {
    uint32_t p = 0xDEADBEEF;
    EXPECT_TRUE(host::sdl::read_shown_pixel(x, y, &p)) << x << "," << y;
    return p;
}

void push_key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

}  // namespace

// The whole path of an 8-bit frame: mode, palette, lock, write, unlock, and
// the pixel read back as shown; then a palette change recolours the frame
// without a present, and the 16-bit layouts show their full colours.
TEST_F(SdlHostTest, PresentsEightAndSixteenBitFramesThroughTheirTables) {
    ASSERT_TRUE(host::display_open());
    SDL_Window* window = host::sdl::window();
    Uint32 flags_before = SDL_GetWindowFlags(window);
    ASSERT_TRUE(host::set_display_mode(640, 480, 8));
    EXPECT_EQ(host::display_bits(), 8);

    uint8_t palette[256 * 4] = {};
    set_entry(palette, 7, 10, 20, 30);
    set_entry(palette, 200, 250, 128, 1);
    ASSERT_TRUE(host::set_palette_entries(palette));

    void* bits = nullptr;
    int pitch = 0;
    ASSERT_TRUE(host::lock_primary(&bits, &pitch));
    ASSERT_EQ(pitch, 640);
    auto* p8 = static_cast<uint8_t*>(bits);
    std::fill(p8, p8 + 640 * 480, uint8_t(7));
    p8[3 * pitch + 5] = 200;
    p8[479 * pitch + 639] = 200;
    host::unlock_primary();

    EXPECT_EQ(shown(0, 0), 0x0A141Eu);
    EXPECT_EQ(shown(5, 3), 0xFA8001u);
    EXPECT_EQ(shown(639, 479), 0xFA8001u);
    EXPECT_EQ(shown(6, 3), 0x0A141Eu);

    // A palettised screen changes colour at once.
    set_entry(palette, 7, 1, 2, 3);
    ASSERT_TRUE(host::set_palette_entries(palette));
    EXPECT_EQ(shown(0, 0), 0x010203u);
    EXPECT_EQ(shown(5, 3), 0xFA8001u);

    ASSERT_TRUE(host::set_display_mode(640, 480, 16));
    EXPECT_EQ(host::display_bits(), 16);
    EXPECT_EQ(SDL_GetWindowFlags(window), flags_before);  // no window change with the depth
    EXPECT_EQ(shown(0, 0), 0u);                           // a new mode starts black
    ASSERT_FALSE(host::display_is_rgb555());
    ASSERT_TRUE(host::lock_primary(&bits, &pitch));
    ASSERT_EQ(pitch, 1280);
    auto* p16 = static_cast<uint16_t*>(bits);
    p16[0] = 0xF800;
    p16[1] = 0x07E0;
    p16[2] = 0x001F;
    p16[3] = 0xFFFF;
    p16[640 * 2 + 4] = 0x8410;  // the middle of each channel
    host::unlock_primary();
    EXPECT_EQ(shown(0, 0), 0xFF0000u);
    EXPECT_EQ(shown(1, 0), 0x00FF00u);
    EXPECT_EQ(shown(2, 0), 0x0000FFu);
    EXPECT_EQ(shown(3, 0), 0xFFFFFFu);
    EXPECT_EQ(shown(4, 2), 0x848284u);

    // A palette set in 16 bits leaves the shown frame alone.
    set_entry(palette, 0, 255, 255, 255);
    host::set_palette_entries(palette);
    EXPECT_EQ(shown(0, 0), 0xFF0000u);

    uint32_t pixel = 0;
    EXPECT_FALSE(host::sdl::read_shown_pixel(640, 0, &pixel));
    EXPECT_FALSE(host::sdl::read_shown_pixel(0, -1, &pixel));
}

TEST_F(SdlHostTest, RefusesModesOtherThanTheScreensAndLocksWithoutAMode) {
    void* bits = nullptr;
    int pitch = 0;
    EXPECT_FALSE(host::set_display_mode(640, 480, 8));  // the display is not open
    ASSERT_TRUE(host::display_open());
    EXPECT_FALSE(host::lock_primary(&bits, &pitch));  // no mode yet
    EXPECT_FALSE(host::set_display_mode(800, 600, 8));
    EXPECT_FALSE(host::set_display_mode(640, 480, 24));
    EXPECT_EQ(host::display_bits(), 0);
}

TEST_F(SdlHostTest, TheRgb555DisplayReportsItselfAndShowsItsLayout) {
    setenv("VORN_RGB555", "1", 1);
    ASSERT_TRUE(host::display_open());
    unsetenv("VORN_RGB555");
    ASSERT_TRUE(host::display_is_rgb555());
    ASSERT_TRUE(host::set_display_mode(640, 480, 16));
    void* bits = nullptr;
    int pitch = 0;
    ASSERT_TRUE(host::lock_primary(&bits, &pitch));
    auto* p16 = static_cast<uint16_t*>(bits);
    p16[0] = 0x7C00;
    p16[1] = 0x03E0;
    p16[2] = 0x001F;
    host::unlock_primary();
    EXPECT_EQ(shown(0, 0), 0xFF0000u);
    EXPECT_EQ(shown(1, 0), 0x00FF00u);
    EXPECT_EQ(shown(2, 0), 0x0000FFu);
}

// Key events become key messages by virtual key, one message per get, in
// the order they came; a close of the window becomes the close message.
TEST_F(SdlHostTest, EventsBecomeMessagesTakenOneAtATime) {
    push_key(SDL_KEYDOWN, SDL_SCANCODE_KP_8);
    push_key(SDL_KEYDOWN, SDL_SCANCODE_KP_8, true);
    push_key(SDL_KEYUP, SDL_SCANCODE_KP_8);
    push_key(SDL_KEYDOWN, SDL_SCANCODE_F12);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    host::Message m{};
    ASSERT_TRUE(host::peek_message(&m));
    EXPECT_EQ(m.kind, host::MSG_KEYDOWN);
    ASSERT_TRUE(host::peek_message(&m));  // a look leaves it there
    EXPECT_EQ(m.kind, host::MSG_KEYDOWN);

    struct Expected {
        uint32_t kind, wparam, lparam_top;
    };
    const Expected expected[] = {
        {host::MSG_KEYDOWN, 0x68, 0x00},  // numpad 8, first press
        {host::MSG_KEYDOWN, 0x68, 0x40},  // auto-repeat: held before
        {host::MSG_KEYUP, 0x68, 0xC0},   {host::MSG_KEYDOWN, host::VK_F12, 0x00},
        {host::MSG_CLOSE, 0, 0x00},
    };
    for (const Expected& e : expected) {
        ASSERT_TRUE(host::get_message(&m));
        EXPECT_EQ(m.kind, e.kind);
        EXPECT_EQ(m.wparam, e.wparam);
        if (e.kind != host::MSG_CLOSE) {
            EXPECT_EQ(m.lparam >> 24, e.lparam_top) << std::hex << m.lparam;
            EXPECT_EQ((m.lparam >> 16) & 0xFF, e.wparam == 0x68 ? 0x48u : 0x58u);
        }
    }
    EXPECT_FALSE(host::peek_message(&m));
}

TEST_F(SdlHostTest, DestroyingTheWindowIsHeardFirstAndOnce) {
    host::post_message(host::MSG_KEYDOWN, host::VK_SPACE, 0);
    host::destroy_window();
    host::destroy_window();
    host::Message m{};
    ASSERT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_DESTROY);
    ASSERT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_KEYDOWN);
    EXPECT_FALSE(host::peek_message(&m));
}

// get_message waits for a message posted by another thread, and the quit
// message ends the loop that gets.
TEST_F(SdlHostTest, GetWaitsForAPostFromAnotherThreadAndReportsQuit) {
    std::thread poster([] {
        SDL_Delay(30);
        host::post_message(host::MSG_MCI_NOTIFY, 1, 2);
        host::post_message(host::MSG_QUIT, 0, 0);
    });
    host::Message m{};
    EXPECT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_MCI_NOTIFY);
    EXPECT_FALSE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_QUIT);
    poster.join();
}

// While the game sleeps, SDL events keep moving into the message queue.
TEST_F(SdlHostTest, SleepingMovesEventsIntoTheQueue) {
    push_key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    uint32_t before = host::ticks_ms();
    host::sleep_ms(20);
    EXPECT_GE(host::ticks_ms() - before, 20u);
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYUP), 0);
    host::Message m{};
    ASSERT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_KEYDOWN);
    EXPECT_EQ(m.wparam, host::VK_RETURN);
}

TEST_F(SdlHostTest, VerticalBlankEndsOnTheNextSixtiethOfASecond) {
    for (int i = 0; i < 3; ++i) {
        uint64_t before = host::ticks_ms();
        host::wait_vertical_blank();
        uint64_t after = host::ticks_ms();
        // The first tick boundary after "before".
        uint64_t boundary = ((before * 60 / 1000 + 1) * 1000 + 59) / 60;
        EXPECT_GE(after, boundary);
        EXPECT_GT(after, before);
    }
    uint32_t target = host::ticks_ms() + 15;
    host::wait_until_ms(target);
    EXPECT_GE(int32_t(host::ticks_ms() - target), 0);
}

// The key state is indexed by the PC keyboard's scan codes: the keypad keeps
// its own codes apart from the arrows and the main Enter key.
TEST(SdlKeys, ScanCodesAndVirtualKeysKeepTheKeypadApart) {
    struct Row {
        SDL_Scancode sdl;
        uint8_t dik;
        uint32_t vk;
    };
    const Row rows[] = {
        {SDL_SCANCODE_UP, host::DIK_UP, host::VK_UP},
        {SDL_SCANCODE_KP_8, host::DIK_NUMPAD8, 0x68},
        {SDL_SCANCODE_LEFT, host::DIK_LEFT, host::VK_LEFT},
        {SDL_SCANCODE_KP_4, host::DIK_NUMPAD4, 0x64},
        {SDL_SCANCODE_KP_7, host::DIK_NUMPAD7, 0x67},
        {SDL_SCANCODE_KP_3, host::DIK_NUMPAD3, 0x63},
        {SDL_SCANCODE_RETURN, host::DIK_RETURN, host::VK_RETURN},
        {SDL_SCANCODE_KP_ENTER, host::DIK_NUMPADENTER, host::VK_RETURN},
        {SDL_SCANCODE_ESCAPE, host::DIK_ESCAPE, host::VK_ESCAPE},
        {SDL_SCANCODE_SPACE, host::DIK_SPACE, host::VK_SPACE},
        {SDL_SCANCODE_F1, host::DIK_F1, host::VK_F1},
        {SDL_SCANCODE_F10, host::DIK_F10, host::VK_F1 + 9},
        {SDL_SCANCODE_F11, host::DIK_F11, host::VK_F1 + 10},
        {SDL_SCANCODE_F12, host::DIK_F12, host::VK_F12},
        {SDL_SCANCODE_A, host::DIK_A, host::VK_A},
        {SDL_SCANCODE_Z, host::DIK_Z, host::VK_A + 25},
        {SDL_SCANCODE_P, host::DIK_P, host::VK_A + 15},
        {SDL_SCANCODE_1, host::DIK_1, host::VK_0 + 1},
        {SDL_SCANCODE_0, host::DIK_0, host::VK_0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(host::sdl::dik_of_scancode(r.sdl), r.dik) << SDL_GetScancodeName(r.sdl);
        EXPECT_EQ(host::sdl::vk_of_scancode(r.sdl), r.vk) << SDL_GetScancodeName(r.sdl);
    }
    EXPECT_EQ(host::sdl::dik_of_scancode(SDL_NUM_SCANCODES), 0);
    EXPECT_EQ(host::sdl::vk_of_scancode(SDL_Scancode(-1)), 0u);
}

TEST_F(SdlHostTest, ReleasedInputDevicesFailTheirReads) {
    ASSERT_TRUE(host::input_open());
    uint8_t keys[256];
    int32_t dx = 0, dy = 0;
    uint8_t buttons[4];
    EXPECT_TRUE(host::read_keyboard(keys));
    EXPECT_TRUE(host::read_mouse(&dx, &dy, buttons));
    host::input_acquire(false);
    EXPECT_FALSE(host::read_keyboard(keys));
    EXPECT_FALSE(host::read_mouse(&dx, &dy, buttons));
    host::input_acquire(true);
    EXPECT_TRUE(host::read_keyboard(keys));
    host::input_close();
    EXPECT_FALSE(host::read_keyboard(keys));
}
