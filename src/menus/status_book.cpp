// The status book and what its three pages share.
#include "menus/status_book.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "field/game_state.h"
#include "menus/play_clock.h"
#include "menus/status_book_items.h"
#include "menus/status_book_party.h"
#include "menus/status_book_stats.h"
#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/images/raw.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"

// Runs the status book as a loop over its pages and supplies the drawing, tab and button helpers
// they share. Run_Status_Book loads a page's three pictures and runs the page, whose result names
// the next one, until PAGE_CLOSE. Open_Book_Page prepares the tab icons and allocates a page
// image, the frame helpers draw and present, and Close_Book_Page records the member in
// g_status_member and frees the image. Tabs and buttons are given in book positions, to which
// Show_Block and the hit tests add BOOK_X and BOOK_Y.
int32_t g_status_member;

namespace {

// The tab bar, in book positions: tab k's hit area is (9 + 50k, 9), 50 x
// 40; a chosen tab is drawn as its 50 x 50 block; icons are 43 x 38 and sit
// at (12 + 50k, 12).
constexpr int TAB_LEFT = 9;
constexpr int TAB_TOP = 9;
constexpr int TAB_STEP = 50;
constexpr int TAB_HIT_WIDTH = 50;
constexpr int TAB_HIT_HEIGHT = 40;
constexpr int TAB_BLOCK = 50;
constexpr int ICON_WIDTH = 43;
constexpr int ICON_HEIGHT = 38;
constexpr int ICON_INSET = 3;
constexpr int ICON_TOP = 12;
// Where the icons wait in the rows below the page: the hero's later icon
// and the empty tabs in one row, the members' icons (member k at
// 54 + 50(k - 1)) in the next.
constexpr int SPARE_ICON_ROW = 307;
constexpr int MEMBER_ICON_ROW = 353;
constexpr int HERO_LATER_ICON_X = 54;
constexpr int EMPTY_TAB_ICON_X[BOOK_TABS] = {0, 104, 104, 154, 204};
constexpr int MEMBER_ICON_LEFT = 54;
// From this story step on the hero's tab shows his later icon.
constexpr int HERO_LATER_ICON_AFTER = 10;

constexpr int FIRST_COMPANION = 1;
constexpr int LAST_COMPANION = 7;
constexpr int FIRST_PROLOGUE_MEMBER = 5;

// A block of a book picture onto the screen at a book position.
void Show_Block(const uint8_t* picture, int x, int y, int w, int h, int book_x, int book_y) {
    Copy_Block(x, y, w, h, BOOK_PICTURE_WIDTH, picture, BOOK_X + book_x, BOOK_Y + book_y,
               g_canvas_pitch, g_canvas);
}

// A block of a book picture into itself.
void Move_Icon(uint8_t* picture, int x, int y, int book_x, int book_y) {
    Copy_Block(x, y, ICON_WIDTH, ICON_HEIGHT, BOOK_PICTURE_WIDTH, picture, book_x, book_y,
               BOOK_PICTURE_WIDTH, picture);
}

// Meant for companions 1 to 7, giving x 54 to 354. Member 0 has no icon in this row and is drawn
// through Show_Hero_Tab.
int Member_Icon_X(int member) { return MEMBER_ICON_LEFT + TAB_STEP * (member - 1); }

int Tab_Left(int tab) { return TAB_LEFT + TAB_STEP * tab; }

// The tab's icon of one member, from the picture given.
void Show_Member_Icon(const uint8_t* picture, int member) {
    Show_Block(picture, Member_Icon_X(member), MEMBER_ICON_ROW, ICON_WIDTH, ICON_HEIGHT,
               Tab_Left(Member_Tab(member)) + ICON_INSET, ICON_TOP);
}

void Show_Hero_Tab(const uint8_t* picture) {
    Show_Block(picture, TAB_LEFT, TAB_TOP, TAB_BLOCK, TAB_BLOCK, TAB_LEFT, TAB_TOP);
}

int Run_Page(int page, const uint8_t* background, BookPictures* pictures) {
    switch (page) {
        case PAGE_ITEMS:
            return Run_Status_Items_Page(background, pictures);
        case PAGE_PARTY:
            return Run_Status_Party_Page(background, pictures);
        case PAGE_STATS:
            return Run_Status_Stats_Page(background, pictures);
    }
    return PAGE_CLOSE;
}

}  // namespace

