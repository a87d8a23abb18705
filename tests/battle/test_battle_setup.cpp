// The battle's set-up: the encounter roll, the fighters from the cast
// table, the sound table, the pools, the line-up and the draw order, and
// the two starts on the null machine.
#include "battle/battle_setup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_anim.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle_fixture.h"
#include "headless/state_dump.h"
#include "platform/cd/cd.h"
#include "platform/display/frame_rate.h"
#include "support/headless.h"

namespace battle_test {
namespace {

using Slots = std::vector<std::pair<int, int>>;  // slot, cast

// Walks the slots in ascending order, so an expected list must also be written in slot order to
// compare equal. Only the present flag decides; the cast id of a slot without it is ignored.
Slots Present_Slots() {
    Slots out;
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot)
        if (g_battle_roster[slot].present) out.push_back({slot, g_battle_roster[slot].cast_id});
    return out;
}

class EncounterTest : public BattleWorld {};

// chmon 0-4 the party units (255 after those given), 6.. the encounter
// list; the clock roll picks its entry.
TEST_F(EncounterTest, TheRollFillsTheRosterFromTheEncounterList) {
    // One row of the encounter table. The test writes units to g_chmon from entry 0 and list from
    // CHMON_LIST_FIRST, and queues roll as the one clock roll; want is what the roster should then
    // hold, in slot order.
    struct Case {
        const char* what;
        std::vector<int> units;
        std::vector<int> list;
        int roll;
        Slots want;
    };
    // Unit entries and slots do not share numbers: entries 0 to 2 land in slots 0 to 2, but entry
    // 3 lands in slot 5 and entry 4 in slot 6, so units {1, 15, 5, 20, 25} put 20 in slot 5 and 25
    // in slot 6. Enemies start at slot 7. For the roll of 5 over three kinds, the expected 39 sits
    // at index 2, which is 5 modulo 3.
    const Case cases[] = {
        {"a lone first form meets one of group 0", {0}, {33}, 0, {{0, 0}, {7, 33}}},
        {"a lone second form meets one of group 1", {1}, {39}, 0, {{0, 1}, {7, 39}}},
        {"a lone later form meets the whole group",
         {2},
         {33},
         0,
         {{0, 2}, {7, 33}, {8, 33}, {9, 33}}},
        {"with a companion group 0 comes three",
         {1, 16},
         {33},
         0,
         {{0, 1}, {1, 16}, {7, 33}, {8, 33}, {9, 33}}},
        {"cast 35 comes two", {1, 16}, {35}, 0, {{0, 1}, {1, 16}, {7, 35}, {8, 35}}},
        {"group 1 comes two", {1, 16}, {39}, 0, {{0, 1}, {1, 16}, {7, 39}, {8, 39}}},
        {"group 2 comes one", {1, 16}, {37}, 0, {{0, 1}, {1, 16}, {7, 37}}},
        {"the clock picks the kind", {1, 16}, {33, 37, 39}, 5, {{0, 1}, {1, 16}, {7, 39}, {8, 39}}},
        {"toy and pet: 44 becomes two of 39",
         {1, 15, 5, 20, 25},
         {44},
         0,
         {{0, 1}, {1, 15}, {2, 5}, {5, 20}, {6, 25}, {7, 39}, {8, 39}}},
        {"toy and pet: 52 too",
         {1, 15, 5, 20, 25},
         {52},
         0,
         {{0, 1}, {1, 15}, {2, 5}, {5, 20}, {6, 25}, {7, 39}, {8, 39}}},
        {"toy and pet: 53 too",
         {1, 15, 5, 21, 26},
         {53},
         0,
         {{0, 1}, {1, 15}, {2, 5}, {5, 21}, {6, 26}, {7, 39}, {8, 39}}},
        {"the pet alone leaves 44",
         {1, 5, 255, 20, 25},
         {44},
         0,
         {{0, 1}, {1, 5}, {6, 25}, {7, 44}}},
        {"pet 28 brings cast 12 into slot 4",
         {3, 5, 255, 255, 28},
         {39},
         0,
         {{0, 3}, {1, 5}, {4, 12}, {6, 28}, {7, 39}, {8, 39}}},
        {"the units stop at the first 255", {2, 255, 16}, {37}, 0, {{0, 2}, {7, 37}}},
        {"id 200 in the list meets nobody", {1, 16}, {200}, 0, {{0, 1}, {1, 16}}},
        {"an empty row in the list meets nobody", {1, 16}, {48}, 0, {{0, 1}, {1, 16}}},
        {"id 200 as a companion is nobody: the hero is alone",
         {1, 200},
         {33},
         0,
         {{0, 1}, {7, 33}}},
        {"an empty list meets nobody", {1}, {}, 0, {{0, 1}}},
    };
    // The cases share the global tables, so each pass puts them back into a known state before it
    // writes its own units and list.
    for (const Case& c : cases) {
        // Filling with the end mark first means that whatever follows the given units and list
        // entries reads as the end; a case with an empty list gets its end mark from here alone.
        std::memset(g_chmon, CHMON_END, sizeof g_chmon);
        // Junk instead of zeros: a slot that Roll_Encounter left untouched would keep a non-zero
        // present flag and turn up in Present_Slots as an extra fighter.
        std::memset(g_battle_roster, 0x5A, sizeof g_battle_roster);
        // Cleared so that the 1 expected below can only have been set during this pass.
        g_friend[0] = 0;
        for (size_t i = 0; i < c.units.size(); ++i) g_chmon[i] = static_cast<uint8_t>(c.units[i]);
        for (size_t i = 0; i < c.list.size(); ++i)
            g_chmon[CHMON_LIST_FIRST + i] = static_cast<uint8_t>(c.list[i]);
        Queue_Clock_Rolls(&c.roll, 1);
        Roll_Encounter();
        EXPECT_EQ(Present_Slots(), c.want) << c.what;
        EXPECT_EQ(g_friend[0], 1) << c.what;
        EXPECT_EQ(g_battle_roster[3].present, 0) << c.what;
        // Drops a roll that the case may have left unused, as it would otherwise answer the first
        // clock roll of the next case.
        Clear_Roll_Queues();
    }
}

// ------------------------------------------------------------ fighters

const char* SOUND_TABLE =
    "[1]\n"
    "W00 = wav\\one.wav\n"
    "w010=wav\\ten.wav\n"
    "W014=wav\\fourteen.wav\n"
    "[ 33 ]\n"
    "W03=wav\\m3.wav\n"
    "W010=wav\\m10.wav\n"
    "W011=wav\\never.wav\n"
    "[-1]\n"
    "name=Nobody\n";

// Loads fighters against a small sound table. Its sections vary the spacing and the letter case of
// headings and keys, and its [-1] section supplies the name that absent party slots take.
class FighterLoadTest : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Put_Text("ini\\war1.dat", SOUND_TABLE);
    }
};

