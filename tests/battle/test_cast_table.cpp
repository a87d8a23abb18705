/*
 * Checks the cast table g_cast and the next-experience tables against literal values. The
 * CastTable fixture zeroes the shared global table and runs the party and then the monster
 * initialiser before each of its tests, so they start from freshly filled rows whatever ran
 * before. The CastTableStart tests do without the fixture, because they plant data first and then
 * look at what the initialisers keep or overwrite. Exact rows, id lists, totals and ranges
 * overlap, so changing one row can call for edits in several tests.
 */
#include "battle/cast_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Ids inside the table that neither initialiser fills. Filling one of them means taking it out of
// this list and raising the total of 91 expected below.
const std::vector<int> EMPTY_ROWS = {10, 13, 14, 17, 18, 19, 48, 97, 98, 99, 100, 101, 102};

// Lets the sweeps skip rows that would fail their checks for being zero: an empty monster row has
// morale 0, for example, where a filled one must have 100.
bool Is_Empty_Row(int id) {
    for (int e : EMPTY_ROWS)
        if (e == id) return true;
    return false;
}

// Compares raw bytes, so fields this file doesn't name and any padding must be zero too. The
// reference object is static, which makes its storage start out zeroed, and the fixture's memset
// does the same for g_cast.
bool Is_All_Zero(const CastRecord& c) {
    static const CastRecord zero{};
    return std::memcmp(&c, &zero, sizeof c) == 0;
}

bool In(int id, std::initializer_list<int> ids) {
    for (int i : ids)
        if (i == id) return true;
    return false;
}

class CastTable : public ::testing::Test {
  protected:
    // The clearing has to come first: the initialisers leave equipment fields and empty rows as
    // they find them, so values planted by an earlier test would otherwise survive into this one.
    void SetUp() override {
        std::memset(g_cast, 0, sizeof g_cast);
        Init_Party_Cast();
        Init_Monster_Cast();
    }
};

// Runs the monster initialiser a second time over a filled table, to show that a reload spills
// nothing into the empty rows.
TEST_F(CastTable, EmptyRowsStayZeroAfterBothInitialisersAndAReload) {
    Init_Monster_Cast();  // what a load does
    int filled = 0;
    for (int id = 0; id < CAST_COUNT; ++id) {
        // The unbraced if/else works because GoogleTest's EXPECT macros are written so that a
        // following else binds to the outer if.
        if (Is_Empty_Row(id))
            EXPECT_TRUE(Is_All_Zero(g_cast[id])) << "row " << id;
        else
            ++filled;
    }
    // With the 13 empty ids taken out, 91 filled rows fix CAST_COUNT at 104, that is ids 0 to 103.
    EXPECT_EQ(filled, 91);
}

