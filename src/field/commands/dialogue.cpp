// The dialogue box and the speaker tables.
#include "field/commands/dialogue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "field/commands/command_text.h"
#include "field/field_cursor.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "host/host.h"
#include "platform/display/canvas.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"
#include "shell/shell.h"

// Both tables keep the pointers they are given and copy no text, so a row's strings must outlive
// every box that may read them.
const char* g_speaker_names[SPEAKER_ROWS][SPEAKER_COLUMNS];
char* g_speaker_portraits[SPEAKER_ROWS][SPEAKER_COLUMNS];

namespace {

constexpr int VIEW_MARGIN = 32;  // the canvas's margin around the view
constexpr int NAME_SIZE = SPEECH_LINE_SIZE + 8;

// Where char is signed, a byte such as 0xA4 would be negative and never pass the comparison
// without the cast.
bool Is_Lead(char c) { return static_cast<unsigned char>(c) > 0x80; }

}  // namespace

// Columns from count on are set to null too, so a shorter row leaves nothing of the one before it:
// with count 3, columns 3-63 are cleared.
void Set_Speaker_Row(int village, const char* const* names, char* const* portraits, int count) {
    if (village < 0 || village >= SPEAKER_ROWS) return;
    if (count > SPEAKER_COLUMNS) count = SPEAKER_COLUMNS;
    for (int s = 0; s < SPEAKER_COLUMNS; ++s) {
        bool in = s < count;
        g_speaker_names[village][s] = in && names ? names[s] : nullptr;
        g_speaker_portraits[village][s] = in && portraits ? portraits[s] : nullptr;
    }
}

const char* Speaker_Name(int v, int s) {
    if (v < 0 || v >= SPEAKER_ROWS || s < 0 || s >= SPEAKER_COLUMNS) return nullptr;
    return g_speaker_names[v][s];
}

char* Speaker_Portrait(int v, int s) {
    if (v < 0 || v >= SPEAKER_ROWS || s < 0 || s >= SPEAKER_COLUMNS) return nullptr;
    return g_speaker_portraits[v][s];
}

// Afterwards pixel (x, y) lies at y * SCREEN_WIDTH + x, which the packed drawing below counts on.
// A second run without a fresh field draw would shift the picture again.
void Pack_Back_Buffer() {
    if (!g_canvas) return;
    // Each row moves towards the start, so the rows not yet moved are intact.
    for (int r = 0; r < SCREEN_HEIGHT; ++r)
        std::memmove(g_canvas + r * SCREEN_WIDTH,
                     g_canvas + (r + VIEW_MARGIN) * CANVAS_PITCH + VIEW_MARGIN, SCREEN_WIDTH);
}

void Dim_Message_Band(int colour) {
    if (!g_canvas) return;
    // The start column alternates: row 380 takes columns 0, 2, 4 and row 381 takes 1, 3, 5.
    for (int r = MESSAGE_BAND_TOP; r < SCREEN_HEIGHT; ++r)
        for (int x = r % 2; x < SCREEN_WIDTH; x += 2)
            g_canvas[r * SCREEN_WIDTH + x] = static_cast<uint8_t>(colour);
}

int Speech_Speaker(const char* line) { return line ? std::atoi(line) : 0; }

// Later commas belong to the speech: "3,Yes, sir" gives "Yes, sir". The result is never null, so
// Read_Speech_Line may look at its first byte untested.
const char* Speech_Text(const char* line) {
    if (!line) return "";
    const char* comma = std::strchr(line, ',');
    return comma ? comma + 1 : line + std::strlen(line);
}

// Bytes that no longer fit are dropped while p still moves on, so the rest of an overlong line
// does not turn up as the next line.
const char* Read_Speech_Line(const char* p, char* out, int capacity) {
    int n = 0;
    auto put = [&](char c) {
        if (n < capacity - 1) out[n++] = c;
    };
    while (*p) {
        // Taken as a pair before the slash test, so that a trail byte is never read as a code.
        if (Is_Lead(*p)) {
            if (!p[1]) {  // a lead byte without its trail ends the text
                ++p;
                break;
            }
            put(p[0]);
            put(p[1]);
            p += 2;
            continue;
        }
        if (*p != '/') {
            put(*p++);
            continue;
        }
        // At the end of the text p[1] is the NUL, which matches no code; the slash is dropped and
        // the loop ends below.
        char code = Upper_Char(p[1]);
        if (code == 'N') {
            p += 2;
            break;
        }
        if (code == 'C' || code == 'B') {
            // "/C" throws away the line so far, "/B" only vanishes, and the digits after either go
            // too: "ab/C12cd" gives "cd", "ab/B12cd" gives "abcd".
            if (code == 'C') n = 0;
            p += 2;
            while (Is_Digit_Char(*p)) ++p;
            continue;
        }
        // Any other character after the slash is text; the slash is dropped.
        ++p;
        if (!*p) break;
        if (Is_Lead(*p)) continue;  // a double-byte character, taken above
        // Copied without a look for a code, so a doubled slash writes a plain one: "a//Nb" stays
        // one line, "a/Nb".
        put(*p++);
    }
    if (capacity > 0) out[n < capacity ? n : capacity - 1] = '\0';
    return p;
}

