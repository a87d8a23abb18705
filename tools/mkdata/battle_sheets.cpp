#include "battle_sheets.h"

#include <cmath>

#include "canvas.h"
#include "media.h"

namespace {

// Mask codes: a body pixel is drawn, a shadow pixel darkens what lies below,
// a glow pixel is added onto it in the glowing pose; an odd code ends a row.
constexpr uint8_t MASK_BODY = 2;
constexpr uint8_t MASK_SHADOW = 4;
constexpr uint8_t MASK_GLOW = 8;
constexpr uint8_t MASK_ROW_END = 1;

constexpr int OFFSETS_AT = 8;

// A shadow pixel that leaves about three fifths of each channel below it.
constexpr uint16_t SHADOW_PIXEL = (26 << 11) | (52 << 5) | 12;

Rgb Hsv(double hue, double sat, double val) {
    const double c = val * sat, h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = val - c;
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    auto level = [&](double v) { return static_cast<uint8_t>(std::lround((v + m) * 255)); };
    return {level(r), level(g), level(b)};
}

Rgb Scaled(Rgb c, int percent) {
    auto s = [&](uint8_t v) { return static_cast<uint8_t>(std::min(255, v * percent / 100)); };
    return {s(c.r), s(c.g), s(c.b)};
}

bool Is_Light(Rgb c) { return c.r * 3 + c.g * 6 + c.b > 1400; }

// The body of a frame: where the figure stands and where it ends.
struct Body {
    int x0, y0, x1, y1;  // inclusive
};
Body Body_Of(const SheetSpec& spec) { return {2, 2, spec.frame_w - 4, spec.frame_h - 9}; }

uint16_t Ink_Of(const SheetSpec& spec) {
    return Is_Light(Cast_Colour(spec.cast_id)) ? To_Rgb565({16, 16, 24})
                                               : To_Rgb565({250, 250, 250});
}

// A set's figure, the same in its eight frames but for the frame's pip: the
// pixels and the mask plane, both w x h.
void Paint_Figure(const SheetSpec& spec, const std::string& set_label, int set, Canvas8* mask,
                  Canvas16* pixels) {
    const int w = spec.frame_w, h = spec.frame_h;
    const Body b = Body_Of(spec);
    const Rgb body = Cast_Colour(spec.cast_id);
    // The shadow on the ground, then the glow ring around the body.
    mask->Fill_Ellipse(w / 2 - 1, h - 4, w / 2 - 5, 3, MASK_SHADOW);
    pixels->Fill_Ellipse(w / 2 - 1, h - 4, w / 2 - 5, 3, SHADOW_PIXEL);
    mask->Frame_Rect(b.x0 - 1, b.y0 - 1, b.x1 - b.x0 + 3, b.y1 - b.y0 + 3, MASK_GLOW);
    pixels->Frame_Rect(b.x0 - 1, b.y0 - 1, b.x1 - b.x0 + 3, b.y1 - b.y0 + 3,
                       To_Rgb565(Scaled(body, 60)));
    // The body: the cast's colour, a border (gold on a skill set), a stripe
    // in the set's colour, and the cast and set lines.
    const int bw = b.x1 - b.x0 + 1, bh = b.y1 - b.y0 + 1;
    mask->Fill_Rect(b.x0, b.y0, bw, bh, MASK_BODY);
    pixels->Fill_Rect(b.x0, b.y0, bw, bh, To_Rgb565(body));
    pixels->Frame_Rect(b.x0, b.y0, bw, bh,
                       spec.skill ? To_Rgb565({255, 210, 40}) : To_Rgb565(Scaled(body, 45)));
    pixels->Fill_Rect(b.x0 + 1, b.y0 + 1, bw - 2, 3,
                      To_Rgb565(set < 0 ? Rgb{90, 90, 90} : Hsv(set * 47.0, 0.9, 1.0)));
    pixels->Text(b.x0 + 2, b.y0 + 5, spec.label, Ink_Of(spec));
    pixels->Text(b.x0 + 2, b.y0 + 14, set_label, Ink_Of(spec));
    // The last entry of every row: nothing drawn, the blit moves down.
    for (int y = 0; y < h; ++y) {
        mask->Plot(w - 1, y, MASK_ROW_END);
        pixels->Plot(w - 1, y, 0);
    }
}

// A set record: the frame table, the masks of frames 0-7, their pixels.
void Put_Set_Record(const SheetSpec& spec, int set, std::vector<uint8_t>* out) {
    const std::string label =
        std::string(spec.skill ? "K" : "S") + (set < 0 ? std::string("-") : std::to_string(set));
    for (int f = 0; f < SHEET_SET_FRAMES; ++f) {
        Put_U16(out, spec.frame_w);
        Put_U16(out, spec.frame_h);
        Put_U16(out, 0);  // x offset
        Put_U16(out, 0);  // y offset
    }
    Canvas8 mask(spec.frame_w, spec.frame_h, 0);
    Canvas16 figure(spec.frame_w, spec.frame_h, 0);
    Paint_Figure(spec, label, set, &mask, &figure);
    for (int f = 0; f < SHEET_SET_FRAMES; ++f)
        out->insert(out->end(), mask.pixels.begin(), mask.pixels.end());
    const Body b = Body_Of(spec);
    for (int f = 0; f < SHEET_SET_FRAMES; ++f) {
        Canvas16 frame = figure;
        frame.Fill_Rect(b.x0 + 2 + f * 3, b.y1 - 5, 3, 3, Ink_Of(spec));  // the frame's pip
        const std::vector<uint8_t> bytes = Canvas_Bytes(frame);
        out->insert(out->end(), bytes.begin(), bytes.end());
    }
}

}  // namespace

Rgb Cast_Colour(int cast_id) {
    // The golden angle keeps neighbouring ids' hues apart.
    return Hsv(cast_id * 137.508, 0.5 + (cast_id % 3) * 0.2, 0.92 - (cast_id % 2) * 0.22);
}

std::vector<uint8_t> Make_Fighter_Sheet(const SheetSpec& spec) {
    const int sets = static_cast<int>(spec.played.size());
    std::vector<uint8_t> out;
    Put_U32(&out, spec.unit);
    Put_U16(&out, spec.frame_w);
    Put_U16(&out, spec.frame_h);
    out.resize(OFFSETS_AT + 4 * sets, 0);
    std::vector<uint32_t> offsets(sets, 0);
    bool shared = false;
    for (int s = 0; s < sets; ++s) {
        if (!spec.played[s]) {
            shared = true;
            continue;
        }
        offsets[s] = static_cast<uint32_t>(out.size());
        Put_Set_Record(spec, s, &out);
    }
    if (shared) {
        const uint32_t at = static_cast<uint32_t>(out.size());
        Put_Set_Record(spec, -1, &out);
        for (int s = 0; s < sets; ++s)
            if (!spec.played[s]) offsets[s] = at;
    }
    for (int s = 0; s < sets; ++s) Set_U32_At(&out, OFFSETS_AT + 4 * s, offsets[s]);
    return out;
}
