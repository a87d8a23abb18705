// How the picture fits the desktop and the window, and the way back from
// the pointer to the game pixel under it; Alt+Enter's switch, which the
// game never hears of.
#include "sdl_test_support.h"

namespace {

struct Fit {
    int out_w, out_h;
    int x, y, w, h;
};

// Full screen in the desktop's own mode: the largest whole scale that fits,
// centred, the rest black; a screen smaller than the game's shrinks the
// picture, still at 4:3.
const Fit FITS[] = {
    {640, 480, 0, 0, 640, 480},       {800, 600, 80, 60, 640, 480},
    {1024, 768, 192, 144, 640, 480},  {1280, 720, 320, 120, 640, 480},
    {1280, 960, 0, 0, 1280, 960},     {1366, 768, 363, 144, 640, 480},
    {1920, 1080, 320, 60, 1280, 960}, {1920, 1200, 320, 120, 1280, 960},
    {2560, 1440, 320, 0, 1920, 1440}, {2560, 1600, 320, 80, 1920, 1440},
    {3440, 1440, 760, 0, 1920, 1440}, {3840, 2160, 640, 120, 2560, 1920},
    {800, 480, 80, 0, 640, 480},      {600, 400, 33, 0, 533, 400},
    {640, 400, 53, 0, 533, 400},      {320, 480, 0, 120, 320, 240},
};

void push_mouse_motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(host::sdl::window());
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void push_mouse_button(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(host::sdl::window());
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void push_key(Uint32 type, SDL_Scancode code, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// Where a read of the mouse puts the game's cursor that stood at (cx, cy),
// and the left button.
struct Read {
    int x, y;
    bool left;
};
Read read_from(int cx, int cy) {
    host::report_cursor(cx, cy);
    int32_t dx = 0, dy = 0;
    uint8_t buttons[4] = {};
    EXPECT_TRUE(host::read_mouse(&dx, &dy, buttons));
    return {cx + dx, cy + dy, buttons[0] == 0x80};
}

}  // namespace

TEST(SdlDisplayFit, DesktopSizesGiveTheScaleAndTheBlackBorders) {
    for (const Fit& f : FITS) {
        host::sdl::PictureRect r = host::sdl::fit_picture(f.out_w, f.out_h);
        EXPECT_EQ(r.x, f.x) << f.out_w << " x " << f.out_h;
        EXPECT_EQ(r.y, f.y) << f.out_w << " x " << f.out_h;
        EXPECT_EQ(r.w, f.w) << f.out_w << " x " << f.out_h;
        EXPECT_EQ(r.h, f.h) << f.out_w << " x " << f.out_h;
    }
    // The window's default scale: the largest whole one that fits the
    // desktop's free area, never below 1.
    struct Desk {
        int w, h, scale;
    };
    const Desk desks[] = {{1920, 1040, 2}, {1920, 1080, 2}, {2560, 1400, 2}, {2560, 1440, 3},
                          {3840, 2110, 4}, {1366, 728, 1},  {800, 600, 1},   {600, 400, 1}};
    for (const Desk& d : desks)
        EXPECT_EQ(host::sdl::window_scale_for(d.w, d.h), d.scale) << d.w << " x " << d.h;
}

// Every output pixel of the picture goes back to the game pixel it shows;
// the black borders go to the nearest edge of the picture.
TEST(SdlDisplayFit, OutputPixelsMapBackToTheGamePixelTheyShow) {
    struct Point {
        host::sdl::PictureRect rect;
        int out_x, out_y, game_x, game_y;
    };
    const host::sdl::PictureRect twice_at_1080 = {320, 60, 1280, 960};
    const host::sdl::PictureRect shrunk = {33, 0, 533, 400};
    const Point points[] = {
        {twice_at_1080, 320, 60, 0, 0},
        {twice_at_1080, 321, 61, 0, 0},
        {twice_at_1080, 322, 62, 1, 1},
        {twice_at_1080, 1599, 1019, 639, 479},
        {twice_at_1080, 960, 540, 320, 240},
        {twice_at_1080, 0, 0, 0, 0},
        {twice_at_1080, 1919, 1079, 639, 479},
        {twice_at_1080, 100, 600, 0, 270},
        {shrunk, 33, 0, 0, 0},
        {shrunk, 565, 399, 638, 478},  // shrunk: a column lost
        {shrunk, 299, 200, 319, 240},
    };
    for (const Point& p : points) {
        int x = -1, y = -1;
        host::sdl::output_to_game(p.rect, p.out_x, p.out_y, &x, &y);
        EXPECT_EQ(x, p.game_x) << p.out_x << "," << p.out_y;
        EXPECT_EQ(y, p.game_y) << p.out_x << "," << p.out_y;
    }
    // Scaled twice, each game pixel is the 2 x 2 block of output pixels.
    for (int gx = 0; gx < 640; gx += 37)
        for (int k = 0; k < 2; ++k) {
            int x = -1, y = -1;
            host::sdl::output_to_game(twice_at_1080, 320 + 2 * gx + k, 60 + 2 * gx % 960 + k, &x,
                                      &y);
            EXPECT_EQ(x, gx);
            EXPECT_EQ(y, gx % 480);
        }
}

// A window twice the game's size: a click at a window position lands on
// the game pixel under it, whatever the game's cursor was.
TEST_F(SdlHostTest, AClickInAScaledWindowLandsOnTheGamePixelUnderThePointer) {
    host::sdl::shutdown();
    host::sdl::WindowOptions options;
    options.fullscreen = false;
    options.window_scale = 2;
    ASSERT_TRUE(host::sdl::start(options));
    ASSERT_TRUE(host::display_open());
    ASSERT_TRUE(host::input_open());
    int w = 0, h = 0;
    SDL_GetWindowSize(host::sdl::window(), &w, &h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 960);

    // Before the pointer was ever over the window the cursor stays.
    Read r = read_from(320, 240);
    EXPECT_EQ(r.x, 320);
    EXPECT_EQ(r.y, 240);

    push_mouse_motion(201, 101);
    push_mouse_button(SDL_BUTTON_LEFT, true, 201, 101);
    r = read_from(320, 240);
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 50);
    EXPECT_TRUE(r.left);
    // The game clamps its own cursor (the battle screens stop at 607, 437);
    // the next read still brings it to the pointer.
    push_mouse_motion(1279, 959);
    r = read_from(607, 437);
    EXPECT_EQ(r.x, 639);
    EXPECT_EQ(r.y, 479);
    EXPECT_TRUE(r.left);
    push_mouse_button(SDL_BUTTON_LEFT, false, 1279, 959);
    r = read_from(639, 479);
    EXPECT_FALSE(r.left);
}

// The full screen of the dummy display (1024 x 768) shows the picture
// unscaled in the middle: the border's pointer goes to the picture's edge.
TEST_F(SdlHostTest, TheFullScreenMapsThePointerPastItsBlackBorders) {
    ASSERT_TRUE(host::sdl::fullscreen());
    ASSERT_TRUE(host::display_open());
    ASSERT_TRUE(host::input_open());
    host::sdl::PictureRect rect = host::sdl::picture_rect();
    int w = 0, h = 0;
    SDL_GetWindowSize(host::sdl::window(), &w, &h);
    host::sdl::PictureRect want = host::sdl::fit_picture(w, h);
    EXPECT_EQ(rect.x, want.x);
    EXPECT_EQ(rect.y, want.y);
    EXPECT_EQ(rect.w, want.w);
    struct Case {
        int wx, wy, gx, gy;
    };
    const Case cases[] = {
        {rect.x + 100, rect.y + 50, 100, 50},
        {rect.x - 10, rect.y - 10, 0, 0},
        {w - 1, h - 1, 639, 479},
        {rect.x + rect.w / 2, 0, 320, 0},
    };
    for (const Case& c : cases) {
        push_mouse_motion(c.wx, c.wy);
        Read r = read_from(320, 240);
        EXPECT_EQ(r.x, c.gx) << c.wx << "," << c.wy;
        EXPECT_EQ(r.y, c.gy) << c.wx << "," << c.wy;
    }
}

// Alt+Enter switches between the full screen and the window; neither its
// Enter's messages nor its key state reach the game. A plain Enter does.
TEST_F(SdlHostTest, AltEnterSwitchesTheModeAndTheGameNeverSeesTheKey) {
    ASSERT_TRUE(host::display_open());
    ASSERT_TRUE(host::input_open());
    ASSERT_TRUE(host::sdl::fullscreen());
    for (bool expect_fullscreen : {false, true}) {
        push_key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
        host::Message m{};
        EXPECT_FALSE(host::peek_message(&m));
        EXPECT_EQ(host::sdl::fullscreen(), expect_fullscreen);
        EXPECT_EQ((SDL_GetWindowFlags(host::sdl::window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                      SDL_WINDOW_FULLSCREEN_DESKTOP,
                  expect_fullscreen);
        EXPECT_TRUE(host::sdl::swallowed_key(SDL_SCANCODE_RETURN));
        push_key(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_LALT);
        EXPECT_FALSE(host::peek_message(&m));
        EXPECT_FALSE(host::sdl::swallowed_key(SDL_SCANCODE_RETURN));
    }
    int w = 0, h = 0;
    push_key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
    host::Message m{};
    host::peek_message(&m);
    SDL_GetWindowSize(host::sdl::window(), &w, &h);
    EXPECT_EQ(w, 640 * host::sdl::window_scale());
    EXPECT_EQ(h, 480 * host::sdl::window_scale());
    push_key(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_LALT);

    push_key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_NONE);
    ASSERT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_KEYDOWN);
    EXPECT_EQ(m.wparam, host::VK_RETURN);
    EXPECT_FALSE(host::sdl::fullscreen());
}
