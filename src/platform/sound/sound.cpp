/*
 * Plays WAV files as one-shot effects. Play_Wave drives the whole path: Load_Sound runs Read_Wave,
 * Create_Sound_Buffer and Fill_Sound_Buffer in that order, and Start_Sound hands the finished
 * buffer to the host. The wave in progress passes between these steps through the g_wave_ globals,
 * so two loads cannot overlap. Buffer indexes start at 1, which leaves 0 free to mean failure.
 * Until Init_Sound has opened the device, Play_Wave returns at once.
 */
#include "platform/sound/sound.h"

#include <cstdlib>
#include <cstring>

#include "host/host.h"
#include "platform/files/files.h"

int g_ds;
int g_sound_on;
SoundBuffer* g_sound_buffers[SOUND_BUFFER_SLOTS];
size_t g_sound_sizes[SOUND_BUFFER_SLOTS];
int g_sound_count;
WaveFormat g_wave_format;
uint8_t* g_wave_data;
size_t g_wave_size;
int g_current_wave;
int g_waves_played;

// The path of the wave being loaded, for the buffer made from it.
static char g_wave_path[SOUND_PATH_SIZE];

static bool Index_Ok(int index) { return index >= 1 && index <= g_sound_count; }

static void Free_Wave_Data() {
    std::free(g_wave_data);
    // Create_Sound_Buffer and Fill_Sound_Buffer read null as no wave loaded.
    g_wave_data = nullptr;
}

static void Free_Buffer(int index) {
    if (!g_sound_buffers[index]) return;
    // The data came from malloc and the record from new, so each is released in its own way.
    std::free(g_sound_buffers[index]->data);
    delete g_sound_buffers[index];
    g_sound_buffers[index] = nullptr;
    g_sound_sizes[index] = 0;
}

void Init_Sound(void* window) {
    // The slots are overwritten, not freed, so buffers still held must go through Close_Sound
    // first.
    for (int i = 0; i < SOUND_BUFFER_SLOTS; ++i) {
        g_sound_buffers[i] = nullptr;
        g_sound_sizes[i] = 0;
    }
    g_sound_count = 0;
    g_ds = host::sound_open() ? 1 : 0;
    // Normal cooperation with the window never fails here.
    g_sound_on = g_ds;
}

void Release_Sound_Buffers() {
    bool any = false;
    for (int i = 0; i < SOUND_BUFFER_SLOTS; ++i) any = any || g_sound_buffers[i];
    // The effect of a released buffer stops with it, before its memory goes.
    if (any && g_ds) host::sound_stop();
    for (int i = 0; i < SOUND_BUFFER_SLOTS; ++i) {
        if (!g_sound_buffers[i]) continue;
        Free_Buffer(i);
        --g_sound_count;
    }
    if (g_sound_count < 0) g_sound_count = 0;
}

void Close_Sound() {
    Release_Sound_Buffers();
    g_sound_count = 0;
    if (g_ds) host::sound_close();
    g_ds = 0;
    g_sound_on = 0;
    g_waves_played = 0;
}

int Read_Wave(const char* path) {
    // Cleared before the file is opened: after a failed read Create_Sound_Buffer sees size 0 and
    // refuses, even if an older wave is still in memory.
    g_wave_size = 0;
    size_t size = 0;
    uint8_t* file = Load_File(path, WAVE_FILE_LIMIT, &size);
    if (!file) return 0;
    size_t offset = 0, data_size = 0;
    WaveFormat format;
    int ok = Parse_Wave(file, size, &format, &offset, &data_size);
    if (ok) {
        g_wave_format = format;
        Free_Wave_Data();
        // malloc(0) may return null, which would look like lack of memory, so an empty wave gets
        // one byte here and is turned down later for its size.
        g_wave_data = static_cast<uint8_t*>(std::malloc(data_size ? data_size : 1));
        if (g_wave_data) {
            std::memcpy(g_wave_data, file + offset, data_size);
            g_wave_size = data_size;
        } else {
            ok = 0;
        }
    }
    std::free(file);
    if (ok) {
        std::strncpy(g_wave_path, path, SOUND_PATH_SIZE - 1);
        // strncpy writes no terminator when the path has 127 characters or more; such a path is
        // cut to 127.
        g_wave_path[SOUND_PATH_SIZE - 1] = 0;
    }
    return ok;
}

int Create_Sound_Buffer() {
    // With 15 buffers the last slot, index 15, is taken.
    if (g_sound_count >= SOUND_BUFFER_SLOTS - 1) return 0;
    int index = ++g_sound_count;
    // Only PCM of 8 or 16 bits, mono or stereo, makes a buffer.
    if (!g_ds || !g_wave_data || g_wave_size == 0 || !Wave_Format_Playable(g_wave_format)) {
        --g_sound_count;
        return 0;
    }
    SoundBuffer* buffer = new SoundBuffer();
    buffer->format = g_wave_format;
    buffer->size = g_wave_size;
    buffer->data = static_cast<uint8_t*>(std::malloc(g_wave_size));
    if (!buffer->data) {
        delete buffer;
        --g_sound_count;
        return 0;
    }
    std::memcpy(buffer->path, g_wave_path, sizeof buffer->path);
    g_sound_buffers[index] = buffer;
    g_sound_sizes[index] = g_wave_size;
    return index;
}

int Fill_Sound_Buffer(int index) {
    if (!Index_Ok(index) || !g_sound_buffers[index] || !g_wave_data) return 0;
    SoundBuffer* buffer = g_sound_buffers[index];
    size_t n = g_wave_size < buffer->size ? g_wave_size : buffer->size;
    std::memcpy(buffer->data, g_wave_data, n);
    // The wave's memory is needed only until it is copied.
    Free_Wave_Data();
    return 1;
}

int Load_Sound(const char* path) {
    if (!Read_Wave(path)) return 0;
    int index = Create_Sound_Buffer();
    if (!index) {
        Free_Wave_Data();
        return 0;
    }
    if (!Fill_Sound_Buffer(index)) return 0;
    return index;
}

int Start_Sound(int index) {
    if (!Index_Ok(index) || !g_sound_buffers[index]) return 0;
    const SoundBuffer& b = *g_sound_buffers[index];
    host::PcmFormat format;
    format.channels = b.format.channels;
    format.rate = static_cast<int>(b.format.samples_per_sec);
    format.bits = b.format.bits_per_sample;
    // Played once from its start, frequency, pan and volume untouched.
    return host::sound_play(b.path, format, b.data, b.size, 0, 0, 0) ? 1 : 0;
}

void Play_Wave(const char* path) {
    if (!path || std::strcmp(path, "NONE") == 0 || !g_sound_on) return;
    // From the second effect on, the earlier buffers are stopped and freed first, so the slots
    // never fill up through this call.
    if (g_waves_played > 0) Release_Sound_Buffers();
    // A failed load gives 0, which Start_Sound rejects and Stop_Wave ignores.
    g_current_wave = Load_Sound(path);
    Start_Sound(g_current_wave);
    ++g_waves_played;
}

void Stop_Wave() {
    if (g_current_wave >= 1 && g_current_wave <= g_sound_count && g_ds) host::sound_stop();
}
