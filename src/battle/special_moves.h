// The built-in special-move table: every named technique that costs FP,
// indexed by move number. Cast rows name their moves by these numbers, and a
// fighter copies the moves it owns out of this table at battle start.
#pragma once

#include <cstdint>

constexpr int MOVE_TABLE_SIZE = 250;
constexpr int MOVE_TEXT_SIZE = 30;

// Text fields are Big5 or ASCII, NUL-terminated; a file field holds "NONE"
// when the move has no picture or no sound.
struct SpecialMove {
    char Name[MOVE_TEXT_SIZE];   // shown in the move menu
    char EFile[MOVE_TEXT_SIZE];  // effect picture file
    char WFile[MOVE_TEXT_SIZE];  // sound file
    uint8_t No;                  // first animation set in the user's skill sheet
    uint8_t Type;                // presentation kind 0-19
    uint8_t Frame;               // animation sets, or groups of 8 effect frames
    int16_t Hp;     // power: damage, pool amount, poison per turn, FP or attack gain, drain
    int32_t Group;  // 0 = one target, otherwise every opponent
    uint8_t Fp;     // FP cost
    uint8_t Func;   // effect kind 0-13
    int16_t X;      // effect point on the screen
    int16_t Y;
};

// Entries 0, 5 and 86 are "NONE" placeholders; 173 and 174 are the two moves
// of cast 16's stored set; 175-249 are empty.
extern const SpecialMove g_move_table[MOVE_TABLE_SIZE];
