/*
 * Turns 8-bit palette frames and 16-bit frames into 32-bit words with red in bits 16-23, green in
 * 8-15 and blue in 0-7. The 8-bit path looks pixels up in a table that build_palette_lut fills, so
 * the table must be rebuilt after a palette change. The 16-bit path computes each channel instead.
 * Both work through a row in blocks and finish its last pixels singly. The source pitch counts
 * bytes, the destination pitch 32-bit words.
 */
#include "host/convert.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#define VORN_CONVERT_X86 1
#endif

namespace host {

void build_palette_lut(const uint8_t entries[256 * 4], uint32_t lut[256]) {
    for (int i = 0; i < 256; ++i) {
        // An entry is red, green, blue and a fourth byte that is not used: 255, 128, 0 becomes
        // 0x00FF8000.
        const uint8_t* e = entries + i * 4;
        lut[i] = (uint32_t(e[0]) << 16) | (uint32_t(e[1]) << 8) | e[2];
    }
}

uint32_t rgb16_to_xrgb(uint16_t p, bool rgb555) {
    uint32_t r, g, b;
    if (rgb555) {
        r = (p >> 10) & 31;
        g = (p >> 5) & 31;
        b = p & 31;
        g = (g << 3) | (g >> 2);
    } else {
        r = (p >> 11) & 31;
        g = (p >> 5) & 63;
        b = p & 31;
        g = (g << 2) | (g >> 4);
    }
    // The top bits are repeated below to reach the full range: 31 becomes 248 | 7 = 255 and 0
    // stays 0, where a shift alone would stop at 248.
    r = (r << 3) | (r >> 2);
    b = (b << 3) | (b >> 2);
    return (r << 16) | (g << 8) | b;
}

namespace {

// ---------------------------------------------------------------- 8 bits
// One lookup a pixel is the floor; what costs beyond it is moving four
// looked-up words into one store. Sixteen pixels a pass, four words a store.

void Tail8(const uint8_t* s, const uint32_t* lut, uint32_t* d, int from, int width) {
    for (int x = from; x < width; ++x) d[x] = lut[s[x]];
}

#if VORN_CONVERT_X86
// The four bytes of v (lowest first) through the table, as one vector.
inline __m128i Look4_Sse2(const uint32_t* lut, uint32_t v) {
    // The arguments run from the highest lane down, so the lowest byte, the leftmost pixel, lands
    // in lane 0.
    return _mm_set_epi32(int(lut[v >> 24]), int(lut[(v >> 16) & 0xFF]), int(lut[(v >> 8) & 0xFF]),
                         int(lut[v & 0xFF]));
}

// The same with the words inserted straight from the table.
__attribute__((target("sse4.1"))) inline __m128i Look4_Sse41(const uint32_t* lut, uint32_t v) {
    __m128i r = _mm_cvtsi32_si128(int(lut[v & 0xFF]));
    r = _mm_insert_epi32(r, int(lut[(v >> 8) & 0xFF]), 1);
    r = _mm_insert_epi32(r, int(lut[(v >> 16) & 0xFF]), 2);
    return _mm_insert_epi32(r, int(lut[v >> 24]), 3);
}

// The lookup is a template argument and the body is forced inline, so each caller gets its own
// loop, built for that caller's instruction set.
template <__m128i (*LOOK)(const uint32_t*, uint32_t)>
__attribute__((always_inline)) inline void Rows8(const uint8_t* src, size_t src_pitch,
                                                 const uint32_t* lut, uint32_t* dst,
                                                 size_t dst_pitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src + y * src_pitch;
        uint32_t* d = dst + y * dst_pitch;
        int x = 0;
        // A width of 40 takes two passes and leaves 8 pixels to Tail8. The copies and stores are
        // unaligned ones, so rows need no 16-byte alignment.
        for (; x + 16 <= width; x += 16) {
            uint32_t v[4];
            std::memcpy(v, s + x, 16);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), LOOK(lut, v[0]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x + 4), LOOK(lut, v[1]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x + 8), LOOK(lut, v[2]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x + 12), LOOK(lut, v[3]));
        }
        Tail8(s, lut, d, x, width);
    }
}

