// The battle's files in the data folder vorn-mkdata writes: every sheet, set,
// effect, picture and sound a battle opens loads through the game's own
// loaders without being refused, the fullest roster fits the fighter pools,
// and the files stay small and are linked, not copied, into a scenario's tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_hud.h"
#include "battle/cast_table.h"
#include "battle/special_moves.h"
#include "data/battle_names.h"
#include "data/data_tree.h"
#include "host/host.h"
#include "host/null/null_host.h"
#include "host/null/null_internal.h"
#include "platform/display/draw16.h"
#include "platform/files/files.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/sound/sound.h"
#include "platform/sound/wave.h"
#include "support/headless.h"

#ifdef VORN_MKDATA_BIN

namespace fs = std::filesystem;

namespace {

using vorn_test::SheetFamily;

constexpr int SCREEN_W = 640, SCREEN_H = 480;
constexpr long FIGHTER_POOLS_BYTES = 10L * 1024 * 1024;
constexpr int SOUND_VALUE_MAX = 29;  // the sound table's values are cut there
constexpr int FIGHTER_SOUNDS = 15;
constexpr int HIT_FRAMES = 8;
constexpr int ITEM_FRAMES = 8;
// The main sets the battle plays; sets 8 and 14-19 nobody does.
constexpr int PLAYED_MAIN_SETS[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13};

using vorn_test::Read_Bytes;
using vorn_test::U16;
using vorn_test::U32;

int Skill_Sets_Of(int cast_id) { return cast_id == CAST_MANY_SKILLS ? SKILL_SETS : MAIN_SETS; }

// What a sheet holds, read field by field: its unit, its set offsets and the
// records they point at.
struct SheetLayout {
    uint32_t unit = 0;
    std::vector<uint32_t> offsets;
};

// Checks every record of the sheet: eight frames of a width a multiple of 4,
// inside the file, whose mask rows end in an odd code (and hold no other),
// with body, shadow and glow pixels; the records follow one another to the
// file's end, so no byte is left that no set uses.
SheetLayout Check_Sheet(const std::string& path, int sets) {
    SCOPED_TRACE(path);
    const std::vector<uint8_t> b = Read_Bytes(path);
    SheetLayout sheet;
    EXPECT_GE(b.size(), size_t(8 + 4 * sets));
    if (b.size() < size_t(8 + 4 * sets)) return sheet;
    sheet.unit = U32(b, 0);
    std::set<uint32_t> records;
    for (int s = 0; s < sets; ++s) {
        sheet.offsets.push_back(U32(b, 8 + 4 * s));
        records.insert(sheet.offsets.back());
    }
    size_t expected_at = 8 + 4 * sets;
    for (uint32_t at : records) {
        EXPECT_EQ(at, expected_at) << "a record that does not follow the one before";
        if (at + SET_TABLE_BYTES > b.size()) {
            ADD_FAILURE() << "record at " << at << " past the end";
            return sheet;
        }
        size_t mask_at = at + SET_TABLE_BYTES, total = 0;
        for (int f = 0; f < SET_FRAMES; ++f)
            total += size_t(U16(b, at + 8 * f)) * U16(b, at + 8 * f + 2);
        EXPECT_LE(mask_at + 3 * total, b.size()) << "record at " << at << " runs past the end";
        if (mask_at + 3 * total > b.size()) return sheet;
        EXPECT_LE(total, size_t(SET_FRAMES) * sheet.unit) << "record at " << at;
        for (int f = 0; f < SET_FRAMES; ++f) {
            const int w = U16(b, at + 8 * f), h = U16(b, at + 8 * f + 2);
            EXPECT_TRUE(w > 0 && h > 0 && w % 4 == 0) << "record " << at << " frame " << f;
            std::set<int> codes;
            bool rows_end_odd = true;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint8_t m = b[mask_at + size_t(y) * w + x];
                    if ((x == w - 1) != bool(m & 1)) rows_end_odd = false;
                    codes.insert(m & ~1);
                }
            EXPECT_TRUE(rows_end_odd) << "record " << at << " frame " << f;
            EXPECT_TRUE(codes.count(2) && codes.count(4) && codes.count(8))
                << "record " << at << " frame " << f << " lacks body, shadow or glow";
            mask_at += size_t(w) * h;
        }
        expected_at = at + SET_TABLE_BYTES + 3 * total;
    }
    EXPECT_EQ(expected_at, b.size()) << "bytes that no set uses";
    return sheet;
}