// Which record stands for whom: hero forms, companions, toys, pets, the boss.
TEST_F(CastTable, RowsStandForTheirCharacters) {
    struct Case {
        int id;
        const char* name;
    };
    // Several ids share a name, such as 0, 1, 4 and 11, or 6, 9 and 103, so a name doesn't
    // identify a row; the id does.
    const Case cases[] = {
        {0, "希安"},      {1, "希安"},    {4, "希安"},    {11, "希安"},   {5, "麗塔"},
        {6, "小姆"},      {9, "小姆"},    {12, "艾艾"},   {15, "西嵐"},   {16, "娜米爾"},
        {20, "Toy01"},    {24, "Toy05"},  {25, "亨斯"},   {29, "卡塔"},   {30, "哈根"},
        {31, "羅加貝爾"}, {32, "魯克斯"}, {33, "布布卡"}, {47, "貝珮拉"}, {76, "抗爭軍的老大"},
        {91, "土匪首領"}, {96, "艾艾"},   {103, "小姆"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(g_cast[c.id].name, c.name) << "row " << c.id;
        // Each record carries its own index, so moving a row within the table means changing its
        // cast_id as well.
        EXPECT_EQ(g_cast[c.id].cast_id, c.id);
    }
    EXPECT_EQ(g_cast[CAST_FINAL_BOSS].ai_type, 5);
}

// The kana has no code page entry, so the row holds its two Big5 bytes.
TEST_F(CastTable, KanaNameKeepsItsBig5Bytes) {
    // The compiler converts the two characters in the first literal, while the hex escapes go in
    // as raw bytes. In Big5 that makes 4 + 2 = 6 bytes before the terminator.
    const std::string expected = std::string("泥派") + "\xC7\x47";
    EXPECT_EQ(std::string(g_cast[36].name), expected);
}

// Selected rows against the values the game is built with.
TEST_F(CastTable, SelectedRowsHoldTheirValues) {
    // The cases below fill these members by position, so the order here must match the column
    // order. The single hp and fp columns are each compared with both the current and the maximum
    // field.
    struct Row {
        int id, kind, level, hp, fp, water, fire, earth, wind, agility, speed;
        int exp, exp_next, drop, fear, threat, ai, defence, ranged, group, attack, power;
    };
    // Row 33 reads as kind 16, level 1, hp 25, fp 50, and further on fear -1 and threat -2, so
    // those two fields must be able to hold negative numbers.
    const Row rows[] = {
        {0, 0, 1, 80, 100, 55, 80, 65, 90, 40, 40, 0, 100, 0, 0, 0, 2, 3, 0, 0, 13, 10},
        {2, 16, 10, 350, 210, 55, 80, 65, 90, 55, 55, 0, 1000, 0, 0, 0, 2, 2, 0, 0, 21, 20},
        {11, 16, 25, 775, 250, 55, 80, 65, 90, 80, 80, 0, 1560, 0, 0, 0, 2, 2, 0, 0, 45, 20},
        {5, 16, 9, 50, 200, 60, 50, 35, 80, 30, 35, 0, 100, 0, 0, 0, 2, 3, 0, 0, 0, 0},
        {16, 16, 25, 400, 500, 70, 90, 40, 30, 60, 50, 0, 100, 0, 0, 0, 2, 4, 1, 0, 70, 70},
        {22, 16, 1, 560, 550, 35, 50, 60, 80, 60, 50, 0, 100, 0, 0, 0, 2, 2, 0, 0, 18, 0},
        {25, 2, 9, 280, 100, 60, 50, 35, 80, 30, 50, 0, 100, 0, 0, 0, 0, 3, 1, 0, 12, 12},
        {31, 16, 1, 60, 100, 30, 30, 30, 30, 40, 40, 0, 100, 0, 0, 0, 0, 2, 1, 0, 15, 15},
        {33, 16, 1, 25, 50, 15, 15, 15, 80, 25, 25, 3, 100, 1, -1, -2, 0, 0, 1, 0, 12, 5},
        {35, 3, 1, 50, 100, 15, 80, 15, 50, 70, 70, 4, 100, 8, 1, 0, 0, 0, 0, 0, 5, 2},
        {38, 2, 5, 1000, 100, 90, 90, 90, 90, 55, 55, 200, 100, 0, 0, 1, 0, 0, 0, 0, 50, 40},
        {44, 16, 1, 1200, 500, 20, 85, 20, 90, 60, 100, 350, 100, 16, 0, 1, 2, 0, 0, 2, 45, 40},
        {56, 2, 1, 20, 200, 15, 20, 20, 15, 1, 1, 200, 100, 25, 5, 1, 0, 0, 0, 0, 20, 20},
        {81, 4, 1, 80, 150, 80, 50, 20, 60, 50, 60, 5, 100, 4, 0, 1, 0, 0, 0, 0, 12, 12},
        {91, 16, 1, 1440, 500, 50, 70, 50, 70, 40, 51, 1000, 100, 130, 0, 1, 1, 2, 0, 1, 50, 35},
        {103, 16, 5, 4000, 9999, 75, 85, 75, 85, 90, 100, 1200, 100, 0, 0, 1, 5, 2, 0, 2, 80, 60},
    };
    for (const Row& r : rows) {
        const CastRecord& c = g_cast[r.id];
        // Names the row in any failure below, since the expectations themselves show only the
        // field and its values.
        SCOPED_TRACE("row " + std::to_string(r.id));
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ(c.level, r.level);
        EXPECT_EQ(c.hp_max, r.hp);
        EXPECT_EQ(c.hp, r.hp);
        EXPECT_EQ(c.fp_max, r.fp);
        EXPECT_EQ(c.fp, r.fp);
        EXPECT_EQ(c.water, r.water);
        EXPECT_EQ(c.fire, r.fire);
        EXPECT_EQ(c.earth, r.earth);
        EXPECT_EQ(c.wind, r.wind);
        EXPECT_EQ(c.agility, r.agility);
        EXPECT_EQ(c.speed, r.speed);
        EXPECT_EQ(c.exp, r.exp);
        EXPECT_EQ(c.exp_next, r.exp_next);
        EXPECT_EQ(c.drop_item, r.drop);
        EXPECT_EQ(c.fear, r.fear);
        EXPECT_EQ(c.threat, r.threat);
        EXPECT_EQ(c.ai_type, r.ai);
        EXPECT_EQ(c.defence_kind, r.defence);
        EXPECT_EQ(c.ranged, r.ranged);
        EXPECT_EQ(c.encounter_group, r.group);
        EXPECT_EQ(c.attack, r.attack);
        EXPECT_EQ(c.power, r.power);
    }
}

// A row may store more move ids than it uses: only the first special_count
// become moves in battle.
TEST_F(CastTable, StoredMovesAndTheirCounts) {
    struct Case {
        int id, count;
        std::vector<int> stored;
    };
    // Row 22 stores five ids but has a count of 2, so only 104 and 105 are in use. Row 6 stores
    // move 82 with a count of 0.
    const Case cases[] = {
        {0, 0, {}},
        {6, 0, {82}},
        {22, 2, {104, 105, 106, 107, 108}},
        {11, 7, {146, 147, 148, 149, 150, 151, 152}},
        {16, 5, {173, 174, 161, 156, 171}},
        {33, 1, {6}},
        {44, 2, {25, 26}},
        {91, 3, {101, 102, 103}},
        {95, 0, {}},
        {96, 0, {}},
        {103, 6, {10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.id));
        EXPECT_EQ(g_cast[c.id].special_count, c.count);
        for (int j = 0; j < CAST_SPECIAL_SLOTS; ++j) {
            // Slots beyond the listed ids must hold zero: for row 22, slots 0 to 4 want 104 to 108
            // and slot 5 wants 0. The cast keeps the comparison between signed numbers.
            int want = j < int(c.stored.size()) ? c.stored[j] : 0;
            EXPECT_EQ(g_cast[c.id].special_ids[j], want) << "slot " << j;
        }
    }
}

TEST_F(CastTable, SpriteSheetNames) {
    struct Case {
        int id;
        const char* sprite;
        const char* skill;
    };
    // Sheets named c carry the row number, apart from the crossed pair, while sheets named m count
    // from row 33: row 103 gives 103 - 33 = 70, hence m070. A skill sheet adds an s to the same
    // stem, and an empty string stands for a row without one.
    const Case cases[] = {
        {0, "bmp\\cast\\c000.s02", ""},
        {1, "bmp\\cast\\c001.s02", "bmp\\cast\\c001s.s02"},
        {5, "bmp\\cast\\c005.s02", ""},
        {8, "bmp\\cast\\c009.s02", "bmp\\cast\\c009s.s02"},  // 8 and 9 are crossed
        {9, "bmp\\cast\\c008.s02", "bmp\\cast\\c008s.s02"},
        {15, "bmp\\cast\\c015.s02", ""},
        {22, "bmp\\cast\\c022.s02", "bmp\\cast\\c022s.s02"},
        {32, "bmp\\cast\\c032.s02", ""},
        {33, "bmp\\cast\\m000.s02", "bmp\\cast\\m000s.s02"},
        {34, "bmp\\cast\\m001.s02", ""},
        {36, "bmp\\cast\\m003.s02", ""},
        {96, "bmp\\cast\\m063.s02", "bmp\\cast\\m063s.s02"},
        {103, "bmp\\cast\\m070.s02", "bmp\\cast\\m070s.s02"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(g_cast[c.id].sprite_file, c.sprite) << "row " << c.id;
        EXPECT_STREQ(g_cast[c.id].skill_sprite_file, c.skill) << "row " << c.id;
    }
}

// Rules that hold across every filled row.
TEST_F(CastTable, EveryFilledRowStartsInItsBaseState) {
    for (int id = 0; id < CAST_COUNT; ++id) {
        if (Is_Empty_Row(id)) continue;
        const CastRecord& c = g_cast[id];
        SCOPED_TRACE("row " + std::to_string(id));
        EXPECT_EQ(c.down, 0);
        EXPECT_EQ(c.tool_item, 0);
        EXPECT_EQ(c.armour_item, 0);
        EXPECT_EQ(c.ring_item, 0);
        EXPECT_EQ(c.hp, c.hp_max);
        EXPECT_EQ(c.fp, c.fp_max);
        EXPECT_EQ(c.water, c.water_base);
        EXPECT_EQ(c.fire, c.fire_base);
        EXPECT_EQ(c.wind, c.wind_base);
        // Row 80 is the one filled row whose current value differs from its base: earth starts at
        // 70 over a base of 50. Its other elements follow the common rule.
        if (id == 80) {
            EXPECT_EQ(c.earth_base, 50);
            EXPECT_EQ(c.earth, 70);
        } else {
            EXPECT_EQ(c.earth, c.earth_base);
        }
        EXPECT_EQ(c.mood_stat, c.mood_stat_base);
        // Rows 33 and 34 start at 60 and 50; the other filled rows start at 70.
        EXPECT_EQ(c.mood_stat, id == 33 ? 60 : id == 34 ? 50 : 70);
        // Row 12 and rows 25 to 32 start strain and anger at 40, the rest at 30. The next lines
        // chain the four fields together, so one wrong base shows up in more than one expectation.
        const bool pet = id == 12 || (id >= 25 && id <= 32);
        EXPECT_EQ(c.strain_base, pet ? 40 : 30);
        EXPECT_EQ(c.anger_base, c.strain_base);
        EXPECT_EQ(c.strain, c.strain_base);
        EXPECT_EQ(c.anger, c.anger_base);
        // Party-side rows start with no morale and monster rows with 100, so the boundary constant
        // decides which value a row needs.
        EXPECT_EQ(c.morale, id <= CAST_PARTY_LAST ? 0 : 100);
        // special_count is used as a bound on special_ids, so a larger count would run past the
        // array.
        EXPECT_LE(c.special_count, CAST_SPECIAL_SLOTS);
        EXPECT_LE(c.kind, 17);
    }
}

// These five fields stay zero up to CAST_PARTY_LAST, whereas a monster row such as 33 has exp 3,
// drop 1, fear -1 and threat -2.
TEST_F(CastTable, PartySideRowsCarryNoMonsterTerms) {
    for (int id = 0; id <= CAST_PARTY_LAST; ++id) {
        if (Is_Empty_Row(id)) continue;
        const CastRecord& c = g_cast[id];
        SCOPED_TRACE("row " + std::to_string(id));
        EXPECT_EQ(c.exp, 0);
        EXPECT_EQ(c.encounter_group, 0);
        EXPECT_EQ(c.fear, 0);
        EXPECT_EQ(c.threat, 0);
        EXPECT_EQ(c.drop_item, 0);
    }
}

// The AI types, encounter sizes and levels that the battle rules key on.
TEST_F(CastTable, MonsterRowsByAiTypeGroupAndLevel) {
    int ai0 = 0, soul_stones = 0;
    for (int id = CAST_MONSTER_FIRST; id < CAST_COUNT; ++id) {
        if (Is_Empty_Row(id)) continue;
        const CastRecord& c = g_cast[id];
        SCOPED_TRACE("row " + std::to_string(id));
        // Type 0 is the default, so a new monster row with another type must be added to one of
        // the lists and the total of 41 checked again.
        int ai = 0;
        if (id == 103)
            ai = 5;
        else if (In(id, {59, 62, 65, 66, 67, 76, 77, 78, 79, 80, 89, 90, 91}))
            ai = 1;
        else if (In(id, {39, 44, 45, 49, 50, 51, 52, 53, 60}))
            ai = 2;
        EXPECT_EQ(c.ai_type, ai);
        // Adds one when the expected type is 0. It counts what the lists say, not what the table
        // holds; the comparison just above ties the two together.
        ai0 += ai == 0;
        int group = 0;
        if (In(id, {39, 40, 45, 52, 53, 54, 59, 62, 65, 67, 69, 72, 76, 77,
                    78, 79, 80, 82, 83, 84, 86, 87, 89, 90, 91, 95, 96}))
            group = 1;
        else if (In(id, {37, 44, 49, 50, 51, 60, 94, 103}))
            group = 2;
        EXPECT_EQ(c.encounter_group, group);
        EXPECT_EQ(c.level, In(id, {38, 39, 40, 41, 103}) ? 5 : 1);
        // Works in both directions: row 81 must have kind 4, and no other filled monster row may
        // have it.
        EXPECT_EQ(c.kind == 4, id == 81);
        // Several of these limits are reached by real rows: row 56 has hp 20 and speed 1, row 35
        // has attack 5, and row 103 has hp 4000, speed 100, attack 80 and exp 1200. fp has no
        // upper limit here because row 103 holds 9999.
        EXPECT_GE(c.hp_max, 20);
        EXPECT_LE(c.hp_max, 4000);
        EXPECT_GE(c.fp_max, 40);
        EXPECT_GE(c.speed, 1);
        EXPECT_LE(c.speed, 100);
        EXPECT_GE(c.attack, 5);
        EXPECT_LE(c.attack, 80);
        EXPECT_LE(c.exp, 1200);
        soul_stones += c.drop_item == 130;
    }
    // Counting from row 33, 71 ids less 7 empty ones leave 64 rows; 13 of type 1, 9 of type 2 and
    // one of type 5 leave 41.
    EXPECT_EQ(ai0, 41);
    EXPECT_EQ(soul_stones, 14);
}

TEST_F(CastTable, MonsterReloadRestoresMonsterRowsOnly) {
    g_cast[33].hp = 3;
    g_cast[33].special_count = 0;
    std::strcpy(g_cast[33].name, "x");
    // Sets earth to the row's own base value, so a reload that merely copied the base back would
    // give 50 and fail the check for 70.
    g_cast[80].earth = 50;
    g_cast[103].fp_max = 1;
    g_cast[0].level = 42;  // party rows come from the save, not from here
    g_cast[0].hp = 7;
    Init_Monster_Cast();
    EXPECT_EQ(g_cast[33].hp, 25);
    EXPECT_EQ(g_cast[33].special_count, 1);
    EXPECT_STREQ(g_cast[33].name, "布布卡");
    EXPECT_EQ(g_cast[80].earth, 70);
    EXPECT_EQ(g_cast[103].fp_max, 9999);
    EXPECT_EQ(g_cast[0].level, 42);
    EXPECT_EQ(g_cast[0].hp, 7);
}

// Uses a separate suite name because GoogleTest does not allow TEST and TEST_F to share one. The
// planted values go in after the clearing and before the initialisers, which must carry them
// through.
TEST(CastTableStart, InitialisersLeaveEquipmentAndEmptyRowsAlone) {
    std::memset(g_cast, 0, sizeof g_cast);
    g_cast[5].tool_item = 110;
    g_cast[15].tool_item = 115;
    g_cast[0].armour_item = 104;
    g_cast[0].ring_item = 123;
    // Rows 10 and 48 are empty ids, so their planted values show that the initialisers skip such
    // rows instead of zeroing them.
    g_cast[10].level = 9;
    g_cast[48].hp = 11;
    Init_Party_Cast();
    Init_Monster_Cast();
    EXPECT_EQ(g_cast[5].tool_item, 110);
    EXPECT_EQ(g_cast[15].tool_item, 115);
    EXPECT_EQ(g_cast[0].armour_item, 104);
    EXPECT_EQ(g_cast[0].ring_item, 123);
    EXPECT_EQ(g_cast[10].level, 9);
    EXPECT_EQ(g_cast[48].hp, 11);
    // Shows that row 5 really was filled, so its surviving tool_item is not just the result of an
    // initialiser that did nothing.
    EXPECT_EQ(g_cast[5].hp, 50);
}

// A refill writes whole text fields: nothing of a longer old value is left.
TEST(CastTableStart, RefillClearsTheRestOfATextField) {
    // Fills the field to its last byte with no terminator, so a copy that stopped after the new
    // name's own terminator would leave letters behind.
    std::memset(g_cast[37].name, 'A', sizeof g_cast[37].name);
    std::memset(g_cast[34].skill_sprite_file, 'B', sizeof g_cast[34].skill_sprite_file);
    Init_Monster_Cast();
    EXPECT_STREQ(g_cast[37].name, "野狗");
    // Starts at the new terminator and runs to the end of the array, which a plain string
    // comparison would not reach.
    for (size_t i = std::strlen(g_cast[37].name); i < sizeof g_cast[37].name; ++i)
        EXPECT_EQ(g_cast[37].name[i], '\0');
    EXPECT_STREQ(g_cast[34].skill_sprite_file, "");
}

TEST(NextExpTables, SelectedEntries) {
    struct Case {
        const int32_t* table;
        const char* name;
        int level;
        int32_t exp;
    };
    // The index is the level, and values need not rise with it: the hero table has 360 at 3 and
    // 150 at 4. The cases sit mostly where a table starts, jumps or falls back to 0.
    const Case cases[] = {
        {g_next_exp_hero, "hero", 0, 50},          {g_next_exp_hero, "hero", 3, 360},
        {g_next_exp_hero, "hero", 4, 150},         {g_next_exp_hero, "hero", 13, 6000},
        {g_next_exp_hero, "hero", 28, 18000},      {g_next_exp_hero, "hero", 29, 0},
        {g_next_exp_owner, "owner", 3, 0},         {g_next_exp_owner, "owner", 4, 200},
        {g_next_exp_owner, "owner", 9, 1000},      {g_next_exp_owner, "owner", 10, 2100},
        {g_next_exp_owner, "owner", 28, 18000},    {g_next_exp_trainer, "trainer", 7, 0},
        {g_next_exp_trainer, "trainer", 8, 150},   {g_next_exp_trainer, "trainer", 9, 1000},
        {g_next_exp_trainer, "trainer", 14, 1560}, {g_next_exp_eater, "eater", 3, 0},
        {g_next_exp_eater, "eater", 4, 100},       {g_next_exp_eater, "eater", 9, 620},
        {g_next_exp_eater, "eater", 23, 3100},     {g_next_exp_eater, "eater", 24, 0},
        {g_next_exp_mage, "mage", 23, 0},          {g_next_exp_mage, "mage", 24, 620},
        {g_next_exp_mage, "mage", 28, 3100},       {g_next_exp_mage, "mage", 29, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table[c.level], c.exp) << c.name << "[" << c.level << "]";
    const int32_t* tables[] = {g_next_exp_hero, g_next_exp_owner, g_next_exp_trainer,
                               g_next_exp_eater, g_next_exp_mage};
    for (const int32_t* t : tables)
        for (int level = 30; level < NEXT_EXP_LEVELS; ++level) EXPECT_EQ(t[level], 0);
    // The owner and the trainer follow the hero from entry 10 to 28.
    for (int level = 10; level <= 28; ++level) {
        // Ties the three tables together, so one sampled value covers all of them: the owner's
        // 2100 at entry 10 must also stand in the hero and trainer tables.
        EXPECT_EQ(g_next_exp_owner[level], g_next_exp_hero[level]);
        EXPECT_EQ(g_next_exp_trainer[level], g_next_exp_hero[level]);
    }
}

}  // namespace