void Convert8_Sse2(const uint8_t* src, size_t src_pitch, const uint32_t* lut, uint32_t* dst,
                   size_t dst_pitch, int width, int height) {
    Rows8<Look4_Sse2>(src, src_pitch, lut, dst, dst_pitch, width, height);
}

__attribute__((target("sse4.1"))) void Convert8_Sse41(const uint8_t* src, size_t src_pitch,
                                                      const uint32_t* lut, uint32_t* dst,
                                                      size_t dst_pitch, int width, int height) {
    Rows8<Look4_Sse41>(src, src_pitch, lut, dst, dst_pitch, width, height);
}

using Convert8 = void (*)(const uint8_t*, size_t, const uint32_t*, uint32_t*, size_t, int, int);

// The inserting form where the processor has it (nearly all of them).
Convert8 Pick_Convert8() {
    // Needed in case the check runs before the static constructors; calling it again does no harm.
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.1") ? Convert8_Sse41 : Convert8_Sse2;
}
#endif

// --------------------------------------------------------------- 16 bits
// Eight pixels a pass, each channel widened in 16-bit lanes, then red set
// beside green and blue to make the words: arithmetic the compiler turns
// into vector code, with no table to look up.
typedef uint16_t U16x8 __attribute__((vector_size(16)));

template <bool RGB555>
inline void Widen8(U16x8 p, U16x8 out[2]) {
    U16x8 r, g;
    if (RGB555) {
        r = (p >> 10) & 31;
        g = (p >> 5) & 31;
        g = (g << 3) | (g >> 2);
    } else {
        // A 16-bit lane holds nothing above red here, so no mask is needed; in 555 the top bit
        // must be masked off.
        r = p >> 11;
        g = (p >> 5) & 63;
        g = (g << 2) | (g >> 4);
    }
    U16x8 b = p & 31;
    r = (r << 3) | (r >> 2);
    b = (b << 3) | (b >> 2);
    const U16x8 low = (g << 8) | b;
    // Indices 0-7 name lanes of low, 8-15 lanes of r. Each pair puts red in the upper half of a
    // little-endian word: the 565 pixel 0xF800 has r 255 and low 0, giving 0x00FF0000.
    out[0] = __builtin_shufflevector(low, r, 0, 8, 1, 9, 2, 10, 3, 11);
    out[1] = __builtin_shufflevector(low, r, 4, 12, 5, 13, 6, 14, 7, 15);
}

template <bool RGB555>
void Convert16(const uint8_t* src, size_t src_pitch, uint32_t* dst, size_t dst_pitch, int width,
               int height) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src + y * src_pitch;
        uint32_t* d = dst + y * dst_pitch;
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            U16x8 p, words[2];
            std::memcpy(&p, s + 2 * x, 16);
            Widen8<RGB555>(p, words);
            std::memcpy(d + x, words, 32);
        }
        // The last width % 8 pixels take the scalar form, whose arithmetic must stay equal to
        // Widen8's or the right edge would differ in colour.
        for (; x < width; ++x) {
            uint16_t p;
            std::memcpy(&p, s + 2 * x, 2);
            d[x] = rgb16_to_xrgb(p, RGB555);
        }
    }
}

}  // namespace

void convert_frame8(const uint8_t* src, size_t src_pitch, const uint32_t lut[256], uint32_t* dst,
                    size_t dst_pitch, int width, int height) {
#if VORN_CONVERT_X86
    // The processor is asked once, on the first call, and the choice is kept.
    static const Convert8 convert = Pick_Convert8();
    convert(src, src_pitch, lut, dst, dst_pitch, width, height);
#else
    for (int y = 0; y < height; ++y) Tail8(src + y * src_pitch, lut, dst + y * dst_pitch, 0, width);
#endif
}

void convert_frame16(const uint8_t* src, size_t src_pitch, bool rgb555, uint32_t* dst,
                     size_t dst_pitch, int width, int height) {
    if (rgb555)
        Convert16<true>(src, src_pitch, dst, dst_pitch, width, height);
    else
        Convert16<false>(src, src_pitch, dst, dst_pitch, width, height);
}

}  // namespace host
