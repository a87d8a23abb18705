// The monster book's pages: one entry per monster the book can show, with
// its page picture and its text. The book shows an entry when the party has
// met the monster of its cast id.
#pragma once

#include <cstdint>

constexpr int PBOX_COUNT = 34;
constexpr int PBOX_PICTURE_SIZE = 24;
constexpr int PBOX_LINES = 10;
constexpr int PBOX_LINE_SIZE = 51;

struct PBoxEntry {
    int32_t kind;                     // cast id of the monster
    char picture[PBOX_PICTURE_SIZE];  // raw 640 x 480 page picture
    // Line 0 the monster's name, lines 1-9 its description (Big5); lines
    // without text are empty.
    char text[PBOX_LINES][PBOX_LINE_SIZE];
};

// In book order; the pages are shown in order of cast id. Every picture shares
// the palette of entry 0's picture (its .COL file).
extern const PBoxEntry g_monster_book_table[PBOX_COUNT];
