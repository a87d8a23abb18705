// Movies: decoded on their own thread (pictures into a short queue, sound
// into the mixer's movie stream) and shown on the main thread from inside
// the game's pumps, polls and sleeps, timed by the clock since the play
// began. The end of the last picture and of the sound posts the
// notification; so does a stop while the movie plays.
#include "host/host.h"
#include "host/sdl/media.h"
#include "host/sdl/sdl_host.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace host::sdl {
namespace {

enum MovieState { MOVIE_CLOSED, MOVIE_OPEN, MOVIE_PLAYING, MOVIE_ENDED };

constexpr uint32_t MCI_SUCCESSFUL = 1;
constexpr uint32_t MCI_ABORTED = 4;
constexpr uint32_t MOVIE_DEVICE_ID = 2;
constexpr size_t PICTURES_AHEAD = 12;

MediaFile g_file;
MovieState g_state = MOVIE_CLOSED;
bool g_played_once = false;
uint32_t g_start_ms = 0;
std::thread g_decoder;
std::atomic<bool> g_stop{false};
std::atomic<bool> g_decoded{false};  // the decoder reached the file's end

std::mutex g_queue_mutex;
std::condition_variable g_queue_room;
std::deque<MediaPicture> g_pictures;
double g_last_seconds = 0;  // the time of the last picture queued

void queue_picture(MediaPicture&& picture) {
    std::unique_lock<std::mutex> lock(g_queue_mutex);
    g_queue_room.wait(lock, [] { return g_pictures.size() < PICTURES_AHEAD || g_stop.load(); });
    if (g_stop.load()) return;
    g_last_seconds = picture.seconds;
    g_pictures.push_back(std::move(picture));
}

void decode_movie() {
    AudioRing* ring = g_file.audio != nullptr ? &audio_stream(STREAM_MOVIE) : nullptr;
    if (media_decode(&g_file, ring, queue_picture, g_stop)) {
        if (ring != nullptr) audio_stream_finish(STREAM_MOVIE);
        g_decoded = true;
    }
}

// Stops the decoder and the movie's sound; true when the movie was playing.
bool halt() {
    {
        std::lock_guard<std::mutex> lock(g_queue_mutex);
        g_stop = true;
    }
    g_queue_room.notify_all();
    if (g_decoder.joinable()) g_decoder.join();
    g_stop = false;
    audio_stream_halt(STREAM_MOVIE);
    g_pictures.clear();
    bool was_playing = g_state == MOVIE_PLAYING;
    if (g_state == MOVIE_PLAYING || g_state == MOVIE_ENDED) g_state = MOVIE_OPEN;
    return was_playing;
}

}  // namespace

void movie_service() {
    if (g_state != MOVIE_PLAYING) return;
    double now = (SDL_GetTicks() - g_start_ms) / 1000.0;
    MediaPicture due;
    bool have = false;
    bool empty;
    double last;
    {
        std::lock_guard<std::mutex> lock(g_queue_mutex);
        while (!g_pictures.empty() && g_pictures.front().seconds <= now) {
            due = std::move(g_pictures.front());
            g_pictures.pop_front();
            have = true;
        }
        empty = g_pictures.empty();
        last = g_last_seconds;
    }
    if (have) {
        g_queue_room.notify_all();
        show_xrgb(due.pixels.data());
    }
    bool sound_done = g_file.audio == nullptr || audio_stream(STREAM_MOVIE).available() == 0;
    if (g_decoded.load() && empty && sound_done && now >= last + g_file.frame_seconds) {
        g_state = MOVIE_ENDED;
        host::post_message(MSG_MCI_NOTIFY, MCI_SUCCESSFUL, MOVIE_DEVICE_ID);
    }
}

void movie_shutdown() { host::movie_close(); }

}  // namespace host::sdl

namespace host {

bool movie_open(const char* game_path, int* width, int* height) {
    using namespace sdl;
    movie_close();
    char real[4096];
    if (game_path == nullptr || !resolve_path(game_path, false, real, sizeof real)) return false;
    audio_ensure_open();  // a movie without a sound device plays silent
    if (!media_open(real, true, &g_file)) return false;
    g_state = MOVIE_OPEN;
    g_played_once = false;
    if (width != nullptr) *width = g_file.width;
    if (height != nullptr) *height = g_file.height;
    return true;
}

bool movie_play() {
    using namespace sdl;
    if (g_state == MOVIE_CLOSED) return false;
    if (g_state == MOVIE_PLAYING) return true;
    halt();
    if (g_played_once) media_rewind(&g_file);
    g_played_once = true;
    g_decoded = false;
    g_last_seconds = 0;
    if (g_file.audio != nullptr) audio_stream_begin(STREAM_MOVIE, nullptr);
    g_start_ms = SDL_GetTicks();
    g_state = MOVIE_PLAYING;
    g_decoder = std::thread(decode_movie);
    return true;
}

void movie_stop() {
    if (sdl::halt()) post_message(MSG_MCI_NOTIFY, sdl::MCI_ABORTED, sdl::MOVIE_DEVICE_ID);
}

void movie_close() {
    using namespace sdl;
    if (g_state == MOVIE_CLOSED) return;
    halt();
    media_close(&g_file);
    g_state = MOVIE_CLOSED;
}

}  // namespace host
