#include "battle/special_moves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "battle/cast_table.h"
#include "battle/skill_use.h"

namespace {

// Takes a braced list so that a set of type numbers can be written directly at the call.
bool Is_Move(int n, std::initializer_list<int> moves) {
    for (int m : moves)
        if (m == n) return true;
    return false;
}

// Every move with an effect of its own, the moves that rules name, and
// cast 16's two stored moves, field by field.
struct ToldMove {
    // Index into g_move_table. It is unrelated to the no member, which is compared with the
    // record's No: move 11 has No 2.
    int number;
    const char* name;
    int hp, group, fp, func, type, no, frame;
    // The text NONE, not an empty string, marks a move without a picture.
    const char* efile;
    const char* wfile;
    // Zero for all but two moves of this list: move 2 has 100, 100 and move 161 has 70, 100.
    int x, y;
};

// clang-format off
const ToldMove TOLD_MOVES[] = {
    // number, name, Hp, Group, Fp, Func, Type, No, Frame, EFile, WFile, X, Y
        {1, "PHEUMOSIUM", 100, 1, 50, 0, 1, 0, 4, "bmp\\effect\\effect00.spr", "wav\\c00200s.wav", 0, 0},
        {2, "妞柔西恩", 5, 1, 3, 1, 1, 0, 4, "bmp\\effect\\sample02.spr", "wav\\c00201s.wav", 100, 100},
        {3, "提米恩", 5, 1, 3, 2, 1, 0, 3, "bmp\\effect\\sample.spr", "wav\\c00202s.wav", 0, 0},
        {6, "蛙鳴", 20, 1, 10, 2, 2, 0, 1, "NONE", "wav\\m000s.wav", 0, 0},
        {11, "怒咆嘯", 50, 0, 40, 3, 4, 2, 2, "NONE", "wav\\m00401.wav", 0, 0},
        {14, "熾炎術", 5, 0, 100, 10, 0, 2, 2, "NONE", "wav\\m00401.wav", 0, 0},
        {17, "吸血", 20, 0, 15, 11, 4, 0, 2, "NONE", "wav\\Ff2.wav", 0, 0},
        {19, "吠叫", 20, 1, 15, 2, 4, 0, 2, "NONE", "wav\\mob0015.wav", 0, 0},
        {23, "發射蜘蛛網", 20, 0, 15, 3, 4, 0, 2, "NONE", "wav\\ne01.wav", 0, 0},
        {24, "毒粉", 2, 1, 5, 5, 4, 0, 2, "NONE", "wav\\Ff1.wav", 0, 0},
        {25, "超音波", 20, 1, 15, 3, 3, 0, 2, "NONE", "wav\\Ff04.wav", 0, 0},
        {30, "吹笛子", 20, 0, 15, 4, 4, 0, 2, "NONE", "wav\\mob0012.wav", 0, 0},
        {31, "噴毒", 5, 0, 15, 5, 0, 0, 2, "NONE", "wav\\ne1.wav", 0, 0},
        {39, "吃飽", 20, 0, 15, 9, 4, 0, 1, "NONE", "wav\\mob0021.wav", 0, 0},
        {41, "捕食", 20, 0, 15, 6, 4, 0, 1, "NONE", "wav\\c003s.wav", 0, 0},
        {42, "發射毒", 2, 0, 15, 5, 0, 0, 1, "NONE", "wav\\ne1.wav", 0, 0},
        {43, "吃飼料", 20, 0, 15, 6, 0, 0, 2, "NONE", "wav\\m00001.wav", 0, 0},
        {47, "麻痺", 45, 0, 15, 7, 0, 0, 2, "NONE", "wav\\kal2.wav", 0, 0},
        {48, "掃瞄", 45, 0, 10, 8, 6, 2, 2, "NONE", "wav\\Ff4.wav", 0, 0},
        {51, "尖叫", 20, 1, 5, 2, 0, 0, 1, "NONE", "wav\\mob0015.wav", 0, 0},
        {58, "石化", 40, 0, 50, 13, 3, 2, 2, "NONE", "wav\\mob0022.wav", 0, 0},
        {60, "毒針", 5, 0, 5, 5, 4, 0, 1, "NONE", "wav\\mob0018.wav", 0, 0},
        {61, "防禦術", 45, 1, 10, 2, 0, 0, 2, "NONE", "wav\\mob0013.wav", 0, 0},
        {82, "吃飽", 30, 0, 10, 9, 0, 0, 2, "NONE", "wav\\Ff6.wav", 0, 0},
        {85, "輕視", 0, 0, 10, 1, 4, 0, 2, "NONE", "wav\\mob0012.wav", 0, 0},
        {89, "威脅", 15, 0, 10, 2, 0, 0, 2, "NONE", "wav\\m0b0001.wav", 0, 0},
        {104, "玩具飛拳", 60, 0, 30, 0, 0, 0, 2, "NONE", "wav\\toy0007.wav", 0, 0},
        {105, "玩具飛彈", 40, 1, 40, 0, 4, 2, 2, "NONE", "wav\\toy0009.wav", 0, 0},
        {106, "變身", 15, 1, 10, 12, 4, 4, 2, "NONE", "wav\\toy0008.wav", 0, 0},
        {107, "雷擊", 60, 0, 30, 0, 0, 0, 2, "NONE", "wav\\toy0002.wav", 0, 0},
        {108, "飛旋斬", 70, 0, 45, 0, 0, 2, 2, "NONE", "wav\\toy0001.wav", 0, 0},
        {110, "禱告", 0, 1, 5, 12, 4, 0, 2, "NONE", "wav\\Ff2.wav", 0, 0},
        {154, "核心沸騰", 60, 0, 5, 0, 10, 0, 4, "bmp\\effect\\fire02.spr", "wav\\fire01.wav", 0, 0},
        {155, "夏日終結", 210, 0, 11, 0, 11, 0, 4, "bmp\\effect\\fire03.spr", "wav\\fire02.wav", 0, 0},
        {156, "火焰之靈", 260, 1, 15, 0, 1, 0, 2, "bmp\\effect\\fire04.spr", "wav\\fire03.wav", 0, 0},
        {159, "大地之舞", 250, 0, 8, 0, 12, 0, 4, "bmp\\effect\\earth02.spr", "wav\\earth02.wav", 0, 0},
        {161, "混沌破碎", 150, 1, 8, 0, 1, 0, 4, "bmp\\effect\\earth04.spr", "wav\\earth04.wav", 70, 100},
        {162, "破滅大地", 260, 1, 15, 0, 13, 0, 2, "bmp\\effect\\earth05.spr", "wav\\earth05.wav", 0, 0},
        {164, "超音風暴", 250, 0, 8, 0, 16, 0, 4, "bmp\\effect\\air02.spr", "wav\\air02.wav", 0, 0},
        {165, "轟風", 150, 1, 8, 0, 13, 0, 2, "bmp\\effect\\air03.spr", "wav\\air03.wav", 0, 0},
        {167, "剎羅之風", 260, 1, 15, 0, 1, 0, 2, "bmp\\effect\\air05.spr", "wav\\air05.wav", 0, 0},
        {170, "永恆冰凍", 250, 0, 8, 0, 11, 0, 2, "bmp\\effect\\water03.spr", "wav\\water03.wav", 0, 0},
        {171, "水神喚來", 150, 1, 8, 0, 13, 0, 2, "bmp\\effect\\water04.spr", "wav\\water04.wav", 0, 0},
        {172, "天地洪荒", 260, 1, 15, 0, 13, 0, 2, "bmp\\effect\\water05.spr", "wav\\water05.wav", 0, 0},
        {173, "NONE", 0, 0, 50, 12, 19, 0, 1, "bmp\\effect\\s00.spr", "wav\\attack1.wav", 0, 0},
        {174, "NONE", 0, 0, 100, 13, 19, 0, 1, "bmp\\effect\\s01.spr", "wav\\attack2.wav", 0, 0},
};
// clang-format on

TEST(MoveTable, ToldMovesHoldTheirValues) {
    // A move added to TOLD_MOVES gets the exact check here and drops out of the plain-move ranges,
    // so the plain total of 126 has to go down by one for it.
    for (const ToldMove& c : TOLD_MOVES) {
        SCOPED_TRACE(c.number);
        const SpecialMove& m = g_move_table[c.number];
        EXPECT_STREQ(m.Name, c.name);
        EXPECT_EQ(m.Hp, c.hp);
        EXPECT_EQ(m.Group, c.group);
        EXPECT_EQ(m.Fp, c.fp);
        EXPECT_EQ(m.Func, c.func);
        EXPECT_EQ(m.Type, c.type);
        EXPECT_EQ(m.No, c.no);
        EXPECT_EQ(m.Frame, c.frame);
        EXPECT_STREQ(m.EFile, c.efile);
        EXPECT_STREQ(m.WFile, c.wfile);
        EXPECT_EQ(m.X, c.x);
        EXPECT_EQ(m.Y, c.y);
    }
}

// Used to leave out moves that break the plain ranges, such as move 2 with Hp 5 or move 14 with Fp
// 100.
bool Is_Told(int n) {
    for (const ToldMove& c : TOLD_MOVES)
        if (c.number == n) return true;
    return false;
}

// Leaves the text fields to the caller, because the two kinds of unused entry differ there:
// placeholders are named NONE and the entries from 175 on have empty text.
bool Numbers_All_Zero(const SpecialMove& m) {
    return m.No == 0 && m.Type == 0 && m.Frame == 0 && m.Hp == 0 && m.Group == 0 && m.Fp == 0 &&
           m.Func == 0 && m.X == 0 && m.Y == 0;
}

TEST(MoveTable, PlaceholdersAndEmptyEntries) {
    // These three numbers are placeholders within or before the range of real moves, so loops over
    // moves have to step around 5 and 86.
    for (int n : {0, 5, 86}) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(g_move_table[n].Name, "NONE");
        EXPECT_TRUE(Numbers_All_Zero(g_move_table[n]));
    }
    // Looks at the first byte of each text, which is enough to make it an empty string.
    for (int n = 175; n < MOVE_TABLE_SIZE; ++n) {
        SCOPED_TRACE(n);
        const SpecialMove& m = g_move_table[n];
        EXPECT_EQ(m.Name[0], '\0');
        EXPECT_EQ(m.EFile[0], '\0');
        EXPECT_EQ(m.WFile[0], '\0');
        EXPECT_TRUE(Numbers_All_Zero(m));
    }
}