// The skill sets a move plays: its first (No) and the next, or as many as
// it has rounds.
std::set<int> Skill_Sets_Played(const CastRecord& c) {
    std::set<int> sets;
    for (uint8_t id : c.special_ids) {
        if (id == 0) continue;
        const SpecialMove& m = g_move_table[id];
        for (int s = m.No; s < m.No + std::max<int>(m.Frame, 2); ++s)
            if (s < Skill_Sets_Of(c.cast_id)) sets.insert(s);
    }
    return sets;
}

// The tree vorn-mkdata writes once per test process; each test works in it
// on a fresh null machine, with its own fighter pools and effect pool.
class BattleData : public vorn_test::DemoTreeTest {
  protected:
    void SetUp() override {
        DemoTreeTest::SetUp();
        if (HasFatalFailure()) return;
        host::null::Config config;
        config.keep_log = true;
        host::null::reset(config);
        Init_Party_Cast();
        Init_Monster_Cast();
        pools_.assign(FIGHTER_POOLS_BYTES, 0);
        effects_.assign(EFFECT_POOL_BYTES / 2, 0);
        std::memset(g_fighter_sprites, 0, sizeof g_fighter_sprites);
        g_fighter_pixel_pool = pools_.data();
        g_fighter_mask_pool = pools_.data() + FIGHTER_MASK_POOL_AT;
        Reset_Pools();
        g_effect_pool = effects_.data();
    }
    void TearDown() override {
        g_fighter_pixel_pool = g_fighter_mask_pool = nullptr;
        g_effect_pool = nullptr;
        g_background16 = nullptr;
        for (uint16_t*& c : g_cursor_frames) c = nullptr;
        std::memset(g_fighter_sprites, 0, sizeof g_fighter_sprites);
        Reset_Pools();
        DemoTreeTest::TearDown();
    }
    static void Reset_Pools() {
        g_fighter_pixel_used = g_fighter_mask_used = 0;
        for (long& r : g_fighter_pixel_room) r = 0;
        for (long& r : g_fighter_mask_room) r = 0;
    }
    static size_t Boxes() {
        size_t n = 0;
        for (const std::string& line : host::null::log_lines())
            if (line.find("\"ev\":\"box\"") != std::string::npos) ++n;
        return n;
    }
    // Loads the row's main sheet into the slot, its reservation counted
    // from the main sheet alone, as for a row without moves.
    int Load_Main(const CastRecord& c, int slot) {
        uint16_t w = 0, h = 0;
        return Load_Fighter_Sprite(c.sprite_file, slot, c.cast_id, 0, "", &w, &h);
    }

    std::vector<uint8_t> pools_;
    std::vector<uint16_t> effects_;
};

