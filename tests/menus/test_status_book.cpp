#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "field/debug_overlay.h"
#include "menus/book_fixture.h"
#include "menus/equipment.h"
#include "menus/status_book.h"
#include "menus/status_book_items.h"
#include "menus/status_book_party.h"
#include "menus/status_book_stats.h"
#include "platform/display/canvas.h"
#include "support/headless.h"

namespace {

// A confirm box opened with the mouse at (320, 240) has its left button on
// the screen from x 249 (at its narrowest) to 318 and y 250 to 269.
constexpr const char* CONFIRM_YES = "mouse move 310 255";

class ItemUseTest : public BookTest {
  protected:
    // Uses the item with the confirmation answered yes (or no); then_escape
    // also ends a message box that may follow.
    int Use(int item, int member, bool yes = true) {
        Rest();
        if (yes) {
            Script({{50, CONFIRM_YES},
                    {100, "mouse down left"},
                    {200, "mouse up left"},
                    {400, "key down Escape"},
                    {500, "key up Escape"}});
        } else {
            Script({{100, "mouse down right"}, {200, "mouse up right"}});
        }
        presents_before_ = Events("present").size();
        int result = Use_Item(&item, member);
        // Let the rest of the script run out.
        host::sleep_ms(700);
        Read_Mouse();
        Read_Keyboard();
        return result;
    }
    // Whether the last use showed a box.
    bool Asked() const { return Events("present").size() > presents_before_; }
    size_t presents_before_ = 0;
};

}  // namespace

TEST_F(BookTest, TheItemListHoldsIdsCountsAndNames) {
    g_inventory[3].count = 4;
    g_inventory[1].count = 8;
    g_inventory[124].count = 2;
    g_inventory[105].count = 1;
    g_inventory[113].count = 1;  // a bell: not the hero's
    g_story[0] = 20;
    ListBox list{};
    list.texts[200] = "stale";
    Build_Item_List(&list, 0);
    EXPECT_EQ(list.origin_x, 32);
    EXPECT_EQ(list.origin_y, 32);
    EXPECT_EQ(list.count, 5);
    std::vector<int> slots;
    for (int s = 0; s < LIST_SLOTS; ++s)
        if (list.texts[s]) slots.push_back(s);
    EXPECT_EQ(slots, (std::vector<int>{1, 3, 105, 124, 199}));
    EXPECT_EQ(list.values[1], 8);
    EXPECT_EQ(list.values[3], 4);
    EXPECT_EQ(list.values[124], 2);
    EXPECT_EQ(list.values[199], 1);  // the book, held or not
    EXPECT_STREQ(list.texts[3], "咎拉圖菇");
    EXPECT_STREQ(list.texts[199], "動物圖鑑");
}

TEST_F(ItemUseTest, FoodAndMedicineActOnTheMembersRecord) {
    // Member 4 stands for its second form: the item acts on that record.
    g_cast[6].level = 10;
    g_cast[7].level = 12;
    g_cast[7].fp = 10;
    g_cast[7].fp_max = 50;
    g_inventory[22].count = 2;
    EXPECT_EQ(Use(22, 4), 0);
    EXPECT_TRUE(Asked());
    EXPECT_EQ(g_cast[7].fp, 50);
    EXPECT_EQ(g_cast[6].fp, 0);
    EXPECT_EQ(g_inventory[22].count, 1);

    // From step 15 the hero stands for his current form.
    g_story[0] = 15;
    g_cast[1].level = 10;
    g_cast[2].level = 9;
    g_cast[2].anger = 50;
    g_inventory[7].count = 1;
    Use(7, 0);
    EXPECT_EQ(g_cast[2].anger, 30);
    EXPECT_EQ(g_inventory[7].count, 0);

    // Declined: nothing changes.
    g_inventory[7].count = 1;
    Use(7, 0, false);
    EXPECT_TRUE(Asked());
    EXPECT_EQ(g_cast[2].anger, 30);
    EXPECT_EQ(g_inventory[7].count, 1);
}