// The named moves are 1-4, 6-85 and 87-172; 173 and 174 are named "NONE"
// although they hold moves.
TEST(MoveTable, NamedMovesFillTheirRanges) {
    int named = 0;
    for (int n = 0; n < MOVE_TABLE_SIZE; ++n) {
        const char* name = g_move_table[n].Name;
        // An entry counts as named only if its text is neither empty nor NONE, which leaves out
        // the trailing entries, the placeholders and moves 173 and 174.
        bool is_named = name[0] != '\0' && std::strcmp(name, "NONE") != 0;
        bool expected = n >= 1 && n <= 172 && n != 5 && n != 86;
        EXPECT_EQ(is_named, expected) << "move " << n;
        if (is_named) ++named;
    }
    // Numbers 1 to 172 without 5 and 86 give 170.
    EXPECT_EQ(named, 170);
}

// Names that repeat under other numbers, and names that a rule refers to.
TEST(MoveTable, NamesStandAtTheirNumbers) {
    struct Case {
        int number;
        const char* name;
    };
    // One name can stand at several numbers, such as 10, 13 and 137, or 96, 112 and 113, so
    // looking a move up by name would be ambiguous.
    const Case cases[] = {
        {4, "身體衝擊"},  {8, "身體衝擊"},   {10, "火球術"},       {13, "火球術"},
        {137, "火球術"},  {96, "咬破"},      {112, "咬破"},        {113, "咬破"},
        {76, "特殊技Ⅲ"},  {77, "打、割"},    {83, "Sariba Combo"}, {99, "哈根刀術"},
        {138, "χ字斬"},   {141, "逆卍字斬"}, {147, "真．χ字刺"},   {118, "Fire01"},
        {123, "Water02"}, {153, "燃燒"},     {157, "地獄溶岩"},    {168, "冰球"},
    };
    for (const Case& c : cases) EXPECT_STREQ(g_move_table[c.number].Name, c.name) << c.number;
}