TEST_F(FighterLoadTest, PresentSlotsCopyTheirRowsSoundsAndPoses) {
    for (int cast : {1, 7, 20, 15, 33, 37, 38}) Put_Cast_Sheets(cast);
    // These two values are changed in the cast record just before loading, so finding them in the
    // fighter shows that they were copied from the live record. An hp of 150 under a maximum of
    // 200 also keeps the two fields apart.
    g_cast[1].ring_item = 132;
    g_cast[1].hp = 150;
    Use_Roster({{0, 1}, {1, 7}, {2, 15}, {5, 20}, {7, 33}, {8, 37}, {9, 38}});
    // Planted before the load in a sound entry for which section 33 does have a key, W011. Its
    // survival shows that the loader neither reads that key nor resets the entry for an enemy.
    std::snprintf(g_fighters[7].sounds[11], FIGHTER_SOUND_SIZE, "wav\\old.wav");
    Load_Fighters();

    const Fighter& hero = g_fighters[0];
    EXPECT_STREQ(hero.name, g_cast[1].name);
    EXPECT_EQ(hero.cast_id, 1);
    EXPECT_EQ(hero.level, 5);
    EXPECT_EQ(hero.hp, 150);
    EXPECT_EQ(hero.hp_max, 200);
    EXPECT_EQ(hero.ring_item, 132);
    EXPECT_EQ(hero.gone, 0);
    EXPECT_EQ(hero.action, ACT_IDLE);
    EXPECT_EQ(hero.special_count, 4);
    // Cast 1 owns four consecutive rows of the move table, 114 to 117, in that order.
    for (int j = 0; j < 4; ++j) EXPECT_STREQ(hero.specials[j].Name, g_move_table[114 + j].Name);
    EXPECT_STREQ(hero.sounds[0], "wav\\one.wav");
    // Section 1 has no W01 key, and a missing key gives the text NONE, not an empty string or the
    // previous content.
    EXPECT_STREQ(hero.sounds[1], "NONE");
    EXPECT_STREQ(hero.sounds[10], "wav\\ten.wav");  // the key W010
    EXPECT_STREQ(hero.sounds[14], "wav\\fourteen.wav");

    // Slot parity sets the starting phase; four casts stand glowing.
    const struct {
        int slot, phase, pose;
    } starts[] = {{0, 0, POSE_LOOP}, {1, 5, POSE_GLOW}, {2, 0, POSE_LOOP},
                  {5, 5, POSE_GLOW}, {7, 5, POSE_LOOP}, {8, 0, POSE_LOOP}};
    // Phase and pose are independent: slots 5 and 7 are both odd and start at phase 5, yet cast 20
    // glows while cast 33 loops. The default pose must match the starting pose.
    for (const auto& s : starts) {
        EXPECT_EQ(g_fighters[s.slot].anim_phase, s.phase) << s.slot;
        EXPECT_EQ(g_fighters[s.slot].pose, s.pose) << s.slot;
        EXPECT_EQ(g_fighters[s.slot].default_pose, s.pose) << s.slot;
    }

    const Fighter& enemy = g_fighters[7];
    EXPECT_STREQ(enemy.sounds[3], "wav\\m3.wav");
    EXPECT_STREQ(enemy.sounds[10], "wav\\m10.wav");
    EXPECT_STREQ(enemy.sounds[11], "wav\\old.wav");  // enemies read 0-10 only
    EXPECT_STREQ(g_fighters[8].sounds[0], "NONE");   // no section of its own
    EXPECT_EQ(g_fighters[8].encounter_group, 2);
    EXPECT_EQ(g_fighters[9].level, 5);  // its own row's level
    EXPECT_EQ(g_fighters[9].gone, 0);
    // Each sheet's set 0 is in memory, with the body size as drawn size.
    EXPECT_EQ(g_fighter_sprites[7].frames[0].width, 24);
    EXPECT_EQ(hero.drawn_w, 40);
    EXPECT_EQ(hero.drawn_h, 50);
    // No message box may appear, so every sheet and table this roster asked for was loaded without
    // a reported failure.
    EXPECT_EQ(Events("box").size(), 0u);
}

