// The party page of the status book: which two companions travel with the
// hero into battle, and which toy the toy owner and which pet the pet owner
// bring along.
#pragma once

#include "menus/status_book.h"
#include "platform/widgets/list_box.h"

constexpr BookButton PARTY_PAGE_BUTTONS[BOOK_PAGE_BUTTONS] = {
    {327, 170, PAGE_STATS}, {327, 210, PAGE_ITEMS}, {327, 250, PAGE_CLOSE}};

// The names g_party's values stand for: 1 the hero, 2-8 members 1-7 (the
// companion slots hold member + 1), 10-14 the toys, 15-19 the pets.
constexpr int PARTY_NAMES = 20;
constexpr int PARTY_NAME_SIZE = 20;
constexpr int FIRST_TOY_NAME = 10;
constexpr int FIRST_PET_NAME = 15;
constexpr int TOYS = 5;
constexpr int PETS = 5;
extern const char g_party_names[PARTY_NAMES][PARTY_NAME_SIZE];

// The g_party entries this page writes.
constexpr int PARTY_TOP = 1;
constexpr int PARTY_BOTTOM = 2;
constexpr int PARTY_TOY = 3;
constexpr int PARTY_PET = 4;

// Modal; the next page (0 close, 1 items, 3 statistics).
int Run_Status_Party_Page(const uint8_t* background, BookPictures* pictures);

// The toys the toy owner (cast 15) and the pets the pet owner (cast 5) can
// bring: toy or pet k once the owner's level reaches 5, 10, 15, 20 or 25.
// Entries have the value 0 and the slots 0-4; hit origin (32, 32).
void Build_Toy_List(ListBox* list);
void Build_Pet_List(ListBox* list);

// A click on the page with this member chosen: unless it is the hero or
// already the bottom companion, the bottom companion moves to the top (the
// top one leaves) and the member becomes the bottom companion.
void Rotate_Companions(int member);
