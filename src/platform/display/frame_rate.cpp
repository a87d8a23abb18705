/*
 * Copies the back buffer to the locked display surface and then waits out the rest of the frame's
 * time. About once a second the measured rate nudges g_fps_target, which sets the wait of the
 * frames that follow.
 */
#include "platform/display/frame_rate.h"

#include <cstring>

#include "host/host.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "shell/shell.h"

int g_fps_target = 40;

// The regulator's own state: frames presented, the start of the current
// frame, and the time and frame number of the last measurement.
static uint32_t g_frames16;
static uint32_t g_frame_start;
static uint32_t g_measure_time;
static uint32_t g_measure_frames;

static void Measure_Frame_Rate() {
    // Unsigned subtraction stays right when the millisecond counter wraps past zero.
    uint32_t elapsed = g_frame_start - g_measure_time;
    if (elapsed <= 1000) return;
    // 45 frames in 1100 ms give 40 after truncation, so the target drops by 2 and frames are held
    // longer.
    uint32_t rate = (g_frames16 - g_measure_frames) * 1000 / elapsed;
    g_measure_time = g_frame_start;
    g_measure_frames = g_frames16;
    if (rate > 30) {
        g_fps_target -= 2;
    } else if (rate < 30) {
        g_fps_target += 2;
    }
}

void Present_Frame16() {
    // A failed lock is neither counted nor held, but messages are still pumped so the window keeps
    // responding.
    if (!Lock_Surface()) {
        Restore_Surfaces();
        Pump_Message();
        return;
    }
    ++g_frames16;
    g_frame_start = host::ticks_ms();
    Measure_Frame_Rate();
    host::wait_vertical_blank();
    const uint16_t* back = Back_Buffer16();
    if (back) {
        for (int r = 0; r < SCREEN_HEIGHT; ++r)
            std::memcpy(g_surface_bits + static_cast<long>(r) * g_surface_pitch,
                        back + static_cast<long>(r) * g_back16_pitch, SCREEN_WIDTH * 2);
    }
    Unlock_Surface();
    uint32_t hold = g_fps_target > 0 ? 1000u / static_cast<uint32_t>(g_fps_target) : 0;
    // Counted from before the vertical blank and the copy, so their time is part of the hold: a
    // target of 40 gives 25 ms in total.
    host::wait_until_ms(g_frame_start + hold);
    Pump_Message();
}
