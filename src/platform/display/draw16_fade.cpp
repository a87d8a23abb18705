/*
 * Fades by scaling every pixel into the back buffer and showing it with Present_Frame16, which
 * also sets the pace. The fades block until the last step. With a null picture or back buffer the
 * scaling is skipped but the frames are still presented.
 */
#include "platform/display/draw16_fade.h"

#include "platform/display/draw16.h"
#include "platform/display/frame_rate.h"
#include "platform/display/screen.h"

static constexpr int FADE_STEPS = 20;

// Scales the channel in place; the mask drops the fraction that falls into the bits below. Green
// 0x07E0 at 0.5 is 0x03F0, masked to 0x03E0. Factors above 1 are not saturated.
static inline uint16_t Scale_Channel(uint16_t p, uint16_t mask, double factor) {
    return static_cast<uint16_t>(static_cast<uint32_t>((p & mask) * factor) & mask);
}

void Scale_Picture16(const uint16_t* source, uint16_t* destination, double factor) {
    if (!source || !destination) return;
    for (int i = 0; i < BACK16_PIXELS; ++i) {
        uint16_t p = source[i];
        destination[i] = static_cast<uint16_t>(Scale_Channel(p, g_red_mask, factor) +
                                               Scale_Channel(p, g_green_mask, factor) +
                                               Scale_Channel(p, g_blue_mask, factor));
    }
}

void Fade_In16(const uint16_t* picture) {
    for (int s = 0; s <= FADE_STEPS; ++s) {
        Scale_Picture16(picture, Back_Buffer16(), s * 0.05);
        Present_Frame16();
    }
}

void Fade_Out16(const uint16_t* picture) {
    for (int s = FADE_STEPS; s >= 0; --s) {
        Scale_Picture16(picture, Back_Buffer16(), s * 0.05);
        Present_Frame16();
    }
}

void Fade_Out_Screen16() {
    for (int s = FADE_STEPS; s >= 0; --s) {
        // Each step reads what the last one wrote, so after 1.0, 0.95 and 0.9 the picture stands
        // at 0.855.
        Scale_Picture16(Back_Buffer16(), Back_Buffer16(), s * 0.05);
        Present_Frame16();
    }
}
