/*
 * Draws placeholder animations in memory and returns them as byte vectors, leaving the writing to
 * the caller. Effects and item strips open with the same header and end with the raw 16-bit pixels
 * of their frames in order; effects alone have a fixed-size frame table in between.
 */
#include "battle_effects.h"

#include <cmath>

#include "canvas.h"
#include "media.h"

namespace {

// The table has this length however few frames are used. At four 16-bit words an entry it takes
// 1024 bytes, so after the 12-byte header the pixels start at byte 1036. A look must not have more
// frames than this, or the later ones would have no entry.
constexpr int EFFECT_TABLE_ENTRIES = 128;
constexpr int ITEM_FRAMES = 8;
constexpr int ITEM_SIZE = 64;

// Frame i: a burst that grows through its group of 8 and turns a little
// further with every group, with the label and the frame's number.
Canvas16 Burst_Frame(const EffectLook& look, int i) {
    Canvas16 c(look.width, look.height, 0);
    const int group = i / 8, step = i % 8;
    const int cx = look.width / 2, cy = look.height / 2;
    const int reach = std::min(look.width, look.height) / 2 - 2;
    // The radius runs from 3 at step 0 to reach at step 7. A 64 by 64 frame has a reach of 30,
    // giving 3, 6, 10, 14, 18, 22, 26, 30.
    const int r = 3 + step * (reach - 3) / 7;
    const Rgb tint = look.tint;
    // The cap comes before the narrowing cast, as a sum above 255 would wrap to a dark value: a
    // tint of 200 gives 260 in group 0 and is held at 255.
    const Rgb bright = {static_cast<uint8_t>(std::min(255, tint.r + 60 + group * 20)),
                        static_cast<uint8_t>(std::min(255, tint.g + 60 + group * 20)),
                        static_cast<uint8_t>(std::min(255, tint.b + 60 + group * 20))};
    c.Fill_Ellipse(cx, cy, r, r * look.height / look.width, To_Rgb565(tint));
    // Clearing the middle to 0, the background, leaves a ring; small bursts stay solid.
    if (r > 6) c.Fill_Ellipse(cx, cy, r - 4, (r - 4) * look.height / look.width, 0);
    for (int ray = 0; ray < 8; ++ray) {
        // Angles are in degrees until the final factor: ray 0 of group 1, step 2 points to 25.
        const double a = (ray * 45 + group * 15 + step * 5) * M_PI / 180;
        c.Line(cx, cy, cx + static_cast<int>(std::cos(a) * r),
               cy + static_cast<int>(std::sin(a) * r * look.height / look.width),
               To_Rgb565(bright));
    }
    c.Text(2, 2, look.label, To_Rgb565(bright));
    c.Text(2, look.height - 9, std::to_string(i), To_Rgb565(bright));
    return c;
}

void Put_Header(std::vector<uint8_t>* out, int w, int h, int frames) {
    Put_U16(out, 0);
    Put_U16(out, w);
    Put_U16(out, h);
    Put_U16(out, w);
    Put_U16(out, h);
    Put_U16(out, frames);
}

}  // namespace

std::vector<uint8_t> Make_Effect_File(const EffectLook& look) {
    std::vector<uint8_t> out;
    Put_Header(&out, look.width, look.height, look.frames);
    for (int i = 0; i < EFFECT_TABLE_ENTRIES; ++i) {
        const bool used = i < look.frames;
        Put_U16(&out, used ? look.width : 0);
        Put_U16(&out, used ? look.height : 0);
        Put_U16(&out, used ? look.x_offset : 0);
        Put_U16(&out, used ? look.y_offset : 0);
    }
    for (int i = 0; i < look.frames; ++i) {
        const std::vector<uint8_t> px = Canvas_Bytes(Burst_Frame(look, i));
        out.insert(out.end(), px.begin(), px.end());
    }
    return out;
}

// Each frame must hold width times height pixels, since the size is recorded just once, in the
// header.
std::vector<uint8_t> Make_Spr16_Strip(const std::vector<std::vector<uint16_t>>& frames, int width,
                                      int height) {
    std::vector<uint8_t> out;
    Put_Header(&out, width, height, static_cast<int>(frames.size()));
    for (const std::vector<uint16_t>& f : frames)
        for (uint16_t p : f) Put_U16(&out, p);
    return out;
}

std::vector<uint8_t> Make_Item_Sparkle() {
    std::vector<std::vector<uint16_t>> frames;
    for (int f = 0; f < ITEM_FRAMES; ++f) {
        Canvas16 c(ITEM_SIZE, ITEM_SIZE, 0);
        const int mid = ITEM_SIZE / 2;
        // The arm grows from 6 to 27 pixels, staying inside the 32 from the centre to the edge.
        const int arm = 6 + f * 3;
        const uint16_t gold = To_Rgb565({200, 170, 40}), white = To_Rgb565({240, 240, 255});
        c.Line(mid - arm, mid, mid + arm, mid, gold, 2);
        c.Line(mid, mid - arm, mid, mid + arm, gold, 2);
        c.Line(mid - arm / 2, mid - arm / 2, mid + arm / 2, mid + arm / 2, white);
        c.Line(mid - arm / 2, mid + arm / 2, mid + arm / 2, mid - arm / 2, white);
        c.Fill_Ellipse(mid, mid, 3, 3, white);
        c.Text(2, 2, "ITEM" + std::to_string(f), gold);
        frames.push_back(c.pixels);
    }
    return Make_Spr16_Strip(frames, ITEM_SIZE, ITEM_SIZE);
}
