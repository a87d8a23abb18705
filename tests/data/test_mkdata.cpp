// The data folder vorn-mkdata writes: every name the game opens resolves to
// one file, every file loads with the game's own loaders, and the maps keep
// the hero where the story puts him.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "data/battle_names.h"
#include "data/data_tree.h"
#include "field/commands/dialogue.h"
#include "field/game_state.h"
#include "host/host.h"
#include "host/null/null_internal.h"
#include "field/map_layers.h"
#include "menus/monster_book_table.h"
#include "platform/files/files.h"
#include "platform/images/pcx.h"
#include "platform/display/draw16.h"
#include "platform/images/image16.h"
#include "platform/images/raw.h"
#include "platform/sound/sound.h"
#include "platform/text/fonts.h"

#ifdef VORN_MKDATA_BIN

namespace fs = std::filesystem;

namespace {

// The inputs vorn-mkdata's tree is checked against: names/ and maps/ are read through this source
// path, while the tree itself is reached through the current directory, as in the "." walk below.
const std::string k_data = std::string(VORN_SOURCE_DIR) + "/data";

// One entry of a name list. The list's file name serves only to place a failure; words[0] is the
// kind that picks the layout check, and words stays empty when a line gives a path alone.
struct Name {
    std::string list;
    std::string path;
    std::vector<std::string> words;  // the kind and its arguments
};

// Gathers the entries of the .txt lists in file-name order, then line order. A name that appears
// in two lists comes back twice; callers that need it once fold the paths into a set.
std::vector<Name> Read_Names() {
    std::vector<Name> names;
    std::vector<fs::path> lists;
    for (const auto& e : fs::directory_iterator(k_data + "/names"))
        if (e.path().extension() == ".txt") lists.push_back(e.path());
    // A directory iterator gives no fixed order, so sorting keeps the order of the entries, and of
    // any failures, the same from run to run.
    std::sort(lists.begin(), lists.end());
    for (const fs::path& list : lists) {
        std::ifstream in(list);
        std::string text;
        while (std::getline(in, text)) {
            // Without a '#', find gives npos and substr keeps the whole line. The cut comes before
            // the quotes are read, so a '#' inside a quoted path would end the path too.
            text = text.substr(0, text.find('#'));
            std::istringstream words(text);
            Name n{list.filename().string(), "", {}};
            // The paths hold backslashes, and std::quoted takes a backslash as its escape by
            // default, which would turn "MAP\Elam0.col" into "MAPElam0.col". The escape is
            // therefore a character no path uses. A path without quotes is read up to the next
            // blank; an empty line or a pure comment fails the read and is skipped.
            if (!(words >> std::quoted(n.path, '"', '\x01'))) continue;
            std::string w;
            while (words >> w) n.words.push_back(w);
            names.push_back(n);
        }
    }
    return names;
}

// Gives one spelling to names that differ only in case or slash: "WAV\004.WAV" becomes
// "wav/004.wav". Only A to Z are changed, so the result does not depend on the locale and other
// bytes pass through.
std::string Fold(std::string s) {
    for (char& c : s) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

using vorn_test::Read_Bytes;
using vorn_test::U16;
using vorn_test::U32;

// The chunks of a RIFF form (tag and body offset, size), from offset at to end.
std::map<std::string, std::pair<size_t, uint32_t>> Riff_Chunks(const std::vector<uint8_t>& b,
                                                               size_t at, size_t end) {
    std::map<std::string, std::pair<size_t, uint32_t>> chunks;
    // A chunk header is 8 bytes, a tag and a size, and both must lie inside the range and the
    // buffer before they are read.
    while (at + 8 <= end && at + 8 <= b.size()) {
        const std::string tag(b.begin() + at, b.begin() + at + 4);
        const uint32_t size = U32(b, at + 4);
        // A chunk that claims to run past the end stops the walk and is left out, so a cut-off
        // file shows up as a missing tag.
        if (at + 8 + size > end) break;
        // emplace keeps the first chunk of a tag; later ones with the same tag are passed over.
        chunks.emplace(tag, std::make_pair(at + 8, size));
        // RIFF pads an odd body with one byte that its size does not count: a body of 5 bytes
        // moves the offset by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return chunks;
}

using DataTree = vorn_test::DemoTreeTest;

TEST_F(DataTree, EveryListedNameResolvesToExactlyOneFile) {
    const std::vector<Name> names = Read_Names();
    ASSERT_FALSE(names.empty());
    std::set<std::string> listed;
    for (const Name& n : names) {
        // The size must be above 0, so an empty file fails here just as a missing one does.
        EXPECT_GT(Get_File_Size(n.path.c_str()), 0) << n.list << ": " << n.path;
        listed.insert(Fold(n.path));
    }
    // Nothing in the tree outside the lists and the battle's files, and no
    // two files that fold together.
    for (const std::string& b : vorn_test::Battle_File_Names()) listed.insert(Fold(b));
    // Holds the folded names met on disk. insert reports false for a second file with the same
    // folded name, the case in which the game's spelling would no longer pick out one file.
    std::set<std::string> seen;
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        if (!e.is_regular_file()) continue;
        const std::string rel = Fold(fs::relative(e.path(), ".").string());
        EXPECT_TRUE(seen.insert(rel).second) << "two files fold to " << rel;
        EXPECT_TRUE(listed.count(rel)) << rel << " is in no name list";
    }
}

TEST_F(DataTree, SpellingsThatFoldTogetherOpenTheSameFile) {
    // The game names some files in several cases; all reach one file.
    const char* pairs[][2] = {{"WAV\\004.WAV", "wav\\004.WAV"},
                              {"MAP\\Elam0.col", "Map\\Elam0.COL"},
                              {"Map\\ELAM0.COL", "map\\elam0.col"},
                              {"SPR\\Elam\\000.F00", "Spr\\ELAM\\000.f00"}};
    for (const auto& p : pairs) {
        // Checked before the comparison because two reads that both came back empty would also be
        // equal.
        EXPECT_GT(Get_File_Size(p[0]), 0) << p[0];
        EXPECT_EQ(Read_Bytes(p[0]), Read_Bytes(p[1])) << p[0] << " / " << p[1];
    }
}

TEST_F(DataTree, TheMonsterBooksPicturesAreListedAndPresent) {
    std::set<std::string> listed;
    for (const Name& n : Read_Names()) listed.insert(Fold(n.path));
    for (const PBoxEntry& e : g_monster_book_table) {
        EXPECT_TRUE(listed.count(Fold(e.picture))) << e.picture;
        EXPECT_EQ(Get_File_Size(e.picture), RAW_SCREEN_BYTES) << e.picture;
    }
    // The book's palette is the .COL of entry 0's picture.
    char col[PBOX_PICTURE_SIZE];
    // The extension is changed in a copy, since Set_Extension writes into the buffer it is given
    // and the table's entry has to stay as it is.
    std::strcpy(col, g_monster_book_table[0].picture);
    Set_Extension(col, sizeof col, "COL");
    EXPECT_EQ(Get_File_Size(col), 768);
}

// The size each raw picture's reader takes, by its role in the lists.
long Picture_Bytes_For(const std::string& role) {
    // The buttons are smaller than a screen: 124 * 61 = 7564 bytes.
    if (role == "quit" || role == "quit_lit") return 124 * 61;
    if (role == "book") return 400 * 400;  // the page, then its tab icons from row 300
    if (role == "save" || role == "save_lit" || role == "load" || role == "load_lit")
        return 300 * 300;
    // Any role not named above is taken as a full screen, so a new role of another size needs its
    // own line here.
    return RAW_SCREEN_BYTES;
}

TEST_F(DataTree, EveryFileHasTheLayoutItsLoaderReads) {
    // Static because these buffers are large for a stack. They are reused from file to file, and
    // each load writes over what the one before left.
    static std::vector<uint8_t> tile_bank(TILE_BANK_SIZE);
    static std::vector<uint8_t> layers(LAYER_BUF_SIZE);
    uint8_t palette[PCX_PALETTE_SIZE];
    for (const Name& n : Read_Names()) {
        SCOPED_TRACE(n.list + ": " + n.path);
        // An entry without a kind ends the whole test here, since words[0] below would be out of
        // range.
        ASSERT_FALSE(n.words.empty());
        const std::string& kind = n.words[0];
        const char* path = n.path.c_str();
        const long size = Get_File_Size(path);
        if (kind == "palette") {
            EXPECT_EQ(size, 768);
        } else if (kind == "font") {
            // at(1) throws when the list line lacks its argument, which the test reports as a
            // failure instead of reading past the vector.
            const bool single = n.words.at(1) == "single";
            EXPECT_EQ(size, single ? SINGLE_BYTE_FONT_BYTES : DOUBLE_BYTE_FONT_BYTES);
            EXPECT_EQ(Load_Font_File(path, single ? 1 : 0), 1);
        } else if (kind == "cursors") {
            EXPECT_EQ(size, CURSOR_SHEET_BYTES);
        } else if (kind == "prompt") {
            EXPECT_EQ(size, BUTTON_SHEET_BYTES);
        } else if (kind == "picture") {
            EXPECT_EQ(size, Picture_Bytes_For(n.words.at(1)));
        } else if (kind == "portrait") {
            // The caller owns the returned block. A null result is only noted and the test goes
            // on, as free accepts null.
            uint8_t* p = Load_Portrait(path);
            EXPECT_NE(p, nullptr);
            std::free(p);
            EXPECT_EQ(size, PORTRAIT_BYTES);
        } else if (kind == "sprite") {
            // The list states how many chunks the sprite file holds: "sprite 3" asks for 3 *
            // 196608 = 589824 bytes.
            EXPECT_EQ(size, std::stol(n.words.at(1)) * 196608L);
        } else if (kind == "tiles" || kind == "layers") {
            const std::vector<uint8_t> file = Read_Bytes(path);
            PcxHeader h{};
            // The header is read and validated on its own first, so the width and height used
            // below are known to be filled in.
            ASSERT_EQ(Read_Pcx_Header(file.data(), file.size(), &h), 1);
            ASSERT_EQ(Pcx_Header_Valid(h), 1);
            // Tiles and layers share one picture format and differ in their destination; the size
            // passed to Load_Pcx is that of the chosen buffer.
            std::vector<uint8_t>& dest = kind == "tiles" ? tile_bank : layers;
            EXPECT_EQ(Load_Pcx(path, dest.data(), dest.size(), palette), 1);
            if (kind == "tiles") {
                // The tile bank is one column of pixels 32 wide, so its height times 32 is the
                // number of bytes it takes; it may be shorter than the bank.
                EXPECT_EQ(Pcx_Width(h), 32u);
                EXPECT_LE(Pcx_Height(h) * 32, uint32_t(TILE_BANK_SIZE));
            } else {
                // Layers have to fill their buffer exactly. Only the product counts, not how it is
                // split between width and height.
                EXPECT_EQ(Pcx_Width(h) * Pcx_Height(h), uint32_t(LAYER_BUF_SIZE));
            }
        } else if (kind == "sound") {
            // The effect player's own reader, and a format it plays.
            ASSERT_EQ(Read_Wave(path), 1);
            EXPECT_GT(g_wave_size, 0u);
            EXPECT_EQ(Wave_Format_Playable(g_wave_format), 1);
            // Read_Wave leaves its samples in a global block. It is freed for each sound, and the
            // pointer cleared so that nothing later uses the freed memory.
            std::free(g_wave_data);
            g_wave_data = nullptr;
        } else if (kind == "track") {
            // The disc double takes a track's length from its file.
            char real[4096];
            uint32_t ms = 0;
            // The host doubles open files by their real path, so the game's spelling is resolved
            // first.
            ASSERT_TRUE(host::resolve_path(path, false, real, sizeof real));
            EXPECT_TRUE(host::null::audio_length_ms(real, &ms));
            EXPECT_GE(ms, 1000u);
        } else if (kind == "movie") {
            // The movie double reads the size and length from the header.
            char real[4096];
            int w = 0, h = 0;
            uint32_t ms = 0;
            ASSERT_TRUE(host::resolve_path(path, false, real, sizeof real));
            ASSERT_TRUE(host::null::avi_info(real, &w, &h, &ms));
            EXPECT_TRUE(w > 0 && w <= 640 && h > 0 && h <= 480);
            EXPECT_GE(ms, 1000u);
            const std::vector<uint8_t> b = Read_Bytes(path);
            // The size field of a RIFF file leaves out its own first 8 bytes: a file of 1000 bytes
            // states 992.
            EXPECT_EQ(U32(b, 4) + 8, b.size());
            // The top-level chunks start at 12, after the RIFF tag, the size and the four-letter
            // form type.
            const auto top = Riff_Chunks(b, 12, b.size());
            EXPECT_TRUE(top.count("LIST") && top.count("idx1"));
        } else if (kind == "screen16") {
            static std::vector<uint16_t> screen(640 * 480);
            // Load_Screen16 writes through this global, so it must point at a full screen of
            // 16-bit pixels before the call. It is cleared again afterwards.
            g_background16 = screen.data();
            EXPECT_EQ(Load_Screen16(path), 1);
            g_background16 = nullptr;
            const std::vector<uint8_t> b = Read_Bytes(path);
            // Every loader's words: width at 2 and 6, height at 4 and 8.
            EXPECT_EQ(U16(b, 2), 640);
            EXPECT_EQ(U16(b, 6), 640);
            EXPECT_EQ(U16(b, 4), 480);
            EXPECT_EQ(U16(b, 8), 480);
            // A header of 12 bytes and 640 * 480 pixels of 2 bytes each: 614412 in all.
            EXPECT_EQ(b.size(), 12u + 640 * 480 * 2);
        } else {
            // A kind with no branch fails, so a new kind in the lists cannot pass unchecked.
            ADD_FAILURE() << "no check for kind " << kind;
        }
    }
}

// The dialogue draws the portrait at its place and the speaker's name and
// text from TEXT_X_PORTRAIT on: every portrait has its bust left of that,
// and not one pixel under the text.
TEST_F(DataTree, PortraitsLeaveTheDialoguesTextClear) {
    int portraits = 0;
    for (const Name& n : Read_Names()) {
        if (n.words.empty() || n.words[0] != "portrait") continue;
        SCOPED_TRACE(n.list + ": " + n.path);
        uint8_t* p = Load_Portrait(n.path.c_str());
        // Fatal, because the loops below read every pixel through p.
        ASSERT_NE(p, nullptr);
        // rightmost stays -1 for an empty picture, which would pass the edge check; the ink count
        // is what catches that case.
        int ink = 0, rightmost = -1;
        for (int y = 0; y < PORTRAIT_HEIGHT; ++y)
            for (int x = 0; x < PORTRAIT_WIDTH; ++x)
                if (p[y * PORTRAIT_WIDTH + x] != 0) {
                    ++ink;
                    rightmost = std::max(rightmost, x);
                }
        std::free(p);
        EXPECT_GT(ink, PORTRAIT_BYTES / 4);  // a bust, not an empty picture
        // rightmost counts from the portrait's own left edge, so PORTRAIT_X is added to compare it
        // with the text's screen column.
        EXPECT_LT(PORTRAIT_X + rightmost, TEXT_X_PORTRAIT);
        ++portraits;
    }
    // Without a count, lists that named no portrait would let the loop pass with nothing checked.
    EXPECT_GT(portraits, 50);
}

TEST_F(DataTree, SpriteFilesHoldEveryChunkTheScriptsLoad) {
    // The highest chunk each Elam sprite line and each scene reads.
    const struct {
        const char* file;
        int chunk;
    } lines[] = {{"Spr\\ELAM\\000.SPR", 3}, {"Spr\\ELAM\\001.SPR", 2}, {"Spr\\ELAM\\002.SPR", 2},
                 {"Spr\\ELAM\\003.SPR", 2}, {"Spr\\ELAM\\022.SPR", 3}, {"Spr\\ELAM\\22.SPR", 1},
                 {"Spr\\ELAM\\018.SPR", 0}, {"Spr\\ELAM\\14.SPR", 0},  {"Spr\\ELAM\\heart.SPR", 0},
                 {"Spr\\ELAM\\099.SPR", 0}, {"Spr\\ELAM\\098.SPR", 0}, {"Spr\\ELAM\\077.SPR", 0},
                 {"Spr\\Copper\\bx.spr", 0}};
    for (const auto& l : lines) {
        uint8_t chunk[64 * 96];
        // Reads only the first frame, 64 * 96 = 6144 bytes, at the chunk's offset: chunk 3 starts
        // at 589824. A full read shows that the file reaches that far.
        EXPECT_EQ(Read_File_At(l.file, chunk, sizeof chunk, sizeof chunk, l.chunk * 196608L),
                  long(sizeof chunk))
            << l.file;
        EXPECT_TRUE(std::any_of(chunk, chunk + sizeof chunk, [](uint8_t p) { return p != 0; }))
            << l.file << " chunk " << l.chunk << " frame 0 is empty";
    }
    // The treasure box: frame 0 shut and frame 8 open, two different pictures.
    uint8_t shut[ITEM_FRAME_SIZE], open[ITEM_FRAME_SIZE];
    Read_File_At("Spr\\Copper\\bx.spr", shut, sizeof shut, sizeof shut, 0);
    Read_File_At("Spr\\Copper\\bx.spr", open, sizeof open, sizeof open, 8 * ITEM_FRAME_SIZE);
    EXPECT_NE(std::memcmp(shut, open, sizeof shut), 0);
}

TEST_F(DataTree, PicturesLeaveTheForcedColoursToTheGame) {
    // Entries 0-9 are replaced by the interface colours: a picture painted
    // in them would change colour. Colour 0 (transparent) is allowed.
    for (const Name& n : Read_Names()) {
        const std::string& kind = n.words.at(0);
        // The files of these three kinds are counted byte by byte as pixels, with no decoding.
        if (kind != "picture" && kind != "portrait" && kind != "sprite") continue;
        const std::vector<uint8_t> b = Read_Bytes(n.path);
        const size_t bad =
            std::count_if(b.begin(), b.end(), [](uint8_t p) { return p >= 1 && p <= 9; });
        EXPECT_EQ(bad, 0u) << n.path;
    }
}

// ------------------------------------------------------------------ maps

struct MapLines {
    std::string layers;
    // Column and row of each cell a "start" or "hero" line names.
    std::vector<std::pair<int, int>> heroes;
    struct Actor {
        int slot, c, r;
    };
    std::vector<Actor> actors;
};

// Picks out only the layers, start, hero and actor lines of a map's description; other words are
// passed over, and a line whose numbers do not all parse adds nothing.
MapLines Read_Map_Lines(const fs::path& description) {
    MapLines m;
    std::ifstream in(description);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream w(text.substr(0, text.find('#')));
        std::string op;
        w >> op;
        int a = 0, b = 0, c = 0, d = 0;
        // The same unused escape character as for the name lists, to keep the path's backslashes.
        if (op == "layers") w >> std::quoted(m.layers, '"', '\x01');
        if ((op == "start" || op == "hero") && (w >> a >> b)) m.heroes.push_back({a, b});
        // The second number is read only to get past it: "actor 3 7 20 40" gives slot 3 at column
        // 20, row 40.
        if (op == "actor" && (w >> a >> b >> c >> d)) m.actors.push_back({a, c, d});
    }
    return m;
}

// Returns bare file names, sorted, for use as test parameters; the test joins the folder on again.
std::vector<std::string> Map_Descriptions() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(k_data + "/maps"))
        if (e.path().extension() == ".txt") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class MapConstraints : public DataTree, public ::testing::WithParamInterface<std::string> {};

