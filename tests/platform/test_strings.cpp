/*
 * Pins the string, number and random helpers to exact results, mostly through local tables of
 * cases that one loop runs and names on failure. Where the end of the output matters, the buffer
 * is filled with 'x' first, so a missing terminator or a stray write shows. The random tests
 * depend on state kept between Game_Rand calls, so each sequence has to begin with Game_Srand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "platform/util/random.h"
#include "platform/util/strings.h"

// The result is the number of bytes stored without the NUL: 5 for the whole of "MAP\\A", 7 when
// ten characters meet an 8-byte buffer.
TEST(Strings, CopyStringCopiesWithNulAndCutsToCapacity) {
    char out[8];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(Copy_String("MAP\\A", out, sizeof out), 5);
    EXPECT_STREQ(out, "MAP\\A");
    // A source longer than the destination is cut and still terminated.
    EXPECT_EQ(Copy_String("0123456789", out, sizeof out), 7);
    EXPECT_STREQ(out, "0123456");
    // Big5 bytes pass unchanged.
    EXPECT_EQ(Copy_String("\xA7\x5C", out, sizeof out), 2);
    // The second byte has the same value as an ASCII backslash, so it must not be taken for an
    // escape or a path separator.
    EXPECT_EQ(static_cast<uint8_t>(out[1]), 0x5C);
}

// The result is 0 for a match, otherwise the 1-based position of the first mismatch: "FLAG" and
// "FLAX" differ at index 3, which gives 4.
TEST(Strings, ComparePrefixNoCase) {
    struct Case {
        const char* prefix;
        const char* text;
        int expected;
    } cases[] = {
        {"STORY", "story00+1", 0},  // lower-case text matches
        {"story", "STORY", 0},      // both sides fold
        {"STORY", "STOR", 5},       // a shorter text mismatches at its NUL
        {"", "anything", 1},        // an empty prefix matches nothing
        {"", "", 1},
        {"FLAG", "FLAX", 4},
        {"FLAG", "XLAG", 1},
        {"F", "F", 0},
        {"[", "{", 1},                // only a-z fold
        {"\xA7\xC1", "\xA7\xE1", 2},  // bytes above 0x80 compare exactly: no folding
        {"\xA7\xC1", "\xA7\xC1Z", 0},
        {"\xA7\x41", "\xA7\x61", 0},  // the scan is byte by byte: a-z fold wherever they stand
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare_Prefix_No_Case(c.prefix, c.text), c.expected)
            << '"' << c.prefix << "\" vs \"" << c.text << '"';
}

// The rows stand on both sides of a change in length (9 and 10, 999 and 1000) and of the sign bit,
// where signed arithmetic would go wrong.
TEST(Strings, IntToTextAndCountDigits) {
    struct Case {
        uint32_t n;
        const char* text;
    } cases[] = {
        {0, "0"},
        {9, "9"},
        {10, "10"},
        {999, "999"},
        {1000, "1000"},
        {100000, "100000"},
        {999999999, "999999999"},
        {1000000000, "1000000000"},
        {2147483647, "2147483647"},
        {2147483648u, "2147483648"},
        {4294967295u, "4294967295"},  // the full unsigned range
    };
    for (const Case& c : cases) {
        char buffer[INT_TEXT_SIZE];
        std::memset(buffer, 'x', sizeof buffer);
        int digits = Int_To_Text(c.n, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text) << c.n;
        EXPECT_EQ(digits, static_cast<int>(std::strlen(c.text))) << c.n;
        // Count_Digits has to agree with the length written, including one digit for 0.
        EXPECT_EQ(Count_Digits(c.n), digits) << c.n;
    }
}

// A number that does not fit is refused whole rather than cut, since leading digits alone would
// read as another value.
TEST(Strings, IntToTextNeverWritesPastItsBuffer) {
    char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'y'};
    // 123456 needs seven bytes; five are offered.
    EXPECT_EQ(Int_To_Text(123456, buffer, 5), 0);
    EXPECT_EQ(buffer[0], '\0');
    // This byte lies just past the five offered, so it must survive both calls. 1234 with its NUL
    // fills those five exactly.
    EXPECT_EQ(buffer[5], 'y');
    EXPECT_EQ(Int_To_Text(1234, buffer, 5), 4);
    EXPECT_STREQ(buffer, "1234");
}

// Only leading digits are read: a sign, a blank or a letter in front gives 0, so 0 can mean either
// zero or no number.
TEST(Strings, TextToInt) {
    struct Case {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"42abc", 42},
        {"0", 0},
        {"007", 7},
        {"", 0},
        {"-5", 0},
        {" 5", 0},
        {"x12", 0},
        {"4294967295", 4294967295u},
        {"12 34", 12},
        {"99/N", 99},
        {"2147483648", 2147483648u},
    };
    for (const Case& c : cases) EXPECT_EQ(Text_To_Int(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Strings, IntToHex8) {
    struct Case {
        uint32_t n;
        const char* text;
    } cases[] = {
        {0, "00000000"},           {255, "000000FF"},         {0x80070057u, "80070057"},
        {0xFFFFFFFFu, "FFFFFFFF"}, {0x0A1B2C3Du, "0A1B2C3D"},
    };
    for (const Case& c : cases) {
        char buffer[HEX8_TEXT_SIZE];
        Int_To_Hex8(c.n, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text);
    }
    // Four bytes cannot hold eight digits and a NUL, so the result is an empty string and the last
    // byte stays as it was.
    char small[4] = {'x', 'x', 'x', 'x'};
    Int_To_Hex8(255, small, sizeof small);
    EXPECT_EQ(small[0], '\0');
    EXPECT_EQ(small[3], 'x');
}

TEST(Strings, FloatingPointHelpers) {
    EXPECT_EQ(Abs_Float(-2.5f), 2.5f);
    EXPECT_EQ(Abs_Float(3.0f), 3.0f);
    EXPECT_EQ(Max_Zero(-0.5), 0.0);
    EXPECT_EQ(Max_Zero(0.0), 0.0);
    EXPECT_EQ(Max_Zero(7.25), 7.25);
    EXPECT_EQ(Equal_Double(1.0, 1.0), 1);
    // There is no tolerance: a difference of one ten-millionth already counts as unequal.
    EXPECT_EQ(Equal_Double(1.0, 1.0000001), 0);
    // The bounds come before the value in the call, and a value equal to a bound is returned
    // unchanged.
    struct Case {
        double lo, hi, x, expected;
    } cases[] = {
        {0, 100, 130, 100},  {0, 100, -3, 0},   {-50, 50, 12.5, 12.5},
        {-50, 50, -80, -50}, {-50, 50, 50, 50}, {0, 100, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clamp_Double(c.lo, c.hi, c.x), c.expected) << c.lo << ' ' << c.hi << ' ' << c.x;
}

TEST(Random, ClassicGeneratorSequence) {
    // The first values of the classic generator from seed 1 and seed 0.
    Game_Srand(1);
    // Fixed values catch a change in the arithmetic that a mere repeat of the same seed would not.
    const int from_one[] = {41, 18467, 6334, 26500, 19169};
    for (int v : from_one) EXPECT_EQ(Game_Rand(), v);
    Game_Srand(0);
    const int from_zero[] = {38, 7719, 21238, 2437, 8855};
    for (int v : from_zero) EXPECT_EQ(Game_Rand(), v);
}

TEST(Random, SameSeedSameRunAndRange) {
    Game_Srand(123456789u);
    int first[64];
    for (int& v : first) v = Game_Rand();
    // Seeding again must restart the whole state, so that all 64 draws repeat.
    Game_Srand(123456789u);
    for (int v : first) {
        int again = Game_Rand();
        EXPECT_EQ(again, v);
        EXPECT_GE(again, 0);
        EXPECT_LE(again, GAME_RAND_MAX);
    }
}
