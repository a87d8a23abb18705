// The play clock.
#include "menus/play_clock.h"

#include <cstdio>

#include "field/game_state.h"
#include "host/host.h"
#include "platform/display/screen.h"
#include "platform/text/glyph_text.h"

namespace {

// Computes the time played from a base tick and the time carried over from a loaded game, and
// draws it. Reset_Play_Clock zeroes the carried time too, so a load stores the file's hours and
// minutes after the reset. Draw_Play_Time updates the figures itself before it formats them.
constexpr int64_t MS_PER_MINUTE = 60 * 1000;
constexpr int64_t HOURS_MAX = INT32_MAX;

}  // namespace

void Reset_Play_Clock() {
    g_play_base = static_cast<int32_t>(host::ticks_ms());
    g_play_hours = g_play_minutes = 0;
    g_saved_hours = g_saved_minutes = 0;
}

void Update_Play_Time() {
    // Since the reset: the counter's difference, which a wrap leaves right.
    uint32_t since = host::ticks_ms() - static_cast<uint32_t>(g_play_base);
    // A carried 1:30 is 90 minutes or 5,400,000 ms; with 45 minutes since the reset that makes 135
    // minutes, shown as 02:15.
    int64_t carried = (static_cast<int64_t>(g_saved_hours) * 60 + g_saved_minutes) * MS_PER_MINUTE;
    int64_t elapsed = static_cast<int64_t>(since) + carried;
    // Negative carried values cannot push the clock below 00:00.
    if (elapsed < 0) elapsed = 0;
    int64_t minutes = elapsed / MS_PER_MINUTE;
    int64_t hours = minutes / 60;
    g_play_minutes = static_cast<int32_t>(minutes % 60);
    g_play_hours = static_cast<int32_t>(hours > HOURS_MAX ? HOURS_MAX : hours);
}

void Format_Play_Time(char* out, size_t capacity, int32_t hours, int32_t minutes, bool colon) {
    std::snprintf(out, capacity, colon ? "%02d:%02d" : "%02d %02d", static_cast<int>(hours),
                  static_cast<int>(minutes));
}

void Draw_Play_Time() {
    Update_Play_Time();
    char text[PLAY_TIME_TEXT_SIZE];
    bool colon = (host::ticks_ms() / 1000) % 2 == 1;
    Format_Play_Time(text, sizeof text, g_play_hours, g_play_minutes, colon);
    Draw_Gdi_Text(PLAY_TIME_X + 1, PLAY_TIME_Y + 1, PLAY_TIME_SHADOW_COLOUR, text, CANVAS_PITCH);
    Draw_Gdi_Text(PLAY_TIME_X, PLAY_TIME_Y, PLAY_TIME_COLOUR, text, CANVAS_PITCH);
}
