// The SDL2 backend's own calls: start-up and shutdown for the program's
// main(), the event service that every pump, poll and sleep runs, and the
// pieces the backend's modules share (presenting, the mixer's streams, the
// key tables). Nothing of the game includes this header.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace host::sdl {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// ----------------------------------------------------------------- window
struct WindowOptions {
    bool fullscreen = true;  // the desktop's own mode, the picture kept at 4:3
    int window_scale = 0;    // the window is 640 x 480 times this; 0: the largest that fits
};
// Starts SDL and opens the window; false (with the reason on stderr) when
// there is no video device or the window cannot be made.
bool start(const WindowOptions& options = WindowOptions());
// Between the full screen and the window (what Alt+Enter does).
void toggle_fullscreen();
bool fullscreen();
int window_scale();
// One line on stdout: the window's mode and size and where the picture is.
void describe_display();
// Stops the decoder threads, closes the audio device, the display and the
// window, and SDL itself. Safe to call more than once.
void shutdown();
SDL_Window* window();
// Moves pending SDL events into the message queue, the pointer and the key
// state; shows a playing movie's frame when one is due; serves a close
// request (host.h). Every pump, poll and sleep of the game runs it.
void service();
// The Enter key of an Alt+Enter while it is held: not the game's.
bool swallowed_key(SDL_Scancode code);

// ---------------------------------------------------------------- scaling
// Where the 640 x 480 picture lies in the window's output, in output pixels.
struct PictureRect {
    int x, y, w, h;
};
// The largest whole multiple of 640 x 480 that fits the output, centred;
// an output smaller than 640 x 480 gets the picture shrunk to fit at 4:3.
PictureRect fit_picture(int output_w, int output_h);
// The largest whole scale of a 640 x 480 window on a desktop; at least 1.
int window_scale_for(int desktop_w, int desktop_h);
// The game pixel under an output pixel, clamped to the picture.
void output_to_game(const PictureRect& rect, int out_x, int out_y, int* game_x, int* game_y);
// Fits the renderer's viewport to the window's output now (at the display's
// opening and after every change of the window's size or mode).
void place_picture();
PictureRect picture_rect();
void forget_picture_place();
// The game pixel under a window position (in the window's units).
void window_to_game(int window_x, int window_y, int* game_x, int* game_y);

// ---------------------------------------------------------------- display
// Shows a 640 x 480 XRGB8888 picture (the movie's frames come this way).
void show_xrgb(const uint32_t* pixels);
// Shows the last picture again (after an expose, a palette change).
void show_again();
// The pixel (x, y) of the picture shown last, as 0x00RRGGBB; false outside
// the screen or before anything was shown.
bool read_shown_pixel(int x, int y, uint32_t* xrgb);
// Called by the display module when the renderer goes.
void display_shutdown();

// ------------------------------------------------------------------ input
// SDL scancode -> DirectInput scan code (0 for keys the game has no code
// for) and -> Windows virtual-key code (0 for none).
uint8_t dik_of_scancode(SDL_Scancode code);
uint32_t vk_of_scancode(SDL_Scancode code);
// The pointer and the buttons as the event service sees them.
void note_pointer(int window_x, int window_y);
void note_button(int sdl_button, bool down);
void release_buttons();

// ------------------------------------------------------------------ audio
// A stream of 16-bit stereo frames at the device rate, filled by one decoder
// thread and emptied by the audio callback.
class AudioRing {
  public:
    explicit AudioRing(size_t frames_capacity);
    ~AudioRing();
    AudioRing(const AudioRing&) = delete;
    AudioRing& operator=(const AudioRing&) = delete;
    // Copies up to frames frames in; returns how many fitted.
    size_t write(const int16_t* frames, size_t count);
    // Copies up to count frames out; returns how many were there.
    size_t read(int16_t* frames, size_t count);
    size_t available() const;
    size_t space() const;
    // Only while neither side runs (the decoder joined, the device locked).
    void clear();

  private:
    int16_t* m_samples;
    size_t m_capacity;  // frames, a power of two
    std::atomic<size_t> m_read{0};
    std::atomic<size_t> m_write{0};
};

// Opens the audio device on first use; false when there is none.
bool audio_ensure_open();
void audio_shutdown();
int audio_rate();  // the device's frames per second, 0 before it opens
// The mixer's two streams besides the effect voice. A stream that runs dry
// after its producer said it is finished calls its end handler once, from
// the audio thread.
enum StreamId { STREAM_MUSIC = 0, STREAM_MOVIE = 1 };
AudioRing& audio_stream(StreamId id);
// Starts mixing the stream (cleared) and tells whom to call at its end.
void audio_stream_begin(StreamId id, void (*on_end)());
// The producer has written everything.
void audio_stream_finish(StreamId id);
// Stops mixing the stream and empties it; no end call follows.
void audio_stream_halt(StreamId id);
// Frames of the stream played since it began (the movie's clock).
uint64_t audio_stream_played(StreamId id);

// --------------------------------------------------------- disc and movie
void disc_shutdown();
void movie_service();  // on the main thread, from service()
void movie_shutdown();

}  // namespace host::sdl
