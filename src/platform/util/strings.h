// The ASCII strings of the script commands and number text. Bytes of 0x80
// and above pass through unchanged and are never case-folded.
#pragma once

#include <cstddef>
#include <cstdint>

// Room for the ten decimal digits of any 32-bit value and the NUL.
constexpr size_t INT_TEXT_SIZE = 11;
// Eight hexadecimal digits and the NUL.
constexpr size_t HEX8_TEXT_SIZE = 9;

// Copies source with its NUL (source first); the copy is cut to fit
// capacity. Returns the length copied without the NUL.
int Copy_String(const char* source, char* destination, size_t capacity);
// 0 when text begins with prefix (a-z compared as A-Z), otherwise the
// 1-based position of the first difference; an empty prefix gives 1.
int Compare_Prefix_No_Case(const char* prefix, const char* text);
// The decimal digits of n and a NUL; returns the digit count. When they do
// not fit capacity, an empty string and 0.
int Int_To_Text(uint32_t n, char* buffer, size_t capacity);
// Decimal digits of n; 0 gives 1.
int Count_Digits(uint32_t n);
// The run of decimal digits at the start of text; 0 when there is none.
uint32_t Text_To_Int(const char* text);
// Exactly eight upper-case hex digits of n and a NUL (capacity at least 9,
// else an empty string).
void Int_To_Hex8(uint32_t n, char* buffer, size_t capacity);

// Floating-point helpers of the battle moods.
float Abs_Float(float x);
double Max_Zero(double x);
int Equal_Double(double a, double b);
// x limited to [lo, hi] whenever lo <= hi.
double Clamp_Double(double lo, double hi, double x);
