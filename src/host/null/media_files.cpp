// Playing times from the headers of the disc's track files and of movies.
// The files come from the data folder: every field is checked against what
// was read.
#include <fstream>
#include <vector>

#include "host/null/null_internal.h"

namespace host::null {

namespace {

// Works out playing times, and an AVI's picture size, without decoding any sound or picture:
// read_ends loads up to 64 KB from both ends of a file, and the parsers then work on those bytes
// and the file's size alone. The head names the format and gives its rate; the tail serves only
// Ogg, whose length stands in its last page. A parser writes its results just before it returns
// true, so a false leaves the caller's variables as they were.
constexpr size_t PART = 65536;  // bytes read from each end of a file

struct Bytes {
    std::vector<uint8_t> head, tail;
    uint64_t size = 0;
};

// Opening at the end makes tellg give the size. Head and tail are equally long, and for a file of
// up to PART bytes both hold all of it.
bool read_ends(const std::string& path, Bytes* b) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size <= 0) return false;
    b->size = (uint64_t)size;
    size_t n = b->size < PART ? (size_t)b->size : PART;
    b->head.resize(n);
    in.seekg(0);
    in.read((char*)b->head.data(), n);
    b->tail.resize(n);
    in.seekg(size - (std::streamoff)n);
    in.read((char*)b->tail.data(), n);
    // A failed read or seek leaves the stream failed, so this one test covers both ends.
    return (bool)in;
}

// The cast on the last byte keeps its shift out of an int's sign bit.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
uint64_t le64(const uint8_t* p) { return le32(p) | (uint64_t)le32(p + 4) << 32; }
bool tag(const std::vector<uint8_t>& v, size_t at, const char* t) {
    return at + 4 <= v.size() && std::equal(t, t + 4, v.begin() + at);
}

bool wav_length(const Bytes& b, uint32_t* ms) {
    const auto& h = b.head;
    if (!tag(h, 0, "RIFF") || !tag(h, 8, "WAVE")) return false;
    uint32_t byte_rate = 0;
    for (size_t at = 12; at + 8 <= h.size();) {
        uint32_t len = le32(&h[at + 4]);
        if (tag(h, at, "fmt ") && at + 20 <= h.size()) byte_rate = le32(&h[at + 16]);
        if (tag(h, at, "data")) {
            // The rate comes from a "fmt " chunk met earlier; without one there is nothing to
            // divide by.
            if (!byte_rate) return false;
            // The data chunk may claim more than the file holds.
            uint64_t avail = b.size - (at + 8);
            // The subtraction above cannot wrap, as the loop keeps at + 8 within the head. 1764000
            // bytes at 176400 a second give 10000 ms.
            uint64_t bytes = len < avail ? len : avail;
            *ms = (uint32_t)(bytes * 1000 / byte_rate);
            return true;
        }
        // Chunks are padded to an even length: a len of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + (uint64_t)len + (len & 1);
    }
    return false;
}

bool flac_length(const Bytes& b, uint32_t* ms) {
    const auto& h = b.head;
    // The first metadata block must be STREAMINFO, type 0; the mask drops the last-block flag.
    if (!tag(h, 0, "fLaC") || h.size() < 8 + 18 || (h[4] & 0x7F) != 0) return false;
    const uint8_t* s = &h[8];
    // The rate is 20 bits wide: 0x0A, 0xC4 and a high nibble of 4 make 0xAC44, 44100 Hz.
    uint32_t rate = s[10] << 12 | s[11] << 4 | s[12] >> 4;
    uint64_t samples =
        (uint64_t)(s[13] & 0x0F) << 32 | (uint64_t)s[14] << 24 | s[15] << 16 | s[16] << 8 | s[17];
    if (!rate) return false;
    *ms = (uint32_t)(samples * 1000 / rate);
    return true;
}

