/*
 * Turns the text of a map description into a buffer of 16-bit cells, laid out by layer. Build_Map
 * reads the text line by line and writes through Builder, which holds the result, the mask of
 * floored cells and the line number that error messages carry. Tiles, doors and heights go into
 * the buffer as their lines are read. Walls, openings and objects wait until the whole text is
 * known, since a later line may still change what a cell is. Map_Cell reads one cell back from a
 * built buffer.
 */
#include "map_build.h"

#include <iomanip>
#include <sstream>

#include "field/map_layers.h"
#include "tiles.h"

namespace {

// The write side of one build. It does not own out, which must outlive it; line has to be set
// before a call that may report an error.
struct Builder {
    MapBuild* out;
    std::vector<uint8_t> floored;  // 1 where a floor was laid
    int line = 0;

    void Error(const std::string& what) {
        out->errors.push_back("line " + std::to_string(line) + ": " + what);
    }
    bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < MAP_COLUMNS && r < MAP_ROWS; }
    // Finds a cell's two bytes: the layer number is first mapped to its region, then cells run row
    // by row. It checks nothing, so Get and Set test Inside before calling it.
    uint8_t* Cell(int layer, int c, int r) {
        return out->buffer.data() + size_t(g_layer_regions[layer]) * LAYER_REGION_BYTES +
               size_t(r * MAP_COLUMNS + c) * 2;
    }
    // A cell off the map reads as 0, the same as an empty one. Stack relies on this to let tall
    // stacks run past the top edge.
    uint16_t Get(int layer, int c, int r) {
        if (!Inside(c, r)) return 0;
        const uint8_t* p = Cell(layer, c, r);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    // Stores the low byte first, as Get and Map_Cell read it. Writes off the map are dropped, so
    // callers may draw shapes that overhang an edge.
    void Set(int layer, int c, int r, uint16_t v) {
        if (!Inside(c, r)) return;
        uint8_t* p = Cell(layer, c, r);
        p[0] = static_cast<uint8_t>(v & 0xFF);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
    // Both corners are inclusive and must come in order, so a single cell is written with equal
    // corners.
    bool Rect_Ok(int c0, int r0, int c1, int r1) {
        if (!Inside(c0, r0) || !Inside(c1, r1) || c1 < c0 || r1 < r0) {
            Error("rectangle outside the map");
            return false;
        }
        return true;
    }

    // A stack of tiles rising from base (c, r): level n in cell (c, r - 2n).
    // The first of BUILD1-4 whose cells are all free there takes it.
    void Stack(int c, int r, const std::vector<int>& tiles) {
        // One layer must take the whole stack: a single used cell at any level sends it on to the
        // next. With base row 10 and three tiles, rows 10, 8 and 6 must all be 0.
        for (int layer = BUILD1; layer <= BUILD4; ++layer) {
            bool free = true;
            for (size_t n = 0; n < tiles.size() && free; ++n)
                if (Get(layer, c, r - 2 * int(n)) != 0) free = false;
            if (!free) continue;
            for (size_t n = 0; n < tiles.size(); ++n) {
                const int row = r - 2 * int(n);
                if (!Inside(c, row)) break;  // levels above the map are not drawn
                Set(layer, c, row, static_cast<uint16_t>(tiles[n]));
                Set(BUILDER, c, row, BUILDER_KEYED);
            }
            // Only the base cell is flagged, with one bit per building layer: BUILD1 gives
            // TMAP_BUILD1, BUILD3 gives that bit shifted left by 2. The old bits are kept, as
            // other stacks or a door may share the cell.
            Set(TMAP, c, r,
                Get(TMAP, c, r) | static_cast<uint16_t>(TMAP_BUILD1 << (layer - BUILD1)));
            return;
        }
        Error("no free building layer for the stack at " + std::to_string(c) + ", " +
              std::to_string(r));
    }
};

// The tile names of one building style; Build_Map turns them into numbers through Tile_Number.
struct HouseKind {
    const char* name;
    const char* wall;
    const char* window;
    const char* roof;
};
// A kind with a single tile repeats it for window and roof, so the house code needs no special
// case.
const HouseKind k_houses[] = {
    {"stone", "wall_stone", "window_stone", "roof_grey"},
    {"wood", "wall_wood", "window_wood", "roof_brown"},
    {"white", "wall_white", "window_white", "roof_red"},
    {"blue", "wall_white", "window_white", "roof_blue"},
    {"church", "wall_stone", "window_stone", "roof_blue"},
    {"burnt", "wall_burnt", "wall_burnt", "wall_burnt"},
    {"room", "wall_room", "wall_room", "wall_room"},
};

}  // namespace

// Returns 0 for a bad layer, a cell off the map or a buffer that is too short, so a caller cannot
// tell these from a cell that holds 0.
uint16_t Map_Cell(const std::vector<uint8_t>& buffer, int layer, int column, int row) {
    if (layer < 0 || layer >= LAYER_COUNT || column < 0 || row < 0 || column >= MAP_COLUMNS ||
        row >= MAP_ROWS || buffer.size() < size_t(LAYER_BUF_SIZE))
        return 0;
    const size_t at = size_t(g_layer_regions[layer]) * LAYER_REGION_BYTES +
                      size_t(row * MAP_COLUMNS + column) * 2;
    return static_cast<uint16_t>(buffer[at] | (buffer[at + 1] << 8));
}

// Works in three steps whose order matters: the directives, then the walls from the masks, then
// the objects. A bad line adds an error and the reading goes on, so one run reports the faults of
// many lines.
MapBuild Build_Map(const std::string& description) {
    MapBuild result;
    result.buffer.assign(LAYER_BUF_SIZE, 0);
    Builder b{&result, std::vector<uint8_t>(MAP_COLUMNS * MAP_ROWS, 0)};
    std::vector<uint8_t> walls(MAP_COLUMNS * MAP_ROWS, 0);   // from wall lines, houses, things
    std::vector<uint8_t> opened(MAP_COLUMNS * MAP_ROWS, 0);  // from open lines
    // An object kept for the last step. layer_sprite 0 means nothing is put in SPRITE; wall_pair 1
    // means two cells side by side that block the way, 0 a single cell whose wall is left alone.
    struct Actorish {
        int line, layer_sprite, event, c, r, wall_pair;
    };
    std::vector<Actorish> objects;  // actors, boxes and events, set after the walls

    std::istringstream in(description);
    std::string text;
    while (std::getline(in, text)) {
        ++b.line;
        const size_t hash = text.find('#');
        // The comment is cut before the words are split, so a line with only a comment has no
        // directive and is skipped, though it still counts in the line number.
        if (hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string op;
        if (!(words >> op)) continue;
        // Reads the next n numbers of the line and fails when one is missing or not a number.
        // Words after the ones a directive reads are ignored.
        auto ints = [&](int n, std::vector<int>* v) {
            v->assign(n, 0);
            for (int i = 0; i < n; ++i)
                if (!(words >> (*v)[i])) return false;
            return true;
        };
        std::vector<int> v;
        std::string name;
        if (op == "layers") {
            // The escape character is changed from the default backslash so that backslashes in a
            // game path stay as they are. A path without quotes is read as a plain word.
            words >> std::quoted(result.layers_path, '"', '\x01');
        } else if (op == "floor" || op == "room") {
            words >> name;
            const int tile = Tile_Number(name);
            if (!tile) {
                b.Error("no tile " + name);
                continue;
            }
            if (!ints(4, &v) || !b.Rect_Ok(v[0], v[1], v[2], v[3])) {
                b.Error("bad " + op);
                continue;
            }
            for (int r = v[1]; r <= v[3]; ++r)
                for (int c = v[0]; c <= v[2]; ++c) {
                    // Only this mask makes a cell walkable in the end; the tile in BOARD does not.
                    b.floored[r * MAP_COLUMNS + c] = 1;
                    // A floor tile covers two rows from an even one.
                    b.Set(BOARD, c, r & ~1, static_cast<uint16_t>(tile));
                }
            if (op == "room") {
                const int wall = Tile_Number("wall_room");
                // The back wall is two tiles high, on rows R0 - 1 and R0 - 3. It sets no wall
                // mask: those cells block only while no floor covers them.
                for (int c = v[0]; c <= v[2]; ++c) b.Stack(c, v[1] - 1, {wall, wall});
            }
        } else if (op == "wall" || op == "open") {
            if (!ints(4, &v) || !b.Rect_Ok(v[0], v[1], v[2], v[3])) {
                b.Error("bad " + op);
                continue;
            }
            // The two masks are joined after the last line, so an open cell wins over a wall
            // whichever line comes first.
            for (int r = v[1]; r <= v[3]; ++r)
                for (int c = v[0]; c <= v[2]; ++c)
                    (op == "wall" ? walls : opened)[r * MAP_COLUMNS + c] = 1;
        } else if (op == "house") {
            words >> name;
            const HouseKind* kind = nullptr;
            for (const HouseKind& k : k_houses)
                if (name == k.name) kind = &k;
            if (!kind) {
                b.Error("no house kind " + name);
                continue;
            }
            if (!ints(4, &v) || !b.Rect_Ok(v[0], v[1], v[2], v[3])) {
                b.Error("bad house");
                continue;
            }
            // A line that ends before LEVELS leaves the 2 in place.
            int levels = 2;
            words >> levels;
            const int depth = v[3] - v[1] + 1;
            for (int r = v[1]; r <= v[3]; ++r)
                for (int c = v[0]; c <= v[2]; ++c) walls[r * MAP_COLUMNS + c] = 1;
            // Every column gets its own stack from the front row. For columns 10 to 14, rows 20 to
            // 23 and 2 levels, the depth is 4, so there are 2 wall tiles and 3 roof tiles on rows
            // 23, 21, 19, 17 and 15. Windows come on the second level of every other column, here
            // 11 and 13 on row 21.
            for (int c = v[0]; c <= v[2]; ++c) {
                std::vector<int> tiles;
                for (int n = 0; n < levels; ++n)
                    tiles.push_back(
                        Tile_Number(n == 1 && (c - v[0]) % 2 == 1 ? kind->window : kind->wall));
                for (int n = 0; n < depth / 2 + 1; ++n) tiles.push_back(Tile_Number(kind->roof));
                b.Stack(c, v[3], tiles);
            }
        } else if (op == "door") {
            if (!ints(2, &v) || !b.Inside(v[0] + 1, v[1])) {
                b.Error("bad door");
                continue;
            }
            for (int i = 0; i < 2; ++i) {
                const int c = v[0] + i;
                b.Set(DOOR, c, v[1],
                      static_cast<uint16_t>(Tile_Number(i ? "door_right" : "door_left")));
                b.Set(BUILDER, c, v[1], BUILDER_KEYED);
                // The door bit is added to the building bits already there. The wall mask is not
                // touched, so a door on a house's footprint needs an open line to be walked
                // through.
                b.Set(TMAP, c, v[1], b.Get(TMAP, c, v[1]) | TMAP_DOOR);
            }
        } else if (op == "tree" || op == "bigtree") {
            if (!ints(2, &v) || !b.Inside(v[0], v[1])) {
                b.Error("bad tree");
                continue;
            }
            const int trunk = Tile_Number("trunk"), crown = Tile_Number("crown");
            const int dark = Tile_Number("crown_dark");
            if (op == "tree") {
                b.Stack(v[0], v[1], {trunk, crown});
                walls[v[1] * MAP_COLUMNS + v[0]] = 1;
            } else {
                // Three trunks side by side under a crown four tiles high.
                for (int i = -1; i <= 1; ++i) {
                    b.Stack(v[0] + i, v[1], {trunk, trunk, dark, crown, crown, dark});
                    walls[v[1] * MAP_COLUMNS + v[0] + i] = 1;
                }
                // The sides of the crown hang beside the trunks without blocking. For a tree at
                // (20, 30) the trunk columns 19 to 21 use rows 30 to 20, and these stacks use rows
                // 26 and 24 of columns 18 and 22.
                b.Stack(v[0] - 2, v[1] - 4, {dark, crown});
                b.Stack(v[0] + 2, v[1] - 4, {dark, crown});
            }
        } else if (op == "thing") {
            words >> name;
            const int tile = Tile_Number(name);
            if (!tile || !ints(2, &v) || !b.Inside(v[0], v[1])) {
                b.Error("bad thing");
                continue;
            }
            int levels = 1;
            words >> levels;
            b.Stack(v[0], v[1], std::vector<int>(levels, tile));
            walls[v[1] * MAP_COLUMNS + v[0]] = 1;
        } else if (op == "top") {
            words >> name;
            const int tile = Tile_Number(name);
            if (!tile || !ints(4, &v) || !b.Rect_Ok(v[0], v[1], v[2], v[3])) {
                b.Error("bad top");
                continue;
            }
            // Overlay tiles skip Stack, so there is no search for a free layer and a later line
            // replaces an earlier one.
            for (int r = v[1]; r <= v[3]; ++r)
                for (int c = v[0]; c <= v[2]; ++c) b.Set(TOP, c, r, static_cast<uint16_t>(tile));
        } else if (op == "high") {
            // The height comes first, so the rectangle starts at v[1] here.
            if (!ints(5, &v) || !b.Rect_Ok(v[1], v[2], v[3], v[4])) {
                b.Error("bad high");
                continue;
            }
            for (int r = v[2]; r <= v[4]; ++r)
                for (int c = v[1]; c <= v[3]; ++c) b.Set(HIGH, c, r, static_cast<uint16_t>(v[0]));
        } else if (op == "actor") {
            if (!ints(4, &v) || !b.Inside(v[2] + 1, v[3]) || v[0] < 1 || v[0] > 255 || v[1] < 1 ||
                v[1] > 127) {
                b.Error("bad actor");
                continue;
            }
            // The bank becomes the SPRITE value and the slot the EVENT value. The range check
            // keeps 0 out of both, because 0 stands for no sprite and no event.
            objects.push_back({b.line, v[1], v[0], v[2], v[3], 1});
        } else if (op == "box") {
            if (!ints(3, &v) || !b.Inside(v[1] + 1, v[2]) || v[0] < 1 || v[0] > 99) {
                b.Error("bad box");
                continue;
            }
            objects.push_back({b.line, SPRITE_BOX, v[0], v[1], v[2], 1});
        } else if (op == "event") {
            if (!ints(3, &v) || !b.Inside(v[1], v[2]) || v[0] < 1 || v[0] > 255) {
                b.Error("bad event");
                continue;
            }
            objects.push_back({b.line, 0, v[0], v[1], v[2], 0});
        } else if (op == "start" || op == "hero") {
            if (!ints(2, &v) || !b.Inside(v[0], v[1])) {
                b.Error("bad " + op);
                continue;
            }
            // Both words add to the same list in the order of the lines; nothing in the entry
            // tells a start from a hero cell.
            result.hero_cells.push_back({v[0], v[1]});
        } else {
            b.Error("unknown directive " + op);
        }
    }

    // Runs after all lines because a floor may be laid anywhere in the text. BOARD is filled on
    // even rows only, as one floor tile covers two rows.
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c) {
            const int i = r * MAP_COLUMNS + c;
            if (!b.floored[i]) {
                // Outside every floor: the void, drawn black, never walked.
                if ((r & 1) == 0) b.Set(BOARD, c, r, TILE_VOID);
                b.Set(WALL, c, r, 1);
            } else if (walls[i] && !opened[i]) {
                b.Set(WALL, c, r, 1);
            }
        }
    // Comes after the wall pass so that WALL_ACTOR replaces the plain 1. Actor slot 5 with bank 12
    // at (40, 30) gives SPRITE 12 on that cell, and EVENT 5 and WALL_ACTOR on columns 40 and 41.
    for (const Actorish& o : objects) {
        // Makes a clash name the object's own line, not the last line of the text.
        b.line = o.line;
        if (o.layer_sprite) b.Set(SPRITE, o.c, o.r, static_cast<uint16_t>(o.layer_sprite));
        // An actor's slot is on both its cells; a box's number only on the cell
        // that holds SPRITE 200, since the other one would call a handler.
        const bool box = o.layer_sprite == SPRITE_BOX;
        for (int i = 0; i <= o.wall_pair; ++i) {
            if (i == 0 || !box) {
                if (b.Get(EVENT, o.c + i, o.r) != 0) b.Error("cell already holds an event");
                b.Set(EVENT, o.c + i, o.r, static_cast<uint16_t>(o.event));
            }
            // Actors and boxes stand in the way; a trigger cell keeps its wall.
            if (o.wall_pair) b.Set(WALL, o.c + i, o.r, WALL_ACTOR);
        }
    }
    return result;
}
