// The monster book: a full-screen album of the monsters the party has met,
// one page per monster, opened by using the book from the status book.
#pragma once

#include <cstddef>

#include "menus/monster_book_table.h"

// Modal: pages through the met monsters until the close button, Escape or
// the right button; then shows the status menu's picture again.
void Show_Monster_Book();

// The book's pages: the entries of the compiled-in book whose monster is
// flagged in g_mon, ordered by cast id (and by entry within one id), into
// pages (at most capacity); returns how many.
int Build_Monster_Pages(int* pages, int capacity);
// The counter of a page (page from 0) of a book of count pages.
void Format_Monster_Counter(char* out, size_t capacity, int page, int count);
