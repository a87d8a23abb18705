// The choice box.
#include "field/commands/choice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "field/commands/command_text.h"
#include "field/commands/dialogue.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "host/host.h"
#include "platform/display/cursor.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"
#include "shell/shell.h"

namespace {

constexpr int CHOICE_LINES = CHOICES_MAX + 1;  // the question and the choices
constexpr int CHOICE_INDENT = 2;               // room for the marker
constexpr int ASK_CURSOR_IMAGE = 1;

// The number of "/N" codes in the speech text, at most three.
int Count_Choices(const char* p) {
    int c = 0;
    for (; *p; ++p) {
        if (static_cast<unsigned char>(*p) > 0x80) {
            if (!p[1]) break;
            ++p;
            continue;
        }
        // The character after a slash is consumed with it, so "Go?/NYes/NNo" gives 2. A slash at
        // the very end is left alone, because skipping its partner would step past the terminator.
        if (*p == '/' && p[1]) {
            if (Upper_Char(p[1]) == 'N') ++c;
            ++p;
        }
    }
    return c < CHOICES_MAX ? c : CHOICES_MAX;
}

// The runner's log: the choice the player made.
void Log_Choice(int sel) {
    char fields[32];
    std::snprintf(fields, sizeof fields, "\"sel\":%d", sel);
    host::log_event("choice", fields);
}

}  // namespace

void Pick_Portrait_Variant(char* portrait, const char* palette_name) {
    if (!portrait || !palette_name) return;
    const char* dot = std::strchr(palette_name, '.');
    if (!dot || dot == palette_name) return;
    // Only the .F00 and .F01 portraits have variants: a ".bit" name or an
    // entry that is no file name stays as written.
    size_t n = std::strlen(portrait);
    if (n < 4) return;
    char* ext = portrait + n - 4;
    if (ext[0] != '.' || Upper_Char(ext[1]) != 'F' || ext[2] != '0') return;
    // Under "TOWN3.PAL" the name "MAN.F00" becomes "MAN.F03" in place. The old last character is
    // not checked, so a later call with another palette replaces it again.
    ext[3] = dot[-1];
}

// Enter must be up before the choices are shown: still held from before, it would end the
// selection loop at once with choice 1.
void Ask(const char* line) {
    g_cursor_on = 0;
    Draw_Field(g_npc[HERO_SLOT].x, g_npc[HERO_SLOT].y);
    Pack_Back_Buffer();
    while (g_key_enter || g_mouse_right) Poll_Box_Input();

    int s = Speech_Speaker(line);
    Pick_Portrait_Variant(Speaker_Portrait(g_village, s), g_pal_file);
    int x = Draw_Speaker(g_village, s);

    char lines[CHOICE_LINES][SPEECH_LINE_SIZE] = {};
    const char* text = Speech_Text(line);
    const char* p = Read_Speech_Line(text, lines[0], SPEECH_LINE_SIZE);
    // Each choice starts after two blanks, which leave the column where the marker is drawn. Rows
    // without a choice stay the empty strings of the initialiser.
    for (int k = 1; k < CHOICE_LINES && *p; ++k) {
        std::memset(lines[k], ' ', CHOICE_INDENT);
        p = Read_Speech_Line(p, lines[k] + CHOICE_INDENT, SPEECH_LINE_SIZE - CHOICE_INDENT);
    }
    const int y = CHOICE_Y;
    Draw_Shadowed_Packed(x, y - SPEECH_LINE_STEP, TEXT_COLOUR, lines[0]);
    for (int k = 1; k < CHOICE_LINES; ++k)
        Draw_Shadowed_Packed(x, y + SPEECH_LINE_STEP * (k - 1), TEXT_COLOUR, lines[k]);

    // Keeps the box as it looks without marker, highlight or cursor; each pass of the loop copies
    // it back to wipe those of the pass before. If the allocation fails, the choice still runs,
    // without that wiping.
    uint8_t* saved = static_cast<uint8_t*>(std::malloc(PACKED_CANVAS_SIZE));
    if (saved && g_canvas) std::memcpy(saved, g_canvas, PACKED_CANVAS_SIZE);
    const int c = Count_Choices(text);
    char shown[SHOWN_TEXT_SIZE] = "";
    for (int k = 0; k <= c && k < CHOICE_LINES; ++k)
        Add_Shown_Line(shown, sizeof shown, lines[k] + (k ? CHOICE_INDENT : 0));
    Log_Speech_Box("ask", s, shown, c);
    // With no choice codes c is 0: neither arrow moves sel, and Enter gives 1.
    int sel = 1;
    bool hovering = false;
    const char marker[2] = {CHOICE_MARKER, '\0'};
    while (!g_key_enter && !(g_mouse_left && hovering)) {
        if (g_key_up && sel > 1) {
            --sel;
            g_key_up = 0;
        }
        if (g_key_down && sel < c) {
            ++sel;
            g_key_down = 0;
        }
        hovering = false;
        for (int k = 1; k <= c; ++k) {
            int top = y + SPEECH_LINE_STEP * (k - 1);
            // A pointer resting on a row sets sel on each pass, so it overrides the arrow keys.
            // The bounds are strict: the first choice, with its top at 426, reacts from 427 on.
            if (g_mouse_x > x && g_mouse_x < x + CHOICE_HIT_WIDTH && g_mouse_y > top &&
                g_mouse_y < top + SPEECH_LINE_STEP) {
                sel = k;
                hovering = true;
            }
        }
        if (saved && g_canvas) std::memcpy(g_canvas, saved, PACKED_CANVAS_SIZE);
        for (int k = 1; k < CHOICE_LINES; ++k)
            Draw_Gdi_Text_Packed(x, y + SPEECH_LINE_STEP * (k - 1), TEXT_COLOUR, lines[k]);
        int sel_y = y + SPEECH_LINE_STEP * (sel - 1);
        Draw_Shadowed_Packed(x, sel_y, HIGHLIGHT_COLOUR, marker);
        Draw_Gdi_Text_Packed(x, sel_y, HIGHLIGHT_COLOUR, lines[sel]);
        // The cursor is drawn on the packed picture, so at its pitch.
        g_canvas_pitch = SCREEN_WIDTH;
        Draw_Cursor(g_mouse_x, g_mouse_y, ASK_CURSOR_IMAGE);
        // Put back straight after the cursor, so that the packed pitch holds for that one call.
        g_canvas_pitch = CANVAS_PITCH;
        Read_Keyboard();
        Read_Mouse();
        Pump_Message();
        Present_Packed_Canvas();
    }
    while (g_key_enter || g_mouse_left) Poll_Box_Input();
    // Stored once Enter and the left button are up, so the press that chose is not still held when
    // the caller goes on.
    g_sel = sel;
    Log_Choice(sel);
    g_cursor_on = 1;
    std::free(saved);
}