TEST_F(ItemUseTest, NothingHeldAndNoItemAreNotUsed) {
    g_cast[0].hp = 5;
    g_cast[0].hp_max = 100;
    // None held: no question.
    Use(1, 0);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(g_cast[0].hp, 5);
    // Entry 0 holds the rings taken off while none was worn; it is no item.
    g_inventory[0].count = 1;
    Use(0, 0);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(g_inventory[0].count, 1);
    // Ids outside the table and members outside the party.
    g_inventory[1].count = 1;
    Use(1, 8);
    EXPECT_FALSE(Asked());
    int stray = 300;
    EXPECT_EQ(Use_Item(&stray, 0), 0);
    EXPECT_EQ(Use_Item(nullptr, 0), 0);
    EXPECT_EQ(g_inventory[1].count, 1);
}

TEST_F(ItemUseTest, BellsNeedTheOwnersLevelAndStayInTheInventory) {
    g_cast[5].level = 14;
    g_cast[5].tool_item = 110;
    g_inventory[111].count = 1;
    Use(111, 2);
    EXPECT_EQ(g_cast[5].tool_item, 110);  // "not enough level"
    g_cast[5].level = 15;
    Use(111, 2);
    EXPECT_EQ(g_cast[5].tool_item, 111);
    EXPECT_EQ(g_inventory[111].count, 1);
}

TEST_F(ItemUseTest, RingsAreSwapped) {
    g_cast[16].ring_item = 123;
    g_inventory[123].count = 0;
    g_inventory[124].count = 1;
    Use(124, 3);
    EXPECT_EQ(g_cast[16].ring_item, 124);
    EXPECT_EQ(g_inventory[123].count, 1);
    EXPECT_EQ(g_inventory[124].count, 0);
}

TEST_F(ItemUseTest, EquipmentPiecesDoNothing) {
    g_inventory[100].count = 1;
    CastRecord before = g_cast[0];
    Use(100, 0);
    EXPECT_TRUE(Asked());
    EXPECT_EQ(std::memcmp(&before, &g_cast[0], sizeof before), 0);
    EXPECT_EQ(g_inventory[100].count, 1);
}

TEST_F(ItemUseTest, TheMonsterBookOpensWhateverItsCount) {
    g_story[0] = 20;
    g_cast[0].hp = 7;
    g_debug_watch_dword = 0;
    CastRecord before = g_cast[0];
    Use(ITEM_MONSTER_BOOK, 0);
    EXPECT_EQ(g_debug_watch_dword, 100);
    // The book showed its opening picture, found no monster met, and put
    // the status menu's picture back.
    EXPECT_EQ(Opened(".BIT"), (std::vector<std::string>{"PBox001.BIT", "Screen02.BIT"}));
    EXPECT_EQ(g_inventory[ITEM_MONSTER_BOOK].count, 0);
    EXPECT_EQ(std::memcmp(&before, &g_cast[0], sizeof before), 0);
}

