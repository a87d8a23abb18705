// The ending.
#include "field/ending.h"

#include "field/commands/media_commands.h"
#include "field/commands/scene_commands.h"
#include "field/game_over.h"
#include "field/game_state.h"
#include "field/run_log.h"
#include "platform/cd/cd.h"
#include "platform/display/draw16.h"
#include "platform/display/draw16_fade.h"
#include "platform/display/frame_rate.h"
#include "platform/display/screen.h"
#include "shell/shell.h"

namespace {

constexpr int DISSOLVE_CELL = 8;
// One pass for each pixel of an 8 by 8 cell.
constexpr int DISSOLVE_PASSES = 64;
constexpr int DISSOLVE_HOLD_PRESENTS = 10;
// Index of the second zero in the name, so '3' gives "03.SPR" and 'A' gives "0A.SPR".
constexpr int ENDING_DIGIT = 8;  // "Status\00.SPR"
constexpr char ENDING_LAST_PICTURE = 'A';

struct Offset {
    int x, y;
};
constexpr Offset DISSOLVE_STEPS[4] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};

void Show_Ending_Picture(char which, bool first) {
    char picture[] = "Status\\00.SPR";
    picture[ENDING_DIGIT] = which;
    Load_Closing_Picture(picture);
    // Without a picture nothing is drawn, but the five seconds still pass, so the ending keeps its
    // timing.
    if (g_background16) {
        if (first)
            Fade_In16(g_background16);
        else
            Dissolve_In16(g_background16);
    }
    Wait_Seconds("5");
}

}  // namespace

void Dissolve_Offset(int pass, int* x, int* y) {
    // The pass number splits into three base-4 digits, each choosing a step of 0 or 1 in x and y
    // with weight 1, 4 or 2. The 64 passes therefore reach 64 different pixels. Pass 27 has the
    // digits 1, 2, 3 and gives x = 1 + 0 + 4 = 5, y = 1 + 2 + 0 = 3.
    int a = (pass >> 4) & 3, b = (pass >> 2) & 3, c = pass & 3;
    *x = DISSOLVE_STEPS[a].x + 2 * DISSOLVE_STEPS[c].x + 4 * DISSOLVE_STEPS[b].x;
    *y = DISSOLVE_STEPS[a].y + 2 * DISSOLVE_STEPS[c].y + 4 * DISSOLVE_STEPS[b].y;
}

// Pixels not yet reached keep what the back buffer held, so the new picture grows out of the old
// one. The picture must have the back buffer's pitch, as one index serves both.
void Dissolve_In16(const uint16_t* picture) {
    uint16_t* back = Back_Buffer16();
    if (!back || !picture) return;
    for (int pass = 0; pass < DISSOLVE_PASSES; ++pass) {
        int ox, oy;
        Dissolve_Offset(pass, &ox, &oy);
        for (int y = oy; y < SCREEN_HEIGHT; y += DISSOLVE_CELL)
            for (int x = ox; x < SCREEN_WIDTH; x += DISSOLVE_CELL)
                back[y * g_back16_pitch + x] = picture[y * g_back16_pitch + x];
        Present_Frame16();
    }
    for (int i = 0; i < DISSOLVE_HOLD_PRESENTS; ++i) Present_Frame16();
}

int32_t g_ending_played;

void Play_Ending() {
    Log_Phase("ending", "start");
    Begin_Closing_Screen();
    // Cleared before the track is requested, so a notice left from earlier music cannot end the
    // wait below.
    g_mci_notified = 0;
    // Already current when the closing scene asked for it: nothing restarts.
    Play_Cd_Track("46");
    Show_Ending_Picture('0', true);
    for (char digit = '1'; digit <= '8'; ++digit) Show_Ending_Picture(digit, false);
    // The last picture waits for the end of the track; without a track that
    // can end (no disc, or the disc lacks it) it follows at once.
    while (!g_mci_notified && Cd_Is_Playing()) Pump_Message();
    Play_Cd_Track("0");
    Cd_Stop();
    Show_Ending_Picture(ENDING_LAST_PICTURE, false);
    if (g_background16) Fade_Out16(g_background16);
    g_field_run = 0;
    g_ending_played = 1;
    Log_Phase("ending", "end");
}