void Run_Status_Book(const uint8_t* background) {
    if (!g_canvas) return;
    BookPictures pictures = {
        static_cast<uint8_t*>(std::calloc(BOOK_PICTURE_BYTES, 1)),
        static_cast<uint8_t*>(std::calloc(BOOK_PICTURE_BYTES, 1)),
        static_cast<uint8_t*>(std::calloc(BOOK_PICTURE_BYTES, 1)),
    };
    if (pictures.page && pictures.lit && pictures.chosen) {
        Load_Book_Pictures(PAGE_ITEMS, &pictures);
        Wait_Left_Release();
        // Reset once per opening and not per page, so the member recorded by Close_Book_Page
        // carries over from page to page.
        g_status_member = 0;
        int page = PAGE_ITEMS;
        while (page != PAGE_CLOSE) {
            // Loaded afresh on every turn because pages have different pictures and
            // Prepare_Tab_Icons writes into the buffers.
            Load_Book_Pictures(page, &pictures);
            page = Run_Page(page, background, &pictures);
        }
    }
    std::free(pictures.page);
    std::free(pictures.lit);
    std::free(pictures.chosen);
}

void Load_Book_Pictures(int page, BookPictures* pictures) {
    if (page < PAGE_ITEMS || page > PAGE_STATS) return;
    uint8_t* buffers[3] = {pictures->page, pictures->lit, pictures->chosen};
    for (int i = 0; i < 3; ++i) {
        char path[32];
        // A page has three consecutive files, in the order page, lit, chosen. Page number 2 starts
        // at 3 * 1 + 1 and so takes Stat4, Stat5 and Stat6.
        std::snprintf(path, sizeof path, "Status\\Stat%d.BIT", 3 * (page - 1) + i + 1);
        Load_Raw_Picture(path, BOOK_PICTURE_WIDTH, BOOK_PICTURE_HEIGHT, buffers[i],
                         BOOK_PICTURE_BYTES);
    }
}

// Tabs 1 to 3 can stand for two companions: tab 1 gives member 1 if g_friend[1] is set, else
// member 1 + 5 - 1 = 5 if g_friend[5] is. Tab 4 works out to 8, above LAST_COMPANION, so it has no
// second choice.
int Tab_Member(int tab) {
    if (tab == 0) return 0;
    if (tab < 1 || tab >= BOOK_TABS) return NO_MEMBER;
    if (g_friend[tab]) return tab;
    int prologue = tab + FIRST_PROLOGUE_MEMBER - 1;
    if (prologue <= LAST_COMPANION && g_friend[prologue]) return prologue;
    return NO_MEMBER;
}

// Folds members 5 to 7 onto tabs 1 to 3, the reverse of Tab_Member: member 6 gives 6 - 5 + 1 = 2.
int Member_Tab(int member) {
    if (member >= FIRST_PROLOGUE_MEMBER) return member - FIRST_PROLOGUE_MEMBER + 1;
    return member > 0 ? member : 0;
}

// Judges position only. An empty tab is returned as well, so it takes Tab_Member to tell whether
// anyone is there.
int Tab_Under_Pointer() {
    for (int tab = 0; tab < BOOK_TABS; ++tab)
        if (Mouse_In_Rect(BOOK_X + Tab_Left(tab), BOOK_Y + TAB_TOP, TAB_HIT_WIDTH, TAB_HIT_HEIGHT))
            return tab;
    return NO_TAB;
}

void Prepare_Tab_Icons(BookPictures* pictures) {
    // The test is strict: at 10 the first icon still shows, at 11 the later one. All three
    // pictures are changed because Show_Hero_Tab copies the whole tab block, icon included, from
    // whichever picture it is given.
    if (g_story[0] > HERO_LATER_ICON_AFTER)
        for (uint8_t* picture : {pictures->page, pictures->lit, pictures->chosen})
            Move_Icon(picture, HERO_LATER_ICON_X, SPARE_ICON_ROW, Tab_Left(0) + ICON_INSET,
                      ICON_TOP);
    // Companion tabs are filled in the page picture only; Show_Member_Icon fetches the lit and
    // chosen icons from their waiting row when they are drawn. The empty icons go first so that a
    // member's icon can cover them.
    for (int tab = 1; tab < BOOK_TABS; ++tab)
        Move_Icon(pictures->page, EMPTY_TAB_ICON_X[tab], SPARE_ICON_ROW, Tab_Left(tab) + ICON_INSET,
                  ICON_TOP);
    // In member order, so a prologue companion's icon covers the later
    // member's on a shared tab.
    for (int member = FIRST_COMPANION; member <= LAST_COMPANION; ++member)
        if (g_friend[member])
            Move_Icon(pictures->page, Member_Icon_X(member), MEMBER_ICON_ROW,
                      Tab_Left(Member_Tab(member)) + ICON_INSET, ICON_TOP);
}

void Draw_Chosen_Tab(const BookPictures* pictures, int member) {
    if (member < 0 || member > LAST_COMPANION) return;
    if (member == 0) {
        Show_Hero_Tab(pictures->chosen);
        return;
    }
    int left = Tab_Left(Member_Tab(member));
    Show_Block(pictures->chosen, left, TAB_TOP, TAB_BLOCK, TAB_BLOCK, left, TAB_TOP);
    Show_Member_Icon(pictures->chosen, member);
}

