// The sound device double: every effect is recorded, none is heard.
#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {
// Stands in for a sound device with a single flag: sound_open sets it unless the configuration
// turns sound off, and sound_close and reset_sound clear it. Playing and stopping are logged only
// while it is set.
bool g_sound_open = false;
}

void reset_sound() { g_sound_open = false; }

}  // namespace host::null

namespace host {

using namespace null;

bool sound_open() {
    g_sound_open = !g_config.no_sound;
    log("sound_open", g_sound_open ? "\"result\":1" : "\"result\":0");
    return g_sound_open;
}

void sound_close() {
    log("sound_close", "");
    g_sound_open = false;
}

bool sound_play(const char* path, const PcmFormat& format, const uint8_t* data, size_t bytes,
                int frequency, int pan, int volume) {
    // A closed device leaves no record, and the caller learns of it from the false. The samples
    // are never read; only their byte count is logged.
    if (!g_sound_open) return false;
    std::string f;
    append_json_field(f, "path", path);
    append_json_field(f, "channels", format.channels);
    append_json_field(f, "rate", format.rate);
    append_json_field(f, "bits", format.bits);
    append_json_field(f, "bytes", (long long)bytes);
    append_json_field(f, "frequency", frequency);
    append_json_field(f, "pan", pan);
    append_json_field(f, "volume", volume);
    log("sound", f);
    return true;
}

void sound_stop() {
    if (g_sound_open) log("sound_stop", "");
}

}  // namespace host
