// The display double: the primary surface, the palette, the presents and
// their records (a hash of every shown picture, PNG files on request).
// Nothing is converted or hashed that nobody looks at.
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/convert.h"
#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {

constexpr int ROW_SLACK = 64;  // bytes beyond each row of the surface
constexpr size_t SCREEN_PIXELS = size_t(SCREEN_W) * SCREEN_H;
constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001b3ull;

bool g_open = false;
int g_bits = 0;
int g_pitch = 0;
bool g_locked = false;
std::vector<uint8_t> g_surface;
uint8_t g_palette[256 * 4];
uint32_t g_lut8[256];
int g_frames = 0;
int g_lock_calls = 0;
int g_mode_calls = 0;

// What is shown: the last presented picture of its depth, packed, and how
// it becomes words (the palette's words in 8 bits, which a palette change
// replaces; the layout in 16). The words and their hash are made only when
// something asks for them, and kept while the picture stays the same.
std::vector<uint8_t> g_last8;
std::vector<uint8_t> g_last16;
int g_shown_bits = 8;
uint32_t g_shown_lut8[256];
bool g_shown_555 = false;
std::vector<uint32_t> g_shown;
bool g_shown_made = false;
uint64_t g_hash = 0;
bool g_hash_made = false;

std::string hex64(uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)v);
    return buf;
}

// Copies the surface's rows into the packed picture; true when they were
// the same already.
bool Keep_Rows(std::vector<uint8_t>& kept, size_t row_bytes) {
    bool same = true;
    for (int y = 0; y < SCREEN_H; ++y) {
        const uint8_t* from = &g_surface[size_t(y) * g_pitch];
        uint8_t* to = &kept[y * row_bytes];
        if (same && std::memcmp(to, from, row_bytes) == 0) continue;
        same = false;
        std::memcpy(to, from, row_bytes);
    }
    return same;
}

void Shown_Changed() {
    g_shown_made = false;
    g_hash_made = false;
}

// The 8-bit picture now shows through the palette's present words.
void Show_Through_Palette(bool picture_same) {
    bool same =
        picture_same && g_shown_bits == 8 && std::memcmp(g_shown_lut8, g_lut8, sizeof g_lut8) == 0;
    g_shown_bits = 8;
    std::memcpy(g_shown_lut8, g_lut8, sizeof g_lut8);
    if (!same) Shown_Changed();
}

// The hash of the shown words, straight from the picture: the lookups ride
// along the multiplications, which set the pace.
uint64_t Hash_Shown() {
    if (g_shown_made) return frame_hash(g_shown.data(), g_shown.size());
    uint64_t h = FNV_OFFSET;
    if (g_shown_bits == 8) {
        for (uint8_t p : g_last8) h = (h ^ g_shown_lut8[p]) * FNV_PRIME;
        return h;
    }
    for (size_t i = 0; i < SCREEN_PIXELS; ++i) {
        uint16_t p;
        std::memcpy(&p, &g_last16[2 * i], 2);
        h = (h ^ rgb16_to_xrgb(p, g_shown_555)) * FNV_PRIME;
    }
    return h;
}

uint64_t shown_hash() {
    if (!g_hash_made) g_hash = Hash_Shown();
    g_hash_made = true;
    return g_hash;
}

void present() {
    ++g_frames;
    if (g_bits == 8) {
        Show_Through_Palette(Keep_Rows(g_last8, SCREEN_W));
    } else {
        bool same = Keep_Rows(g_last16, SCREEN_W * 2) && g_shown_bits == 16 &&
                    g_shown_555 == g_config.rgb555;
        g_shown_bits = 16;
        g_shown_555 = g_config.rgb555;
        if (!same) Shown_Changed();
    }
    // Nobody reads the present's record: its hash is not made.
    if (log_wanted("present")) {
        std::string f;
        append_json_field(f, "frame", g_frames);
        append_json_field(f, "bits", g_bits);
        append_json_field(f, "hash", hex64(shown_hash()).c_str());
        log("present", f);
    }
    if (!g_config.frames_dir.empty() && (g_frames - 1) % g_config.frame_every == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", g_frames);
        write_png(g_config.frames_dir + name, shown_frame(), SCREEN_W, SCREEN_H);
    }
}

}  // namespace

uint64_t frame_hash(const uint32_t* pixels, size_t count) {
    uint64_t h = FNV_OFFSET;
    for (size_t i = 0; i < count; ++i) h = (h ^ pixels[i]) * FNV_PRIME;
    return h;
}

