// The text crawl.
#include "field/commands/text_crawl.h"

#include <cstdlib>
#include <cstring>

#include "field/commands/command_text.h"
#include "field/commands/dialogue.h"
#include "field/field_loop.h"
#include "field/run_log.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"

namespace {

// The text picture is one screen high: the lines it holds.
constexpr int CRAWL_LINES_MAX = SCREEN_HEIGHT / CRAWL_LINE_HEIGHT;
constexpr int CRAWL_TAIL_ROWS = CRAWL_WINDOW_BOTTOM - CRAWL_WINDOW_TOP;  // 360
constexpr int CRAWL_CENTRE = SCREEN_WIDTH / 2;

// One crawl line from p up to "/N" or the end; a slash before any other
// character is dropped. Returns where reading stopped.
const char* Read_Crawl_Line(const char* p, char* out, int capacity, int* length) {
    int n = 0;
    auto put = [&](char c) {
        if (n < capacity - 1) out[n++] = c;
    };
    while (*p) {
        if (static_cast<unsigned char>(*p) > 0x80) {
            if (!p[1]) {
                ++p;
                break;
            }
            put(p[0]);
            put(p[1]);
            p += 2;
            continue;
        }
        if (*p == '/') {
            if (Upper_Char(p[1]) == 'N') {
                p += 2;
                *length = n;
                out[n] = '\0';
                return p;
            }
            ++p;
            if (!*p) break;
            if (static_cast<unsigned char>(*p) > 0x80) continue;
        }
        put(*p++);
    }
    out[n] = '\0';
    *length = n;
    return p;
}

}  // namespace

int Crawl_Frame_Count(int lines) {
    if (lines > CRAWL_LINES_MAX) lines = CRAWL_LINES_MAX;
    if (lines < 0) lines = 0;
    return CRAWL_LINE_HEIGHT * lines + CRAWL_TAIL_ROWS;
}

void Scroll_Text(const char* text) {
    if (!text) text = "";
    if (g_canvas) std::memset(g_canvas, 0, PACKED_CANVAS_SIZE);
    g_cursor_on = 0;

    // The lines, centred on the picture; those past its last row are not
    // drawn and the crawl stops at its end.
    int lines = 0;
    const char* p = text;
    for (;;) {
        char line[SPEECH_LINE_SIZE];
        int b = 0;
        p = Read_Crawl_Line(p, line, sizeof line, &b);
        if (lines < CRAWL_LINES_MAX) {
            int x = CRAWL_CENTRE - 4 * b;
            int y = CRAWL_LINE_HEIGHT * lines;
            // The text one row above its line's top, the shadow on the top.
            Draw_Shadowed_Packed(x, y - 1, TEXT_COLOUR, line);
        }
        ++lines;
        if (!*p) break;
    }

    uint8_t* picture = static_cast<uint8_t*>(std::malloc(PACKED_CANVAS_SIZE));
    if (picture && g_canvas) std::memcpy(picture, g_canvas, PACKED_CANVAS_SIZE);
    if (g_canvas) std::memset(g_canvas, 0, PACKED_CANVAS_SIZE);
    const int frames = Crawl_Frame_Count(lines);
    const int h = frames - CRAWL_TAIL_ROWS;
    Log_Phase("crawl", "start", "lines", lines);
    for (int t = 0; t < frames; ++t) {
        if (picture && g_canvas) {
            for (int r = 0; r < h; ++r) {
                int row = CRAWL_WINDOW_BOTTOM - t + r;
                if (row < CRAWL_WINDOW_TOP || row >= CRAWL_WINDOW_BOTTOM) continue;
                std::memcpy(g_canvas + row * SCREEN_WIDTH, picture + r * SCREEN_WIDTH,
                            SCREEN_WIDTH);
            }
        }
        Present_Packed_Canvas();
    }
    while (g_key_enter || g_mouse_right || g_mouse_left) Poll_Box_Input();
    std::free(picture);
    g_cursor_on = 1;
    Log_Phase("crawl", "end");
}