// Only slots 0 and 7 are filled here; the other eight are checked.
TEST_F(FighterLoadTest, AbsentSlotsHoldOnesAndThePlaceholderName) {
    Put_Cast_Sheets(1);
    Put_Cast_Sheets(33);
    Use_Roster({{0, 1}, {7, 33}});
    // Written before the load, because an absent enemy slot keeps its old name while an absent
    // party slot has its name replaced.
    std::snprintf(g_fighters[8].name, CAST_NAME_SIZE, "Enemy");
    Load_Fighters();
    for (int slot : {1, 2, 3, 4, 5, 6, 8, 9}) {
        const Fighter& f = g_fighters[slot];
        EXPECT_EQ(f.gone, 1) << slot;
        // These fields are 1, not 0, in an absent slot. Its cast_id therefore equals that of the
        // real hero and its hp looks alive, so code that must skip such a slot has to test gone.
        const int ones[] = {f.cast_id,        f.kind,       f.level,     f.hp_max,  f.hp,
                            f.water_base,     f.water,      f.fire_base, f.fire,    f.earth_base,
                            f.earth,          f.wind_base,  f.wind,      f.agility, f.speed,
                            f.mood_stat_base, f.mood_stat,  f.fp_max,    f.fp,      f.strain_base,
                            f.strain,         f.anger_base, f.anger,     f.exp,     f.exp_next,
                            f.drop_item,      f.fear,       f.threat,    f.morale,  f.ai_type,
                            f.defence_kind,   f.ranged};
        for (int v : ones) EXPECT_EQ(v, 1) << slot;
    }
    // Comes from the name key in the [-1] section of the sound table.
    EXPECT_STREQ(g_fighters[2].name, "Nobody");
    EXPECT_EQ(g_fighters[2].action, ACT_IDLE);
    EXPECT_STREQ(g_fighters[8].name, "Enemy");  // enemies keep theirs
}

