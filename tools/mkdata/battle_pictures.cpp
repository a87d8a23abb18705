/*
 * Draws the battle's grounds and interface pictures in code and returns them as file bytes. For
 * the interface, Battle_Interface_Pictures turns the tables here into a flat list of records, and
 * Make_Interface_Picture takes one record at a time and picks a painter by its role. The painters
 * fill a Canvas16, which Make_Spr16 or Make_Spr16_Strip turns into bytes. Grounds need no record:
 * the number alone gives both the file name and the image. Nothing is kept between calls, so
 * pictures can be made in any order.
 */
#include "battle_pictures.h"

#include <cstdio>

#include "battle_effects.h"
#include "battle_sheets.h"
#include "canvas.h"
#include "media.h"
#include "palette.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;
constexpr int HORIZON_Y = 150;
constexpr int ICON = 32;
constexpr int CURSOR_FRAMES = 8;
constexpr int FACE_W = 192;
constexpr int FACE_H = 128;

// The command icon pairs by command code (normal file, highlighted file,
// label); code 7 has none, and the changing toy's pair comes in two forms.
struct IconPair {
    const char* normal;
    const char* lit;
    const char* label;
};
constexpr IconPair ICON_PAIRS[] = {
    {"00", "01", "ATK"}, {"10", "11", "SKL"},       {"20", "21", "ITM"},       {"30", "31", "ESC"},
    {"40", "41", "BEL"}, {"50", "51", "FED"},       {"60", "61", "BLW"},       {"80", "81", "EAT"},
    {"90", "91", "DEF"}, {"100_0", "101_0", "MM1"}, {"100_1", "101_1", "MM2"},
};

// The faces by file: the cast each shows (8 and 9 are crossed: cast 8's
// face is face09). Cast 22 has one face per form.
struct FaceFile {
    // Used twice: as the ending of the file name and as the text drawn on the portrait, so "22_1"
    // gives face22_1.spr labelled 22_1.
    const char* name;
    int cast;
};
constexpr FaceFile FACES[] = {
    {"00", 0},  {"01", 1},  {"02", 2},  {"03", 3},  {"04", 4},    {"05", 5},    {"06", 6},
    {"07", 7},  {"08", 9},  {"09", 8},  {"11", 11}, {"15", 15},   {"16", 16},   {"20", 20},
    {"21", 21}, {"23", 23}, {"24", 24}, {"25", 25}, {"22_1", 22}, {"22_2", 22}, {"26", 26},
    {"27", 27}, {"28", 28}, {"29", 29}, {"30", 30}, {"31", 31},   {"32", 32},
};

// Channels narrow to 8 bits on the way in, so a caller must keep its sums within 0 to 255.
uint16_t C(uint8_t r, uint8_t g, uint8_t b) { return To_Rgb565({r, g, b}); }

Canvas16 Ground(int n) {
    Canvas16 c(SCREEN_W, SCREEN_H, 0);
    const Rgb sky = Cast_Colour(n * 5 + 1), floor = Cast_Colour(n * 5 + 3);
    for (int y = 0; y < HORIZON_Y; ++y) {
        // Percent brightness, rising from 60 at the top row to 99 just above the horizon (40 * 149
        // / 150 is 39).
        const int t = 60 + 40 * y / HORIZON_Y;
        // The added 40 can push blue past a byte: 255 at 99 percent gives 252 + 40 = 292, which
        // would wrap to 36 without the cap.
        c.Fill_Rect(0, y, SCREEN_W, 1,
                    C(sky.r * t / 100, sky.g * t / 100, std::min(255, sky.b * t / 100 + 40)));
    }
    for (int y = HORIZON_Y; y < SCREEN_H; ++y) {
        // The floor brightens toward the viewer, from 35 percent at the horizon to 64 on the last
        // row.
        const int t = 35 + 30 * (y - HORIZON_Y) / (SCREEN_H - HORIZON_Y);
        c.Fill_Rect(0, y, SCREEN_W, 1, C(floor.r * t / 100, floor.g * t / 100, floor.b * t / 100));
    }
    // A floor grid that narrows toward the horizon.
    const uint16_t line = C(floor.r / 4 + 40, floor.g / 4 + 40, floor.b / 4 + 40);
    // Seventeen lines fan out from the middle. The outer ones end far outside the canvas: k = 8
    // runs from x 512 at the horizon to x 1200 at the bottom.
    for (int k = -8; k <= 8; ++k)
        c.Line(SCREEN_W / 2 + k * 24, HORIZON_Y, SCREEN_W / 2 + k * 110, SCREEN_H - 1, line);
    // The gap grows by 6 after each row, so the lines fall at y 158, 166, 180, 200, 226 and so on
    // to 446, which gives the floor its depth.
    for (int y = HORIZON_Y + 8, step = 8; y < SCREEN_H; y += step, step += 6)
        c.Fill_Rect(0, y, SCREEN_W, 1, line);
    char name[16];
    std::snprintf(name, sizeof name, "GROUND %02d", n);
    c.Text_Centred(SCREEN_W / 2, HORIZON_Y - 40, name, C(255, 255, 255), 3);
    return c;
}

