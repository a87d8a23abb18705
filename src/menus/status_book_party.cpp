// The party page of the status book.
#include "menus/status_book_party.h"

#include "battle/cast_table.h"
#include "field/game_state.h"
#include "menus/equipment.h"
#include "menus/status_book_stats.h"
#include "platform/input/input.h"

// Runs the party page, whose choices go straight into g_party. Hero, companions, toys and pets
// share one name table, so a g_party value is also the index of its name. In a frame the page
// image is put up, the toy or pet list of a chosen owner may set the gear, and a click may change
// the companions. The names are drawn after that from g_party, so a change shows in the same
// frame.
const char g_party_names[PARTY_NAMES][PARTY_NAME_SIZE] = {
    "",       "希安",   "西嵐", "麗塔",         "娜米爾",     "小姆",       "羅加貝爾",
    "哈根",   "魯波斯", "",     "電暖器機械人", "星星機械人", "變身機械人", "騎士機械人",
    "機械人", "亨斯特", "艾福", "蘋果熊",       "艾艾",       "卡塔歐",
};

namespace {

constexpr int STATS_X = 150;
constexpr int STATS_Y = 250;
constexpr int LABEL_X = 240;
constexpr int NAME_X = 265;
constexpr int GEAR_NAME_X = 310;
constexpr int TOP_ROW_Y = 170;
constexpr int HERO_ROW_Y = 190;
constexpr int BOTTOM_ROW_Y = 210;
constexpr int LIST_X = 230;
constexpr int LIST_Y = 232;
constexpr int LIST_WIDTH = 22;
constexpr int LIST_ROWS = 8;
constexpr int LIST_ORIGIN = 32;
constexpr int HERO_NAME = 1;

constexpr int TOY_OWNER_CAST = 15;
constexpr int PET_OWNER_CAST = 5;
constexpr int GEAR_LEVELS[TOYS] = {5, 10, 15, 20, 25};

// A value read from a saved game may be anything; one outside the table
// names nothing.
const char* Party_Name(int32_t index) {
    return index >= 0 && index < PARTY_NAMES ? g_party_names[index] : "";
}

void Build_Gear_List(ListBox* list, int owner_cast, int first_name) {
    Init_List(list);
    Set_List_Origin(list, LIST_ORIGIN, LIST_ORIGIN);
    // The levels rise with k, so the entries have no gaps: an owner at level 12 gets entries 0 and
    // 1, one below level 5 gets an empty list. Pick_Gear relies on this to turn a row into a name.
    for (int k = 0; k < TOYS; ++k)
        if (g_cast[owner_cast].level >= GEAR_LEVELS[k])
            Add_List_Item(list, g_party_names[first_name + k], 0, k);
}

// The companions' names are left out of the image, because a click or a list row can change them
// without a new compose.
void Compose_Page(uint8_t* image, const BookPictures* pictures, int member) {
    Put_Page_Picture(pictures);
    Draw_Member_Stats(STATS_X, STATS_Y, member, 0);
    Draw_Book_Text(LABEL_X, TOP_ROW_Y, "上:");
    Draw_Book_Text(LABEL_X, HERO_ROW_Y, "中:");
    Draw_Book_Text(LABEL_X, BOTTOM_ROW_Y, "下:");
    Capture_Page(image);
}

// A row of the list that shows an entry sets the gear; an empty row sets
// nothing.
void Pick_Gear(ListBox* list, int entry, int first_name) {
    int row = Draw_List(list, LIST_X, LIST_Y, LIST_WIDTH, LIST_ROWS);
    // Rows count from 1, so row 2 of the toy list gives 10 + 2 - 1 = 11. At most five entries
    // stand in eight rows, so no scroll position has to be added.
    if (row >= 1 && row <= list->count) g_party[entry] = first_name + row - 1;
}

// A companion's name and, for the toy owner and the pet owner, what they
// bring.
void Draw_Companion(int y, int32_t value) {
    // 0 marks an empty companion slot, and nothing is drawn for it.
    if (!value) return;
    Draw_Book_Text(NAME_X, y, Party_Name(value));
    if (value == MEMBER_TOY_OWNER + 1)
        Draw_Book_Text(GEAR_NAME_X, y, Party_Name(g_party[PARTY_TOY]));
    if (value == MEMBER_PET_OWNER + 1)
        Draw_Book_Text(GEAR_NAME_X, y, Party_Name(g_party[PARTY_PET]));
}

}  // namespace

void Build_Toy_List(ListBox* list) { Build_Gear_List(list, TOY_OWNER_CAST, FIRST_TOY_NAME); }

void Build_Pet_List(ListBox* list) { Build_Gear_List(list, PET_OWNER_CAST, FIRST_PET_NAME); }

// With 3 on top and 4 at the bottom, member 5 gives 4 on top and 6 at the bottom. Member 2, who is
// the 3 on top, only changes places with the other, so nobody is in the party twice.
void Rotate_Companions(int member) {
    if (member <= MEMBER_HERO || member >= MEMBER_COUNT) return;
    if (g_party[PARTY_BOTTOM] == member + 1) return;
    g_party[PARTY_TOP] = g_party[PARTY_BOTTOM];
    g_party[PARTY_BOTTOM] = member + 1;
}

int Run_Status_Party_Page(const uint8_t* background, BookPictures* pictures) {
    ListBox toys{}, pets{};
    Build_Toy_List(&toys);
    Build_Pet_List(&pets);
    int member = g_status_member;
    uint8_t* image = Open_Book_Page(pictures);
    if (!image) return PAGE_CLOSE;
    Compose_Page(image, pictures, member);

    int result = -1;
    int hover_tab = NO_TAB;
    while (!g_key_escape && result < 0) {
        Read_Mouse();
        Read_Keyboard();
        Put_Page(background, image);
        // The lists are not part of the image, so they are drawn over it in each frame in which
        // their owner is chosen.
        if (member == MEMBER_TOY_OWNER) Pick_Gear(&toys, PARTY_TOY, FIRST_TOY_NAME);
        if (member == MEMBER_PET_OWNER) Pick_Gear(&pets, PARTY_PET, FIRST_PET_NAME);
        if (g_mouse_left) {
            int chosen = Tab_Member(Tab_Under_Pointer());
            if (chosen != NO_MEMBER) {
                member = chosen;
                Compose_Page(image, pictures, member);
            }
            if (Over_Book_Button(BOOK_USE_BUTTON)) Light_Book_Button(pictures, BOOK_USE_BUTTON);
            result = Clicked_Book_Button(PARTY_PAGE_BUTTONS);
            // Whatever the click hit.
            Rotate_Companions(member);
            // Without this wait, a held button dragged across the tabs would bring in one member
            // after another; so one press makes one choice.
            Wait_Left_Release();
        } else {
            hover_tab = Tab_Under_Pointer();
            Light_Hovered_Buttons(pictures, PARTY_PAGE_BUTTONS);
        }
        Draw_Book_Text(NAME_X, HERO_ROW_Y, Party_Name(HERO_NAME));
        Draw_Companion(TOP_ROW_Y, g_party[PARTY_TOP]);
        Draw_Companion(BOTTOM_ROW_Y, g_party[PARTY_BOTTOM]);
        Finish_Page_Frame(pictures, hover_tab, member);
    }
    return Close_Book_Page(image, member, result);
}
