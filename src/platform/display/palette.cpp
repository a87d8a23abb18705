/*
 * Keeps the 8-bit screens' colours in g_palette and sends them to the display, at once or in
 * fades. Loads and fades fill the table, and Set_Pal puts the fixed colours back into the first
 * entries before applying it, so those entries never fade, turn grey or go black. A palette must
 * have been created, by Create_Palette_Object or the first Load_Palette, before Set_Pal or any
 * fade runs. The fades block until their last step.
 */
#include "platform/display/palette.h"

#include <cstring>

#include "host/host.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "shell/shell.h"

PaletteEntry g_palette[PALETTE_ENTRIES];

const PaletteEntry g_fixed_colours[FIXED_ENTRIES] = {
    {0, 0, 0, 0},       {0, 0, 0, 0},    {0, 0, 100, 0},  {84, 84, 255, 0},   {128, 128, 128, 0},
    {192, 192, 192, 0}, {32, 56, 80, 0}, {88, 80, 72, 0}, {224, 227, 200, 0}, {253, 253, 108, 0},
};

// Red, green and blue of entries 0-9; their flags bytes are left alone.
static void Write_Fixed_Colours() {
    for (int i = 0; i < FIXED_ENTRIES; ++i) {
        g_palette[i].red = g_fixed_colours[i].red;
        g_palette[i].green = g_fixed_colours[i].green;
        g_palette[i].blue = g_fixed_colours[i].blue;
    }
}

// The table is passed as raw bytes, so the layout of PaletteEntry is part of the contract with the
// host.
static bool Apply_Palette() {
    return host::set_palette_entries(reinterpret_cast<const uint8_t*>(g_palette));
}

// A .COL file; the entries a short file does not cover come out black.
static bool Read_Col_File(const char* path, uint8_t colours[COL_FILE_SIZE]) {
    return Read_File(path, colours, COL_FILE_SIZE, COL_FILE_SIZE) != 0;
}

int Create_Palette_Object() {
    Write_Fixed_Colours();
    if (!Apply_Palette()) return 0;
    // Set only after the colours were accepted; Set_Pal treats 0 as an error.
    g_dd_palette = 1;
    return 1;
}

int Load_Palette(const char* path) {
    uint8_t colours[COL_FILE_SIZE];
    // On failure g_palette is still untouched, so the old colours stay in use.
    if (!Read_Col_File(path, colours)) return 0;
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        g_palette[i] = {colours[3 * i], colours[3 * i + 1], colours[3 * i + 2], 0};
    Write_Fixed_Colours();
    // The first load creates the palette, which also applies the colours just read; later loads
    // only apply them.
    if (!g_dd_palette) return Create_Palette_Object();
    Set_Pal();
    return 1;
}

int Set_Pal() {
    Write_Fixed_Colours();
    // A missing palette or a refused update ends the program after a message, so callers need not
    // test the result, which is 1 whenever it returns.
    if (!g_dd_palette || !Apply_Palette()) {
        Show_System_Message("Set_Pal() Error", "OK");
        host::exit_program(1);
    }
    return 1;
}

// value x percent / 100, truncated toward zero.
static uint8_t Scale(uint8_t value, int percent) {
    // 255 at 50 percent is 127.5 and becomes 127; at 100 percent the value is unchanged.
    return static_cast<uint8_t>(static_cast<double>(value) * percent / 100.0);
}

// Scales from the separate source and not from g_palette, so rounding does not build up over the
// steps. The flags bytes are left alone.
static void Set_Scaled(const PaletteEntry source[PALETTE_ENTRIES], int percent) {
    for (int i = 0; i < PALETTE_ENTRIES; ++i) {
        g_palette[i].red = Scale(source[i].red, percent);
        g_palette[i].green = Scale(source[i].green, percent);
        g_palette[i].blue = Scale(source[i].blue, percent);
    }
}

// One fade step: the entries, a 1 ms sleep, the vertical blank, Set_Pal and,
// for the plain fades, one message pump.
static void Fade_Step(const PaletteEntry source[PALETTE_ENTRIES], int percent, bool pump) {
    Set_Scaled(source, percent);
    host::sleep_ms(1);
    host::wait_vertical_blank();
    // Also overwrites the scaled values of the fixed entries, which is what holds them steady
    // during a fade.
    Set_Pal();
    if (pump) Pump_Message();
}

// The file's colours for a fade-in; false after the "pal file not" box.
static bool Read_Fade_Source(const char* path, PaletteEntry source[PALETTE_ENTRIES]) {
    uint8_t colours[COL_FILE_SIZE];
    if (!Read_Col_File(path, colours)) {
        Show_System_Message("pal file not", path);
        return false;
    }
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        source[i] = {colours[3 * i], colours[3 * i + 1], colours[3 * i + 2], 0};
    return true;
}

void Fade_In_Palette(const char* path) {
    PaletteEntry source[PALETTE_ENTRIES];
    if (!Read_Fade_Source(path, source)) return;
    // 51 steps, the last at exactly 100 percent.
    for (int percent = 0; percent <= 100; percent += 2) Fade_Step(source, percent, true);
}

void Fade_In_Palette_Night(const char* path) {
    PaletteEntry source[PALETTE_ENTRIES];
    if (!Read_Fade_Source(path, source)) return;
    for (PaletteEntry& e : source) {
        // The night tint is put into the source once, before the fade: white 255, 255, 255 becomes
        // 63, 63, 178. The fade then takes 101 steps and pumps no messages.
        e.red = static_cast<uint8_t>(e.red >> 2);
        e.green = static_cast<uint8_t>(e.green >> 2);
        e.blue = static_cast<uint8_t>(e.blue * 0.7);
    }
    for (int percent = 0; percent <= 100; ++percent) Fade_Step(source, percent, false);
}

// The sum is formed as int, so three bright channels do not overflow a byte before the division.
static uint8_t Grey_Of(const PaletteEntry& e) {
    return static_cast<uint8_t>((e.red + e.green + e.blue) / 3);
}

void Fade_In_Palette_Grey(const char* path) {
    PaletteEntry source[PALETTE_ENTRIES];
    if (!Read_Fade_Source(path, source)) return;
    for (PaletteEntry& e : source) e.red = e.green = e.blue = Grey_Of(e);
    for (int percent = 0; percent <= 100; ++percent) Fade_Step(source, percent, false);
}

void Grey_Palette() {
    for (PaletteEntry& e : g_palette) e.red = e.green = e.blue = Grey_Of(e);
    host::wait_vertical_blank();
    Set_Pal();
    // Holds the grey picture for a second, with no messages pumped meanwhile.
    host::sleep_ms(1000);
}

void Fade_Out_Palette() {
    PaletteEntry source[PALETTE_ENTRIES];
    // A copy is needed because each step overwrites g_palette. Afterwards the table holds the
    // black end state, so the old colours must be loaded again.
    std::memcpy(source, g_palette, sizeof source);
    for (int percent = 100; percent >= 0; percent -= 2) Fade_Step(source, percent, true);
}

void Black_Palette() {
    // Clears the table itself, so a later Fade_Out_Palette would start from black.
    for (PaletteEntry& e : g_palette) e.red = e.green = e.blue = 0;
    host::wait_vertical_blank();
    Set_Pal();
}
