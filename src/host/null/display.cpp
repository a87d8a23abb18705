// The display double: the primary surface, the palette, the presents and
// their records (a hash of every shown picture, PNG files on request).
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/convert.h"
#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {

// Stands in for the screen with plain memory. A caller opens the display, sets a mode, locks the
// surface, draws and unlocks; the unlock converts the surface to 32-bit pixels in g_shown, hashes
// them and logs the frame. A palette change in 8-bit mode converts the last picture again.
// reset_display must run before the first frame, since it sizes g_shown and g_last8.
constexpr int ROW_SLACK = 64;  // bytes beyond each row of the surface

bool g_open = false;
int g_bits = 0;
int g_pitch = 0;
bool g_locked = false;
std::vector<uint8_t> g_surface;
std::vector<uint8_t> g_last8;  // the last 8-bit picture, for recolouring
uint8_t g_palette[256 * 4];
uint32_t g_lut8[256];
std::vector<uint32_t> g_lut16;
bool g_lut16_555 = false;
std::vector<uint32_t> g_shown;
int g_frames = 0;
int g_lock_calls = 0;
int g_mode_calls = 0;

std::string hex64(uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)v);
    return buf;
}

void build_lut16() {
    g_lut16.resize(RGB16_LUT_SIZE);
    g_lut16_555 = g_config.rgb555;
    build_rgb16_lut(g_lut16_555, g_lut16.data());
}

void present() {
    ++g_frames;
    if (g_bits == 8) {
        convert_frame8(g_surface.data(), g_pitch, g_lut8, g_shown.data(), SCREEN_W, SCREEN_W,
                       SCREEN_H);
        // Stored without the slack, 640 bytes a row, so that a palette change can recolour the
        // picture even if the surface has been drawn on since.
        for (int y = 0; y < SCREEN_H; ++y)
            std::memcpy(&g_last8[y * SCREEN_W], &g_surface[y * g_pitch], SCREEN_W);
    } else {
        if (g_lut16.empty() || g_lut16_555 != g_config.rgb555) build_lut16();
        convert_frame16(g_surface.data(), g_pitch, g_lut16.data(), g_shown.data(), SCREEN_W,
                        SCREEN_W, SCREEN_H);
    }
    uint64_t hash = frame_hash(g_shown.data(), g_shown.size());
    std::string f;
    append_json_field(f, "frame", g_frames);
    append_json_field(f, "bits", g_bits);
    append_json_field(f, "hash", hex64(hash).c_str());
    log("present", f);
    // With frame_every 3 this keeps frames 1, 4 and 7. reset() raises the divisor to at least 1.
    if (!g_config.frames_dir.empty() && (g_frames - 1) % g_config.frame_every == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", g_frames);
        write_png(g_config.frames_dir + name, g_shown.data(), SCREEN_W, SCREEN_H);
    }
}

}  // namespace

// Each 32-bit word goes in whole, so the result differs from FNV-1a run over the same bytes one at
// a time.
uint64_t frame_hash(const uint32_t* pixels, size_t count) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < count; ++i) {
        h ^= pixels[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

const uint32_t* shown_frame() { return g_shown.data(); }
int frames_presented() { return g_frames; }
const uint8_t* palette_entries() { return g_palette; }
int pitch() { return g_pitch; }

void reset_display() {
    g_open = false;
    g_bits = 0;
    g_pitch = 0;
    g_locked = false;
    g_surface.clear();
    g_last8.assign(SCREEN_W * SCREEN_H, 0);
    std::memset(g_palette, 0, sizeof g_palette);
    build_palette_lut(g_palette, g_lut8);
    g_lut16.clear();
    g_shown.assign(SCREEN_W * SCREEN_H, 0);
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
    if (g_bits == 8)
        convert_frame8(g_last8.data(), SCREEN_W, g_lut8, g_shown.data(), SCREEN_W, SCREEN_W,
                       SCREEN_H);
    // The flags byte of each entry stays out of the hash, so palettes that differ only there log
    // the same value.
    uint8_t rgb[256 * 3];
    for (int i = 0; i < 256; ++i) std::memcpy(rgb + 3 * i, entries + 4 * i, 3);
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : rgb) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    std::string f;
    append_json_field(f, "hash", hex64(h).c_str());
    log("palette", f);
    return true;
}

bool display_is_rgb555() { return g_config.rgb555; }

}  // namespace host