TEST_F(BookTest, TabsStandForTheMembersWhoTravel) {
    struct Case {
        std::vector<int> friends;
        int members[BOOK_TABS];
    } cases[] = {
        {{}, {0, NO_MEMBER, NO_MEMBER, NO_MEMBER, NO_MEMBER}},
        {{5, 6, 7}, {0, 5, 6, 7, NO_MEMBER}},
        {{1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        {{1, 5, 6}, {0, 1, 6, NO_MEMBER, NO_MEMBER}},
    };
    for (const Case& c : cases) {
        std::memset(g_friend, 0, sizeof g_friend);
        for (int f : c.friends) g_friend[f] = 1;
        for (int tab = 0; tab < BOOK_TABS; ++tab)
            EXPECT_EQ(Tab_Member(tab), c.members[tab]) << "tab " << tab;
    }
    EXPECT_EQ(Tab_Member(NO_TAB), NO_MEMBER);
    EXPECT_EQ(Tab_Member(BOOK_TABS), NO_MEMBER);
}

TEST_F(BookTest, TheTabIconsArePrepared) {
    std::vector<uint8_t> page(BOOK_PICTURE_BYTES, 1), lit(BOOK_PICTURE_BYTES, 2),
        chosen(BOOK_PICTURE_BYTES, 3);
    auto fill = [](std::vector<uint8_t>& p, int x, int y, uint8_t colour) {
        for (int j = 0; j < 38; ++j)
            std::memset(p.data() + (y + j) * BOOK_PICTURE_WIDTH + x, colour, 43);
    };
    for (auto* p : {&page, &lit, &chosen}) {
        for (int i = 0; i < 4; ++i) fill(*p, 54 + 50 * i, 307, static_cast<uint8_t>(11 + i));
        for (int k = 1; k <= 7; ++k) fill(*p, 54 + 50 * (k - 1), 353, static_cast<uint8_t>(20 + k));
    }
    BookPictures pictures = {page.data(), lit.data(), chosen.data()};
    g_story[0] = 11;
    g_friend[1] = 1;
    g_friend[7] = 1;
    Prepare_Tab_Icons(&pictures);
    auto at = [](const std::vector<uint8_t>& p, int x, int y) {
        return p[y * BOOK_PICTURE_WIDTH + x];
    };
    struct Icon {
        int x;
        uint8_t colour;
    } icons[] = {{12, 11}, {62, 21}, {112, 12}, {162, 27}, {212, 14}};
    for (const Icon& i : icons) {
        EXPECT_EQ(at(page, i.x, 12), i.colour) << i.x;
        EXPECT_EQ(at(page, i.x + 42, 49), i.colour) << i.x;
        EXPECT_EQ(at(page, i.x + 43, 49), 1) << i.x;  // just outside
    }
    // The later hero icon goes into all three pictures, the rest only into
    // the page.
    EXPECT_EQ(at(lit, 12, 12), 11);
    EXPECT_EQ(at(chosen, 54, 49), 11);
    EXPECT_EQ(at(lit, 62, 12), 2);
    EXPECT_EQ(at(chosen, 162, 12), 3);

    // Before step 11 the hero keeps the picture's own icon.
    std::fill(page.begin(), page.begin() + 300 * BOOK_PICTURE_WIDTH, 1);
    g_story[0] = 10;
    Prepare_Tab_Icons(&pictures);
    EXPECT_EQ(at(page, 12, 12), 1);
}

TEST_F(BookTest, EquipmentLinesByMember) {
    struct Case {
        const char* what;
        int member;
        int story;
        std::vector<std::pair<int, int>> levels;  // cast id, level
        std::vector<std::pair<int, int>> rings;   // cast id, ring item
        const char* lines[3];
    } cases[] = {
        {"the hero's first outfit",
         0,
         14,
         {{0, 30}},
         {},
         {"武器：棍棒", "防具：休閒服", "首飾：None  "}},
        {"the hero at step 20, form 2 at level 7",
         0,
         20,
         {{1, 10}, {2, 7}},
         {{2, 124}, {1, 125}},
         {"武器：尖刀", "防具：鋼片盔甲", "首飾：大地之戒"}},
        {"the hero's first form, no ring",
         0,
         20,
         {{1, 3}},
         {},
         {"武器：鐵劍", "防具：皮甲", "首飾：沒有"}},
        {"the hero's last form",
         0,
         40,
         {{1, 10}, {2, 15}, {3, 20}, {4, 25}, {11, 30}},
         {{11, 126}},
         {"武器：抽象劍", "防具：聖靈之心", "首飾：和風之戒"}},
        {"member 4 by its form",
         4,
         0,
         {{6, 10}, {7, 12}},
         {{7, 126}, {6, 123}},
         {"武器：沒有", "防具：沒有", "首飾：和風之戒"}},
        {"a ring slot holding no item id",
         2,
         0,
         {},
         {{5, 9999}},
         {"武器：沒有", "防具：沒有", "首飾："}},
        {"member 5", 5, 0, {}, {}, {"武器：十字架", "防具：休閒服", "首飾：None"}},
        {"member 6", 6, 0, {}, {}, {"武器：匕首", "防具：休閒服", "首飾：None"}},
        {"member 7", 7, 0, {}, {}, {"武器：彈弓", "防具：休閒服", "首飾：None"}},
    };
    for (const Case& c : cases) {
        std::memset(g_cast, 0, sizeof g_cast);
        g_story[0] = c.story;
        for (auto [id, level] : c.levels) g_cast[id].level = static_cast<uint8_t>(level);
        for (auto [id, ring] : c.rings) g_cast[id].ring_item = ring;
        char lines[EQUIPMENT_LINES][EQUIPMENT_LINE_SIZE];
        ASSERT_EQ(Member_Equipment_Lines(c.member, lines), 1) << c.what;
        for (int i = 0; i < 3; ++i) EXPECT_STREQ(lines[i], c.lines[i]) << c.what << " " << i;
    }
    // The toy owner's tool and armour.
    std::memset(g_cast, 0, sizeof g_cast);
    g_cast[15].tool_item = 117;
    g_cast[15].armour_item = 105;
    char lines[EQUIPMENT_LINES][EQUIPMENT_LINE_SIZE];
    Member_Equipment_Lines(1, lines);
    EXPECT_STREQ(lines[0], "武器：８方向操縱器");
    EXPECT_STREQ(lines[1], "防具：皮甲");
    EXPECT_EQ(Member_Equipment_Lines(8, lines), 0);
    EXPECT_STREQ(lines[0], "");
}

TEST_F(BookTest, LinesIncludeBothEnds) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> points;
    } cases[] = {
        {10, 10, 10, 10, {{10, 10}}},
        {10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
        {10, 10, 13, 7, {{10, 10}, {11, 9}, {12, 8}, {13, 7}}},
        {20, 10, 16, 12, {{20, 10}, {19, 10}, {18, 11}, {17, 11}, {16, 12}}},
        {10, 10, 11, 14, {{10, 10}, {10, 11}, {10, 12}, {10, 13}, {11, 14}}},
    };
    for (const Case& c : cases) {
        Fill_Rect(0, 0, 40, 40, 0);
        Draw_Line8(c.x1, c.y1, c.x2, c.y2, 255);
        std::vector<std::pair<int, int>> got;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (Canvas(x, y) == 255) got.push_back({x, y});
        std::sort(got.begin(), got.end(), [](auto a, auto b) { return a.first < b.first; });
        auto want = c.points;
        std::sort(want.begin(), want.end(), [](auto a, auto b) { return a.first < b.first; });
        EXPECT_EQ(got, want) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
    // A line running off the screen block is kept inside it.
    Draw_Line8(100, 100, 100, -100000, 255);
    Draw_Line8(100, 100, 100000, 100, 255);
}

TEST_F(BookTest, TheChartIsADiamondOfTheElements) {
    g_cast[16].water = 30;  // 20 down
    g_cast[16].fire = 100;  // 66 up
    g_cast[16].earth = 2;   // 1 left
    g_cast[16].wind = 16;   // 10 right
    Fill_Rect(0, 0, 640, 480, 0);
    Draw_Stat_Chart(249, 258, 3);
    EXPECT_EQ(Canvas(249, 258 - 66), 255);
    EXPECT_EQ(Canvas(249, 258 - 67), 0);
    EXPECT_EQ(Canvas(259, 258), 255);
    EXPECT_EQ(Canvas(260, 258), 0);
    EXPECT_EQ(Canvas(249, 278), 255);
    EXPECT_EQ(Canvas(249, 279), 0);
    EXPECT_EQ(Canvas(248, 258), 255);
    EXPECT_EQ(Canvas(247, 258), 0);
    // All zero: the centre alone.
    std::memset(&g_cast[16], 0, sizeof g_cast[16]);
    Fill_Rect(0, 0, 640, 480, 0);
    Draw_Stat_Chart(249, 258, 3);
    int lit = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) lit += Canvas(x, y) == 255;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(Canvas(249, 258), 255);
}

TEST_F(BookTest, ThePageButtonsLeadFromPageToPage) {
    // Items: "to page 2" at (447, 260); party: "items" at (447, 300); items:
    // "to page 3" at (447, 300); statistics: close at (447, 340).
    Script({{300, "click left 450 265"},
            {800, "click left 450 305"},
            {1300, "click left 450 305"},
            {1800, "click left 450 345"}});
    Run_Status_Book(nullptr);
    EXPECT_EQ(Opened("Stat"),
              (std::vector<std::string>{"Stat1.BIT", "Stat2.BIT", "Stat3.BIT", "Stat1.BIT",
                                        "Stat2.BIT", "Stat3.BIT", "Stat4.BIT", "Stat5.BIT",
                                        "Stat6.BIT", "Stat1.BIT", "Stat2.BIT", "Stat3.BIT",
                                        "Stat7.BIT", "Stat8.BIT", "Stat9.BIT"}));
    EXPECT_GE(host::null::run_ms(), 1800u);
    EXPECT_TRUE(Events("pump").empty());
}

TEST_F(BookTest, EscapeClosesTheBookAfterItsRelease) {
    // Pictures larger than their buffers are cut to them; the page shows at
    // the book's place.
    for (const char* name : {"Status/Stat1.BIT", "Status/Stat2.BIT", "Status/Stat3.BIT"})
        Put(name, std::vector<uint8_t>(BOOK_PICTURE_BYTES * 3, 9));
    Script({{300, "key down Escape"}, {900, "key up Escape"}});
    uint32_t start = host::null::run_ms();
    Run_Status_Book(nullptr);
    EXPECT_GE(host::null::run_ms() - start, 900u);
    EXPECT_EQ(Opened("Stat").size(), 6u);
    EXPECT_EQ(Canvas(BOOK_X + 5, BOOK_Y + 295), 9);
    EXPECT_EQ(Canvas(BOOK_X + 399, BOOK_Y + 299), 9);
    EXPECT_EQ(Canvas(BOOK_X - 1, BOOK_Y + 295), 0);
    EXPECT_EQ(Canvas(BOOK_X + 5, BOOK_Y + 300), 0);
}

TEST_F(BookTest, TheChosenAndTheHoveredTabAreDrawnFromTheirPictures) {
    std::vector<uint8_t> page(BOOK_PICTURE_BYTES, 1), lit(BOOK_PICTURE_BYTES, 2),
        chosen(BOOK_PICTURE_BYTES, 3);
    for (int k = 1; k <= 7; ++k)
        for (int j = 0; j < 38; ++j)
            std::memset(chosen.data() + (353 + j) * BOOK_PICTURE_WIDTH + 54 + 50 * (k - 1), 30 + k,
                        43);
    BookPictures pictures = {page.data(), lit.data(), chosen.data()};
    g_friend[6] = 1;
    Fill_Rect(0, 0, 640, 480, 0);
    // Member 6 sits on tab 2: its block (109, 9) and its icon at (112, 12).
    Draw_Chosen_Tab(&pictures, 6);
    EXPECT_EQ(Canvas(BOOK_X + 109, BOOK_Y + 9), 3);
    EXPECT_EQ(Canvas(BOOK_X + 158, BOOK_Y + 58), 3);
    EXPECT_EQ(Canvas(BOOK_X + 159, BOOK_Y + 58), 0);
    EXPECT_EQ(Canvas(BOOK_X + 112, BOOK_Y + 12), 36);
    EXPECT_EQ(Canvas(BOOK_X + 154, BOOK_Y + 49), 36);
    // The hero's tab hovered: its whole block from the lit picture; a tab
    // that stands for nobody draws nothing.
    Draw_Hover_Tab(&pictures, 0);
    EXPECT_EQ(Canvas(BOOK_X + 9, BOOK_Y + 9), 2);
    EXPECT_EQ(Canvas(BOOK_X + 58, BOOK_Y + 58), 2);
    Draw_Hover_Tab(&pictures, 3);
    Draw_Hover_Tab(&pictures, NO_TAB);
    EXPECT_EQ(Canvas(BOOK_X + 162, BOOK_Y + 12), 0);
}

TEST_F(BookTest, AnEmptyListUsesNothing) {
    // Entry 0 holds a ring given back while none was worn; the hero's list
    // is empty, so Use selects nothing. Were a question asked, the click at
    // (300, 175) would answer it yes.
    g_inventory[0].count = 1;
    Script({{300, "click left 380 160"},
            {600, "click left 300 175"},
            {900, "key down Escape"},
            {1000, "key up Escape"}});
    Run_Status_Book(nullptr);
    EXPECT_EQ(g_inventory[0].count, 1);
}

TEST_F(BookTest, AnItemIsUsedFromTheHoveredRow) {
    g_inventory[1].count = 8;
    g_cast[0].hp = 10;
    g_cast[0].hp_max = 100;
    // Hover the first row, press Use, answer yes (the box opens below the
    // pointer: its left button from y 170), close.
    Script({{300, "mouse move 200 165"},
            {500, "click left 380 160"},
            {900, "click left 300 180"},
            {1400, "key down Escape"},
            {1500, "key up Escape"}});
    Run_Status_Book(nullptr);
    EXPECT_EQ(g_cast[0].hp, 50);
    EXPECT_EQ(g_inventory[1].count, 7);
}

TEST_F(BookTest, AChosenTabIsKeptFromPageToPage) {
    // Member 4's tab at (329, 99); then to the statistics page, whose chart
    // shows member 4's record.
    g_friend[4] = 1;
    g_cast[6].level = 10;
    g_cast[7].level = 12;
    g_cast[7].fire = 60;  // 40 up
    Script({{300, "click left 350 115"},
            {700, "click left 450 305"},
            {1200, "key down Escape"},
            {1300, "key up Escape"}});
    Run_Status_Book(nullptr);
    EXPECT_EQ(Canvas(249, 258 - 40), 255);
    EXPECT_EQ(Canvas(249, 258 - 41), 0);
}

namespace {

class PartyPageTest : public BookTest {
  protected:
    int Run() {
        BookPictures pictures = {page_.data(), lit_.data(), chosen_.data()};
        return Run_Status_Party_Page(nullptr, &pictures);
    }
    std::vector<uint8_t> page_ = std::vector<uint8_t>(BOOK_PICTURE_BYTES, 0);
    std::vector<uint8_t> lit_ = page_, chosen_ = page_;
};

}  // namespace

TEST_F(BookTest, CompanionsRotateThroughTheBottomSlot) {
    struct Case {
        int top, bottom;  // members, -1 none
        int chosen;
        int want_top, want_bottom;
    } cases[] = {
        {3, 5, 1, 5, 1},                      // the bottom one moves up, the top one leaves
        {5, 1, 1, 5, 1},                      // already the bottom companion
        {-1, -1, 2, -1, 2},                   // into an empty party
        {-1, 2, 3, 2, 3},   {3, 5, 3, 5, 3},  // the top companion trades places
        {3, 5, 0, 3, 5},                      // the hero stays in the middle
    };
    for (const Case& c : cases) {
        g_party[PARTY_TOP] = c.top + 1;
        g_party[PARTY_BOTTOM] = c.bottom + 1;
        Rotate_Companions(c.chosen);
        EXPECT_EQ(g_party[PARTY_TOP], c.want_top + 1)
            << c.top << "/" << c.bottom << " " << c.chosen;
        EXPECT_EQ(g_party[PARTY_BOTTOM], c.want_bottom + 1)
            << c.top << "/" << c.bottom << " " << c.chosen;
    }
}

TEST_F(BookTest, ToysAndPetsComeWithTheirOwnersLevels) {
    struct Case {
        int level;
        int listed;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {12, 2}, {15, 3}, {24, 4}, {25, 5}, {99, 5}};
    for (const Case& c : cases) {
        g_cast[15].level = static_cast<uint8_t>(c.level);
        g_cast[5].level = static_cast<uint8_t>(c.level);
        ListBox toys{}, pets{};
        Build_Toy_List(&toys);
        Build_Pet_List(&pets);
        EXPECT_EQ(toys.count, c.listed) << c.level;
        EXPECT_EQ(pets.count, c.listed) << c.level;
        for (int k = 0; k < c.listed; ++k) {
            EXPECT_STREQ(toys.texts[k], g_party_names[FIRST_TOY_NAME + k]);
            EXPECT_STREQ(pets.texts[k], g_party_names[FIRST_PET_NAME + k]);
            EXPECT_EQ(toys.values[k], 0);
        }
        EXPECT_EQ(toys.origin_x, 32);
    }
    EXPECT_STREQ(g_party_names[11], "星星機械人");
    EXPECT_STREQ(g_party_names[19], "卡塔歐");
}

TEST_F(PartyPageTest, ACloseClickStillPlacesTheChosenMember) {
    g_friend[3] = 1;
    g_status_member = 3;
    g_party[PARTY_TOP] = 2;
    g_party[PARTY_BOTTOM] = 6;
    Script({{300, "click left 450 345"}});
    EXPECT_EQ(Run(), PAGE_CLOSE);
    EXPECT_EQ(g_party[PARTY_TOP], 6);
    EXPECT_EQ(g_party[PARTY_BOTTOM], 4);
    EXPECT_EQ(g_status_member, 3);
}

TEST_F(PartyPageTest, AToyIsChosenFromItsRow) {
    // The toy list at (230, 232): rows from screen y 234, 16 high.
    g_friend[1] = 1;
    g_status_member = 1;
    g_cast[15].level = 12;
    g_party[PARTY_TOY] = 10;
    Script({{300, "mouse move 300 258"},
            {500, "mouse down left"},
            {600, "mouse up left"},
            // The third row shows no toy.
            {800, "mouse move 300 274"},
            {1000, "mouse down left"},
            {1100, "mouse up left"},
            {1400, "key down Escape"},
            {1500, "key up Escape"}});
    EXPECT_EQ(Run(), PAGE_CLOSE);
    EXPECT_EQ(g_party[PARTY_TOY], 11);
    EXPECT_EQ(g_party[PARTY_BOTTOM], 2);  // the clicks made the toy owner a companion
}

TEST_F(PartyPageTest, AnEmptyPetRowSelectsNothing) {
    g_friend[2] = 1;
    g_status_member = 2;
    g_cast[5].level = 5;  // one pet
    g_party[PARTY_PET] = 15;
    Script({{300, "mouse move 300 258"},
            {500, "mouse down left"},
            {600, "mouse up left"},
            {900, "key down Escape"},
            {1000, "key up Escape"}});
    Run();
    EXPECT_EQ(g_party[PARTY_PET], 15);
}

TEST(StatusBookScenario, TheBookOpensFromTheStatusMenuOnTheDemoData) {
    vorn_test::TempDir work;
    ASSERT_TRUE(vorn_test::make_demo_data(work / "data"));
    vorn_test::HeadlessRun run;
    // A new game; the hero clicked opens the menu; its Status button the
    // book; to the party page and closed; Escape leaves the menu.
    run.script =
        "at 3000 mouse move 300 210\n"
        "at +300 mouse down left\n"
        "at +100 mouse up left\n"
        "on file_open Elam0.MA2\n"
        "at +3000 mouse move 320 256\n"
        "at +100 mouse down left\n"
        "at +100 mouse up left\n"
        "on file_open Screen03.BIT\n"
        "at +2000 mouse move 588 240\n"
        "at +100 mouse down left\n"
        "on file_open Stat3.BIT\n"
        "at +100 mouse up left\n"
        "at +1000 click left 450 265\n"
        "on file_open Stat6.BIT\n"
        "at +1000 click left 450 345\n"
        "at +1000 tap Escape\n";
    run.until_ms = 40000;
    vorn_test::HeadlessResult r = vorn_test::run_headless(run, work.path());
    EXPECT_EQ(r.exit_code, 124);  // back on the field when the watchdog ends it
    EXPECT_TRUE(r.events("box").empty());
    std::vector<std::string> opened;
    for (const std::string& line : r.events("file_open", "\\Stat")) {
        std::string path = vorn_test::json_field(line, "path");
        std::string name = path.substr(path.find_last_of('\\') + 1);
        if (name.rfind("Stat", 0) != 0) continue;
        opened.push_back(name);
        EXPECT_FALSE(vorn_test::json_field(line, "found").empty()) << path;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"Stat1.BIT", "Stat2.BIT", "Stat3.BIT", "Stat1.BIT",
                                                "Stat2.BIT", "Stat3.BIT", "Stat4.BIT", "Stat5.BIT",
                                                "Stat6.BIT"}));
    EXPECT_EQ(vorn_test::json_int(r.state, "field_run"), 1);
}