void Draw_Hover_Tab(const BookPictures* pictures, int tab) {
    int member = Tab_Member(tab);
    if (member == NO_MEMBER) return;
    if (member == 0) {
        Show_Hero_Tab(pictures->lit);
    } else {
        Show_Member_Icon(pictures->lit, member);
    }
}

int Over_Book_Button(const BookButton& button) {
    return Mouse_In_Rect(BOOK_X + button.x, BOOK_Y + button.y, BOOK_BUTTON_WIDTH,
                         BOOK_BUTTON_HEIGHT);
}

void Light_Book_Button(const BookPictures* pictures, const BookButton& button) {
    Show_Block(pictures->lit, button.x, button.y, BOOK_BUTTON_WIDTH, BOOK_BUTTON_HEIGHT, button.x,
               button.y);
}

void Put_Page_Picture(const BookPictures* pictures) {
    Show_Block(pictures->page, 0, 0, BOOK_WIDTH, BOOK_HEIGHT, 0, 0);
}

void Put_Page(const uint8_t* background, const uint8_t* page_image) {
    if (background) Put_Block(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, background);
    if (page_image) Put_Block(BOOK_X, BOOK_Y, BOOK_WIDTH, BOOK_HEIGHT, page_image);
}

// Takes the canvas as it stands, so it belongs after the page's contents and before hover effects
// or the cursor, which Put_Page would otherwise bring back with the page.
void Capture_Page(uint8_t* page_image) {
    if (page_image) Get_Block(BOOK_X, BOOK_Y, BOOK_WIDTH, BOOK_HEIGHT, page_image);
}

void Draw_Shadowed_Text(int x, int y, const char* text) {
    Draw_Gdi_Text(x + 1, y + 1, BOOK_SHADOW_COLOUR, text, g_canvas_pitch);
    Draw_Gdi_Text(x, y, BOOK_TEXT_COLOUR, text, g_canvas_pitch);
}

void Draw_Book_Text(int x, int y, const char* text) {
    Draw_Gdi_Text(x, y, BOOK_TEXT_COLOUR, text, g_canvas_pitch);
}

void Wait_Left_Release() {
    while (g_mouse_left) Read_Mouse();
}

void Wait_Escape_And_Left_Release() {
    // Both devices are read in the loop: without Read_Keyboard the release of Escape would go
    // unnoticed and the wait would not end.
    while (g_mouse_left || g_key_escape) {
        Read_Mouse();
        Read_Keyboard();
    }
}

void Finish_Book_Frame() {
    Draw_Play_Time();
    Draw_Cursor(g_mouse_x, g_mouse_y, BOOK_CURSOR_IMAGE);
    Present_Canvas();
}

// The image is uninitialised until Capture_Page fills it, and may be null, which Capture_Page and
// Put_Page accept. Close_Book_Page frees it.
uint8_t* Open_Book_Page(BookPictures* pictures) {
    Wait_Left_Release();
    Prepare_Tab_Icons(pictures);
    return static_cast<uint8_t*>(std::malloc(BOOK_IMAGE_BYTES));
}

// Tests where the pointer is, not whether a mouse button is down. Gives -1 over none of the
// buttons; if areas overlapped, the last in the array would win.
int Clicked_Book_Button(const BookButton (&buttons)[BOOK_PAGE_BUTTONS]) {
    int result = -1;
    for (const BookButton& b : buttons)
        if (Over_Book_Button(b)) result = b.result;
    return result;
}

void Light_Hovered_Buttons(const BookPictures* pictures,
                           const BookButton (&buttons)[BOOK_PAGE_BUTTONS]) {
    if (Over_Book_Button(BOOK_USE_BUTTON)) Light_Book_Button(pictures, BOOK_USE_BUTTON);
    for (const BookButton& b : buttons)
        if (Over_Book_Button(b)) Light_Book_Button(pictures, b);
}

// The chosen tab is drawn after the hover, so pointing at the member already shown leaves the tab
// looking chosen. Play time and cursor go on top before the present.
void Finish_Page_Frame(const BookPictures* pictures, int hover_tab, int member) {
    Draw_Hover_Tab(pictures, hover_tab);
    Draw_Chosen_Tab(pictures, member);
    Finish_Book_Frame();
}

// The wait keeps the closing press from being taken up by whatever runs next. A negative result
// closes the book; any other is passed on as the next page.
int Close_Book_Page(uint8_t* image, int member, int result) {
    Wait_Escape_And_Left_Release();
    g_status_member = member;
    std::free(image);
    return result < 0 ? PAGE_CLOSE : result;
}
