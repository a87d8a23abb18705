// The null backend's controls, for the headless runner and the tests: the
// run's configuration and injected faults, the input-script feed, the
// recorders (JSON-lines log, the last frame and palette) and the state-dump
// hook.
//
// Time is virtual. The clock starts at CLOCK_START and moves only when the
// game waits: sleep_ms adds its argument, a vertical-blank wait moves to the
// next 1000/60 ms tick, wait_until_ms jumps to its target, and every keyboard
// or mouse read, and every look at the message queue that finds it empty,
// adds 1 ms. Script times, log times and --until-ms count from CLOCK_START.
//
// The primary surface's rows are wider than the screen (pitch() is more than
// 640 x bytes per pixel), so a copy that ignores the pitch shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host::null {

// A run of failing calls, numbered from 1: calls first .. first + count - 1
// fail; count -1 makes every call from first on fail; first 0: none.
struct FaultRun {
    int first = 0;
    int count = 1;
};

struct Config {
    bool rgb555 = false;                // the display reports RGB 555 in 16 bits
    FaultRun fail_lock;                 // lock_primary calls that find the surface lost
    FaultRun fail_mode;                 // set_display_mode calls that fail
    bool no_sound = false;              // sound_open fails
    bool no_disc = false;               // disc_open fails
    bool system_fonts = false;          // glyphs from the installed fonts
    int64_t until_ms = -1;              // the watchdog: the run ends with 124 there
    std::string log_path;               // JSON lines; empty: no file
    std::vector<std::string> log_omit;  // kinds left out of the file (the script still sees them)
    bool keep_log = false;              // also keep the lines for log_lines()
    std::string frames_dir;             // every kept frame as frame-NNNNNN.png
    int frame_every = 1;                // keep one frame in N
    std::string state_path;             // the state dump at the end of the run
    std::string output_dir;             // relative "dump" files of the script go here
};

constexpr uint32_t CLOCK_START = 10000;
constexpr int EXIT_TIMEOUT = 124;
constexpr int EXIT_BAD_INPUT = 2;

// Back to the program's start with this configuration (opens the log).
void reset(const Config& config = Config());
const Config& config();

// Virtual milliseconds since the start: the times of the script and the log.
uint32_t run_ms();

// ---------------------------------------------------------- input script
// One line each; "#" starts a comment:
//   at T ACTION | at +T ACTION     T from the start, or from the line before
//   on KIND [TEXT]                 wait for the next log event of KIND whose
//                                  fields contain TEXT; it sets the base of
//                                  the following "at +T" lines
//   repeat until KIND [TEXT] ... end
//                                  the lines between, again and again, until
//                                  such an event ends the block wherever it
//                                  stands (no block inside a block; its at
//                                  lines are "at +T"; it waits somewhere)
// ACTION: key down NAME | key up NAME | tap NAME | mouse move X Y |
//   mouse down BUTTON | mouse up BUTTON | click BUTTON X Y | dump FILE | wait |
//   close (the window's close box) | signal INT|TERM (sent to the runner)
// A key sets its scan code's state and posts its virtual-key message, as a
// real key; a tap releases 100 ms after it presses, a click 50 ms after.
struct ScriptError {
    int line = 0;      // 1-based
    std::string text;  // the line as written
    std::string why;
};
bool load_script(const std::string& text, ScriptError* error);
bool load_script_file(const std::string& path, ScriptError* error);
// True when every line has run (an "on" line waits for its event).
bool script_done();

// ------------------------------------------------------------ recorders
// Each line: {"ev":KIND,"t":MS,...fields}.
const std::vector<std::string>& log_lines();
// The picture shown now, 640 x 480 words 0x00RRGGBB (a palette change
// recolours an 8-bit picture at once).
const uint32_t* shown_frame();
// FNV-1a 64 over the words of a picture, each taken as a whole.
uint64_t frame_hash(const uint32_t* pixels, size_t count);
int frames_presented();
const uint8_t* palette_entries();  // 256 x {red, green, blue, flags}
int pitch();                       // bytes per row of the locked surface

// ---------------------------------------------------------- state dump
// Appends the world as one JSON object; registered by the runner.
using StateWriter = void (*)(std::string& json);
void set_state_writer(StateWriter writer);
bool write_state(const std::string& path);

// -------------------------------------------------------------- runner
// vorn-headless: parses the command line and the input script, enters the
// data folder and runs entry; never returns (the exit code is the entry's,
// 124 for the watchdog, 2 for a bad command line, input script or folder).
using Entry = int (*)(void* instance, void* previous, char* command_line, int show);
[[noreturn]] void run_headless(int argc, char** argv, Entry entry);

}  // namespace host::null
