// The statistics page of the status book (a member's figures and the chart
// of the member's four element values), and the drawing of a member's
// figures and equipment that all three pages use.
#pragma once

#include "menus/status_book.h"

constexpr BookButton STATS_PAGE_BUTTONS[BOOK_PAGE_BUTTONS] = {
    {327, 170, PAGE_ITEMS}, {327, 210, PAGE_PARTY}, {327, 250, PAGE_CLOSE}};

constexpr int CHART_COLOUR = 255;

// Modal; the next page (0 close, 1 items, 2 party).
int Run_Status_Stats_Page(const uint8_t* background, BookPictures* pictures);

// Level, experience, HP and FP of the member's record, one line per 16
// rows from (x, y); with show_money also the party's money below them.
void Draw_Member_Stats(int x, int y, int member, int show_money);
// Weapon, armour and ring of the member, three lines from (x, y).
void Draw_Member_Equipment(int x, int y, int member);
// The texts of those lines; 0 (the lines empty) for a number outside 0-7.
constexpr int EQUIPMENT_LINES = 3;
constexpr int EQUIPMENT_LINE_SIZE = 48;
int Member_Equipment_Lines(int member, char lines[EQUIPMENT_LINES][EQUIPMENT_LINE_SIZE]);
// The four element values as a diamond around (cx, cy): fire up, wind
// right, water down, earth left, each scaled by 1 / 1.5.
void Draw_Stat_Chart(int cx, int cy, int member);
// A one-pixel line on the canvas, both end points included.
void Draw_Line8(int x1, int y1, int x2, int y2, int colour);