// The cell in front of the hero by facing (0 up-left ... 3 down-left).
const int k_front[4][2] = {{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};

TEST_P(MapConstraints, TheHeroReachesEveryTriggerAndActorFromWhereHeIsPut) {
    const MapLines lines = Read_Map_Lines(fs::path(k_data) / "maps" / GetParam());
    ASSERT_FALSE(lines.layers.empty());
    ASSERT_FALSE(lines.heroes.empty());
    static std::vector<uint8_t> buffer(LAYER_BUF_SIZE);
    uint8_t palette[PCX_PALETTE_SIZE];
    ASSERT_EQ(Load_Pcx(lines.layers.c_str(), buffer.data(), buffer.size(), palette), 1);
    // The buffer has to be set before Set_Layer_Pointers, and both before the first Get_Layer_At.
    // From here on the checks are non-fatal, so the reset at the end is always reached.
    g_layer_buf = buffer.data();
    Set_Layer_Pointers();
    auto at = [](int layer, int c, int r) { return Get_Layer_At(layer, c, r); };

    // Every placement stands free, and the walk from each reaches only the
    // cells of its own parity of column + row.
    std::vector<uint8_t> reach(MAP_COLUMNS * MAP_ROWS, 0);
    // Cells marked in reach whose neighbours are still to be looked at. A cell is marked when it
    // is pushed, so it enters at most once and the walk ends.
    std::vector<std::pair<int, int>> todo;
    for (auto [c, r] : lines.heroes) {
        EXPECT_EQ(at(WALL, c, r), 0) << "placement " << c << ", " << r << " is a wall";
        EXPECT_EQ(at(EVENT, c, r), 0) << "placement " << c << ", " << r << " holds an event";
        EXPECT_EQ(at(SPRITE, c, r), 0) << "placement " << c << ", " << r << " holds a figure";
        // Tested before the mark is set, so a cell named by two placements is walked from once.
        if (!reach[r * MAP_COLUMNS + c]) todo.push_back({c, r});
        reach[r * MAP_COLUMNS + c] = 1;
    }
    int outside_view = 0;
    while (!todo.empty()) {
        auto [c, r] = todo.back();
        todo.pop_back();
        // The view around a reachable cell stays inside the map.
        if (!(c >= 11 && c <= MAP_COLUMNS - 11 && r >= 18 && r <= MAP_ROWS - 19)) {
            // Only the first such cell is reported; one gap in the walls could otherwise give
            // thousands of failures.
            if (outside_view++ == 0)
                ADD_FAILURE() << "the view leaves the map at " << c << ", " << r;
        }
        // A step changes column and row by one each, so from (20, 40) the hero gets to (21, 41) or
        // (19, 41) but never to (21, 40).
        for (int dc : {-1, 1})
            for (int dr : {-1, 1}) {
                const int nc = c + dc, nr = r + dr;
                // The bounds come first, as the lookups below index by column and row.
                if (nc < 0 || nr < 0 || nc >= MAP_COLUMNS || nr >= MAP_ROWS) continue;
                if (at(WALL, nc, nr) || reach[nr * MAP_COLUMNS + nc]) continue;
                reach[nr * MAP_COLUMNS + nc] = 1;
                todo.push_back({nc, nr});
            }
    }
    // The range tests short-circuit before the index, so callers may ask about cells off the map.
    auto reached = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < MAP_COLUMNS && r < MAP_ROWS && reach[r * MAP_COLUMNS + c];
    };
    // Examined: the cell lies in front of a reachable cell by some facing.
    auto examined = [&](int c, int r) {
        // Subtracting the facing's offset gives the cell the hero would stand on: to face (20, 40)
        // with facing 0 he stands on (22, 41), with facing 1 on (20, 41).
        for (const auto& f : k_front)
            if (reached(c - f[0], r - f[1])) return true;
        return false;
    };
    // The corner where scripts hide actors is out of the player's reach.
    EXPECT_FALSE(reached(0, 0) || examined(0, 0) || examined(1, 0));

    std::set<int> slots;
    // An actor takes up two cells, its own and the one to the right. Being able to face either is
    // enough, and the trigger pass below leaves both out.
    std::set<std::pair<int, int>> actor_cells;
    for (const MapLines::Actor& a : lines.actors) {
        slots.insert(a.slot);
        actor_cells.insert({a.c, a.r});
        actor_cells.insert({a.c + 1, a.r});
        EXPECT_EQ(at(EVENT, a.c, a.r), a.slot);
        EXPECT_TRUE(examined(a.c, a.r) || examined(a.c + 1, a.r))
            << "nobody can talk to actor " << a.slot << " at " << a.c << ", " << a.r;
    }
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c) {
            const int e = at(EVENT, c, r);
            if (!e || actor_cells.count({c, r})) continue;
            // A box can only be faced, so standing on its cell does not count. The continue also
            // spares its number the comparison with the actors' slots.
            if (at(SPRITE, c, r) == SPRITE_BOX) {
                EXPECT_TRUE(examined(c, r)) << "box " << e << " at " << c << ", " << r;
                continue;
            }
            // A trigger with an actor's number would make one event number answer for both.
            EXPECT_FALSE(slots.count(e))
                << "trigger " << e << " at " << c << ", " << r << " is also an actor's slot";
            // Either way of setting off a trigger will do: standing on its cell, or facing it, as
            // with one set in a wall.
            EXPECT_TRUE(reached(c, r) || examined(c, r))
                << "trigger " << e << " at " << c << ", " << r << " is out of reach";
        }
    g_layer_buf = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapConstraints, ::testing::ValuesIn(Map_Descriptions()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // googletest wants plain, unique case names, so the extension is
                             // dropped and other characters become '_'. Two descriptions that
                             // differ only in such characters would clash.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(DataTree, WritingAgainGivesTheSameTree) {
    // A second run into a fresh folder writes the same bytes: the tree
    // depends on nothing but the sources.
    char pattern[] = "/tmp/vorn-data2-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, which is why pattern is a writable
    // array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string other = pattern;
    ASSERT_EQ(std::system((std::string(VORN_MKDATA_BIN) + " " + other + " > /dev/null").c_str()),
              0);
    // The battle's files are in no name list, so they are added to the comparison here.
    std::vector<std::string> paths = vorn_test::Battle_File_Names();
    for (const Name& n : Read_Names()) paths.push_back(n.path);
    for (const std::string& path : paths) {
        // Compare through the game's resolver in both trees.
        const std::vector<uint8_t> here = Read_Bytes(path);
        // The names resolve against the current directory, so changing it selects the tree. It is
        // changed back before the next name is read and before the second tree is removed.
        fs::current_path(other);
        const std::vector<uint8_t> there = Read_Bytes(path);
        fs::current_path(s_root);
        // Compared inside EXPECT_TRUE so that a mismatch prints the path and not the bytes of both
        // files.
        EXPECT_TRUE(here == there) << path;
    }
    fs::remove_all(other);
}

}  // namespace

#endif  // VORN_MKDATA_BIN