void Draw_Shadowed_Packed(int x, int y, int colour, const char* text) {
    Draw_Gdi_Text_Packed(x + 1, y + 1, TEXT_SHADOW_COLOUR, text);
    Draw_Gdi_Text_Packed(x, y, colour, text);
}

int Draw_Speaker(int v, int s) {
    const char* name = Speaker_Name(v, s);
    char name_text[NAME_SIZE] = "";
    if (name && name[0]) std::snprintf(name_text, sizeof name_text, "[ %s ]", name);
    const char* file = Speaker_Portrait(v, s);
    uint8_t* portrait = file && file[0] ? Load_Portrait(file) : nullptr;
    // Dimmed before the portrait is drawn, because the portrait reaches down into the band and
    // must cover the pattern.
    Dim_Message_Band(0);
    int x = TEXT_X_PLAIN;
    if (portrait) {
        if (g_canvas)
            Copy_Block_Key(0, 0, PORTRAIT_WIDTH, PORTRAIT_HEIGHT, PORTRAIT_WIDTH, portrait,
                           PORTRAIT_X, PORTRAIT_Y, SCREEN_WIDTH, g_canvas);
        x = TEXT_X_PORTRAIT;
    }
    Draw_Shadowed_Packed(x, NAME_Y, NAME_COLOUR, name_text);
    std::free(portrait);
    return x;
}

void Poll_Box_Input() {
    Read_Keyboard();
    Read_Mouse();
    Pump_Message();
}

void Add_Shown_Line(char* shown, int capacity, const char* line) {
    size_t used = std::strlen(shown);
    // Empty lines at the start leave no break, since nothing stands before them yet; later ones
    // do.
    if (used && used + 1 < static_cast<size_t>(capacity)) shown[used++] = '\n';
    for (const char* p = line; *p && used + 1 < static_cast<size_t>(capacity); ++p)
        shown[used++] = *p;
    shown[used] = '\0';
}

void Log_Speech_Box(const char* kind, int speaker, const char* shown, int choices) {
    char text[SHOWN_TEXT_SIZE * 2];
    host::json_text(shown, text, sizeof text);
    char fields[sizeof text + 96];
    int n = std::snprintf(fields, sizeof fields, "\"speaker\":%d,\"village\":%d,", speaker,
                          static_cast<int>(g_village));
    // snprintf returns the length it wanted, not what it wrote, so n is checked before it serves
    // as an offset.
    if (choices > 0 && n > 0 && static_cast<size_t>(n) < sizeof fields)
        n += std::snprintf(fields + n, sizeof fields - static_cast<size_t>(n), "\"choices\":%d,",
                           choices);
    if (n > 0 && static_cast<size_t>(n) < sizeof fields)
        std::snprintf(fields + n, sizeof fields - static_cast<size_t>(n), "\"text\":%s", text);
    host::log_event(kind, fields);
}

namespace {

bool Say_Key_Down() { return g_key_enter || g_key_escape || g_mouse_left || g_mouse_right; }

}  // namespace

// Enter and the mouse buttons must be up before the box is drawn, or the press that led here would
// close it at once. The closing press is likewise waited out before the return.
void Say(const char* line) {
    g_cursor_on = 0;
    Draw_Field(g_npc[HERO_SLOT].x, g_npc[HERO_SLOT].y);
    Pack_Back_Buffer();
    while (g_key_enter || g_mouse_left || g_mouse_right) Poll_Box_Input();

    int s = Speech_Speaker(line);
    int x = Draw_Speaker(g_village, s);
    const char* p = Speech_Text(line);
    char text[SPEECH_LINE_SIZE];
    char shown[SHOWN_TEXT_SIZE] = "";
    for (int y = SPEECH_FIRST_Y;; y += SPEECH_LINE_STEP) {
        p = Read_Speech_Line(p, text, sizeof text);
        Draw_Shadowed_Packed(x, y, TEXT_COLOUR, text);
        Add_Shown_Line(shown, sizeof shown, text);
        // Tested after drawing, so an empty text still gives one blank line and a "/N" at the very
        // end opens no further one.
        if (!*p) break;
    }
    Log_Speech_Box("say", s, shown, 0);

    // Holds the finished box without the prompt icon; each pass puts it back, which wipes the
    // icon's last image before the next is drawn.
    uint8_t* saved = static_cast<uint8_t*>(std::malloc(PACKED_CANVAS_SIZE));
    if (saved && g_canvas) std::memcpy(saved, g_canvas, PACKED_CANVAS_SIZE);
    for (int n = 0; !Say_Key_Down(); ++n) {
        Poll_Box_Input();
        if (saved && g_canvas) std::memcpy(g_canvas, saved, PACKED_CANVAS_SIZE);
        // Each of the eight images stays for eight passes: n = 17 shows image 2, and n = 64 starts
        // again at 0.
        const uint8_t* icon = g_button_images[(n >> 3) & 7];
        if (icon && g_canvas)
            Copy_Block_Key(0, 0, SHEET_CELL, SHEET_CELL, SHEET_CELL, icon, PROMPT_X, PROMPT_Y,
                           SCREEN_WIDTH, g_canvas);
        Present_Packed_Canvas();
    }
    while (Say_Key_Down()) Poll_Box_Input();
    std::free(saved);
    g_cursor_on = 1;
}
