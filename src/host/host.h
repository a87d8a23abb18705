// The machine under the game: window and message queue, display, clock,
// keyboard and mouse, sound, disc, movie, glyphs, files and program exit.
//
// The game's platform layer is the only user of this header. Two backends
// implement it: host/sdl (for playing) and host/null (for tests and the
// headless runner). Game code never sees SDL, FreeType or FFmpeg.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// ---------------------------------------------------------------- messages
// The window's message queue. Key messages carry Windows virtual-key codes.
enum MessageKind : uint32_t {
    MSG_NONE = 0,
    MSG_KEYDOWN = 0x0100,     // wparam: virtual-key code
    MSG_KEYUP = 0x0101,       // wparam: virtual-key code
    MSG_CLOSE = 0x0010,       // the window is asked to close
    MSG_DESTROY = 0x0002,     // the window is gone (posted by destroy_window)
    MSG_QUIT = 0x0012,        // the quit message; never dispatched
    MSG_MCI_NOTIFY = 0x03B9,  // a disc track or a movie ended or was stopped
};

struct Message {
    uint32_t kind;
    uint32_t wparam;
    uint32_t lparam;
};

// Virtual-key codes the game looks at (the values of the Windows keyboard).
enum VirtualKey : uint32_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_0 = 0x30,        // '0'..'9' follow
    VK_A = 0x41,        // 'A'..'Z' follow
    VK_NUMPAD0 = 0x60,  // numpad 0..9 follow
    VK_F1 = 0x70,       // F1..F12 follow
    VK_F12 = 0x7B,
};

// DirectInput keyboard scan codes (indexes of the 256-byte key state; a
// held key reads 0x80). Keypad keys are apart from the arrows and Enter.
enum ScanCode : uint8_t {
    DIK_ESCAPE = 0x01,
    DIK_1 = 0x02,
    DIK_0 = 0x0B,
    DIK_RETURN = 0x1C,
    DIK_A = 0x1E,
    DIK_C = 0x2E,
    DIK_P = 0x19,
    DIK_X = 0x2D,
    DIK_Z = 0x2C,
    DIK_SPACE = 0x39,
    DIK_F1 = 0x3B,
    DIK_F10 = 0x44,
    DIK_F11 = 0x57,
    DIK_F12 = 0x58,
    DIK_NUMPAD7 = 0x47,
    DIK_NUMPAD8 = 0x48,
    DIK_NUMPAD9 = 0x49,
    DIK_NUMPAD4 = 0x4B,
    DIK_NUMPAD5 = 0x4C,
    DIK_NUMPAD6 = 0x4D,
    DIK_NUMPAD1 = 0x4F,
    DIK_NUMPAD2 = 0x50,
    DIK_NUMPAD3 = 0x51,
    DIK_NUMPAD0 = 0x52,
    DIK_NUMPADENTER = 0x9C,
    DIK_UP = 0xC8,
    DIK_LEFT = 0xCB,
    DIK_RIGHT = 0xCD,
    DIK_DOWN = 0xD0,
};

// Looks for a message without removing it; false when the queue is empty.
bool peek_message(Message* out);
// Removes the oldest message into *out; waits for one when the queue is
// empty. Returns false for the quit message.
bool get_message(Message* out);
void post_message(uint32_t kind, uint32_t wparam, uint32_t lparam);
// Destroys the window: a later get_message returns MSG_DESTROY once.
void destroy_window();
// The system's modal message box with an OK button (Big5 caption and text).
void message_box(const char* caption, const char* text);
// The system mouse cursor over the window (the game draws its own).
void show_system_cursor(bool shown);

// ----------------------------------------------------------------- display
// The primary surface: 640 x 480 at 8 or 16 bits. The game composes every
// frame in its own memory and copies it into the locked surface; the
// unlock shows it.
bool display_open();  // the display device; false when there is none
void display_close();
bool set_display_mode(int width, int height, int bits);  // false on failure
int display_bits();                                      // 0 before a mode
// Locks the whole primary surface; false when the surface was lost (the
// caller restores and skips its frame).
bool lock_primary(void** bits, int* pitch);
void unlock_primary();  // presents what was written
void restore_surfaces();
// 256 entries of red, green, blue, flags (the flags byte is ignored). On a
// palettised display this recolours what is shown at once.
bool set_palette_entries(const uint8_t entries[256 * 4]);
void wait_vertical_blank();
// The 16-bit pixel layout of the display: true for RGB 555, false for 565.
bool display_is_rgb555();

// ------------------------------------------------------------------- clock
uint32_t ticks_ms();             // timeGetTime
void sleep_ms(uint32_t ms);      // Sleep
void wait_until_ms(uint32_t t);  // frame pacing: spin until ticks_ms() >= t
int64_t wall_time();             // seconds, for srand(time)

