// The statistics page, a member's figures and equipment lines, the element
// chart.
#include "menus/status_book_stats.h"

#include <cstdio>
#include <cstdlib>

#include "field/game_state.h"
#include "menus/equipment.h"
#include "menus/items.h"
#include "platform/display/canvas.h"
#include "platform/input/input.h"

namespace {

// Runs the statistics page and turns a member's record into text lines and a chart. The drawing
// functions fetch the record through Member_Record and draw nothing when there is none. The page
// composes picture, figures and chart into an image when it opens and when a tab is clicked, and
// puts that image up in each frame before the lit buttons and tabs.
constexpr int STATS_X = 366;
constexpr int STATS_Y = 190;
constexpr int CHART_X = 249;
constexpr int CHART_Y = 258;
constexpr int LINE_HEIGHT = 16;
constexpr int TEXT_SIZE = 64;

// Before this story step the hero fights with his first outfit.
constexpr int HERO_OUTFIT_LAST_STEP = 14;
constexpr int FIRST_SWORD = 100;
constexpr int FIRST_ARMOUR = 105;

// The fixed outfits: the hero's first, and members 5-7.
struct Outfit {
    const char* weapon;
    const char* armour;
    const char* ring;
};
constexpr Outfit HERO_FIRST_OUTFIT = {"武器：棍棒", "防具：休閒服", "首飾：None  "};
constexpr Outfit PROLOGUE_OUTFITS[3] = {
    {"武器：十字架", "防具：休閒服", "首飾：None"},
    {"武器：匕首", "防具：休閒服", "首飾：None"},
    {"武器：彈弓", "防具：休閒服", "首飾：None"},
};
constexpr int FIRST_PROLOGUE_MEMBER = 5;

// An item's name; a slot read from a saved game may hold any number, and
// one outside the table names nothing.
const char* Item_Name(int32_t id) {
    return id >= 0 && id < ITEM_COUNT ? g_item_table[id].name : "";
}

// Lines longer than EQUIPMENT_LINE_SIZE are cut, and snprintf still ends them with a zero.
void Set_Outfit(char lines[EQUIPMENT_LINES][EQUIPMENT_LINE_SIZE], const Outfit& outfit) {
    std::snprintf(lines[0], EQUIPMENT_LINE_SIZE, "%s", outfit.weapon);
    std::snprintf(lines[1], EQUIPMENT_LINE_SIZE, "%s", outfit.armour);
    std::snprintf(lines[2], EQUIPMENT_LINE_SIZE, "%s", outfit.ring);
}

void Set_Equipment(char lines[EQUIPMENT_LINES][EQUIPMENT_LINE_SIZE], int32_t weapon, int32_t armour,
                   int32_t ring) {
    std::snprintf(lines[0], EQUIPMENT_LINE_SIZE, "武器：%.*s", ITEM_NAME_SIZE, Item_Name(weapon));
    std::snprintf(lines[1], EQUIPMENT_LINE_SIZE, "防具：%.*s", ITEM_NAME_SIZE, Item_Name(armour));
    std::snprintf(lines[2], EQUIPMENT_LINE_SIZE, "首飾：%.*s", ITEM_NAME_SIZE, Item_Name(ring));
}

// The cast drops the fraction: 100 gives 66, and the largest value, 255, gives 170 pixels.
int Chart_Length(uint8_t value) { return static_cast<int>(value / 1.5); }

void Compose_Page(uint8_t* image, const BookPictures* pictures, int member) {
    Put_Page_Picture(pictures);
    Draw_Member_Stats(STATS_X, STATS_Y, member, 1);
    Draw_Stat_Chart(CHART_X, CHART_Y, member);
    Capture_Page(image);
}

}  // namespace

void Draw_Member_Stats(int x, int y, int member, int show_money) {
    const CastRecord* r = Member_Record(member);
    if (!r) return;
    char text[TEXT_SIZE];
    std::snprintf(text, sizeof text, " LV:%d", r->level);
    Draw_Shadowed_Text(x, y, text);
    std::snprintf(text, sizeof text, " EX:%d", r->exp);
    Draw_Shadowed_Text(x, y + 16, text);
    std::snprintf(text, sizeof text, " NX:%d", r->exp_next);
    Draw_Shadowed_Text(x, y + 32, text);
    Draw_Book_Text(x, y + 48, "    HP");
    // The fixed widths keep the slash in one column for numbers of up to four digits: 85 of 120
    // becomes "  85/ 120". The money below is padded to the same nine characters, so its right
    // edge lines up.
    std::snprintf(text, sizeof text, "%4d/%4d", r->hp, r->hp_max);
    Draw_Shadowed_Text(x, y + 64, text);
    Draw_Book_Text(x, y + 80, "    FP");
    std::snprintf(text, sizeof text, "%4d/%4d", r->fp, r->fp_max);
    Draw_Shadowed_Text(x, y + 96, text);
    if (!show_money) return;
    Draw_Book_Text(x, y + 144, "   -GB-");
    std::snprintf(text, sizeof text, "%9d", g_money);
    Draw_Shadowed_Text(x, y + 160, text);
}