TEST_F(BattleData, EverySheetLoadsEverySetUnrefused) {
    // The unit of a row's main sheet covers every set of its skill sheet and
    // of its second form's sheets: a row without moves (cast 6's Eat) and a
    // reload into a changed form reserve nothing more.
    for (const SheetFamily& f : vorn_test::Sheet_Families()) {
        SCOPED_TRACE("cast " + std::to_string(f.cast_id));
        const CastRecord& c = g_cast[f.cast_id];
        Reset_Pools();
        const SheetLayout main = Check_Sheet(f.main, MAIN_SETS);
        ASSERT_EQ(Load_Main(c, 0), 1);
        for (int s = 0; s < MAIN_SETS; ++s) EXPECT_EQ(Load_Fighter_Anim(f.main.c_str(), 0, s), 1);
        std::set<uint32_t> played;
        for (int s : PLAYED_MAIN_SETS) played.insert(main.offsets.at(s));
        EXPECT_EQ(played.size(), std::size(PLAYED_MAIN_SETS)) << "main sets that share a record";
        if (!f.skill.empty()) {
            const SheetLayout skill = Check_Sheet(f.skill, Skill_Sets_Of(f.cast_id));
            EXPECT_EQ(skill.unit, main.unit);
            for (int s = 0; s < Skill_Sets_Of(f.cast_id); ++s)
                EXPECT_EQ(Load_Fighter_Skill_Anim(f.skill.c_str(), 0, s, f.cast_id), 1) << s;
            const std::set<int> sets = Skill_Sets_Played(c);
            std::set<uint32_t> records;
            for (int s : sets) records.insert(skill.offsets.at(s));
            EXPECT_EQ(records.size(), sets.size()) << "skill sets that share a record";
        }
        if (f.second_main.empty()) continue;
        EXPECT_EQ(Check_Sheet(f.second_main, MAIN_SETS).unit, main.unit);
        EXPECT_EQ(Check_Sheet(f.second_skill, Skill_Sets_Of(f.cast_id)).unit, main.unit);
        const long reserved = g_fighter_pixel_used;
        ASSERT_EQ(Reload_Fighter_Sprite(f.second_main.c_str(), 0, nullptr, nullptr), 1);
        for (int s = 0; s < MAIN_SETS; ++s)
            EXPECT_EQ(Load_Fighter_Anim(f.second_main.c_str(), 0, s), 1) << s;
        for (int s = 0; s < Skill_Sets_Of(f.cast_id); ++s)
            EXPECT_EQ(Load_Fighter_Skill_Anim(f.second_skill.c_str(), 0, s, f.cast_id), 1) << s;
        EXPECT_EQ(g_fighter_pixel_used, reserved);
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(BattleData, TheFullestRosterLoadsWithoutNotEnoughMemory) {
    // Each slot takes the row of its kind that reserves the most: the
    // larger unit of its two sheets, or cast 16's fixed amount. The party
    // side holds three different members, the enemy side three of the
    // largest monster.
    auto reserve = [](const CastRecord& c) {
        if (c.cast_id == CAST_BIG_SHEET) return BIG_SHEET_PIXEL_BYTES;
        uint32_t unit = U32(Read_Bytes(c.sprite_file), 0);
        if (c.skill_sprite_file[0]) unit = std::max(unit, U32(Read_Bytes(c.skill_sprite_file), 0));
        return 16L * unit;
    };
    auto largest = [&](std::vector<int> ids, int count) {
        std::stable_sort(ids.begin(), ids.end(),
                         [&](int a, int b) { return reserve(g_cast[a]) > reserve(g_cast[b]); });
        ids.resize(count);
        return ids;
    };
    std::vector<int> party = largest({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 16, 30, 31, 32}, 3);
    std::vector<int> monsters;
    for (int id = CAST_MONSTER_FIRST; id < CAST_COUNT; ++id)
        if (g_cast[id].name[0]) monsters.push_back(id);
    const int enemy = largest(monsters, 1)[0];
    const int roster[FIGHTER_SLOTS] = {party[0],
                                       party[1],
                                       party[2],
                                       -1,
                                       12,
                                       largest({20, 21, 22, 23, 24}, 1)[0],
                                       largest({25, 26, 27, 28, 29}, 1)[0],
                                       enemy,
                                       enemy,
                                       enemy};
    long pixels = 0;
    for (int id : roster)
        if (id >= 0) pixels += reserve(g_cast[id]);
    // Checked before loading: an overflow would end this program.
    ASSERT_LE(pixels, FIGHTER_PIXEL_POOL_BYTES);
    ASSERT_LE(pixels / 2, FIGHTER_MASK_LIMIT);
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        if (roster[slot] < 0) continue;
        const CastRecord& c = g_cast[roster[slot]];
        uint16_t w = 0, h = 0;
        ASSERT_EQ(Load_Fighter_Sprite(c.sprite_file, slot, c.cast_id, c.special_count,
                                      c.skill_sprite_file, &w, &h),
                  1)
            << "slot " << slot;
    }
    EXPECT_EQ(g_fighter_pixel_used, pixels);
    EXPECT_LE(g_fighter_mask_used, FIGHTER_MASK_LIMIT);
    // Every slot plays every set it has in the memory it reserved.
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        if (roster[slot] < 0) continue;
        const CastRecord& c = g_cast[roster[slot]];
        for (int s = 0; s < MAIN_SETS; ++s)
            EXPECT_EQ(Load_Fighter_Anim(c.sprite_file, slot, s), 1) << slot << " set " << s;
        if (!c.skill_sprite_file[0]) continue;
        for (int s = 0; s < Skill_Sets_Of(c.cast_id); ++s)
            EXPECT_EQ(Load_Fighter_Skill_Anim(c.skill_sprite_file, slot, s, c.cast_id), 1)
                << slot << " skill set " << s;
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(BattleData, EveryEffectLoadsTheGroupsItsMovesPlay) {
    struct Effect {
        std::string file;
        int frames;
    };
    std::vector<Effect> effects;
    for (const SpecialMove& m : g_move_table)
        if (m.EFile[0] && std::strcmp(m.EFile, "NONE") != 0)
            effects.push_back({m.EFile, SET_FRAMES * std::max<int>(m.Frame, 1)});
    for (const std::string& hit : vorn_test::Hit_Spark_Files())
        effects.push_back({hit, HIT_FRAMES});
    ASSERT_GT(effects.size(), 20u);
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.file);
        ASSERT_EQ(Load_Effect_Frames(e.file.c_str(), e.frames), 1);
        const std::vector<uint8_t> b = Read_Bytes(e.file);
        long pixels = 0;
        for (int i = 0; i < e.frames; ++i) {
            EXPECT_GT(g_effect_frames[i].width * g_effect_frames[i].height, 0) << "frame " << i;
            pixels += long(g_effect_frames[i].width) * g_effect_frames[i].height;
        }
        EXPECT_EQ(g_effect_rect.w, g_effect_frames[0].width);
        EXPECT_EQ(g_effect_rect.h, g_effect_frames[0].height);
        // The file holds the frames its table lists, and nothing more.
        long listed = 0;
        for (int i = 0; i < EFFECT_FRAME_COUNT; ++i)
            listed += long(U16(b, SPR_HEADER_BYTES + 8 * i)) * U16(b, SPR_HEADER_BYTES + 8 * i + 2);
        EXPECT_GE(listed, pixels);
        EXPECT_EQ(b.size(), size_t(SPR_HEADER_BYTES + EFFECT_TABLE_BYTES + 2 * listed));
        // Some of every frame shows (colour 0 is transparent).
        for (int i = 0; i < e.frames; ++i) {
            const long n = long(g_effect_frames[i].width) * g_effect_frames[i].height;
            EXPECT_TRUE(std::any_of(g_effect_images[i], g_effect_images[i] + n,
                                    [](uint16_t p) { return p != 0; }))
                << "frame " << i << " is empty";
        }
    }
    // The item sparkle: a strip of 8 equal frames.
    ASSERT_EQ(Load_Effect_Strip(vorn_test::ITEM_SPARKLE_FILE, ITEM_FRAMES), 1);
    const std::vector<uint8_t> item = Read_Bytes(vorn_test::ITEM_SPARKLE_FILE);
    EXPECT_GT(g_effect_rect.w * g_effect_rect.h, 0);
    EXPECT_EQ(item.size(),
              size_t(SPR_HEADER_BYTES + 2 * ITEM_FRAMES * g_effect_rect.w * g_effect_rect.h));
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(BattleData, InterfacePicturesFillTheirBuffersExactly) {
    std::vector<uint16_t> buffer(640 * 480);
    std::vector<std::vector<uint16_t>> cursors(CURSOR_STRIPS,
                                               std::vector<uint16_t>(CURSOR_STRIP_PIXELS));
    for (int k = 1; k < CURSOR_STRIPS; ++k) g_cursor_frames[k] = cursors[k].data();
    int cursor_kind = 0;
    for (const vorn_test::BattleUiFile& u : vorn_test::Battle_Ui_Files()) {
        SCOPED_TRACE(u.path);
        const std::vector<uint8_t> b = Read_Bytes(u.path);
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b.size(), size_t(SPR_HEADER_BYTES + 2 * u.pixels * u.frames));
        if (u.frames == 1) {
            EXPECT_EQ(long(U16(b, 2)) * U16(b, 8), u.pixels);
            EXPECT_EQ(Load_Spr16(u.path.c_str(), buffer.data(), u.pixels), 1);
        } else {
            // A cursor strip: frames of 32 x 32, the count in word 10.
            EXPECT_EQ(U16(b, 2), 32);
            EXPECT_EQ(U16(b, 8), 32);
            EXPECT_EQ(U16(b, 10), u.frames);
            EXPECT_EQ(Load_Icon16(u.path.c_str(), cursor_kind++), 1);
        }
    }
    EXPECT_EQ(cursor_kind, 4);
    // The faces the battle's own table names, once it has one.
    for (int id = 0; id < CAST_COUNT; ++id)
        for (int form : {0, 1})
            if (const char* face = Face_File(id, form)) {
                EXPECT_GT(Get_File_Size(face), 0) << face;
            }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(BattleData, GroundsAreFullScreens) {
    std::vector<uint16_t> screen(SCREEN_W * SCREEN_H);
    g_background16 = screen.data();
    std::set<std::vector<uint16_t>> pictures;
    for (const std::string& g : vorn_test::Ground_Files()) {
        SCOPED_TRACE(g);
        const std::vector<uint8_t> b = Read_Bytes(g);
        EXPECT_EQ(U16(b, 6), SCREEN_W);
        EXPECT_EQ(U16(b, 8), SCREEN_H);
        EXPECT_EQ(b.size(), size_t(SPR_HEADER_BYTES + 2 * SCREEN_W * SCREEN_H));
        ASSERT_EQ(Load_Screen16(g.c_str()), 1);
        pictures.insert(screen);
    }
    EXPECT_EQ(pictures.size(), 21u) << "two grounds alike";
    // Ground 0 names "NONE", which no file matches.
    EXPECT_EQ(Get_File_Size("NONE"), -1);
    EXPECT_EQ(Boxes(), 0u);
}

bool Playable(const std::string& path) {
    if (Read_Wave(path.c_str()) != 1) return false;
    const bool ok = g_wave_size > 0 && Wave_Format_Playable(g_wave_format) == 1;
    std::free(g_wave_data);
    g_wave_data = nullptr;
    return ok;
}

TEST_F(BattleData, TheSoundTableGivesEveryFilledRowItsSounds) {
    const std::vector<uint8_t> b = Read_Bytes(vorn_test::SOUND_TABLE_FILE);
    ASSERT_FALSE(b.empty());
    const vorn_test::IniText ini = vorn_test::Parse_Ini(std::string(b.begin(), b.end()));
    ASSERT_TRUE(ini.count("-1"));
    const std::string absent = ini.at("-1").count("name") ? ini.at("-1").at("name") : "";
    EXPECT_FALSE(absent.empty());
    EXPECT_LE(absent.size(), size_t(SOUND_VALUE_MAX));
    for (int id = 0; id < CAST_COUNT; ++id) {
        const std::string section = std::to_string(id);
        if (g_cast[id].name[0] == 0) {
            EXPECT_FALSE(ini.count(section)) << "a section for the empty row " << id;
            continue;
        }
        ASSERT_TRUE(ini.count(section)) << "no section for row " << id;
        int named = 0;
        for (int k = 0; k < FIGHTER_SOUNDS; ++k) {
            // Index 10 is the key W010.
            const std::string key = "W0" + std::to_string(k);
            ASSERT_TRUE(ini.at(section).count(key)) << id << " " << key;
            const std::string& file = ini.at(section).at(key);
            EXPECT_LE(file.size(), size_t(SOUND_VALUE_MAX)) << id << " " << key;
            if (file == "NONE") continue;
            ++named;
            EXPECT_TRUE(Playable(file)) << id << " " << key << " " << file;
        }
        EXPECT_GT(named, 0) << "row " << id << " makes no sound";
    }
}

TEST_F(BattleData, EverySoundAMoveOrACommandPlaysIsPlayable) {
    std::vector<std::string> sounds(std::begin(vorn_test::COMMAND_SOUND_FILES),
                                    std::end(vorn_test::COMMAND_SOUND_FILES));
    for (const SpecialMove& m : g_move_table)
        if (m.WFile[0] && std::strcmp(m.WFile, "NONE") != 0) sounds.push_back(m.WFile);
    for (const std::string& s : sounds) EXPECT_TRUE(Playable(s)) << s;
    // The battle music: game tracks 26-28 are disc tracks 28-30.
    for (int track = 26; track <= 28; ++track) {
        const std::string path = "CD\\Track" + std::to_string(track + 2) + ".wav";
        char real[4096];
        uint32_t ms = 0;
        ASSERT_TRUE(host::resolve_path(path.c_str(), false, real, sizeof real)) << path;
        EXPECT_TRUE(host::null::audio_length_ms(real, &ms));
        EXPECT_GE(ms, 1000u) << path;
    }
}

TEST_F(BattleData, TheBattleFilesStaySmallAndScenarioCopiesLinkThem) {
    uintmax_t bytes = 0;
    for (const std::string& name : vorn_test::Battle_File_Names()) {
        char real[4096];
        ASSERT_TRUE(host::resolve_path(name.c_str(), false, real, sizeof real)) << name;
        bytes += fs::file_size(real);
    }
    // Tens of megabytes: a scenario's copy of the tree stays quick.
    EXPECT_LT(bytes, 100u << 20);

    vorn_test::TempDir copy;
    ASSERT_TRUE(vorn_test::copy_folder(s_root, copy / "data"));
    char sheet[4096], font[4096];
    ASSERT_TRUE(host::resolve_path("bmp\\cast\\c000.s02", false, sheet, sizeof sheet));
    ASSERT_TRUE(host::resolve_path("hanks.fnt", false, font, sizeof font));
    const fs::path copied_sheet = copy / ("data/" + fs::relative(sheet, s_root).string());
    const fs::path copied_font = copy / ("data/" + fs::relative(font, s_root).string());
    EXPECT_TRUE(fs::equivalent(copied_sheet, sheet)) << "the sheet was copied, not linked";
    EXPECT_FALSE(fs::equivalent(copied_font, font)) << "the font is shared with the master";
    // A test writing over a linked file changes its own tree only.
    const std::vector<uint8_t> before = Read_Bytes("bmp\\cast\\c000.s02");
    ASSERT_TRUE(vorn_test::write_text(copied_sheet.string(), "changed"));
    EXPECT_EQ(Read_Bytes("bmp\\cast\\c000.s02"), before);
    EXPECT_EQ(vorn_test::read_text(copied_sheet.string()), "changed");
}

}  // namespace

#endif  // VORN_MKDATA_BIN
