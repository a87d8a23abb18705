// The key-letter fields of the command strings: a key letter, either case,
// directly followed by a decimal number, the fields in any order.
#pragma once

#include <cstdint>

// Whether the key letter `letter` (either case) stands in text before end
// (end null: the whole text); *value (when given) gets the number after its
// last occurrence, 0 when absent or without digits. A double-byte character
// is stepped over whole.
bool Find_Key_Field(const char* text, const char* end, char letter, uint32_t* value);
// The number after the last key letter, 0 when the letter is absent.
uint32_t Read_Key_Field(const char* text, const char* end, char letter);
// The first F or f of the text, or null.
const char* Find_Path_Field(const char* text);
bool Is_Digit_Char(char c);
// a-z as A-Z; every other byte as it is.
char Upper_Char(char c);