TEST_F(FighterLoadTest, ADownedMemberStartsGoneWithItsKnockedOutFrames) {
    Put_Cast_Sheets(1);
    Put_Cast_Sheets(16);
    Put_Cast_Sheets(33);
    g_cast[1].down = 1;
    g_cast[33].down = 1;  // an enemy's down flag is not read
    Use_Roster({{0, 1}, {1, 16}, {7, 33}});
    Load_Fighters();
    EXPECT_EQ(g_fighters[0].gone, 1);
    // The test sheets encode the set number in the frame width, 24 plus the set, so the width
    // alone tells which set was loaded: 24 is set 0 and 24 + SET_DOWN the knocked-out one.
    EXPECT_EQ(g_fighter_sprites[0].frames[0].width, 24 + SET_DOWN);
    EXPECT_EQ(g_fighters[1].gone, 0);
    EXPECT_EQ(g_fighter_sprites[1].frames[0].width, 24);
    EXPECT_EQ(g_fighters[7].gone, 0);
}

TEST_F(FighterLoadTest, IdsTheBattleCannotFieldCountAsNone) {
    Put_Cast_Sheets(1);
    // Three kinds of unusable id: 200, 48, which is an empty row, and 0xFFFF.
    Use_Roster({{0, 1}, {1, 200}, {7, 48}, {8, 0xFFFF}});
    // Set by hand so that slot 8 claims a fighter despite its id; the loader has to withdraw the
    // claim.
    g_battle_roster[8].present = 1;
    Load_Fighters();
    // The loader corrects the roster itself as well as the fighters, so later readers of
    // g_battle_roster see these slots as empty.
    EXPECT_EQ(Present_Slots(), (Slots{{0, 1}}));
    for (int slot : {1, 7, 8}) {
        EXPECT_EQ(g_battle_roster[slot].cast_id, CAST_NONE) << slot;
        EXPECT_EQ(g_fighters[slot].gone, 1) << slot;
    }
}

// --------------------------------------------------------------- pools

TEST_F(FighterLoadTest, SheetsReserveFromThePoolsInSlotOrder) {
    // Casts 0 and 15 name no skill sheet: 16 A pixel bytes and 8 A masks.
    Put_Cast_Sheets(0, {24, 30, 2, 3}, 1000);
    Put_Cast_Sheets(15, {24, 30, 2, 3}, 1000);
    Use_Roster({{0, 0}, {1, 15}});
    Load_Fighters();
    // With A = 1000 each sheet reserves 16,000 pixel bytes and 8,000 mask bytes, so two sheets
    // come to 32,000 and 16,000.
    EXPECT_EQ(g_fighter_pixel_used, 32000);
    EXPECT_EQ(g_fighter_mask_used, 16000);
    // The second sheet begins exactly where the first reservation ends. Masks follow the same rule
    // in the same buffer, counted from FIGHTER_MASK_POOL_AT.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(g_fighter_sprites[1].pixels), pool_.data() + 16000);
    EXPECT_EQ(g_fighter_sprites[1].frame_masks[0], pool_.data() + FIGHTER_MASK_POOL_AT + 8000);

    // Cast 6 has no special move, yet its skill sheet's larger unit counts;
    // cast 16 reserves its fixed amount whatever its sheet says.
    Put_Game_File(g_cast[6].sprite_file,
                  S02_File(1000, {Sheet_Set(Set_Frames({8, 8, 0, 0}, 0), 0)}));
    // The fight sheet has a unit of 1000 and this one 3000. The larger sets the room: 16 x 3000 =
    // 48,000 pixel bytes and 8 x 3000 = 24,000 mask bytes.
    Put_Game_File(g_cast[6].skill_sprite_file,
                  S02_File(3000, {Sheet_Set(Set_Frames({8, 8, 0, 0}, 0), 0)}));
    // A unit of 1 would ask for just 16 and 8 bytes, so the fixed amounts expected below cannot
    // come from the sheet.
    Put_Cast_Sheets(16, {8, 8, 0, 0}, 1);
    Use_Roster({{0, 6}, {1, 16}});
    // Both counters return to zero so that the second load starts from empty pools and does not
    // add to the 32,000 and 16,000 already counted.
    g_fighter_pixel_used = g_fighter_mask_used = 0;
    Load_Fighters();
    EXPECT_EQ(g_fighter_pixel_room[0], 48000);
    EXPECT_EQ(g_fighter_mask_room[0], 24000);
    EXPECT_EQ(g_fighter_pixel_room[1], BIG_SHEET_PIXEL_BYTES);
    EXPECT_EQ(g_fighter_mask_room[1], BIG_SHEET_MASK_BYTES);
}

