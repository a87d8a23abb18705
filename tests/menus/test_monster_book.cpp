#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "menus/book_fixture.h"
#include "menus/monster_book.h"

namespace {

class MonsterBookTest : public BookTest {
  protected:
    void SetUp() override {
        BookTest::SetUp();
        // The palettes the book fades in, so no "missing palette" box shows.
        Put("Status/PBox001.COL", std::vector<uint8_t>(768, 40));
        Put("Status/Screen01.COL", std::vector<uint8_t>(768, 80));
    }
    static std::vector<int> Pages() {
        int pages[PBOX_COUNT + 1];
        pages[PBOX_COUNT] = -7;
        int n = Build_Monster_Pages(pages, PBOX_COUNT);
        EXPECT_EQ(pages[PBOX_COUNT], -7);
        return std::vector<int>(pages, pages + n);
    }
    // Script lines after the book's first page picture was read (the second
    // picture it reads): "+T action".
    static void After_First_Page(const std::vector<std::string>& lines) {
        std::string text = "on file_open .BIT\non file_open .BIT\n";
        for (const std::string& l : lines) text += "at " + l + "\n";
        Load(text);
    }
};

}  // namespace

TEST_F(MonsterBookTest, PagesFollowTheCastIdsMet) {
    struct Case {
        std::vector<int> met;
        std::vector<int> entries;
    } cases[] = {
        {{}, {}},
        {{36, 33}, {0, 3}},
        {{38}, {}},  // met, but not in the book
        {{38, 34}, {1}},
        {{85, 84, 81}, {25, 32, 26}},  // entry 32 (cast 84) between 81 and 85
        {{0, 1, 32, 98, 103, 255}, {}},
    };
    for (const Case& c : cases) {
        std::memset(g_mon, 0, sizeof g_mon);
        for (int id : c.met) g_mon[id] = 1;
        EXPECT_EQ(Pages(), c.entries);
    }
    // Every entry once when every monster was met, in order of cast id.
    for (int32_t& m : g_mon) m = 1;
    std::vector<int> all = Pages();
    ASSERT_EQ(all.size(), static_cast<size_t>(PBOX_COUNT));
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(g_monster_book_table[all[i - 1]].kind, g_monster_book_table[all[i]].kind);
    // A short destination is never overrun.
    int few[3] = {0, 0, -5};
    EXPECT_EQ(Build_Monster_Pages(few, 2), 2);
    EXPECT_EQ(few[2], -5);
}

TEST_F(MonsterBookTest, TheCounterShowsPageAndCount) {
    char text[64];
    Format_Monster_Counter(text, sizeof text, 0, 2);
    EXPECT_STREQ(text, "號碼1目前2種一共34種");
    Format_Monster_Counter(text, sizeof text, 33, 34);
    EXPECT_STREQ(text, "號碼34目前34種一共34種");
    char small[6];
    Format_Monster_Counter(small, sizeof small, 0, 2);
    EXPECT_EQ(std::string(small), std::string("號碼1").substr(0, 5));
}

TEST_F(MonsterBookTest, ButtonsPageWithinTheBook) {
    // Cast 33 is entry 0 (PBox001), cast 36 entry 3 (PBox002).
    g_mon[33] = g_mon[36] = 1;
    g_view_x = g_view_y = 32;
    After_First_Page({"+300 click left 540 400",    // next
                      "+300 click left 540 400",    // next on the last page: stays
                      "+300 click left 480 400",    // previous
                      "+300 click left 480 400",    // previous on the first: stays
                      "+300 click left 510 400"});  // close
    Show_Monster_Book();
    EXPECT_EQ(Opened(".BIT"), (std::vector<std::string>{"PBox001.BIT", "PBox001.BIT", "PBox002.BIT",
                                                        "PBox002.BIT", "PBox001.BIT", "PBox001.BIT",
                                                        "PBox001.BIT", "Screen02.BIT"}));
    EXPECT_EQ(g_view_x, 32);
    EXPECT_EQ(g_view_y, 32);
}

TEST_F(MonsterBookTest, EscapeOrTheRightButtonCloseOnAnyPage) {
    g_mon[33] = g_mon[36] = 1;
    for (const char* how : {"key", "right"}) {
        const bool key = std::string(how) == "key";
        std::string down = key ? "key down Escape" : "mouse down right";
        std::string up = key ? "key up Escape" : "mouse up right";
        After_First_Page({"+300 click left 540 400", "+300 " + down, "+600 " + up});
        const size_t before = Opened(".BIT").size();
        Show_Monster_Book();
        std::vector<std::string> opened = Opened(".BIT");
        opened.erase(opened.begin(), opened.begin() + before);
        EXPECT_EQ(opened, (std::vector<std::string>{"PBox001.BIT", "PBox001.BIT", "PBox002.BIT",
                                                    "Screen02.BIT"}))
            << how;
        // The book waits for Escape's release, not the right button's.
        EXPECT_EQ(g_key_escape, 0) << how;
        EXPECT_EQ(g_mouse_right, key ? 0 : 1) << how;
        host::sleep_ms(700);
        Read_Mouse();
        Read_Keyboard();
    }
}

TEST_F(MonsterBookTest, WithNoMonsterMetTheBookClosesAtOnce) {
    Show_Monster_Book();
    EXPECT_EQ(Opened(".BIT"), (std::vector<std::string>{"PBox001.BIT", "Screen02.BIT"}));
    EXPECT_EQ(Opened(".COL"), (std::vector<std::string>{"PBox001.COL", "Screen01.COL"}));
}
