// The 8-bit presents, paced to at most one frame per 33 ms, and numbered
// screenshots of what the screen shows.
#pragma once

#include <cstdint>

constexpr uint32_t FRAME_INTERVAL_MS = 33;
constexpr int SCREENSHOT_LIMIT = 10000;

extern uint32_t g_next_frame_time;  // the earliest time of the next present
extern int g_capture_frames;        // every present saves a screenshot while set
extern int g_screenshot_counter;    // the number of the next screenshot, 0-9999
extern char g_screenshot_name[16];  // "MAP\VK00000.PCX", numbered before the '.'
// The debug overlay's text watch: the last captured screenshot's name.
extern const char* g_screenshot_watch;
// The frame presented last (640 x 480, pitch 640), which screenshots save.
extern uint8_t g_shown_frame[640 * 480];

// Numbers g_screenshot_name, advances the counter and saves the frame
// presented last with g_palette.
void Save_Screenshot();
// The 640 x 480 view of the canvas at the view origin.
void Present_Canvas();
// The first 307,200 bytes of the canvas as a picture of pitch 640.
void Present_Packed_Canvas();
// A black packed picture presented.
void Clear_Screen();
