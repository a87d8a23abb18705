// One-shot sound effects from WAV files, one at a time: starting an effect
// cuts off the one before. Every play reads its file again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound/wave.h"

constexpr int SOUND_BUFFER_SLOTS = 16;  // entry 0 is never used
constexpr int SOUND_PATH_SIZE = 128;
constexpr size_t WAVE_FILE_LIMIT = 64u * 1024 * 1024;

// A sound buffer: the wave's data in its own format, played once.
struct SoundBuffer {
    WaveFormat format;
    uint8_t* data;
    size_t size;
    char path[SOUND_PATH_SIZE];  // for the device's record
};

extern int g_ds;        // 1 while the sound device is open
extern int g_sound_on;  // 0: every play does nothing
extern SoundBuffer* g_sound_buffers[SOUND_BUFFER_SLOTS];
extern size_t g_sound_sizes[SOUND_BUFFER_SLOTS];
extern int g_sound_count;  // buffers in use, also the index of the newest
// The wave being loaded.
extern WaveFormat g_wave_format;
extern uint8_t* g_wave_data;
extern size_t g_wave_size;
extern int g_current_wave;  // the buffer of the last effect started, 0 none
extern int g_waves_played;  // effects started since the device was closed

void Init_Sound(void* window);
// Releases every buffer and the device; sound stays off until Init_Sound.
void Close_Sound();
// Plays the file once; nothing for a null path, "NONE" (exactly) or with
// sound off.
void Play_Wave(const char* path);
void Stop_Wave();

int Read_Wave(const char* path);
int Load_Sound(const char* path);
int Create_Sound_Buffer();
int Fill_Sound_Buffer(int index);
int Start_Sound(int index);
void Release_Sound_Buffers();