TEST_F(FighterLoadTest, SheetsOverflowingThePoolsEndTheGame) {
    // 16 x 200,000 pixel bytes each: the second sheet passes 6 MB.
    Put_Cast_Sheets(1, {8, 8, 0, 0}, 200000);
    Put_Cast_Sheets(16, {8, 8, 0, 0}, 200000);
    Put_Cast_Sheets(33, {8, 8, 0, 0}, 200000);
    Use_Roster({{0, 1}, {7, 33}, {8, 33}});
    // The statement runs in a child process, whose log the parent cannot read, so the exit handler
    // copies the box lines to stderr for the pattern match. If Load_Fighters returned, _Exit(3)
    // would skip the handler, and both the exit code and the text would fail to match.
    EXPECT_EXIT(
        {
            // The record of the box, for the parent to read.
            std::atexit([] {
                for (const std::string& line : host::null::log_lines())
                    if (line.find("\"box\"") != std::string::npos)
                        std::fprintf(stderr, "%s\n", line.c_str());
            });
            Load_Fighters();
            std::_Exit(3);  // not reached
        },
        ::testing::ExitedWithCode(0), "Not Enough Memory");
}

// ------------------------------------------------------------ the line-up

class LineUpTest : public BattleWorld {};

// Frame 0 of w 100, h 120 at offsets (10, 5): a fighter's top-left is its
// anchor minus (110, 125).
TEST_F(LineUpTest, FightersStandAtTheAnchorsOfTheirCompany) {
    // One line-up. Only the slots named in want are checked, so a row may leave out fighters whose
    // place another row already covers.
    struct Case {
        const char* what;
        std::vector<Member> roster;
        std::vector<std::vector<int>> want;  // slot, x, y
    };
    // With the fixed frame, a lone member at (325, 240) means an anchor of (435, 365). A pet or
    // toy stands 32 left of and 32 above its owner: owner (260, 305), pet (228, 273). The second
    // pet is 32 right of and 32 above the first. Toy 23 with its owner at (420, 185) would stand
    // at (388, 153), and 64 further right gives (452, 153).
    const Case cases[] = {
        {"a lone member", {{0, 1}}, {{0, 325, 240}}},
        {"two members", {{0, 1}, {1, 16}}, {{0, 420, 195}, {1, 260, 305}}},
        {"three members", {{0, 1}, {1, 16}, {2, 6}}, {{0, 325, 240}, {1, 260, 305}, {2, 420, 185}}},
        {"slots 0 and 2 take their three-member places",
         {{0, 1}, {2, 6}},
         {{0, 325, 240}, {2, 420, 185}}},
        {"slot 1 alone too", {{1, 16}}, {{1, 260, 305}}},
        {"the pet before its owner's three-member place",
         {{0, 1}, {1, 5}, {6, 25}},
         {{0, 420, 195}, {1, 260, 305}, {6, 228, 273}}},
        {"the second pet up and right of the first",
         {{0, 5}, {4, 12}, {6, 28}},
         {{0, 325, 240}, {6, 293, 208}, {4, 325, 176}}},
        {"the toy before its owner",
         {{0, 1}, {1, 15}, {5, 20}},
         {{0, 420, 195}, {1, 260, 305}, {5, 228, 273}}},
        {"toy 23 stands 64 further right",
         {{0, 1}, {1, 16}, {2, 15}, {5, 23}},
         {{2, 420, 185}, {5, 452, 153}}},
        {"a lone enemy", {{7, 33}}, {{7, 210, 115}}},
        {"two enemies", {{7, 33}, {8, 33}}, {{7, 70, 105}, {8, 220, 45}}},
        {"three enemies", {{7, 33}, {8, 33}, {9, 33}}, {{7, 70, 105}, {8, 120, 35}, {9, 230, 15}}},
        {"enemies in other slots take the three-enemy places",
         {{8, 33}, {9, 33}},
         {{8, 120, 35}, {9, 230, 15}}},
    };
    for (const Case& c : cases) {
        // Clears the positions of the previous case, so a fighter that was not placed cannot pass
        // with old coordinates.
        std::memset(g_fighters, 0, sizeof g_fighters);
        // Every slot gets the same frame 0, so one offset turns any anchor into the expected
        // top-left.
        for (auto& s : g_fighter_sprites) s.frames[0] = {100, 120, 10, 5};
        Use_Roster(c.roster);
        Place_Fighters();
        for (const auto& w : c.want) {
            const Fighter& f = g_fighters[w[0]];
            EXPECT_EQ(f.x, w[1]) << c.what << ", slot " << w[0];
            EXPECT_EQ(f.y, w[2]) << c.what << ", slot " << w[0];
            // Home is the place a fighter returns to after an action, so at the line-up it must
            // equal the current position.
            EXPECT_EQ(f.home_x, f.x) << c.what;
            EXPECT_EQ(f.home_y, f.y) << c.what;
        }
    }
}

