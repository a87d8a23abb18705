// The fighters' sprite sheets (.s02): a main sheet with the 20 animation
// sets of a fighter's poses and actions, and a skill sheet with the sets of
// its special moves (32 in the hero's last form). Each set the battle plays
// is a record of its own, eight frames of a figure that shows the cast and
// the set; the sets nobody plays all point at one shared record marked "-".
// Every frame has body, shadow and glow pixels, and its mask rows end odd.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "palette.h"

constexpr int SHEET_SETS = 20;
constexpr int SHEET_SETS_MANY = 32;  // the hero's last form's skill sheet
constexpr int SHEET_SET_FRAMES = 8;

struct SheetSpec {
    std::string label;         // the figure's first line: the cast id, "B" for a second form
    int cast_id = 0;           // picks the colours
    bool skill = false;        // the skill sheet: sets marked "K", else "S"
    std::vector<bool> played;  // one per set (20 or 32): the sets with a record of their own
    int frame_w = 0;           // a multiple of 4
    int frame_h = 0;
    uint32_t unit = 0;  // A: the reservation unit, at least frame_w x frame_h
};

// The figure colour of a cast: well apart from its neighbours' (faces and
// sheets of one cast share it).
Rgb Cast_Colour(int cast_id);

// The sheet's bytes: the unit, the body size, the set offsets, then the
// records (a main sheet's set 0 first, at byte 88).
std::vector<uint8_t> Make_Fighter_Sheet(const SheetSpec& spec);