bool ogg_length(const Bytes& b, uint32_t* ms) {
    const auto& h = b.head;
    if (!tag(h, 0, "OggS") || h.size() < 27) return false;
    // The last byte of the 27-byte page header is the length of the segment table that precedes
    // the payload.
    size_t payload = 27 + (size_t)h[26];
    uint32_t rate = 0;
    uint64_t skip = 0;
    if (payload + 16 <= h.size() && h[payload] == 1 &&
        std::equal(h.begin() + payload + 1, h.begin() + payload + 7, "vorbis")) {
        rate = le32(&h[payload + 12]);
    } else if (payload + 12 <= h.size() &&
               std::equal(h.begin() + payload, h.begin() + payload + 8, "OpusHead")) {
        rate = 48000;  // Opus positions always count 48 kHz samples
        skip = h[payload + 10] | h[payload + 11] << 8;
    }
    if (!rate) return false;
    const auto& t = b.tail;
    // Searches backwards for the last page, starting where a whole page header still fits. The
    // index is unsigned, so the test for 0 has to come before the decrement.
    for (size_t at = t.size() >= 27 ? t.size() - 27 : 0;; --at) {
        if (tag(t, at, "OggS") && at + 14 <= t.size()) {
            uint64_t granule = le64(&t[at + 6]);
            if (granule == ~0ull) return false;
            // Opus counts its pre-skip in the position: 480312 with a skip of 312 leaves 480000
            // samples, 10000 ms.
            granule = granule > skip ? granule - skip : 0;
            *ms = (uint32_t)(granule * 1000 / rate);
            return true;
        }
        if (at == 0) return false;
    }
}

bool mp3_length(const Bytes& b, uint32_t* ms) {
    const auto& h = b.head;
    size_t at = 0;
    if (h.size() >= 10 && h[0] == 'I' && h[1] == 'D' && h[2] == '3')
        at = 10 + ((h[6] & 0x7F) << 21 | (h[7] & 0x7F) << 14 | (h[8] & 0x7F) << 7 | (h[9] & 0x7F));
    static const int v1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int v2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    for (; at + 4 <= h.size(); ++at) {
        if (h[at] != 0xFF || (h[at + 1] & 0xE0) != 0xE0) continue;
        int version = (h[at + 1] >> 3) & 3;  // 3: MPEG 1
        int layer = (h[at + 1] >> 1) & 3;    // 1: layer III
        const int* rates = version == 3 ? v1 : v2;
        int kbps = rates[h[at + 2] >> 4];
        // Eleven set bits also turn up by chance, so a reserved version, another layer or a rate
        // of 0 in the table (index 0 or 15) sends the search on to the next byte.
        if (version == 1 || layer != 1 || !kbps) continue;
        // A constant bit rate is assumed: the length follows from the size.
        *ms = (uint32_t)((b.size - at) * 8 / (uint64_t)kbps);
        return true;
    }
    return false;
}

}  // namespace

bool audio_length_ms(const std::string& real_path, uint32_t* ms) {
    Bytes b;
    if (!read_ends(real_path, &b)) return false;
    // MP3 comes last because it has no signature at the start of the file and takes the first
    // plausible frame header.
    return wav_length(b, ms) || flac_length(b, ms) || ogg_length(b, ms) || mp3_length(b, ms);
}

bool avi_info(const std::string& real_path, int* width, int* height, uint32_t* ms) {
    Bytes b;
    if (!read_ends(real_path, &b)) return false;
    const auto& h = b.head;
    if (!tag(h, 0, "RIFF") || !tag(h, 8, "AVI ")) return false;
    // The main header sits in the first list, "hdrl".
    for (size_t at = 12; at + 8 + 40 <= h.size() && at < 4096; ++at) {
        if (!tag(h, at, "avih")) continue;
        const uint8_t* a = &h[at + 8];
        // Microseconds per frame times the frame count, multiplied in 64 bits: 40000 * 250 / 1000
        // is 10000 ms.
        uint64_t usec = le32(a), frames = le32(a + 16);
        uint32_t w = le32(a + 32), hh = le32(a + 36);
        if (w == 0 || hh == 0 || w > 4096 || hh > 4096) return false;
        *width = (int)w;
        *height = (int)hh;
        *ms = (uint32_t)(usec * frames / 1000);
        return true;
    }
    return false;
}

}  // namespace host::null