TEST_F(LineUpTest, TheDrawOrderFollowsTheFootLines) {
    // Foot line = y + frame 0's y offset + height; ties are settled by the
    // exchange of the sort, not by slot order.
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
        // The y offset equals the slot number, so a sort that forgot it would misplace the close
        // pairs below. For slots 3 to 9 the foot line is 320 - 9 x slot: 293 for slot 3 down to
        // 239 for slot 9.
        g_fighter_sprites[slot].frames[0] = {10, 20, 0, static_cast<uint16_t>(slot)};
        g_fighters[slot].y = 300 - 10 * slot;  // later slots stand further back
    }
    // Foot lines after these three: slot 0 has -15 + 0 + 20 = 5, slot 1 has -16 + 1 + 20 = 5, and
    // slot 2 has -19 + 2 + 20 = 3.
    g_fighters[0].y = 5 - 20;
    g_fighters[1].y = 5 - 21;
    g_fighters[2].y = 3 - 22;
    Sort_Fighter_Draw_Order();
    const uint16_t want[BATTLE_SLOTS] = {2, 1, 0, 9, 8, 7, 6, 5, 4, 3};
    for (int k = 0; k < BATTLE_SLOTS; ++k) EXPECT_EQ(g_draw_order[k], want[k]) << k;
}

// --------------------------------------------------------------- starts

class StartTest : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Put_Text("ini\\war1.dat", SOUND_TABLE);
        Put_Interface();
        // The ground: a colour per row band.
        std::vector<uint16_t> ground(BACK16_PIXELS);
        // The band number grows by one every 64,000 pixels, which is 100 rows of 640. The added
        // 0x21 keeps even band 0 from being zero, so the ground can be told from a black screen by
        // its hash.
        for (long i = 0; i < BACK16_PIXELS; ++i)
            ground[i] = static_cast<uint16_t>(0x0800 * (i / 64000) + 0x21);
        Put_Game_File("bmp\\ground\\ground09.spr", Spr_File(640, 480, 1, ground));
        for (int cast : {1, 15, 20, 82, 33}) Put_Cast_Sheets(cast);
        Cd_Open();
    }
    void TearDown() override {
        // Closed before the base class takes its world down, the reverse of the order in SetUp.
        Cd_Close();
        BattleWorld::TearDown();
    }
    // One hash per presented frame, oldest first, so the size of the list also counts the frames
    // shown so far.
    std::vector<std::string> Hashes() const {
        std::vector<std::string> out;
        for (const std::string& line : Events("present"))
            out.push_back(vorn_test::json_field(line, "hash"));
        return out;
    }
    // The hash of a frame showing the back buffer as it is now.
    std::string Hash_Of_Back() {
        // Presenting adds an event of its own, so a test that counts frames must take its copy of
        // Hashes() before calling this.
        Present_Frame16();
        return Hashes().back();
    }
};

