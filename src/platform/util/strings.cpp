/*
 * Bounded text helpers that allocate nothing: the caller owns the buffers, and a writer given
 * capacity 0 touches none of them. Number text is built from the highest digit down, from a digit
 * count and a shared table of powers of ten. The clamp is made of two one-sided corrections.
 */
#include "platform/util/strings.h"

static const uint32_t k_powers[10] = {1,      10,      100,      1000,      10000,
                                      100000, 1000000, 10000000, 100000000, 1000000000};

int Copy_String(const char* source, char* destination, size_t capacity) {
    if (capacity == 0) return 0;
    size_t i = 0;
    while (source[i] != '\0' && i + 1 < capacity) {
        destination[i] = source[i];
        ++i;
    }
    destination[i] = '\0';
    return static_cast<int>(i);
}

static char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

int Compare_Prefix_No_Case(const char* prefix, const char* text) {
    if (prefix[0] == '\0') return 1;
    for (int i = 0; prefix[i] != '\0'; ++i) {
        // A text that ends early differs here at its NUL, so nothing past it is read: prefix "AB"
        // against "A" gives 2.
        if (Fold(prefix[i]) != Fold(text[i])) return i + 1;
    }
    return 0;
}

int Count_Digits(uint32_t n) {
    int digits = 1;
    while (digits < 10 && k_powers[digits] <= n) ++digits;
    return digits;
}

int Int_To_Text(uint32_t n, char* buffer, size_t capacity) {
    int digits = Count_Digits(n);
    if (capacity < static_cast<size_t>(digits) + 1) {
        if (capacity) buffer[0] = '\0';
        return 0;
    }
    for (int i = 0; i < digits; ++i) {
        // For 305 the powers are 100, 10 and 1, giving '3', '0' and '5'.
        uint32_t power = k_powers[digits - 1 - i];
        buffer[i] = static_cast<char>('0' + n / power);
        n %= power;
    }
    buffer[digits] = '\0';
    return digits;
}

uint32_t Text_To_Int(const char* text) {
    // Digits past the tenth wrap like the 32-bit sum they feed.
    uint32_t value = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p)
        value = value * 10u + static_cast<uint32_t>(*p - '0');
    return value;
}

void Int_To_Hex8(uint32_t n, char* buffer, size_t capacity) {
    if (capacity < HEX8_TEXT_SIZE) {
        if (capacity) buffer[0] = '\0';
        return;
    }
    for (int i = 0; i < 8; ++i) {
        uint32_t digit = (n >> (28 - 4 * i)) & 15u;
        buffer[i] = static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
    }
    buffer[8] = '\0';
}

float Abs_Float(float x) { return x < 0.0f ? -x : x; }

double Max_Zero(double x) { return x > 0.0 ? x : 0.0; }

int Equal_Double(double a, double b) { return a == b ? 1 : 0; }

double Clamp_Double(double lo, double hi, double x) {
    // With lo <= hi at most one correction is nonzero: 12 in [0, 10] gives 12 - 2 + 0.
    return (x - Max_Zero(x - hi)) + Max_Zero(lo - x);
}
