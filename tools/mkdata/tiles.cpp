/*
 * Turns a table of tile definitions into one tall image with the tiles stacked in a single column
 * by number. Make_Tile_Image paints each entry on its own small canvas through Paint, then copies
 * it to the row given by its number; the flame pattern is painted four times at spaced numbers.
 * Tile_Number searches the same table, so names and picture positions can't drift apart. Numbers
 * without an entry stay at colour 0.
 */
#include "tiles.h"

#include "palette.h"

namespace {

enum Pattern {
    FLOOR,
    BRICK,
    PLANK,
    ROOF,
    WINDOW,
    TRUNK,
    CROWN,
    FENCE,
    SOLID,
    DOOR_SHUT,
    DOOR_OPEN,
    CANOPY,
    FLAME,
    MARK
};

// The number fixes the tile's place in the image, so renumbering an entry moves its picture. Both
// colours are RGB and are matched to the palette only when painted.
struct TileDef {
    int number;
    const char* name;
    Pattern pattern;
    Rgb base;
    Rgb detail;
    const char* label;  // letters painted on the tile (furniture), or null
};

// Names and numbers have to be unique: the first matching name wins a lookup, and a repeated
// number would be painted over the earlier tile. The torch also takes 92, 124 and 156 for its
// later frames, so those have to stay free. An open door is its shut one plus 128: 48 and 176, 49
// and 177.
const TileDef k_tiles[] = {
    {1, "grass", FLOOR, {70, 150, 60}, {50, 120, 45}, nullptr},
    {2, "road", FLOOR, {180, 150, 100}, {150, 120, 80}, nullptr},
    {3, "plaza", FLOOR, {170, 170, 170}, {130, 130, 130}, nullptr},
    {4, "wood", FLOOR, {160, 110, 60}, {120, 80, 40}, nullptr},
    {5, "carpet", FLOOR, {160, 40, 50}, {200, 160, 60}, nullptr},
    {6, "stone", FLOOR, {120, 120, 140}, {90, 90, 110}, nullptr},
    {7, "forest", FLOOR, {40, 100, 40}, {30, 70, 30}, nullptr},
    {8, "ash", FLOOR, {80, 70, 70}, {50, 40, 40}, nullptr},
    {9, "field", FLOOR, {110, 170, 80}, {230, 220, 90}, nullptr},
    {10, "sand", FLOOR, {220, 200, 140}, {190, 170, 110}, nullptr},
    {11, "water", FLOOR, {40, 90, 200}, {90, 150, 230}, nullptr},
    {12, "void", SOLID, {8, 8, 8}, {8, 8, 8}, nullptr},
    {16, "wall_stone", BRICK, {150, 150, 150}, {100, 100, 100}, nullptr},
    {17, "wall_wood", PLANK, {150, 100, 50}, {100, 60, 30}, nullptr},
    {18, "wall_white", BRICK, {230, 225, 210}, {180, 170, 150}, nullptr},
    {19, "window_stone", WINDOW, {150, 150, 150}, {80, 150, 220}, nullptr},
    {20, "window_wood", WINDOW, {150, 100, 50}, {80, 150, 220}, nullptr},
    {21, "window_white", WINDOW, {230, 225, 210}, {80, 150, 220}, nullptr},
    {22, "wall_room", BRICK, {110, 90, 80}, {80, 60, 50}, nullptr},
    {23, "wall_burnt", BRICK, {70, 50, 40}, {30, 20, 20}, nullptr},
    {24, "roof_red", ROOF, {200, 50, 40}, {140, 30, 20}, nullptr},
    {25, "roof_blue", ROOF, {50, 80, 190}, {30, 50, 130}, nullptr},
    {26, "roof_brown", ROOF, {130, 80, 40}, {90, 50, 20}, nullptr},
    {27, "roof_grey", ROOF, {110, 110, 120}, {70, 70, 80}, nullptr},
    {30, "trunk", TRUNK, {110, 70, 30}, {70, 40, 20}, nullptr},
    {31, "crown", CROWN, {40, 140, 40}, {20, 90, 20}, nullptr},
    {32, "crown_dark", CROWN, {20, 90, 30}, {10, 60, 20}, nullptr},
    {33, "fence", FENCE, {200, 180, 140}, {120, 100, 70}, nullptr},
    {34, "pillar", SOLID, {200, 200, 190}, {150, 150, 140}, nullptr},
    {35, "altar", MARK, {230, 220, 180}, {160, 40, 50}, "ALT"},
    {36, "pew", MARK, {130, 80, 40}, {240, 220, 170}, "PEW"},
    {37, "table", MARK, {170, 120, 70}, {250, 240, 210}, "TBL"},
    {38, "bed", MARK, {90, 120, 200}, {250, 250, 250}, "BED"},
    {39, "shelf", MARK, {120, 70, 30}, {250, 240, 210}, "BKS"},
    {40, "telescope", MARK, {60, 60, 80}, {250, 220, 60}, "TEL"},
    {41, "stairs", MARK, {150, 140, 120}, {40, 40, 40}, "UP"},
    {42, "sign", MARK, {190, 150, 90}, {40, 30, 20}, "SGN"},
    {43, "well", MARK, {120, 120, 140}, {60, 120, 220}, "WEL"},
    {44, "gate", MARK, {90, 70, 50}, {250, 230, 120}, "GAT"},
    {45, "stairs_down", MARK, {150, 140, 120}, {40, 40, 40}, "DN"},
    {46, "save", MARK, {250, 200, 220}, {200, 30, 80}, "SAV"},
    {47, "rock", SOLID, {120, 115, 110}, {90, 85, 80}, nullptr},
    {48, "door_left", DOOR_SHUT, {120, 70, 30}, {240, 200, 60}, nullptr},
    {49, "door_right", DOOR_SHUT, {120, 70, 30}, {240, 200, 60}, nullptr},
    {56, "canopy", CANOPY, {40, 140, 40}, {20, 90, 20}, nullptr},
    {60, "torch", FLAME, {250, 200, 40}, {240, 80, 20}, nullptr},
    {176, "door_left_open", DOOR_OPEN, {20, 15, 10}, {120, 70, 30}, nullptr},
    {177, "door_right_open", DOOR_OPEN, {20, 15, 10}, {120, 70, 30}, nullptr},
};

// Coordinates assume a 32 x 32 canvas filled with 0. Nearest_Colour returns 10 or more, so painted
// pixels stay distinct from that background. Only the flame uses frame.
void Paint(Canvas8* c, const TileDef& t, int frame) {
    const uint8_t base = Nearest_Colour(t.base);
    const uint8_t det = Nearest_Colour(t.detail);
    const uint8_t dark = Grey_Colour(2);
    switch (t.pattern) {
        case FLOOR:
            // Two cells of 32 x 16, each with a thin seam, and a few specks.
            c->Fill_Rect(0, 0, 32, 32, base);
            c->Fill_Rect(0, 15, 32, 1, det);
            c->Fill_Rect(0, 31, 32, 1, det);
            c->Fill_Rect(31, 0, 1, 32, det);
            // A fixed scatter instead of random numbers, so each build gives the same image. The
            // six points are (5, 3), (16, 10), (27, 17), (9, 24), (20, 1) and (2, 8), all off the
            // seams.
            for (int i = 0; i < 6; ++i) c->Plot((i * 11 + 5) % 29, (i * 7 + 3) % 30, det);
            break;
        case SOLID:
            c->Fill_Rect(0, 0, 32, 32, base);
            c->Frame_Rect(0, 0, 32, 32, det);
            break;
        case BRICK:
            c->Fill_Rect(0, 0, 32, 32, base);
            for (int y = 0; y < 32; y += 8) {
                c->Fill_Rect(0, y, 32, 1, det);
                // Every second course is shifted by half a brick: joints at x 0 and 16 in the row
                // at y = 0, at 8 and 24 in the row at y = 8.
                for (int x = (y / 8 % 2) * 8; x < 32; x += 16) c->Fill_Rect(x, y, 1, 8, det);
            }
            break;
        case PLANK:
            c->Fill_Rect(0, 0, 32, 32, base);
            for (int x = 0; x < 32; x += 8) c->Fill_Rect(x, 0, 1, 32, det);
            break;
        case ROOF:
            c->Fill_Rect(0, 0, 32, 32, base);
            // Rows begin at y 3, 9, 15, 21 and 27, and the odd ones are shifted by 4 so the
            // shingles overlap like real ones. A shifted row's last piece starts at 28 and is 6
            // wide, so it runs past the tile and needs clipping.
            for (int y = 3; y < 32; y += 6)
                for (int x = (y / 6 % 2) * 4; x < 32; x += 8) c->Fill_Rect(x, y, 6, 2, det);
            break;
        case WINDOW:
            c->Fill_Rect(0, 0, 32, 32, base);
            // A dark rectangle, then glass one pixel smaller on each side, then a two-pixel bar
            // down the middle; in another order the glass would hide the frame or the bar.
            c->Fill_Rect(8, 6, 16, 18, dark);
            c->Fill_Rect(9, 7, 14, 16, det);
            c->Fill_Rect(15, 7, 2, 16, dark);
            break;
        case TRUNK:
            // Only columns 10-21 are painted; the sides keep colour 0.
            c->Fill_Rect(10, 0, 12, 32, base);
            c->Fill_Rect(14, 0, 2, 32, det);
            break;
        case CROWN:
        case CANOPY:
            // Crown and canopy share this drawing and differ only in number and table colours.
            c->Fill_Ellipse(16, 16, 16, 15, base);
            c->Fill_Ellipse(11, 11, 5, 4, det);
            c->Fill_Ellipse(21, 20, 5, 4, det);
            break;
        case FENCE:
            c->Fill_Rect(0, 16, 32, 3, base);
            c->Fill_Rect(0, 24, 32, 3, base);
            // The posts follow the rails so they cross in front of them.
            c->Fill_Rect(3, 12, 4, 20, det);
            c->Fill_Rect(19, 12, 4, 20, det);
            break;
        case DOOR_SHUT:
            c->Fill_Rect(0, 0, 32, 32, base);
            c->Frame_Rect(0, 0, 32, 32, dark, 2);
            // The handle is on the edge where the two leaves meet: x 26-28 on door 48, x 3-5 on
            // its partner.
            c->Fill_Rect(t.number == 48 ? 26 : 3, 14, 3, 4, det);
            break;
        case DOOR_OPEN:
            c->Fill_Rect(0, 0, 32, 32, base);
            // The opened leaf is a 6-pixel strip at the outer edge, left for 176 and right for
            // 177, leaving the dark doorway between them.
            c->Fill_Rect(t.number == 176 ? 0 : 26, 0, 6, 32, det);
            break;
        case FLAME: {
            // Four pictures 32 tiles apart: the flame grows and falls.
            c->Fill_Rect(13, 20, 6, 12, Nearest_Colour({110, 70, 30}));
            // Frames 0 to 3 give heights 6, 12, 10 and 8: a jump up, then a slow fall back to the
            // start.
            const int h = 6 + 2 * ((frame * 3) % 4);
            // Centre and radius change together so the flame's foot stays on row 20, the top of
            // the stick. At h = 12 the centre is 13 and the radius 7; at h = 6 they are 16 and 4.
            // The inner flame keeps the same foot.
            c->Fill_Ellipse(16, 19 - h / 2, 5, h / 2 + 1, det);
            c->Fill_Ellipse(16, 19 - h / 3, 3, h / 3 + 1, base);
            break;
        }
        case MARK:
            c->Fill_Rect(1, 2, 30, 28, base);
            c->Frame_Rect(1, 2, 30, 28, dark);
            // Text starts at row 13, so its seven rows sit in the middle of the plate; an entry
            // without a label gets the plain plate.
            if (t.label) c->Text_Centred(16, 13, t.label, det);
            break;
    }
}

}  // namespace

// The match is exact, case included. An unknown name gives 0, which no entry uses, so callers can
// tell it from a real tile.
int Tile_Number(const std::string& name) {
    for (const TileDef& t : k_tiles) {
        if (name == t.name) return t.number;
    }
    return 0;
}

Canvas8 Make_Tile_Image() {
    Canvas8 image(TILE_PIXELS, TILE_PIXELS * TILE_SET_SIZE, 0);
    for (const TileDef& t : k_tiles) {
        const int frames = t.pattern == FLAME ? 4 : 1;
        for (int f = 0; f < frames; ++f) {
            // A fresh canvas for each frame keeps one flame picture from showing through the next.
            Canvas8 tile(TILE_PIXELS, TILE_PIXELS, 0);
            Paint(&tile, t, f);
            // Frames are 32 numbers apart: torch 60 with f = 2 goes to slot 124. The image has to
            // hold the highest slot in use, 177.
            image.Blit(tile, 0, (t.number + 32 * f) * TILE_PIXELS);
        }
    }
    return image;
}