TEST_F(StartTest, AScriptedStartOpensTheScreenAndTheIntroShowsTheGround) {
    Use_Roster({{0, 1}, {1, 15}, {5, 20}, {7, 82}});
    Start_Scripted_Battle(9);
    ASSERT_FALSE(Events("mode").empty());
    EXPECT_EQ(vorn_test::json_int(Events("mode").back(), "bits"), 16);
    EXPECT_EQ(Events("cd_stop").size(), 1u);
    EXPECT_EQ(g_no_escape, 1);
    EXPECT_EQ(g_battle_on, 1);
    EXPECT_EQ(Events("box").size(), 0u);
    ASSERT_EQ(Events("battle").size(), 1u);
    EXPECT_NE(Events("battle")[0].find(
                  "\"phase\":\"start\",\"kind\":\"scripted\",\"ground\":9,\"enemies\":[82]"),
              std::string::npos);
    // Copied before the intro runs, so it holds the frames of the start alone.
    std::vector<std::string> opening = Hashes();

    Play_Battle_Intro();
    std::vector<std::string> all = Hashes();
    std::vector<std::string> presents = Events("present");
    // Ten frames from the start and seventeen from the intro. The indexes used below, up to 26,
    // rely on this count, which is why it is an ASSERT.
    ASSERT_EQ(all.size(), 10u + 17u);
    // The scene's frames, then the ground and black for comparison.
    std::string scene = all.back();
    // Puts the bare ground into the back buffer, so the hash taken next is the reference for a
    // frame without fighters or interface.
    Restore_Background16();
    std::string ground = Hash_Of_Back();
    Clear_Screen16(0);
    std::string black = Hash_Of_Back();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(opening[i], black) << i;
    EXPECT_EQ(all[10], ground);  // the bare ground first
    // The bare ground must stay up for at least 500 on the Time_Of clock before the next frame
    // replaces it.
    EXPECT_GE(Time_Of(presents[11]) - Time_Of(presents[10]), 500);
    for (int i = 11; i < 27; ++i) EXPECT_NE(all[i], ground) << i;
    EXPECT_NE(scene, black);
}

TEST_F(StartTest, ARandomStartRollsItsEnemiesAndAllowsEscape) {
    std::memset(g_chmon, CHMON_END, sizeof g_chmon);
    // Entry 2 keeps the end mark from the fill, yet the toy in entry 3 is still fielded in slot 5.
    // The list has a single entry, so no clock roll needs to be queued, and a party with a
    // companion meets three of cast 33.
    g_chmon[0] = 1;
    g_chmon[1] = 15;
    g_chmon[3] = 20;
    g_chmon[CHMON_LIST_FIRST] = 33;
    // Starts at the opposite value, so the 0 below must have been written by the start.
    g_no_escape = 1;
    Start_Random_Battle(9);
    EXPECT_EQ(g_no_escape, 0);
    EXPECT_EQ(Present_Slots(), (Slots{{0, 1}, {1, 15}, {5, 20}, {7, 33}, {8, 33}, {9, 33}}));
    ASSERT_EQ(Events("battle").size(), 1u);
    EXPECT_NE(Events("battle")[0].find("\"kind\":\"random\",\"ground\":9,\"enemies\":[33,33,33]"),
              std::string::npos);
    EXPECT_EQ(Hashes().size(), 10u);
    // The draw order runs from the back of the field to the front.
    int last = -1000;
    // Absent slots belong to the order as well, so all ten entries are compared. Equal foot lines
    // are allowed, hence GE and not GT.
    for (int k = 0; k < BATTLE_SLOTS; ++k) {
        int slot = g_draw_order[k];
        int foot = g_fighters[slot].y + g_fighter_sprites[slot].frames[0].y_offset +
                   g_fighter_sprites[slot].frames[0].height;
        EXPECT_GE(foot, last);
        last = foot;
    }
}