// Covers the whole canvas, so it has to come before any text or figure; the edge goes on after the
// fill, which would otherwise hide it.
void Panel(Canvas16* c, uint16_t fill, uint16_t edge) {
    c->Fill_Rect(0, 0, c->width, c->height, fill);
    c->Frame_Rect(0, 0, c->width, c->height, edge, 2);
}

Canvas16 Icon(const UiPicture& p) {
    Canvas16 c(ICON, ICON, 0);
    // Disabled is tested first below, so its grey fill and ink win over the highlight; only the
    // edge colour depends on lit alone.
    const bool lit = p.arg == 1, off = p.role == UiRole::Disabled;
    const uint16_t fill = off ? C(70, 70, 70) : lit ? C(240, 200, 60) : C(40, 70, 150);
    const uint16_t ink = off ? C(150, 150, 150) : lit ? C(30, 20, 0) : C(255, 255, 255);
    Panel(&c, fill, lit ? C(255, 255, 255) : C(10, 20, 50));
    c.Text_Centred(ICON / 2, 12, p.label, ink);
    return c;
}

// The mood icons: a round face of the mood's colour, brighter in the blink.
Canvas16 Mood_Icon(const UiPicture& p) {
    Canvas16 c(ICON, ICON, 0);
    const bool anger = p.role == UiRole::Anger, blink = p.arg == 1;
    const uint16_t fill = anger ? (blink ? C(255, 90, 60) : C(170, 40, 30))
                                : (blink ? C(90, 170, 255) : C(30, 80, 170));
    c.Fill_Ellipse(15, 15, 14, 14, C(250, 250, 250));
    c.Fill_Ellipse(15, 15, 12, 12, fill);
    c.Text_Centred(16, 12, p.label, C(255, 255, 255));
    return c;
}

Canvas16 Arrow() {
    Canvas16 c(ICON, ICON, 0);
    // Each dark row is two pixels wider than the white one laid over it, leaving an outline pixel
    // on both sides: row 19 is dark from x 0 to 10 and white from 1 to 9. The outline is 20, 20,
    // 20 because plain 0 would be transparent.
    for (int i = 0; i < 20; ++i) {
        c.Fill_Rect(0, i, i / 2 + 2, 1, C(20, 20, 20));
        c.Fill_Rect(1, i, i / 2, 1, C(255, 255, 255));
    }
    c.Line(4, 12, 14, 28, C(20, 20, 20), 3);
    c.Line(4, 12, 14, 28, C(255, 255, 255), 1);
    return c;
}

// Frame f of cursor kind k: a ring with a dot that goes once round in eight.
Canvas16 Cursor_Frame(int kind, int f) {
    Canvas16 c(ICON, ICON, 0);
    const Rgb tint = Cast_Colour(kind * 7 + 2);
    c.Fill_Ellipse(15, 15, 13, 13, To_Rgb565(tint));
    // Painting the inner disc with 0 cuts a transparent hole and leaves a ring three pixels thick.
    c.Fill_Ellipse(15, 15, 10, 10, 0);
    // Clockwise from the top. The index is not checked, so f must stay below CURSOR_FRAMES.
    static const int dots[CURSOR_FRAMES][2] = {{15, 2},  {24, 6}, {28, 15}, {24, 24},
                                               {15, 28}, {6, 24}, {2, 15},  {6, 6}};
    c.Fill_Rect(dots[f][0] - 2, dots[f][1] - 2, 5, 5, C(255, 255, 255));
    c.Text_Centred(16, 12, std::to_string(kind), C(255, 255, 255));
    return c;
}

