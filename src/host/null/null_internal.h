// State shared by the modules of the null backend.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/host.h"
#include "host/host_common.h"
#include "host/null/null_host.h"

namespace host::null {

extern Config g_config;
extern uint32_t g_now;  // the virtual clock

// Moves the clock to t (never back), running every script line and host
// event that falls due on the way, in time order; stops the run at the
// watchdog.
void advance_to(uint32_t t);
void advance_by(uint32_t ms);
void reset_clock();
// The earliest time at which something is due; false when nothing is.
bool next_due(uint32_t* t);

// Host events at a virtual time (a tap's release, a track's end).
int schedule(uint32_t t, std::function<void()> action);
void cancel(int id);

// Script lines due at or before t run; the time of the earliest line that
// waits, if any.
bool script_next_time(uint32_t* t);
void script_run_next();
void script_saw_event(const char* kind, const std::string& fields);
// True when the script's next line waits for an event of this kind.
bool script_waits_for(const char* kind);
void reset_script();

// Records one event.
void log(const char* kind, const std::string& fields);
// True when a record of this kind would be read: a log file, the kept lines
// or the script waiting for one. An event nobody reads may skip the work of
// its fields.
bool log_wanted(const char* kind);
void reset_log();
void flush_log();
// Ends the run: the exit record, the state dump, the flush.
[[noreturn]] void finish(int code, const char* reason);

void post(uint32_t kind, uint32_t wparam, uint32_t lparam);
void reset_queue();
void reset_display();
void reset_input();
void reset_media();
void reset_sound();

// The playing time of an audio track file (WAV, FLAC, Ogg, MP3) and the
// size and playing time of an AVI movie, from their headers; false when the
// file is not one of them.
bool audio_length_ms(const std::string& real_path, uint32_t* ms);
bool avi_info(const std::string& real_path, int* width, int* height, uint32_t* ms);

// Input from the script.
void script_key(uint8_t scan, uint32_t vk, bool extended, bool down);
void script_mouse_move(int x, int y);
void script_mouse_button(int button, bool down);

bool write_png(const std::string& path, const uint32_t* pixels, int width, int height);

bool fault_hits(const FaultRun& run, int call);

int builtin_glyph_cell(GlyphFace face, uint16_t code, uint16_t rows[16]);

}  // namespace host::null