TEST_F(StartTest, AShowIsLoggedAsOneAndAGroundOutsideTheTableNamesNoFile) {
    Use_Roster({{0, 1}, {7, 82}});
    Start_Scripted_Battle(40, true);
    ASSERT_EQ(Events("battle").size(), 1u);
    EXPECT_NE(Events("battle")[0].find("\"kind\":\"show\",\"ground\":40"), std::string::npos);
    bool asked_none = false;
    // The file is still asked for, under the name NONE. That open fails, one box reports it, and
    // the start returns to the test all the same.
    for (const std::string& line : Events("file_open"))
        asked_none = asked_none || vorn_test::json_field(line, "path") == "NONE";
    EXPECT_TRUE(asked_none);
    ASSERT_EQ(Events("box").size(), 1u);
    EXPECT_NE(Events("box")[0].find("File Open Failure"), std::string::npos);
}

TEST_F(StartTest, TheEndOfTheInterfaceEndsTheBattleInTheStateDump) {
    Use_Roster({{0, 1}, {7, 33}});
    // Differs from the maximum of 200, so the dump cannot pass by writing hp_max in both places.
    g_cast[1].hp = 123;
    Start_Scripted_Battle(9);
    std::string json;
    Write_State_Dump(json);
    // The roster is dumped as one cast id per slot, with -1 for an empty one.
    size_t at = json.find("\"battle\":{\"roster\":[1,-1,-1,-1,-1,-1,-1,33,-1,-1],\"fighters\":[");
    ASSERT_NE(at, std::string::npos) << json;
    std::string battle = json.substr(at);
    const Fighter& hero = g_fighters[0];
    char want[200];
    // The position is taken from the live fighter because it depends on the line-up; the remaining
    // values are fixed by the roster and the cast record.
    std::snprintf(want, sizeof want,
                  "{\"slot\":0,\"cast\":1,\"hp\":123,\"hp_max\":200,\"fp\":200,\"fp_max\":200,"
                  "\"gauge\":0,\"action\":11,\"status\":0,\"pose\":0,\"gone\":0,\"x\":%d,\"y\":%d}",
                  hero.x, hero.y);
    EXPECT_NE(battle.find(want), std::string::npos) << battle;
    EXPECT_NE(battle.find("{\"slot\":7,\"cast\":33,"), std::string::npos);

    // Freeing the interface is what ends the battle for the dump. The same string is passed again
    // with its old text, so the check also needs Write_State_Dump to replace the contents and not
    // append to them.
    Free_Battle_Ui_Sprites();
    Write_State_Dump(json);
    EXPECT_EQ(json.find("\"battle\""), std::string::npos);
}

// Repeats the start with a host set to fail a lock, so that a frame is lost while the screen
// opens.
class LostStartTest : public StartTest {
  protected:
    void Configure(host::null::Config& config) override { config.fail_lock = {2, 1}; }
};

TEST_F(LostStartTest, ALostSurfaceIsRestoredAndTheScriptedStartSaysSo) {
    Use_Roster({{0, 1}, {7, 33}});
    Start_Scripted_Battle(9);
    // One fewer than the ten opening frames of an undisturbed start: the lost frame is not
    // presented again after the surface is restored.
    EXPECT_EQ(Hashes().size(), 9u);
    ASSERT_EQ(Events("box").size(), 1u);
    EXPECT_EQ(vorn_test::json_field(Events("box")[0], "caption"), "error");
    EXPECT_EQ(vorn_test::json_field(Events("box")[0], "text"), "lost");
    EXPECT_EQ(Events("restore").size(), 1u);
}

// The same loss on the other start: again nine frames and one restore, but nothing is shown to the
// player.
TEST_F(LostStartTest, TheRandomStartRestoresWithoutABox) {
    std::memset(g_chmon, CHMON_END, sizeof g_chmon);
    g_chmon[0] = 1;
    g_chmon[CHMON_LIST_FIRST] = 33;
    Start_Random_Battle(9);
    EXPECT_EQ(Hashes().size(), 9u);
    EXPECT_EQ(Events("box").size(), 0u);
    EXPECT_EQ(Events("restore").size(), 1u);
}

}  // namespace
}  // namespace battle_test