int Member_Equipment_Lines(int member, char lines[EQUIPMENT_LINES][EQUIPMENT_LINE_SIZE]) {
    // The lines are emptied before the record is looked up, so a caller that ignores the result 0
    // still finds valid empty texts.
    for (int i = 0; i < EQUIPMENT_LINES; ++i) lines[i][0] = 0;
    const CastRecord* r = Member_Record(member);
    if (!r) return 0;
    // At step 14 the hero still has the fixed outfit; from step 15 on his lines come from his
    // level.
    if (member == MEMBER_HERO && g_story[0] <= HERO_OUTFIT_LAST_STEP) {
        Set_Outfit(lines, HERO_FIRST_OUTFIT);
    } else if (member == MEMBER_HERO) {
        // By the level of the form he stands for, each tier with the ring
        // of one form.
        int tier = Hero_Equipment_Tier(r->level);
        // Sword and armour ids run in parallel by tier: tier 2 gives items 102 and 107.
        Set_Equipment(lines, FIRST_SWORD + tier, FIRST_ARMOUR + tier,
                      g_cast[Hero_Tier_Ring_Cast(tier)].ring_item);
    } else if (member < FIRST_PROLOGUE_MEMBER) {
        // For members 1-4 the tool slot fills the weapon line.
        Set_Equipment(lines, r->tool_item, r->armour_item, r->ring_item);
    } else {
        // Members 5-7 become indexes 0-2. The null check on the record above keeps numbers outside
        // 0-7 from reaching this table.
        Set_Outfit(lines, PROLOGUE_OUTFITS[member - FIRST_PROLOGUE_MEMBER]);
    }
    return 1;
}

void Draw_Member_Equipment(int x, int y, int member) {
    char lines[EQUIPMENT_LINES][EQUIPMENT_LINE_SIZE];
    if (!Member_Equipment_Lines(member, lines)) return;
    for (int i = 0; i < EQUIPMENT_LINES; ++i) Draw_Shadowed_Text(x, y + LINE_HEIGHT * i, lines[i]);
}

// Joins the tips of neighbouring arms with four lines. Screen rows grow downwards, so fire is
// subtracted and water added: around (249, 258), fire 150 puts its tip at (249, 158) and wind 60
// at (289, 258). A value of 0 leaves that tip on the centre.
void Draw_Stat_Chart(int cx, int cy, int member) {
    const CastRecord* r = Member_Record(member);
    if (!r) return;
    const int water = Chart_Length(r->water), fire = Chart_Length(r->fire);
    const int earth = Chart_Length(r->earth), wind = Chart_Length(r->wind);
    Draw_Line8(cx, cy - fire, cx + wind, cy, CHART_COLOUR);
    Draw_Line8(cx, cy + water, cx + wind, cy, CHART_COLOUR);
    Draw_Line8(cx, cy + water, cx - earth, cy, CHART_COLOUR);
    Draw_Line8(cx, cy - fire, cx - earth, cy, CHART_COLOUR);
}

// Takes as many steps as the longer distance. The longer axis moves at each step, the shorter one
// when its running sum reaches n. From (0, 0) to (4, 2) this draws (0, 0), (1, 0), (2, 1), (3, 1)
// and (4, 2).
void Draw_Line8(int x1, int y1, int x2, int y2, int colour) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const int n = dx > dy ? dx : dy;
    int x = x1, y = y1, ex = 0, ey = 0;
    // Every point through the canvas primitive, which keeps it inside the
    // screen block.
    for (int i = 0; i < n; ++i) {
        Fill_Rect(x, y, 1, 1, colour);
        ex += dx;
        ey += dy;
        if (ex >= n) ex -= n, x += sx;
        if (ey >= n) ey -= n, y += sy;
    }
    // The loop stops one point short of the end, so the end is drawn here. When both ends are the
    // same point, n is 0 and this is the only point drawn.
    Fill_Rect(x2, y2, 1, 1, colour);
}

int Run_Status_Stats_Page(const uint8_t* background, BookPictures* pictures) {
    int member = g_status_member;
    uint8_t* image = Open_Book_Page(pictures);
    if (!image) return PAGE_CLOSE;
    Compose_Page(image, pictures, member);

    int result = -1;
    int hover_tab = NO_TAB;
    while (!g_key_escape && result < 0) {
        Read_Mouse();
        Read_Keyboard();
        // Putting the image back wipes the lit buttons and tabs of the frame before.
        Put_Page(background, image);
        if (g_mouse_left) {
            int chosen = Tab_Member(Tab_Under_Pointer());
            if (chosen != NO_MEMBER) {
                member = chosen;
                // Composing also leaves the new page on the screen, so this frame needs no second
                // Put_Page.
                Compose_Page(image, pictures, member);
            }
            if (Over_Book_Button(BOOK_USE_BUTTON)) Light_Book_Button(pictures, BOOK_USE_BUTTON);
            result = Clicked_Book_Button(STATS_PAGE_BUTTONS);
        } else {
            // The hovered tab is looked up only while the button is up; during a press the last
            // one found stays in use.
            hover_tab = Tab_Under_Pointer();
            Light_Hovered_Buttons(pictures, STATS_PAGE_BUTTONS);
        }
        Finish_Page_Frame(pictures, hover_tab, member);
    }
    return Close_Book_Page(image, member, result);
}