// A Big5 name is two bytes a character: the longest must still fit with its
// terminator, and a wrong conversion would show up as a different length.
TEST(MoveTable, Big5NamesHaveTwoBytesACharacter) {
    struct Case {
        int number;
        size_t bytes;
    };
    // Move 23 has five characters and so 10 bytes, where UTF-8 would need 15. Move 83 is plain
    // ASCII, so its 12 characters take 12 bytes.
    const Case cases[] = {{23, 10}, {147, 10}, {76, 8}, {77, 6}, {72, 2}, {83, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(std::strlen(g_move_table[c.number].Name), c.bytes) << c.number;
    // "χ" and "．" are double-byte in Big5; the first byte is a lead byte.
    EXPECT_GT(static_cast<unsigned char>(g_move_table[138].Name[0]), 0x80);
}

// The moves without an effect of their own: plain damage on one opponent or
// on all of them, within the ranges the presentation can show.
TEST(MoveTable, PlainMovesKeepTheirRanges) {
    // Plain moves whose Group is non-zero. The check below works both ways, so a move missing from
    // this set must have Group 0.
    const std::set<int> all_opponents = {26, 33, 36, 38, 44, 53, 55, 56, 62, 73, 98, 122, 124, 168};
    struct Point {
        int number, x, y;
    };
    // The plain moves with a non-zero X or Y; the others must have 0 in both.
    const Point points[] = {{56, 300, 0}, {152, 100, 100}, {157, 70, 0}};
    int plain = 0;
    for (int n = 1; n <= 172; ++n) {
        if (n == 86 || n == 5 || Is_Told(n)) continue;
        SCOPED_TRACE(n);
        // Counts the moves that really reach the checks, so an exclusion that grew too wide would
        // show in the total.
        ++plain;
        const SpecialMove& m = g_move_table[n];
        EXPECT_EQ(m.Func, 0);
        EXPECT_EQ(m.Group != 0, all_opponents.count(n) == 1);
        // The ranges from here on hold for plain moves only; several told moves lie outside them.
        EXPECT_GE(m.Hp, 10);
        EXPECT_LE(m.Hp, 400);
        EXPECT_GE(m.Fp, 2);
        EXPECT_LE(m.Fp, 95);
        EXPECT_LE(m.Type, 17);
        EXPECT_LE(m.No, 17);
        EXPECT_GE(m.Frame, 1);
        EXPECT_LE(m.Frame, 4);
        // Starts from the common case of 0, 0 and is replaced when the move has an entry in
        // points, so move 56 expects 300, 0.
        int x = 0, y = 0;
        for (const Point& p : points)
            if (p.number == n) x = p.x, y = p.y;
        EXPECT_EQ(m.X, x);
        EXPECT_EQ(m.Y, y);
    }
    // Of the 170 named moves, 44 are in TOLD_MOVES, which leaves 126. Its other two entries, 173
    // and 174, lie beyond this loop.
    EXPECT_EQ(plain, 126);
}

// Presentations that draw effect frames load EFile; the others play only the
// fighter's own sets and must not name a picture.
TEST(MoveTable, EffectPresentationsNameTheirPicture) {
    for (int n = 1; n <= 174; ++n) {
        const SpecialMove& m = g_move_table[n];
        if (n == 5 || n == 86) continue;
        SCOPED_TRACE(n);
        // These Type values need a picture. Move 1 has Type 1 and names effect00.spr, while move
        // 48 has Type 6 and so must say NONE.
        bool draws_effect = Is_Move(m.Type, {1, 5, 7, 10, 11, 12, 13, 14, 16, 17, 18, 19});
        // An equality, so it fails both for a missing picture and for one that the type would not
        // draw.
        EXPECT_EQ(std::strcmp(m.EFile, "NONE") != 0, draws_effect) << m.EFile;
        // Unlike the picture, a sound name is required for every move in the loop, whatever its
        // Type.
        EXPECT_NE(std::strcmp(m.WFile, "NONE"), 0);
        // Moves 58 and 174 reach Func 13, and 173 and 174 reach Type 19, so a new function or
        // presentation number means raising these limits.
        EXPECT_LE(m.Func, 13);
        EXPECT_LE(m.Type, 19);
    }
}

class MoveTableWithCast : public ::testing::Test {
  protected:
    // The rows must be filled before any test here follows special_ids, or the slots would not
    // hold the stored move numbers.
    void SetUp() override {
        Init_Party_Cast();
        Init_Monster_Cast();
    }
};

// Cast 16 keeps the two "NONE" moves first; no battle uses this set.
TEST_F(MoveTableWithCast, Cast16StoresItsSet) {
    const CastRecord& c = g_cast[16];
    // Stops the test at once if the count is wrong, as the slot checks below rely on five stored
    // moves.
    ASSERT_EQ(c.special_count, 5);
    const int stored[] = {173, 174, 161, 156, 171};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.special_ids[i], stored[i]) << i;
    EXPECT_STREQ(g_move_table[173].Name, "NONE");
    // Func is what shows that 173 and 174 hold moves, since their name is the same as a
    // placeholder's.
    EXPECT_EQ(g_move_table[173].Func, 12);
    EXPECT_EQ(g_move_table[174].Func, 13);
    EXPECT_STREQ(g_move_table[161].Name, "混沌破碎");
    EXPECT_STREQ(g_move_table[156].Name, "火焰之靈");
    EXPECT_STREQ(g_move_table[171].Name, "水神喚來");
}

// Every number a cast row stores, also past its special_count, is a move.
TEST_F(MoveTableWithCast, EveryStoredMoveNumberNamesAMove) {
    for (int id = 0; id < CAST_COUNT; ++id) {
        const CastRecord& c = g_cast[id];
        for (int i = 0; i < CAST_SPECIAL_SLOTS; ++i) {
            int n = c.special_ids[i];
            // Skips a zero only past the count, where it is an unused slot. A zero within the
            // count goes on and fails below, because move 0 is named NONE. Non-zero ids past the
            // count are checked too, such as 106 in slot 2 of row 22.
            if (n == 0 && i >= c.special_count) continue;
            SCOPED_TRACE(testing::Message() << "cast " << id << " slot " << i << " move " << n);
            // A fatal check, so that an id of 175 or more ends the test before it is used as an
            // index on the next line.
            ASSERT_LT(n, 175);
            const char* name = g_move_table[n].Name;
            bool named = name[0] != '\0' && std::strcmp(name, "NONE") != 0;
            // Row 16 is the one row allowed to store moves named NONE, and only these two numbers.
            EXPECT_TRUE(named || (id == 16 && (n == 173 || n == 174)));
        }
    }
}

// Moves whose owner a rule names.
TEST_F(MoveTableWithCast, OwnersCarryTheMovesTheirRulesName) {
    struct Case {
        int cast_id, slot;
        const char* name;
    };
    // The slot counts from 0 within special_ids. Row 22, slot 1 holds 105, and row 103, slot 4
    // holds 14, and the names given are those of these moves.
    const Case cases[] = {
        {47, 0, "吹笛子"},  // revives fallen companions of its kind
        {6, 0, "吃飽"},     // borrowed by the Eat command
        {103, 0, "火球術"}, {103, 2, "閃電術"},  {103, 4, "熾炎術"}, {103, 5, "針刺"},
        {30, 0, "飛斬"},    {90, 0, "哈根刀術"}, {82, 0, "火球術"},  {22, 1, "玩具飛彈"},
    };
    // Goes from the cast row to the stored number and from there to the name. Only the name is
    // compared, so swapping in another move of the same name would still pass here.
    for (const Case& c : cases)
        EXPECT_STREQ(g_move_table[g_cast[c.cast_id].special_ids[c.slot]].Name, c.name)
            << "cast " << c.cast_id << " slot " << c.slot;
}

// The last skill set a move's presentation plays: the sets No .. No +
// Frame - 1 back to back, or No and No + 1 for the kinds that pair two sets
// before their effect frames.
int Last_Set_Played(const SpecialMove& m) {
    if (m.Type == 8 || m.Type == 9) return -1;
    if (m.Type == 14) return m.No;
    int last = m.No + (m.Frame > 1 ? m.Frame : 1) - 1;
    if (Is_Move(m.Type, {1, 10, 11, 12, 13, 16, 17, 18, 19}) && m.No + 1 > last) last = m.No + 1;
    return last;
}

// Every set a fighter's moves play lies inside its skill sheet: 20 sets, 32
// in cast 11's.
TEST_F(MoveTableWithCast, EveryMovePlaysSetsOfItsUsersSkillSheet) {
    auto check = [](int id, int n) {
        SCOPED_TRACE(testing::Message() << "cast " << id << " move " << n);
        EXPECT_NE(g_cast[id].skill_sprite_file[0], '\0');
        int sets = id == 11 ? 32 : 20;
        EXPECT_LT(Last_Set_Played(g_move_table[n]), sets);
    };
    for (int id = 0; id < CAST_COUNT; ++id) {
        const CastRecord& c = g_cast[id];
        for (int i = 0; i < CAST_SPECIAL_SLOTS; ++i)
            if (c.special_ids[i] != 0 || i < c.special_count) check(id, c.special_ids[i]);
    }
    for (int n : FULL_SPECIAL_SET) check(CAST_MAGE, n);
}

}  // namespace