Canvas16 Face(const UiPicture& p) {
    Canvas16 c(FACE_W, FACE_H, 0);
    // A negative cast marks the empty face board: grey, with no head drawn.
    const Rgb tint = p.arg < 0 ? Rgb{90, 90, 110} : Cast_Colour(p.arg);
    Panel(&c,
          To_Rgb565({static_cast<uint8_t>(tint.r / 3), static_cast<uint8_t>(tint.g / 3),
                     static_cast<uint8_t>(tint.b / 3)}),
          C(230, 230, 230));
    if (p.arg >= 0) {
        c.Fill_Ellipse(60, 64, 34, 40, To_Rgb565(tint));
        c.Fill_Ellipse(48, 56, 5, 6, C(20, 20, 20));
        c.Fill_Ellipse(72, 56, 5, 6, C(20, 20, 20));
        c.Fill_Rect(46, 84, 28, 4, C(20, 20, 20));
    }
    c.Text_Centred(140, 40, "FACE", C(255, 255, 255), 2);
    c.Text_Centred(140, 64, p.label, C(255, 230, 120), 3);
    return c;
}

}  // namespace

std::string Ground_File(int n) {
    char path[40];
    std::snprintf(path, sizeof path, "bmp\\ground\\ground%02d.spr", n);
    return path;
}

std::vector<uint8_t> Make_Ground(int n) { return Make_Spr16(Ground(n)); }

std::vector<UiPicture> Battle_Interface_Pictures() {
    const std::string m = "bmp\\menu\\";
    // The last field, arg, depends on the role: the blink frame for Strain and Anger, the fill
    // colour for Panel, the cast for Face.
    std::vector<UiPicture> list = {
        {m + "arrow00.spr", UiRole::Arrow, ICON, ICON, 1, "", 0},
        {m + "strain.spr", UiRole::Strain, ICON, ICON, 1, "S", 0},
        {m + "strain01.spr", UiRole::Strain, ICON, ICON, 1, "S", 1},
        {m + "angry.spr", UiRole::Anger, ICON, ICON, 1, "A", 0},
        {m + "angry01.spr", UiRole::Anger, ICON, ICON, 1, "A", 1},
        {m + "menu.spr", UiRole::Panel, 320, 128, 1, "", 0},
        {m + "info00.spr", UiRole::Panel, 160, 128, 1, "", 1},
        {m + "string.spr", UiRole::Strip, 320, 22, 1, "", 0},
        {m + "09.spr", UiRole::Disabled, ICON, ICON, 1, "--", 0},
        {m + "faceboard.spr", UiRole::Face, FACE_W, FACE_H, 1, "BOARD", -1},
    };
    // Both files of a pair share the label; only arg tells the highlighted one.
    for (const IconPair& pair : ICON_PAIRS) {
        list.push_back({m + pair.normal + ".spr", UiRole::Icon, ICON, ICON, 1, pair.label, 0});
        list.push_back({m + pair.lit + ".spr", UiRole::Icon, ICON, ICON, 1, pair.label, 1});
    }
    for (int kind = 1; kind <= 4; ++kind)
        list.push_back({m + "cursor0" + std::to_string(kind) + ".spr", UiRole::Cursor, ICON, ICON,
                        CURSOR_FRAMES, "", kind});
    for (const FaceFile& f : FACES)
        list.push_back(
            {m + "face" + f.name + ".spr", UiRole::Face, FACE_W, FACE_H, 1, f.name, f.cast});
    return list;
}

// Only Panel and Strip are painted at the record's own size. The other painters use ICON or FACE_W
// and FACE_H, so changing a size in the list alone does not change their pictures.
std::vector<uint8_t> Make_Interface_Picture(const UiPicture& p) {
    switch (p.role) {
        case UiRole::Arrow:
            return Make_Spr16(Arrow());
        case UiRole::Strain:
        case UiRole::Anger:
            return Make_Spr16(Mood_Icon(p));
        case UiRole::Panel: {
            Canvas16 c(p.width, p.height, 0);
            Panel(&c, p.arg ? C(20, 30, 60) : C(30, 40, 30), C(200, 200, 220));
            return Make_Spr16(c);
        }
        case UiRole::Strip: {
            Canvas16 c(p.width, p.height, 0);
            Panel(&c, C(20, 20, 40), C(220, 200, 120));
            return Make_Spr16(c);
        }
        case UiRole::Icon:
        case UiRole::Disabled:
            return Make_Spr16(Icon(p));
        case UiRole::Cursor: {
            std::vector<std::vector<uint16_t>> frames;
            // Cursor_Frame paints at ICON size, so the record's width and height must equal ICON
            // to match the strip's header.
            for (int f = 0; f < p.frames; ++f) frames.push_back(Cursor_Frame(p.arg, f).pixels);
            return Make_Spr16_Strip(frames, p.width, p.height);
        }
        case UiRole::Face:
            return Make_Spr16(Face(p));
    }
    // Reached only by a value outside the enum; Writer::Put reports empty bytes as an error.
    return {};
}
