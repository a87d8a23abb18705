// The disc and movie doubles: a track or a movie "plays" for the length its
// file gives, then posts the media notification.
#include <cstdio>

#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {

// Plays tracks and movies as nothing more than an end time on the virtual clock. Starting one
// takes its length from the file's header and schedules an event; when the clock gets there, the
// event logs the end and posts the success notification. Stopping cancels the event and posts an
// abort instead, while closing or replacing cancels it silently.
constexpr uint32_t NOTIFY_SUCCESSFUL = 1;
constexpr uint32_t NOTIFY_ABORTED = 4;
constexpr uint32_t UNKNOWN_LENGTH_MS = 60000;  // a track file whose header says nothing

bool g_disc_open = false;
// schedule() numbers events from 1, which leaves 0 free to mean none.
int g_track_end = 0;  // the scheduled end of the playing track, 0 none
bool g_movie_open = false;
bool g_movie_playing = false;
uint32_t g_movie_ms = 0;
int g_movie_end = 0;

void stop_track(bool notify) {
    if (!g_track_end) return;
    cancel(g_track_end);
    g_track_end = 0;
    if (notify) post(MSG_MCI_NOTIFY, NOTIFY_ABORTED, 0);
}

// The first extension that resolves wins, so Track02.ogg is taken before Track02.mp3.
bool find_track(int disc_track, std::string* real) {
    static const char* const EXTS[] = {"ogg", "flac", "wav", "mp3"};
    for (const char* ext : EXTS) {
        char game[32], out[4096];
        std::snprintf(game, sizeof game, "CD\\Track%02d.%s", disc_track, ext);
        if (resolve_path(game, false, out, sizeof out)) {
            *real = out;
            return true;
        }
    }
    return false;
}

void stop_movie(bool notify) {
    if (g_movie_end) cancel(g_movie_end);
    g_movie_end = 0;
    if (notify && g_movie_playing) post(MSG_MCI_NOTIFY, NOTIFY_ABORTED, 0);
    g_movie_playing = false;
}

}  // namespace

// Ids are dropped without cancel(): reset() has already run reset_clock(), which emptied the
// schedule and restarted the ids, so an old id could hit a new event.
void reset_media() {
    g_disc_open = false;
    g_track_end = 0;
    g_movie_open = g_movie_playing = false;
    g_movie_ms = 0;
    g_movie_end = 0;
}

}  // namespace host::null

namespace host {

using namespace null;

bool disc_open() {
    g_disc_open = !g_config.no_disc;
    log("cd_open", g_disc_open ? "\"result\":1" : "\"result\":0");
    return g_disc_open;
}

void disc_close() {
    stop_track(false);
    if (g_disc_open) log("cd_close", "");
    g_disc_open = false;
}

bool disc_play(int disc_track) {
    if (!g_disc_open) return false;
    std::string real;
    bool found = disc_track >= 0 && disc_track <= 99 && find_track(disc_track, &real);
    uint32_t ms = 0;
    if (found && !audio_length_ms(real, &ms)) ms = UNKNOWN_LENGTH_MS;
    // A length of 0 becomes 1 ms, so the end comes after the current time, not at it.
    if (ms == 0) ms = 1;
    std::string f;
    append_json_field(f, "track", disc_track - 2);
    append_json_field(f, "disc", disc_track);
    append_json_field(f, "found", found ? real.c_str() : nullptr);
    if (found) append_json_field(f, "ms", (long long)ms);
    log("cd_play", f);
    if (!found) return false;  // silence, and no notification
    // Reached only for a found track, so a missing one leaves the current track playing.
    stop_track(false);
    g_track_end = schedule(g_now + ms, [disc_track] {
        // The event has left the schedule by now; clearing the id keeps a later disc_stop from
        // posting an abort for a finished track.
        g_track_end = 0;
        std::string e;
        append_json_field(e, "disc", disc_track);
        log("cd_end", e);
        post(MSG_MCI_NOTIFY, NOTIFY_SUCCESSFUL, 0);
    });
    return true;
}

void disc_stop() {
    if (!g_disc_open) return;
    log("cd_stop", "");
    stop_track(true);
}

bool movie_open(const char* game_path, int* width, int* height) {
    // The old movie closes even when the new one then fails to open.
    movie_close();
    char real[4096];
    int w = 0, h = 0;
    uint32_t ms = 0;
    bool ok = resolve_path(game_path, false, real, sizeof real) && avi_info(real, &w, &h, &ms);
    std::string f;
    append_json_field(f, "path", game_path);
    append_json_field(f, "result", ok ? 1 : 0);
    if (ok) {
        append_json_field(f, "width", w);
        append_json_field(f, "height", h);
        append_json_field(f, "ms", (long long)ms);
    }
    log("movie", f);
    if (!ok) return false;
    g_movie_open = true;
    g_movie_ms = ms;
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

bool movie_play() {
    if (!g_movie_open) return false;
    // Playing again starts over: the old end is cancelled and the full length runs from now.
    stop_movie(false);
    g_movie_playing = true;
    g_movie_end = schedule(g_now + g_movie_ms, [] {
        g_movie_end = 0;
        g_movie_playing = false;
        log("movie_end", "");
        post(MSG_MCI_NOTIFY, NOTIFY_SUCCESSFUL, 0);
    });
    return true;
}

void movie_stop() {
    // Logged first, because stop_movie clears the flag tested here.
    if (g_movie_playing) log("movie_stop", "");
    stop_movie(true);
}

void movie_close() {
    if (!g_movie_open) return;
    stop_movie(false);
    g_movie_open = false;
    log("movie_close", "");
}

}  // namespace host
