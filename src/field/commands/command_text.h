// The key-letter fields of the command strings: a key letter, either case,
// directly followed by a decimal number, the fields in any order.
#pragma once

#include <cstdint>

// The number after the last key letter `letter` (either case) in text
// before end (end null: the whole text); 0 when the letter is absent. A
// double-byte character is stepped over whole.
uint32_t Read_Key_Field(const char* text, const char* end, char letter);
// The first F or f of the text, or null.
const char* Find_Path_Field(const char* text);
