/*
 * Finds the game's map layers on disk, reads their cells, and plans the hero's walks over them.
 * MapCells::Load resolves the layer file through Data_File and decodes it into one buffer, which
 * Wall, Event and Sprite read by way of Layer_Cell. Blocked weighs the walls against a walk's
 * rules, and Find_Walk searches the cells that remain, giving a string of step letters. Each step
 * is diagonal, so the parity of x + y stays the same for a whole walk, and a goal of the other
 * parity is unreachable.
 */
#include "story/story_maps.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "platform/images/pcx.h"

namespace fs = std::filesystem;

namespace story {

namespace {

struct StepKind {
    char letter;
    int dx, dy;
    int facing;
};
// The hero's four steps and the cell in front of him for each facing, as
// the field loop has them.
constexpr StepKind STEPS[4] = {{'L', -1, -1, 0}, {'U', 1, -1, 1}, {'R', 1, 1, 2}, {'D', -1, 1, 3}};
constexpr Cell FRONT[4] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};

const StepKind* Find_Step(char step) {
    for (const StepKind& k : STEPS)
        if (k.letter == step) return &k;
    return nullptr;
}

std::string Lower(std::string s) {
    // tolower needs a value in unsigned char range; a plain char above 127 may be negative.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Listed(const std::vector<Cell>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

}  // namespace

std::string Describe(Cell c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// An unknown letter leaves the cell as it is.
Cell Step_Target(Cell from, char step) {
    const StepKind* k = Find_Step(step);
    return k ? Cell{from.x + k->dx, from.y + k->dy} : from;
}

// Not the cell a step reaches: from (10, 20), facing 0 looks at (8, 19), while the step 'L' goes
// to (9, 19).
Cell Front_Cell(Cell from, int facing) {
    const Cell d = FRONT[facing & 3];
    return {from.x + d.x, from.y + d.y};
}

int Step_Facing(char step) {
    const StepKind* k = Find_Step(step);
    return k ? k->facing : -1;
}

// Indexing by facing works only while STEPS is listed in facing order, 0 to 3.
char Facing_Step(int facing) { return STEPS[facing & 3].letter; }

// Walks the path one part at a time, so "Map\SAN.MA2" is found as "MAP/san.ma2" too. A part that
// matches nothing gives an empty string.
std::string Data_File(const std::string& data_dir, const std::string& game_path) {
    fs::path at = data_dir;
    std::string rest = game_path;
    std::replace(rest.begin(), rest.end(), '\\', '/');
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        const std::string part = rest.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        std::error_code ec;
        // An exact name wins over one that differs in case.
        if (fs::exists(at / part, ec)) {
            at /= part;
            continue;
        }
        // Without regard to case; ties go to the first name in byte order.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(at, ec))
            if (Lower(entry.path().filename().string()) == Lower(part))
                names.push_back(entry.path().filename().string());
        if (names.empty()) return "";
        std::sort(names.begin(), names.end());
        at /= names.front();
    }
    return at.string();
}

bool MapCells::Load(const std::string& data_dir, const std::string& map_file) {
    name_ = map_file;
    std::string layers = map_file;
    const size_t dot = layers.rfind('.');
    // "Map\SAN.MAP" becomes "Map\SAN.MA2".
    layers = (dot == std::string::npos ? layers : layers.substr(0, dot)) + ".MA2";
    const std::string path = Data_File(data_dir, layers);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    layers_.assign(LAYER_BUF_SIZE, 0);
    return Decode_Pcx(file.data(), file.size(), layers_.data(), layers_.size(), nullptr) == 1;
}

// Gives -1 off the map or while no layers are held; the callers each turn that into their own
// default.
int MapCells::Layer_Cell(int layer, Cell c) const {
    if (c.x < 0 || c.y < 0 || c.x >= MAP_COLUMNS || c.y >= MAP_ROWS || layers_.empty()) return -1;
    // The buffer holds the cells little-endian, as the layer file gives them.
    const size_t at = static_cast<size_t>(g_layer_regions[layer]) * LAYER_REGION_BYTES +
                      static_cast<size_t>(c.y * MAP_COLUMNS + c.x) * 2;
    // Bytes 0x34, 0x12 read as 0x1234.
    return layers_[at] | layers_[at + 1] << 8;
}

// Off the map counts as wall.
int MapCells::Wall(Cell c) const {
    const int v = Layer_Cell(WALL, c);
    return v < 0 ? 1 : v;
}

int MapCells::Event(Cell c) const {
    const int v = Layer_Cell(EVENT, c);
    return v < 0 ? 0 : v;
}

int MapCells::Sprite(Cell c) const {
    const int v = Layer_Cell(SPRITE, c);
    return v < 0 ? 0 : v;
}

// Two cells for each position a step leaves from; the position after the last step is not added.
// From (5, 5), "LR" gives (5, 5), (6, 5), (4, 4), (5, 4).
std::vector<Cell> Round_Cells(Cell start, const std::string& steps) {
    std::vector<Cell> cells;
    Cell at = start;
    for (char step : steps) {
        cells.push_back(at);
        cells.push_back({at.x + 1, at.y});
        at = Step_Target(at, step);
    }
    return cells;
}

// A closed cell blocks even when it is also listed as open.
bool Blocked(const MapCells& map, const WalkRules& rules, Cell c) {
    if (Listed(rules.closed, c)) return true;
    return map.Wall(c) != 0 && !Listed(rules.open, c);
}

// Gives a shortest walk, with ties settled by the order of STEPS. The steps are empty both on
// failure and when already at the goal, so only the result tells them apart. The starting cell is
// not checked against the rules, but it must lie on the map.
bool Find_Walk(const MapCells& map, Cell from, Cell goal, const WalkRules& rules,
               std::string* steps) {
    steps->clear();
    if (from == goal) return true;
    auto enterable = [&](Cell c) {
        // Needed besides Wall, since an open cell would override the wall off the map and then
        // index outside came.
        if (c.x < 0 || c.y < 0 || c.x >= MAP_COLUMNS || c.y >= MAP_ROWS) return false;
        if (Blocked(map, rules, c)) return false;
        const int e = map.Event(c);
        // Event cells are avoided, as crossing one on the way could trigger it; the goal itself
        // may be one.
        if (e == 0 || c == goal || Listed(rules.open, c)) return true;
        return std::find(rules.events.begin(), rules.events.end(), e) != rules.events.end();
    };
    if (!enterable(goal)) return false;
    // Breadth first over the cells; each remembers the step that reached it.
    std::vector<char> came(MAP_COLUMNS * MAP_ROWS, 0);
    std::deque<Cell> queue{from};
    came[from.y * MAP_COLUMNS + from.x] = '*';
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (c == goal) break;
        for (const StepKind& k : STEPS) {
            const Cell n{c.x + k.dx, c.y + k.dy};
            // enterable goes first: it keeps the index into came in range.
            if (!enterable(n) || came[n.y * MAP_COLUMNS + n.x]) continue;
            came[n.y * MAP_COLUMNS + n.x] = k.letter;
            queue.push_back(n);
        }
    }
    if (!came[goal.y * MAP_COLUMNS + goal.x]) return false;
    // Back from the goal, undoing each step, so letters are put in at the front. The '*' at the
    // start is never looked up as a step, because the loop ends there.
    for (Cell c = goal; !(c == from);) {
        const char letter = came[c.y * MAP_COLUMNS + c.x];
        steps->insert(steps->begin(), letter);
        const StepKind* k = Find_Step(letter);
        c = {c.x - k->dx, c.y - k->dy};
    }
    return true;
}

}  // namespace story
