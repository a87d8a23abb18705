#include "support/region_runs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "battle/cast_table.h"
#include "field/commands/commands.h"
#include "field/commands/dialogue.h"
#include "field/field_fixture.h"
#include "field/field_loop.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "host/host.h"
#include "host/null/null_internal.h"
#include "platform/cd/cd.h"
#include "platform/display/canvas.h"
#include "platform/display/palette.h"
#include "platform/display/screen.h"
#include "platform/images/pcx.h"
#include "scripts/event_table.h"

namespace vorn_test {

namespace {

const int STEP[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// The cell the examine action reads, by facing, from the hero's cell.
const int FRONT[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};

// The flags a run starts with. The arrival flags are those the transfers
// raise and lower: a run that ends in another region is tried again with
// them raised. A handler that does nothing at any step with the flags clear
// is tried with every flag at 1 and at 2 (the threads a region counts).
enum FlagProfile { FLAGS_CLEAR, ARRIVALS_RAISED, EVERY_FLAG_1, EVERY_FLAG_2 };
const int ARRIVAL_FLAGS[] = {3, 35, 70, 94, 97, 98, 99};

// The keys that close the boxes, in a round of KEY_ROUND_MS: Escape (the
// dialogue box, the shop, the save screen) is down for most of it, Enter and
// the right button (the choice box, the travel menu) for a part of that,
// and nothing at its end, which the boxes wait for before they close.
constexpr uint32_t KEY_ROUND_MS = 40;
constexpr uint32_t ESCAPE_UP_MS = 30;
constexpr uint32_t ENTER_DOWN_MS = 10, ENTER_UP_MS = 20;
constexpr uint8_t SCAN_ENTER = 0x1C, SCAN_ESCAPE = 0x01;
constexpr int RIGHT_BUTTON = 1;

constexpr int NAME_ROWS = 16;  // the height of a speaker's name in the box
// A step of a walk moves the hero this far at most in one frame.
constexpr int WALK_DX = 8, WALK_DY = 4;
constexpr int PARKED_COLUMN = 0, PARKED_ROW = 0;  // where actors are hidden
// Tile images hold up to 256 tiles: all the kept copy needs of the bank.
constexpr size_t TILES_USED = 256 * TILE_BYTES;

const char* const CAMP_MAP = "map\\camp\\camp.ma2";

// The new game's start.
constexpr int NEW_GAME_X = 2112, NEW_GAME_Y = 2128;
// The latest step the runs take: every region's story has begun by then.
constexpr int LATE_STEP = 72;

bool Inside(int c, int r) { return c >= 0 && r >= 0 && c < MAP_COLUMNS && r < MAP_ROWS; }

}  // namespace

int RegionMap::Cell(int layer, int c, int r) const {
    if (!Inside(c, r)) return layer == WALL ? 1 : 0;
    const size_t at =
        size_t(g_layer_regions[layer]) * LAYER_REGION_BYTES + size_t(r * MAP_COLUMNS + c) * 2;
    return buffer[at] | (buffer[at + 1] << 8);
}

bool RegionMap::Walkable(int c, int r) const { return Cell(WALL, c, r) == 0; }

const RegionMap* RegionFiles::Find(const std::string& folded_map) const {
    for (const RegionMap& m : maps)
        if (m.folded == folded_map) return &m;
    return nullptr;
}

std::string Folded_Map(const std::string& path) {
    std::string s;
    for (char ch : path) s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const size_t dot = s.rfind('.');
    if (dot != std::string::npos && s.find('\\', dot) == std::string::npos) s.erase(dot);
    return s + ".ma2";
}

namespace {

// The "hero" and "start" lines of a map's description.
std::vector<std::pair<int, int>> Described_Hero_Cells(const std::string& description) {
    std::vector<std::pair<int, int>> cells;
    std::ifstream lines(std::string(VORN_SOURCE_DIR) + "/data/" + description);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream w(line);
        std::string op;
        int c = 0, r = 0;
        if (w >> op && (op == "hero" || op == "start") && w >> c >> r) cells.push_back({c, r});
    }
    return cells;
}

}  // namespace

bool Read_Region_Files(int village, const std::string& name, RegionFiles* out) {
    out->village = village;
    out->name = name;
    std::ifstream in(std::string(VORN_SOURCE_DIR) + "/data/names/" + name + ".txt");
    if (!in) return false;
    std::string text;
    while (std::getline(in, text)) {
        const size_t hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string path, kind, description;
        if (!(words >> std::quoted(path, '"', '\x01') >> kind)) continue;
        if (kind == "tiles") out->tiles.push_back(path);
        if (kind == "palette") out->palettes.push_back(path);
        if (kind != "layers" || !(words >> description)) continue;
        RegionMap map;
        map.layers = path;
        map.folded = Folded_Map(path);
        map.hero_cells = Described_Hero_Cells(description);
        map.buffer.assign(LAYER_BUF_SIZE, 0);
        uint8_t palette[PCX_PALETTE_SIZE];
        if (Load_Pcx(path.c_str(), map.buffer.data(), map.buffer.size(), palette) != 1)
            return false;
        out->maps.push_back(std::move(map));
    }
    return !out->maps.empty() && !out->tiles.empty() && !out->palettes.empty();
}

// ---------------------------------------------------------------- the walk

MapWalk::MapWalk(const RegionMap& map, const std::vector<std::pair<int, int>>& starts)
    : reached_(MAP_COLUMNS * MAP_ROWS, 0) {
    std::deque<std::pair<int, int>> todo;  // (cell index, facing)
    auto reach = [&](int c, int r, int f) {
        uint8_t& bits = reached_[r * MAP_COLUMNS + c];
        if (bits & (1 << f)) return;
        bits |= uint8_t(1 << f);
        todo.push_back({r * MAP_COLUMNS + c, f});
    };
    for (const auto& [c, r] : starts)
        if (map.Walkable(c, r))
            for (int f = 0; f < 4; ++f) reach(c, r, f);
    while (!todo.empty()) {
        const auto [at, f] = todo.front();
        todo.pop_front();
        const int c = at % MAP_COLUMNS, r = at / MAP_COLUMNS;
        for (int d = 0; d < 4; ++d) {
            const int nc = c + STEP[d][0], nr = r + STEP[d][1];
            if (map.Walkable(nc, nr))
                reach(nc, nr, d);
            else
                reach(c, r, d);  // against a wall the hero only turns
        }
    }
}

bool MapWalk::Stood(int c, int r) const {
    return Inside(c, r) && reached_[r * MAP_COLUMNS + c] != 0;
}

void MapWalk::Stand_For(int c, int r, int facing, int* hc, int* hr) {
    *hc = c - FRONT[facing][0];
    *hr = r - FRONT[facing][1];
}

bool MapWalk::Faced(int c, int r, int facing) const {
    int hc = 0, hr = 0;
    Stand_For(c, r, facing, &hc, &hr);
    return Stood(hc, hr) && (reached_[hr * MAP_COLUMNS + hc] & (1 << facing));
}

namespace {

// ---------------------------------------------------------------- the watch

// What the clock's tick watches while a handler runs. A jump of the hero (or
// a new map under him) makes a placement pending; it counts once a later
// frame shows him still there (or walking on from there), or the run ends
// with him there. A frame that only passes (another jump follows) is none.
struct Watch {
    bool running = false;
    int village = 0, event = 0, step = 0;
    int frames = 0;
    int x = 0, y = 0;
    std::string map;
    bool pending = false;
    Placement placement{};
    std::vector<Placement>* placements = nullptr;
    RegionRuns* actors = nullptr;
    // Where the actors were last recorded: the runs, the map and its set.
    const RegionRuns* cells_of = nullptr;
    std::string cells_map;
    std::set<ActorCell>* cells = nullptr;
    bool escape_down = false, enter_down = false;
    bool line_on_black = false;
};
Watch g_watch;

bool Palette_Black() {
    const uint8_t* p = host::null::palette_entries();
    for (int i = FIXED_ENTRIES; i < PALETTE_ENTRIES; ++i)
        if (p[4 * i] || p[4 * i + 1] || p[4 * i + 2]) return false;
    return true;
}

// The cells the hero can step to from (c, r) over the live layers, counted
// up to AREA_ENOUGH.
int Live_Area(int c, int r) {
    std::vector<std::pair<int, int>> seen{{c, r}};
    for (size_t next = 0; next < seen.size() && int(seen.size()) < AREA_ENOUGH; ++next)
        for (const auto& d : STEP) {
            const int nc = seen[next].first + d[0], nr = seen[next].second + d[1];
            if (!Inside(nc, nr) || Get_Layer_At(WALL, nc, nr)) continue;
            if (std::find(seen.begin(), seen.end(), std::make_pair(nc, nr)) == seen.end())
                seen.push_back({nc, nr});
        }
    return int(seen.size());
}

Placement Placement_Here(int c, int r) {
    return {g_watch.village,
            g_watch.event,
            g_watch.step,
            Folded_Map(g_map_file),
            c,
            r,
            g_hero_visible == 0,
            Get_Layer_At(WALL, c, r),
            Live_Area(c, r)};
}

// A box shows a speaker's name: the name's colour, which no map or sprite
// picture uses, lies in its row of the packed canvas.
bool Speaker_Named() {
    if (!g_canvas) return false;
    for (int y = NAME_Y; y < NAME_Y + NAME_ROWS; ++y)
        for (int x = TEXT_X_PLAIN; x < SCREEN_WIDTH; ++x)
            if (g_canvas[y * SCREEN_WIDTH + x] == NAME_COLOUR) return true;
    return false;
}

void Confirm_Placement() {
    if (g_watch.pending && g_watch.placements) g_watch.placements->push_back(g_watch.placement);
    g_watch.pending = false;
}

// Every actor's left cell on the live layers.
void Record_Actors(RegionRuns* out) {
    if (g_watch.cells_of != out || g_watch.cells_map != g_map_file) {
        g_watch.cells_of = out;
        g_watch.cells_map = g_map_file;
        g_watch.cells = &out->actors[Folded_Map(g_map_file)];
    }
    const uint16_t* sprite = g_layers[SPRITE];
    const uint16_t* event = g_layers[EVENT];
    for (int i = 1; i < MAP_COLUMNS * MAP_ROWS; ++i) {  // cell 0 is the parking place
        const uint16_t s = sprite[i];
        if (s == 0 || s == SPRITE_BOX || s == SPRITE_HERO) continue;
        g_watch.cells->insert(Actor_Cell(event[i], i % MAP_COLUMNS, i / MAP_COLUMNS));
    }
}

void On_Frame() {
    const NpcSlot& hero = g_npc[HERO_SLOT];
    const bool jumped =
        std::abs(hero.x - g_watch.x) > WALK_DX || std::abs(hero.y - g_watch.y) > WALK_DY;
    // The camp map is loaded under the hero where he stood; the camp's
    // scenes put him on its own cell.
    const bool new_map = g_watch.map != g_map_file;
    const bool into_camp = new_map && !jumped && Folded_Map(g_map_file) == CAMP_MAP;
    if (jumped || (new_map && !into_camp)) {
        g_watch.pending = true;
        g_watch.placement = Placement_Here(hero.x >> 5, hero.y >> 4);
        // A scene sets its actors around the hero as it puts him there.
        if (g_watch.actors) Record_Actors(g_watch.actors);
    } else {
        Confirm_Placement();
    }
    g_watch.x = hero.x;
    g_watch.y = hero.y;
    g_watch.map = g_map_file;
}

void Press_Keys(uint32_t now) {
    const uint32_t phase = now % KEY_ROUND_MS;
    const bool escape = phase < ESCAPE_UP_MS;
    const bool enter = phase >= ENTER_DOWN_MS && phase < ENTER_UP_MS;
    if (escape != g_watch.escape_down) {
        g_watch.escape_down = escape;
        host::null::script_key(SCAN_ESCAPE, host::VK_ESCAPE, false, escape);
    }
    if (enter != g_watch.enter_down) {
        g_watch.enter_down = enter;
        host::null::script_key(SCAN_ENTER, host::VK_RETURN, false, enter);
        host::null::script_mouse_button(RIGHT_BUTTON, enter);
    }
}

void Tick() {
    const uint32_t now = host::ticks_ms();
    Press_Keys(now);
    const int frames = host::null::frames_presented();
    if (frames != g_watch.frames) {
        g_watch.frames = frames;
        if (g_watch.running) On_Frame();
    }
    if (g_watch.running && g_cursor_on == 0 && Palette_Black() && Speaker_Named())
        g_watch.line_on_black = true;
    host::null::schedule(now + 1, Tick);
}

// The display is kept in its 16-bit mode while the handlers run: a palette
// change then recolours no picture, which keeps the many fades quick.
// Nothing the runs record depends on it.
void Quick_Palettes() {
    if (host::display_bits() != 16) host::set_display_mode(SCREEN_WIDTH, SCREEN_HEIGHT, 16);
}

void Start_Watch() {
    g_watch = Watch{};
    g_watch.frames = host::null::frames_presented();
    host::null::schedule(host::ticks_ms() + 1, Tick);
}

// Follows the hero from where a run puts him.
void Watch_From(int village, int event, int step, std::vector<Placement>* placements,
                RegionRuns* actors) {
    g_watch.village = village;
    g_watch.event = event;
    g_watch.step = step;
    g_watch.x = g_npc[HERO_SLOT].x;
    g_watch.y = g_npc[HERO_SLOT].y;
    g_watch.map = g_map_file;
    g_watch.pending = false;
    g_watch.line_on_black = false;
    g_watch.placements = placements;
    g_watch.actors = actors;
    g_watch.running = true;
}

void Stop_Watching() {
    // A placement still pending when the run ends stands: the field goes on
    // with the hero there.
    Confirm_Placement();
    g_watch.running = false;
}

// ---------------------------------------------------------------- the world

// The world variables of a run: the step, the flags of the profile, money
// for any inn or shop, and values no command writes in the encounter list,
// the camp flag and the track, so that any command setting them shows.
void Clear_World(int step, int profile) {
    const int village = g_village, map_no = g_map_no, war = g_war;
    field_test::Clear_World_Variables();
    g_village = village;
    g_map_no = map_no;
    g_war = war;
    g_story[0] = step;
    if (profile == ARRIVALS_RAISED)
        for (int f : ARRIVAL_FLAGS) g_flag[f] = 1;
    if (profile == EVERY_FLAG_1 || profile == EVERY_FLAG_2)
        for (int32_t& f : g_flag) f = profile == EVERY_FLAG_1 ? 1 : 2;
    g_money = 100000;
    g_field_run = 1;
    g_hero_visible = 1;
    g_cursor_on = 1;
    std::memset(g_chmon, 0xEE, sizeof g_chmon);
    g_bat = 77;
    g_camp_allowed = 7;
    g_cd_track = 99;
}

uint64_t Hash_Bytes(uint64_t h, const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

struct Fingerprint {
    uint64_t vars;
    int village, x, y, visible;
    std::string map;
    bool black;
    bool operator==(const Fingerprint&) const = default;
};

uint64_t Vars_Hash() {
    uint64_t h = 0xcbf29ce484222325ull;
    h = Hash_Bytes(h, g_story, sizeof g_story);
    h = Hash_Bytes(h, g_flag, sizeof g_flag);
    h = Hash_Bytes(h, g_items, sizeof g_items);
    h = Hash_Bytes(h, g_friend, sizeof g_friend);
    h = Hash_Bytes(h, g_party, sizeof g_party);
    h = Hash_Bytes(h, g_chmon, sizeof g_chmon);
    h = Hash_Bytes(h, &g_bat, sizeof g_bat);
    h = Hash_Bytes(h, &g_camp_allowed, sizeof g_camp_allowed);
    h = Hash_Bytes(h, &g_cd_track, sizeof g_cd_track);
    return Hash_Bytes(h, &g_money, sizeof g_money);
}

Fingerprint Take_Fingerprint() {
    const NpcSlot& hero = g_npc[HERO_SLOT];
    return {Vars_Hash(), g_village, hero.x, hero.y, g_hero_visible, g_map_file, Palette_Black()};
}

// The world a run starts from, kept after the map was loaded and set up:
// restoring it is a copy, where loading the map again reads its files.
// (Sprite pictures loaded meanwhile may have taken the pool's memory; only
// how the actors look depends on that.)
struct WorldCopy {
    std::vector<uint8_t> layers, tiles;
    std::vector<NpcSlot> npc;
    std::vector<uint8_t*> frames;
    uint8_t* pool = nullptr;
    std::string map, mim, pal;
    int village = 0, map_no = 0, war = 0;
    PaletteEntry palette[PALETTE_ENTRIES];

    void Keep() {
        layers.assign(g_layer_buf, g_layer_buf + LAYER_BUF_SIZE);
        tiles.assign(g_tile_bank, g_tile_bank + TILES_USED);
        npc.assign(g_npc, g_npc + NPC_SLOTS);
        uint8_t** first = &g_sprite_frames[0][0][0][0];
        frames.assign(first, first + sizeof g_sprite_frames / sizeof(uint8_t*));
        pool = g_sprite_pool;
        map = g_map_file;
        mim = g_mim_file;
        pal = g_pal_file;
        village = g_village;
        map_no = g_map_no;
        war = g_war;
        std::memcpy(palette, g_palette, sizeof palette);
    }
    // Whether the actors, events, walls or doors differ from the kept
    // layers; the hero's mark is the renderer's and left out.
    bool Layers_Changed() const {
        for (int layer : {EVENT, WALL, DOOR}) {
            const size_t at = size_t(g_layer_regions[layer]) * LAYER_REGION_BYTES;
            if (std::memcmp(g_layer_buf + at, layers.data() + at, LAYER_REGION_BYTES)) return true;
        }
        const uint16_t* now = g_layers[SPRITE];
        const uint16_t* was = reinterpret_cast<const uint16_t*>(
            layers.data() + size_t(g_layer_regions[SPRITE]) * LAYER_REGION_BYTES);
        for (int i = 0; i < MAP_COLUMNS * MAP_ROWS; ++i)
            if (now[i] != was[i] && now[i] != SPRITE_HERO && was[i] != SPRITE_HERO) return true;
        return false;
    }
    void Restore() const {
        std::memcpy(g_layer_buf, layers.data(), LAYER_BUF_SIZE);
        std::memcpy(g_tile_bank, tiles.data(), TILES_USED);
        std::copy(npc.begin(), npc.end(), g_npc);
        std::copy(frames.begin(), frames.end(), &g_sprite_frames[0][0][0][0]);
        g_sprite_pool = pool;
        std::snprintf(g_map_file, sizeof g_map_file, "%s", map.c_str());
        std::snprintf(g_mim_file, sizeof g_mim_file, "%s", mim.c_str());
        std::snprintf(g_pal_file, sizeof g_pal_file, "%s", pal.c_str());
        g_village = village;
        g_map_no = map_no;
        g_war = war;
        std::memcpy(g_palette, palette, sizeof palette);
        Set_Pal();
        g_cast_path_count = g_cast_path_max = 0;
    }
};

// Where a run puts the hero: his cell and facing.
struct Stand {
    int c, r, facing;
};

// Runs handlers one after another on one region's maps, loading a map anew
// only when the step changes, and putting back the kept world after a run
// that changed it.
class Runner {
  public:
    Runner(const RegionFiles& files, RegionRuns* out) : files_(files), out_(out) {}

    // True when the handler did anything.
    bool Run(const RegionMap& map, int event, int step, int profile, const Stand& at) {
        if (prepared_map_ != &map || prepared_step_ != step || prepared_profile_ != profile) {
            Prepare(map, step, profile);
        } else if (dirty_) {
            kept_.Restore();
        }
        dirty_ = false;
        Clear_World(step, profile);
        Quick_Palettes();
        NpcSlot& hero = g_npc[HERO_SLOT];
        hero.x = hero.prev_x = at.c * CELL_WIDTH;
        hero.y = hero.prev_y = at.r * CELL_HEIGHT;
        hero.facing = at.facing;
        g_talk_dir = at.facing;
        const Fingerprint before = Take_Fingerprint();
        const int frames = host::null::frames_presented();
        std::vector<Placement> placements;
        Watch_From(files_.village, event, step, &placements, out_);
        g_event_handlers[files_.village][event]();
        Stop_Watching();
        const Fingerprint after = Take_Fingerprint();
        const bool shown = host::null::frames_presented() != frames;
        const bool layers_changed = kept_.Layers_Changed();
        if (before == after && !shown && !layers_changed) return false;

        const bool moved = after.x != before.x || after.y != before.y;
        // A transfer into a region whose story has not begun loads no map
        // there: the hero is put on the old map, which no story reaches.
        const bool nowhere = after.village != before.village && after.map == before.map;
        if (!nowhere) {
            // Where a walk of the scene left the hero, the field goes on.
            if (moved && g_field_run)
                placements.push_back(Placement_Here(after.x >> 5, after.y >> 4));
            out_->placements.insert(out_->placements.end(), placements.begin(), placements.end());
        }
        out_->runs.push_back({event, step, at.facing, profile, map.folded,
                              after.black && g_field_run != 0, g_field_run == 0,
                              after.village != files_.village, g_watch.line_on_black});
        out_->acting.insert(event);
        out_->facings.insert({event, at.facing});
        if (shown && !moved && placements.empty() && after.map == before.map &&
            after.village == before.village && g_story[0] <= step)
            out_->examined.insert(event);
        Record_Actors(out_);
        if (g_field_run == 0) {
            // Game over and the ending leave the display in 16 bits: back to
            // the field's mode, and the map loaded anew.
            Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
            prepared_map_ = nullptr;
        }
        // The world as the handler left it serves the next run only when
        // nothing on the map changed.
        dirty_ = !(after.village == before.village && after.map == before.map && !layers_changed &&
                   !moved && after.visible == before.visible && !after.black);
        return true;
    }

  private:
    void Prepare(const RegionMap& map, int step, int profile) {
        Clear_World(step, profile);
        if (g_village != files_.village || step != entered_step_ || profile != entered_profile_) {
            Enter_Region(files_.village);
            entered_step_ = step;
            entered_profile_ = profile;
        }
        g_village = files_.village;
        if (files_.tiles[0] != g_mim_file) Set_Mi2_File(files_.tiles[0].c_str());
        Set_Map_File(map.layers.c_str());
        Set_Col_File(files_.palettes[0].c_str());
        Load_Palette(g_pal_file);
        Set_Pal();
        Record_Actors(out_);
        kept_.Keep();
        prepared_map_ = &map;
        prepared_step_ = step;
        prepared_profile_ = profile;
    }

    const RegionFiles& files_;
    RegionRuns* out_;
    const RegionMap* prepared_map_ = nullptr;
    int prepared_step_ = -1, prepared_profile_ = -1;
    int entered_step_ = -1, entered_profile_ = -1;
    bool dirty_ = false;
    WorldCopy kept_;
};

// Where a handler is tried from: its first cell that the hero can stand on
// (or face), walking from where the map's description puts him; else its
// first cell at all. A floor cell is stood on, anything else faced, the
// facings that can be reached first.
struct Target {
    int event = 0, map = -1;
    std::vector<Stand> stands;
};

struct EventCell {
    int map, c, r;
};

// Every trigger and actor cell of the region's maps, by event (a treasure
// box's number is no handler's).
std::vector<std::vector<EventCell>> Index_Events(const RegionFiles& files) {
    std::vector<std::vector<EventCell>> cells(EVENTS_PER_ROW);
    for (size_t m = 0; m < files.maps.size(); ++m)
        for (int r = 0; r < MAP_ROWS; ++r)
            for (int c = 0; c < MAP_COLUMNS; ++c) {
                const int e = files.maps[m].Cell(EVENT, c, r);
                if (e && files.maps[m].Cell(SPRITE, c, r) != SPRITE_BOX)
                    cells[e].push_back({int(m), c, r});
            }
    return cells;
}

Target Find_Target(const RegionFiles& files, const std::vector<MapWalk>& walks, int event,
                   const std::vector<EventCell>& cells) {
    Target first{event, -1, {}};
    for (const EventCell& at : cells) {
        const RegionMap& map = files.maps[at.map];
        Target t{event, at.map, {}};
        bool usable = false;
        if (map.Walkable(at.c, at.r)) {
            t.stands.push_back({at.c, at.r, 0});
            usable = walks[at.map].Stood(at.c, at.r);
        } else {
            std::vector<Stand> later;
            for (int f = 0; f < 4; ++f) {
                int hc = 0, hr = 0;
                MapWalk::Stand_For(at.c, at.r, f, &hc, &hr);
                (walks[at.map].Faced(at.c, at.r, f) ? t.stands : later).push_back({hc, hr, f});
            }
            usable = !t.stands.empty();
            t.stands.insert(t.stands.end(), later.begin(), later.end());
        }
        if (usable) return t;
        if (first.map < 0) first = t;
    }
    return first;
}

// A floor of the map to stand on, in each facing.
std::vector<Stand> Any_Floor(const RegionMap& map) {
    for (int r = 1; r < MAP_ROWS; ++r)
        for (int c = 2; c < MAP_COLUMNS; ++c)
            if (map.Walkable(c, r)) return {{c, r, 0}, {c, r, 1}, {c, r, 2}, {c, r, 3}};
    return {{MAP_COLUMNS / 2, MAP_ROWS / 2, 0}};
}

void Open_World() {
    Start_Watch();
    Quick_Palettes();
    Init_Party_Cast();
    Init_Monster_Cast();
}

}  // namespace

void Run_Region(const RegionFiles& files, const std::vector<int>& steps, RegionRuns* out) {
    Open_World();
    std::vector<MapWalk> walks;
    for (const RegionMap& map : files.maps) walks.emplace_back(map, map.hero_cells);
    const std::vector<std::vector<EventCell>> cells = Index_Events(files);
    std::vector<Target> targets;
    for (int e = 1; e < EVENTS_PER_ROW; ++e) {
        Target t = Find_Target(files, walks, e, cells[e]);
        if (t.map < 0) t = {e, 0, Any_Floor(files.maps[0])};
        targets.push_back(t);
    }
    // Handlers on one map follow one another, so that its load serves them.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.map < b.map; });
    Runner runner(files, out);
    auto run_all = [&](int profile, bool only_idle) {
        for (int step : steps)
            for (const Target& t : targets) {
                if (only_idle && out->acting.count(t.event)) continue;
                const RegionMap& map = files.maps[t.map];
                for (const Stand& at : t.stands) {
                    if (!runner.Run(map, t.event, step, profile, at)) continue;
                    if (profile == FLAGS_CLEAR && out->runs.back().transferred)
                        runner.Run(map, t.event, step, ARRIVALS_RAISED, at);
                    break;
                }
            }
    };
    run_all(FLAGS_CLEAR, false);
    run_all(EVERY_FLAG_1, true);
    run_all(EVERY_FLAG_2, true);
}

bool Acts_In_Facing(const RegionFiles& files, const RegionMap& map, int event, int c, int r,
                    int facing, const RegionRuns& runs) {
    std::set<int> steps;
    for (const HandlerRun& run : runs.runs)
        if (run.event == event) steps.insert(run.step);
    RegionRuns scratch;
    Runner runner(files, &scratch);
    bool acts = false;
    for (auto step = steps.begin(); step != steps.end() && !acts; ++step)
        acts = runner.Run(map, event, *step, FLAGS_CLEAR, {c, r, facing});
    g_watch.cells_of = nullptr;  // the scratch runs go
    return acts;
}

void Run_Travel(int village, RegionRuns* out) {
    Open_World();
    for (const TravelDestination& d : g_travel_destinations) {
        if (d.village != village) continue;
        Clear_World(std::max(d.min_story, LATE_STEP), FLAGS_CLEAR);
        Watch_From(village, 0, g_story[0], &out->placements, nullptr);
        Travel_To(d.village);
        Stop_Watching();
        out->runs.push_back({0, g_story[0], 0, FLAGS_CLEAR, Folded_Map(d.layers),
                             Palette_Black() && g_field_run != 0, g_field_run == 0, false,
                             g_watch.line_on_black});
    }
}

void Run_New_Game(RegionRuns* out) {
    Open_World();
    Clear_World(0, FLAGS_CLEAR);
    Enter_Region(0);
    out->placements.push_back(Placement_Here(NEW_GAME_X >> 5, NEW_GAME_Y >> 4));
}

}  // namespace vorn_test
