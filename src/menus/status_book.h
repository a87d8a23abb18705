// The status book: a 400 x 300 window over the status menu with three pages
// (items, party, statistics), each a modal loop of its own that returns the
// number of the page to show next. This module runs the book and holds what
// the three pages share: their pictures, the tab bar of the members, the
// page buttons and the waits for the buttons' release.
#pragma once

#include <cstdint>

// The book's corner on the screen; positions called book positions are
// relative to it.
constexpr int BOOK_X = 120;
constexpr int BOOK_Y = 90;
constexpr int BOOK_WIDTH = 400;
constexpr int BOOK_HEIGHT = 300;
// A page picture: the page in rows 0-299, the tab icons in the rows below.
constexpr int BOOK_PICTURE_WIDTH = 400;
constexpr int BOOK_PICTURE_HEIGHT = 400;
constexpr int BOOK_PICTURE_BYTES = BOOK_PICTURE_WIDTH * BOOK_PICTURE_HEIGHT;
constexpr int BOOK_IMAGE_BYTES = BOOK_WIDTH * BOOK_HEIGHT;

constexpr int BOOK_TABS = 5;
constexpr int NO_TAB = -1;
constexpr int NO_MEMBER = -1;

// The page numbers the pages return.
constexpr int PAGE_CLOSE = 0;
constexpr int PAGE_ITEMS = 1;
constexpr int PAGE_PARTY = 2;
constexpr int PAGE_STATS = 3;

constexpr int BOOK_TEXT_COLOUR = 8;
constexpr int BOOK_SHADOW_COLOUR = 0;
constexpr int BOOK_CURSOR_IMAGE = 1;

// The three pictures of the page that runs: the page, the same page with
// every button and tab lit, and the look of a chosen tab. Each holds
// BOOK_PICTURE_BYTES.
struct BookPictures {
    uint8_t* page;
    uint8_t* lit;
    uint8_t* chosen;
};

// A page's button, 64 x 40, in book positions, with the page it leads to.
struct BookButton {
    int x, y;
    int result;
};
constexpr int BOOK_BUTTON_WIDTH = 64;
constexpr int BOOK_BUTTON_HEIGHT = 40;
constexpr int BOOK_PAGE_BUTTONS = 3;
// The block above the page buttons: Use on the items page, only lit on the
// other two.
constexpr BookButton BOOK_USE_BUTTON = {251, 57, PAGE_CLOSE};

// The member whose tab is chosen, 0-7; 0 when the book opens, kept from
// page to page.
extern int32_t g_status_member;

// Modal: the book over the status menu's working picture (640 x 480).
void Run_Status_Book(const uint8_t* background);

// Reads the three pictures of a page (1-3) into the buffers. A missing
// picture leaves its buffer as it was.
void Load_Book_Pictures(int page, BookPictures* pictures);

// The member a tab stands for now, NO_MEMBER when it stands for nobody (a
// tab whose members are all absent does not react).
int Tab_Member(int tab);
// The tab a member's icon sits on: 0 for the hero, 1-4 for the others.
int Member_Tab(int member);
// The tab under the pointer, NO_TAB when none.
int Tab_Under_Pointer();
// Sets the tab icons of the page picture: the hero's later icon in all
// three pictures from story step 11 on, the empty tabs, the icons of the
// members who travel with the party.
void Prepare_Tab_Icons(BookPictures* pictures);
// The chosen tab from the chosen-tab picture, and the hovered one (NO_TAB:
// none) from the lit picture.
void Draw_Chosen_Tab(const BookPictures* pictures, int member);
void Draw_Hover_Tab(const BookPictures* pictures, int tab);

// 1 when the pointer lies on the button.
int Over_Book_Button(const BookButton& button);
// The button's block of the lit picture, on the screen.
void Light_Book_Button(const BookPictures* pictures, const BookButton& button);

// The page picture's rows 0-299 at the book's place on the screen.
void Put_Page_Picture(const BookPictures* pictures);
// The background (when there is one) and a composed page image.
void Put_Page(const uint8_t* background, const uint8_t* page_image);
// The book's place on the screen into the page image.
void Capture_Page(uint8_t* page_image);

// Text with its shadow: colour 0 one pixel right and down, then colour 8.
void Draw_Shadowed_Text(int x, int y, const char* text);
void Draw_Book_Text(int x, int y, const char* text);

// Polls until the left button is up; and until Escape and the left button
// are both up.
void Wait_Left_Release();
void Wait_Escape_And_Left_Release();
// The play time, the mouse cursor and a present: the end of every frame.
void Finish_Book_Frame();

// What every page's loop shares.
// Before the loop: waits for the left button's release, sets the tab icons
// and returns a buffer for the composed page image (BOOK_IMAGE_BYTES; null
// when there is no memory, and the page closes the book).
uint8_t* Open_Book_Page(BookPictures* pictures);
// A click: the page the last of the page's buttons under the pointer leads
// to, -1 when it hit none.
int Clicked_Book_Button(const BookButton (&buttons)[BOOK_PAGE_BUTTONS]);
// No button down: the Use block and the page's buttons under the pointer,
// lit.
void Light_Hovered_Buttons(const BookPictures* pictures,
                           const BookButton (&buttons)[BOOK_PAGE_BUTTONS]);
// The hovered and the chosen tab, then the end of the frame.
void Finish_Page_Frame(const BookPictures* pictures, int hover_tab, int member);
// After the loop: waits for Escape and the left button, keeps the member
// for the next page, frees the page image; the next page (PAGE_CLOSE when
// no button was clicked).
int Close_Book_Page(uint8_t* image, int member, int result);