const uint32_t* shown_frame() {
    if (!g_shown_made) {
        if (g_shown_bits == 8)
            convert_frame8(g_last8.data(), SCREEN_W, g_shown_lut8, g_shown.data(), SCREEN_W,
                           SCREEN_W, SCREEN_H);
        else
            convert_frame16(g_last16.data(), SCREEN_W * 2, g_shown_555, g_shown.data(), SCREEN_W,
                            SCREEN_W, SCREEN_H);
        g_shown_made = true;
    }
    return g_shown.data();
}

int frames_presented() { return g_frames; }
const uint8_t* palette_entries() { return g_palette; }
int pitch() { return g_pitch; }

void reset_display() {
    g_open = false;
    g_bits = 0;
    g_pitch = 0;
    g_locked = false;
    g_surface.clear();
    std::memset(g_palette, 0, sizeof g_palette);
    build_palette_lut(g_palette, g_lut8);
    g_last8.assign(SCREEN_PIXELS, 0);
    g_last16.assign(SCREEN_PIXELS * 2, 0);
    g_shown.assign(SCREEN_PIXELS, 0);
    g_shown_bits = 8;
    std::memcpy(g_shown_lut8, g_lut8, sizeof g_lut8);
    g_shown_555 = false;
    g_shown_made = true;  // black
    g_hash_made = false;
    g_frames = 0;
    g_lock_calls = 0;
    g_mode_calls = 0;
}

}  // namespace host::null

namespace host {

using namespace null;

bool display_open() {
    g_open = true;
    log("display_open", "");
    return true;
}

// Leaves g_shown alone, so the last picture can still be read. With g_bits at 0, lock_primary
// refuses until a mode is set again.
void display_close() {
    if (g_open) log("display_close", "");
    g_open = false;
    g_bits = 0;
    g_locked = false;
}

bool set_display_mode(int width, int height, int bits) {
    // Counted before any check, so refused calls also use up numbers of the fail_mode run.
    ++g_mode_calls;
    bool ok = g_open && width == SCREEN_W && height == SCREEN_H && (bits == 8 || bits == 16) &&
              !fault_hits(g_config.fail_mode, g_mode_calls);
    std::string f;
    append_json_field(f, "bits", bits);
    append_json_field(f, "result", ok ? 1 : 0);
    log("mode", f);
    if (!ok) return false;
    g_bits = bits;
    // 8 bits give 640 + 64 = 704 bytes a row, 16 bits 1280 + 64 = 1344.
    g_pitch = SCREEN_W * (bits / 8) + ROW_SLACK;
    // The surface of a new mode holds nothing the game drew.
    g_surface.assign((size_t)g_pitch * SCREEN_H, 0);
    // A lock held across the mode change ends without a present, and its pointer must not be used
    // any more.
    g_locked = false;
    return true;
}

int display_bits() { return g_bits; }

bool lock_primary(void** bits, int* pitch) {
    ++g_lock_calls;
    if (!g_open || g_bits == 0 || g_locked) return false;
    if (fault_hits(g_config.fail_lock, g_lock_calls)) {
        log("lock", "\"result\":0");
        return false;
    }
    g_locked = true;
    *bits = g_surface.data();
    *pitch = g_pitch;
    return true;
}

void unlock_primary() {
    // Without a lock there is nothing to show: a second unlock, or one after display_close, adds
    // no frame.
    if (!g_locked) return;
    g_locked = false;
    present();
}

void restore_surfaces() { log("restore", ""); }

bool set_palette_entries(const uint8_t entries[256 * 4]) {
    std::memcpy(g_palette, entries, sizeof g_palette);
    build_palette_lut(g_palette, g_lut8);
    // A palettised display recolours what it shows at once.
    if (g_bits == 8) Show_Through_Palette(true);
    uint8_t rgb[256 * 3];
    for (int i = 0; i < 256; ++i) std::memcpy(rgb + 3 * i, entries + 4 * i, 3);
    uint64_t h = FNV_OFFSET;
    for (uint8_t b : rgb) h = (h ^ b) * FNV_PRIME;
    std::string f;
    append_json_field(f, "hash", hex64(h).c_str());
    log("palette", f);
    return true;
}

bool display_is_rgb555() { return g_config.rgb555; }

}  // namespace host