// ------------------------------------------------------------------- input
// Opens the keyboard and the mouse, both acquired; false when there are none.
bool input_open();
void input_close();
// Acquires or releases both devices; a read of a released device fails.
void input_acquire(bool acquired);
// 256 bytes by scan code, 0x80 for a held key; false when the read fails.
bool read_keyboard(uint8_t state[256]);
// Relative motion since the last read and four button bytes (0x80 held).
bool read_mouse(int32_t* dx, int32_t* dy, uint8_t buttons[4]);
// The game's own cursor position after each read (the null backend feeds
// scripted absolute positions as motion from it).
void report_cursor(int x, int y);

// ------------------------------------------------------------------- sound
struct PcmFormat {
    int channels;  // 1 or 2
    int rate;      // samples per second
    int bits;      // 8 or 16
};
bool sound_open();
void sound_close();
// Plays one effect once; a new effect cuts the one before. frequency in Hz
// (0 = the format's rate), pan -10000..10000, volume -10000..0 (hundredths
// of a decibel). path is for the record only.
bool sound_play(const char* path, const PcmFormat& format, const uint8_t* data, size_t bytes,
                int frequency, int pan, int volume);
void sound_stop();

// -------------------------------------------------------------------- disc
// Game track n is disc track n + 2, a file CD/TrackNN.* of the data folder.
bool disc_open();
void disc_close();
// Plays a disc track from its start; its end posts MSG_MCI_NOTIFY. False
// (and silence, no notification) when the disc lacks the track. A play that
// replaces a playing track posts nothing for the one it replaced.
bool disc_play(int disc_track);
// Stops the track; a track that was still playing posts MSG_MCI_NOTIFY (the
// notification of an aborted play), as the stop of a movie does.
void disc_stop();

// ------------------------------------------------------------------- movie
// A movie is shown at its own size at the top left on black; its end posts
// MSG_MCI_NOTIFY.
bool movie_open(const char* game_path, int* width, int* height);
bool movie_play();
void movie_stop();
void movie_close();

// ------------------------------------------------------------------ glyphs
enum GlyphFace { FACE_FIELD = 0, FACE_SMALL = 1 };
// The ink of one character: a Big5 code (lead << 8 | trail) or a single
// byte. rows[r] holds row r of 16, bit 15 the leftmost pixel. Returns the
// cell width, 8 or 16; a code without a glyph gives empty rows.
int glyph_cell(GlyphFace face, uint16_t code, uint16_t rows[16]);

// ------------------------------------------------------------------- files
// Game paths use '\' or '/'; every component is matched exactly, then
// without regard to ASCII case. Absolute paths and ".." are refused.
enum FileMode { FILE_READ = 0, FILE_WRITE = 1, FILE_READWRITE = 2 };
enum SeekOrigin { SEEK_FROM_START = 0, SEEK_FROM_CURRENT = 1, SEEK_FROM_END = 2 };
constexpr int FILE_ERROR = -1;
int file_open(const char* game_path, FileMode mode);          // handle or FILE_ERROR
int file_create(const char* game_path);                       // truncates; never makes a folder
long file_read(int handle, void* buffer, long bytes);         // -1 on error
long file_write(int handle, const void* buffer, long bytes);  // -1 on error
long file_seek(int handle, long offset, SeekOrigin origin);   // new pos or -1
void file_close(int handle);
bool file_remove(const char* game_path);
bool file_rename(const char* from_game_path, const char* to_game_path);
// The real path of a game path, into out (capacity cap). for_create: the
// last component may be new. False when it cannot be resolved.
bool resolve_path(const char* game_path, bool for_create, char* out, size_t cap);

// -------------------------------------------------------------------- exit
// Ends the program from anywhere with a code; the recorders are flushed.
[[noreturn]] void exit_program(int code);

// The user asks from outside the game that the program end: the window's
// close (its close box, the system's close), SIGINT or SIGTERM. The host
// calls the handler at its next poll, wait or look at the message queue,
// wherever the game is and whether or not its loop pumps; the handler ends
// the program. A second signal while the first waits ends it at once.
// Without a handler the signals keep their default action and a close of
// the window is posted as MSG_CLOSE.
using CloseHandler = void (*)();
void set_close_handler(CloseHandler handler);

// ------------------------------------------------------------------ record
// A game-level event for the test log (ignored when playing): kind and
// JSON fields without braces, for example "\"slot\":3".
void log_event(const char* kind, const char* json_fields);
// Writes text as a JSON string, quotes included, into out (capacity cap,
// always terminated, cut before a character that does not fit); Big5 is
// written as UTF-8. Returns the length written.
size_t json_text(const char* text, char* out, size_t cap);

}  // namespace host
