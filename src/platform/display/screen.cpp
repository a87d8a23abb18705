#include "platform/display/screen.h"

#include <cstdlib>

#include "host/host.h"
#include "platform/display/palette.h"
#include "shell/shell.h"

int g_dd;
int g_primary;
int g_dd_palette;
int g_glyph_surface;

int g_screen_width;
int g_screen_height;
int g_canvas_pitch;
int g_view_x;
int g_view_y;

uint8_t* g_screen_block;
uint8_t* g_canvas;

uint8_t* g_surface_bits;
int g_surface_pitch;

uint16_t g_rgb555;
uint16_t g_red_mask;
uint16_t g_green_mask;
uint16_t g_blue_mask;
uint16_t g_half_mask;
uint16_t g_quarter_mask;
uint16_t g_red_levels;
uint16_t g_green_levels;
uint8_t g_red_shift;
uint8_t g_green_shift;
uint8_t g_blue_shift;
uint8_t g_green_max;

// The palette every switch to 8 bits shows until a screen loads its own.
static const char* const k_start_palette = "MAP\\Elam0.col";

int Init_Screen(int cooperative_flags, int width, int height, int bits) {
    if (!host::display_open()) return Fail_Screen_Init();
    g_dd = 1;
    if (Set_Video_Mode(width, height, bits) != 0) return Fail_Screen_Init();
    g_screen_block = static_cast<uint8_t*>(std::calloc(SCREEN_BLOCK_SIZE, 1));
    if (!g_screen_block) return Fail_Screen_Init();
    g_canvas = g_screen_block + CANVAS_OFFSET;
    g_view_x = 32;
    g_view_y = 32;
    g_canvas_pitch = width + 64;
    g_screen_width = width;
    g_screen_height = height;
    return 1;
}

int32_t Set_Video_Mode(int width, int height, int bits) {
    if (!host::set_display_mode(width, height, bits)) return E_FAIL;
    // The surfaces and the palette object are made anew for the new depth.
    g_primary = 0;
    g_dd_palette = 0;
    g_glyph_surface = 0;
    g_primary = 1;
    // Glyphs come from the host's glyph source; the surface stands for the
    // device state that the text renderer restores with the primary.
    g_glyph_surface = 1;
    if (host::display_bits() == 8) {
        // A missing start palette still leaves a palette object, made from
        // the colours at hand, so later palette changes find one.
        if (!Load_Palette(k_start_palette)) Create_Palette_Object();
    } else {
        Get_Pixel_Format();
    }
    return 0;
}

void Close_Screen() {
    if (!g_dd) return;
    g_primary = 0;
    g_dd_palette = 0;
    g_glyph_surface = 0;
    host::display_close();
    g_dd = 0;
}

void Free_Screen_Block() {
    std::free(g_screen_block);
    g_screen_block = nullptr;
    g_canvas = nullptr;
}

int Fail_Screen_Init() {
    Close_Screen();
    // Straight to the system box: the input devices are not open yet.
    host::message_box(WINDOW_TITLE, "DirectDraw Init FAILED");
    Destroy_Main_Window();
}

int Lock_Surface() {
    void* bits = nullptr;
    int pitch = 0;
    if (!g_primary || !host::lock_primary(&bits, &pitch)) return 0;
    g_surface_bits = static_cast<uint8_t*>(bits);
    g_surface_pitch = pitch;
    return 1;
}

void Unlock_Surface() { host::unlock_primary(); }

void Restore_Surfaces() { host::restore_surfaces(); }

int Get_Pixel_Format() {
    if (host::display_is_rgb555()) {
        g_rgb555 = 1;
        g_red_mask = 0x7C00;
        g_green_mask = 0x03E0;
        g_half_mask = 0x3DEF;
        g_quarter_mask = 0x1CE7;
        g_green_levels = 32;
        g_red_shift = 10;
        g_green_max = 31;
    } else {
        g_rgb555 = 0;
        g_red_mask = 0xF800;
        g_green_mask = 0x07E0;
        g_half_mask = 0x7BEF;
        g_quarter_mask = 0x39E7;
        g_green_levels = 64;
        g_red_shift = 11;
        g_green_max = 63;
    }
    g_blue_mask = 0x001F;
    g_red_levels = 32;
    g_green_shift = 5;
    g_blue_shift = 0;
    return 1;
}
