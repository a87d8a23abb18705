/*
 * Checks the monster book's table against the texts, pictures and cast rows it has to agree with.
 * Some entries are compared word for word, then the whole table is scanned for repeated pictures
 * and monsters. Last, each page's cast id is looked up in the cast that the two init calls build.
 * The tests only read the table, so their order does not matter.
 */
#include "menus/monster_book_table.h"

#include "battle/cast_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(MonsterBookTable, SelectedEntries) {
    struct Case {
        int entry, kind;
        const char* picture;
        std::vector<std::string> text;
    };
    // Entry numbers do not follow cast ids at the end of the table: entry 31 is cast 95, but entry
    // 32 is cast 84.
    const Case cases[] = {
        {0,
         33,
         "Status\\PBox001.BIT",
         {"布布卡", "一般分佈於愛爾蘭附近的森林中。", "會提高敵人的緊張度", "臉型像船頭放大。"}},
        {2,
         35,
         "Status\\PBox032.BIT",
         {"普烏", "敏捷性高、攻擊力強。", "如果遇到兩隻以上，", "將不容昜應付。"}},
        {5, 41, "Status\\PBox030.BIT", {"貝米可", "會吐出絲來纏住敵人使之動彈不得。"}},
        {25,
         81,
         "Status\\PBox007.BIT",
         {"斯波克", "毛皮暖和又漂亮。", "卻因而成了主要的盜獵對象。。", "具有讓對象興奮的能力。"}},
        {31,
         95,
         "Status\\PBox024.BIT",
         {"艾艾", "雄性的艾艾有著特別長的右犬齒。", "而雌性的艾艾的長犬齒是長在左邊。",
          "對伴侶有很高的忠誠，一生只有一個伴侶。"}},
        {32,
         84,
         "Status\\PBox008.BIT",
         {"斯科恩特", "使用它那特長的舌頭來補食蟲類。", "在嘉爾提斯有人飼養，", "用來仿止蟲害。"}},
        {33, 97, "Status\\PBox018.BIT", {"艾爾貂", "艾可恩的畜牧動物。"}},
    };
    for (const Case& c : cases) {
        const PBoxEntry& e = g_monster_book_table[c.entry];
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_STREQ(e.picture, c.picture);
        for (int line = 0; line < PBOX_LINES; ++line) {
            const std::string want = line < int(c.text.size()) ? c.text[line] : "";
            EXPECT_EQ(std::string(e.text[line]), want) << "line " << line;
        }
    }
}

// Each page picture is used once, and each monster has one page.
TEST(MonsterBookTable, PicturesAndMonstersAreEachUsedOnce) {
    std::set<std::string> pictures;
    std::set<int> kinds;
    for (const PBoxEntry& e : g_monster_book_table) {
        pictures.insert(e.picture);
        kinds.insert(e.kind);
        EXPECT_STRNE(e.text[0], "") << "entry for cast " << e.kind << " has a name";
    }
    // A set drops repeats, so one picture shared by two entries would leave the size one short.
    EXPECT_EQ(pictures.size(), size_t(PBOX_COUNT));
    EXPECT_EQ(kinds.size(), size_t(PBOX_COUNT));
    for (int n = 1; n <= PBOX_COUNT; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "Status\\PBox%03d.BIT", n);
        EXPECT_EQ(pictures.count(name), 1u) << name;
    }
}

// The battle result flags only monsters of AI type 0, so every page but the
// one of the empty cast row 97 belongs to such a monster.
TEST(MonsterBookTable, PagesBelongToMonstersTheBookCanFlag) {
    Init_Party_Cast();
    Init_Monster_Cast();
    for (const PBoxEntry& e : g_monster_book_table) {
        // These two stop the test before an id outside the monster rows is used as an index into
        // g_cast.
        ASSERT_GE(e.kind, CAST_MONSTER_FIRST);
        ASSERT_LT(e.kind, CAST_COUNT);
        if (e.kind == 97) {
            EXPECT_STREQ(g_cast[97].name, "");
            continue;
        }
        EXPECT_EQ(g_cast[e.kind].ai_type, 0) << "cast " << e.kind;
        EXPECT_STRNE(g_cast[e.kind].name, "") << "cast " << e.kind;
    }
}

}  // namespace
