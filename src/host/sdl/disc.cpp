// The disc: ripped tracks CD/TrackNN.ogg (or .flac, .wav, .mp3) of the data
// folder, decoded on a thread into the mixer's music stream. The stream's
// end, heard by the audio thread, posts the notification; so does a stop
// while the track still plays.
#include "host/host.h"
#include "host/sdl/media.h"
#include "host/sdl/sdl_host.h"

#include <cstdio>
#include <thread>

namespace host::sdl {
namespace {

enum DiscState { DISC_IDLE = 0, DISC_PLAYING = 1, DISC_ENDED = 2 };

constexpr uint32_t MCI_SUCCESSFUL = 1;  // the notification's wparam
constexpr uint32_t MCI_ABORTED = 4;
constexpr uint32_t DISC_DEVICE_ID = 1;  // its lparam

bool g_disc_open = false;
std::atomic<int> g_state{DISC_IDLE};
std::atomic<bool> g_stop{false};
std::thread g_decoder;

// From the audio thread: the music ran out after the decoder finished.
void track_ended() {
    int playing = DISC_PLAYING;
    if (g_state.compare_exchange_strong(playing, DISC_ENDED))
        host::post_message(MSG_MCI_NOTIFY, MCI_SUCCESSFUL, DISC_DEVICE_ID);
}

void decode_track(MediaFile file) {
    if (media_decode(
            &file, &audio_stream(STREAM_MUSIC), [](MediaPicture&&) {}, g_stop))
        audio_stream_finish(STREAM_MUSIC);
    media_close(&file);
}

// Stops the decoder and the stream; true when a track was still playing.
bool halt() {
    g_stop = true;
    if (g_decoder.joinable()) g_decoder.join();
    g_stop = false;
    audio_stream_halt(STREAM_MUSIC);
    return g_state.exchange(DISC_IDLE) == DISC_PLAYING;
}

// The track's file: the first of the extensions that resolves and opens.
bool open_track(int disc_track, MediaFile* file) {
    static const char* const EXTENSIONS[] = {"ogg", "flac", "wav", "mp3"};
    for (const char* ext : EXTENSIONS) {
        char game_path[32];
        char real[4096];
        std::snprintf(game_path, sizeof game_path, "CD\\Track%02d.%s", disc_track, ext);
        if (host::resolve_path(game_path, false, real, sizeof real) &&
            media_open(real, false, file))
            return true;
    }
    return false;
}

}  // namespace

void disc_shutdown() {
    halt();
    g_disc_open = false;
}

}  // namespace host::sdl

namespace host {

bool disc_open() {
    sdl::g_disc_open = sdl::audio_ensure_open();
    return sdl::g_disc_open;
}

void disc_close() { sdl::disc_shutdown(); }

bool disc_play(int disc_track) {
    using namespace sdl;
    if (!g_disc_open) return false;
    halt();  // a play that replaces another posts nothing for it
    MediaFile file;
    if (disc_track <= 0 || !open_track(disc_track, &file)) return false;
    audio_stream_begin(STREAM_MUSIC, track_ended);
    g_state = DISC_PLAYING;
    g_decoder = std::thread(decode_track, file);
    return true;
}

void disc_stop() {
    if (sdl::halt()) post_message(MSG_MCI_NOTIFY, sdl::MCI_ABORTED, sdl::DISC_DEVICE_ID);
}

}  // namespace host
