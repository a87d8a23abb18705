// The mixer of the SDL audio callback: one effect voice (a new effect cuts
// the one before), the disc's music stream and the movie's sound, mixed
// into 16-bit stereo at the device's rate. The device opens at the first
// need and stays open for the run; closing the game's sound device only
// silences the effect voice.
#include "host/host.h"
#include "host/sdl/sdl_host.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace host::sdl {

AudioRing::AudioRing(size_t frames_capacity) : m_capacity(1) {
    while (m_capacity < frames_capacity) m_capacity <<= 1;
    m_samples = new int16_t[m_capacity * 2]();
}

AudioRing::~AudioRing() { delete[] m_samples; }

size_t AudioRing::write(const int16_t* frames, size_t count) {
    size_t w = m_write.load(std::memory_order_relaxed);
    size_t r = m_read.load(std::memory_order_acquire);
    size_t n = std::min(count, m_capacity - (w - r));
    for (size_t i = 0; i < n; ++i) {
        size_t at = ((w + i) & (m_capacity - 1)) * 2;
        m_samples[at] = frames[i * 2];
        m_samples[at + 1] = frames[i * 2 + 1];
    }
    m_write.store(w + n, std::memory_order_release);
    return n;
}

size_t AudioRing::read(int16_t* frames, size_t count) {
    size_t r = m_read.load(std::memory_order_relaxed);
    size_t w = m_write.load(std::memory_order_acquire);
    size_t n = std::min(count, w - r);
    for (size_t i = 0; i < n; ++i) {
        size_t at = ((r + i) & (m_capacity - 1)) * 2;
        frames[i * 2] = m_samples[at];
        frames[i * 2 + 1] = m_samples[at + 1];
    }
    m_read.store(r + n, std::memory_order_release);
    return n;
}

size_t AudioRing::available() const {
    return m_write.load(std::memory_order_acquire) - m_read.load(std::memory_order_acquire);
}

size_t AudioRing::space() const { return m_capacity - available(); }

void AudioRing::clear() {
    m_read.store(0);
    m_write.store(0);
}

namespace {

SDL_AudioDeviceID g_device = 0;
int g_rate = 0;
bool g_sound_on = false;

// The effect, 16-bit stereo at its own rate, stepped through in 16.16
// fixed point; gains in 1/32768.
struct EffectVoice {
    std::vector<int16_t> frames;
    uint64_t position = 0;
    uint64_t step = 0;
    int32_t gain_left = 0;
    int32_t gain_right = 0;
    bool active = false;
};
EffectVoice g_effect;

struct Stream {
    explicit Stream(size_t frames) : ring(frames) {}
    AudioRing ring;
    std::atomic<bool> active{false};
    std::atomic<bool> finished{false};
    std::atomic<uint64_t> played{0};
    void (*on_end)() = nullptr;
};
// About 1.5 s of music and 3 s of a movie's sound at 44.1 kHz: enough for
// the interleaving of a period movie file.
Stream g_streams[2] = {Stream(65536), Stream(131072)};

constexpr int MIX_CHUNK = 512;  // frames mixed at a time

// One channel of the effect, frac / 65536 of the way from frame at to next.
int32_t between_frames(const EffectVoice& v, size_t at, size_t next, uint32_t frac, int channel) {
    int32_t a = v.frames[at * 2 + size_t(channel)];
    int32_t b = v.frames[next * 2 + size_t(channel)];
    return a + ((b - a) * int32_t(frac) >> 16);
}

void mix_effect(int32_t* mix, int frames) {
    EffectVoice& v = g_effect;
    if (!v.active) return;
    size_t count = v.frames.size() / 2;
    for (int i = 0; i < frames; ++i) {
        size_t at = size_t(v.position >> 16);
        if (at >= count) {
            v.active = false;
            return;
        }
        // Linear between neighbouring frames, for effects of another rate.
        uint32_t frac = uint32_t(v.position & 0xFFFF);
        size_t next = at + 1 < count ? at + 1 : at;
        int32_t l = between_frames(v, at, next, frac, 0);
        int32_t r = between_frames(v, at, next, frac, 1);
        mix[i * 2] += l * v.gain_left >> 15;
        mix[i * 2 + 1] += r * v.gain_right >> 15;
        v.position += v.step;
    }
}

void mix_stream(Stream& s, int32_t* mix, int frames) {
    if (!s.active.load()) return;
    int16_t buffer[MIX_CHUNK * 2];
    size_t got = s.ring.read(buffer, size_t(frames));
    for (size_t i = 0; i < got * 2; ++i) mix[i] += buffer[i];
    s.played.fetch_add(got);
    if (got < size_t(frames) && s.finished.load() && s.ring.available() == 0) {
        s.active.store(false);
        if (s.on_end != nullptr) s.on_end();
    }
}

void audio_callback(void*, Uint8* out, int bytes) {
    auto* samples = reinterpret_cast<int16_t*>(out);
    int frames = bytes / 4;
    while (frames > 0) {
        int n = std::min(frames, MIX_CHUNK);
        int32_t mix[MIX_CHUNK * 2] = {};
        mix_effect(mix, n);
        for (Stream& s : g_streams) mix_stream(s, mix, n);
        for (int i = 0; i < n * 2; ++i) samples[i] = int16_t(std::clamp(mix[i], -32768, 32767));
        samples += n * 2;
        frames -= n;
    }
}

// Silences a stream and empties its ring; under the device's lock, or with
// the device closed.
void stream_stop(Stream& s) {
    s.active = false;
    s.ring.clear();
    s.finished = false;
}

// Hundredths of a decibel (0 down to -10000) as a gain of 1/32768.
int32_t attenuation(int hundredths) {
    hundredths = std::clamp(hundredths, -10000, 0);
    return int32_t(std::lround(32768.0 * std::pow(10.0, hundredths / 2000.0)));
}

}  // namespace

bool audio_ensure_open() {
    if (g_device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audio_callback;
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (g_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_rate = have.freq;
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void audio_shutdown() {
    if (g_device == 0) return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    g_rate = 0;
    g_effect = EffectVoice{};
    for (Stream& s : g_streams) {
        s.active = false;
        s.ring.clear();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int audio_rate() { return g_rate; }

AudioRing& audio_stream(StreamId id) { return g_streams[id].ring; }

void audio_stream_begin(StreamId id, void (*on_end)()) {
    if (g_device == 0) return;
    Stream& s = g_streams[id];
    SDL_LockAudioDevice(g_device);
    stream_stop(s);
    s.played = 0;
    s.on_end = on_end;
    s.active = true;
    SDL_UnlockAudioDevice(g_device);
}

void audio_stream_finish(StreamId id) { g_streams[id].finished = true; }

void audio_stream_halt(StreamId id) {
    if (g_device == 0) return;
    Stream& s = g_streams[id];
    SDL_LockAudioDevice(g_device);
    stream_stop(s);
    SDL_UnlockAudioDevice(g_device);
}

uint64_t audio_stream_played(StreamId id) { return g_streams[id].played.load(); }

}  // namespace host::sdl

namespace host {

bool sound_open() {
    sdl::g_sound_on = sdl::audio_ensure_open();
    return sdl::g_sound_on;
}

void sound_close() {
    sound_stop();
    sdl::g_sound_on = false;
}

bool sound_play(const char*, const PcmFormat& format, const uint8_t* data, size_t bytes,
                int frequency, int pan, int volume) {
    using namespace sdl;
    if (!g_sound_on || g_device == 0 || data == nullptr) return false;
    if ((format.channels != 1 && format.channels != 2) || (format.bits != 8 && format.bits != 16) ||
        format.rate <= 0)
        return false;
    int rate = frequency > 0 ? frequency : format.rate;
    size_t frame_bytes = size_t(format.channels) * size_t(format.bits / 8);
    size_t count = bytes / frame_bytes;

    EffectVoice v;
    v.frames.resize(count * 2);
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 2; ++c) {
            int ch = format.channels == 2 ? c : 0;
            const uint8_t* p = data + i * frame_bytes + size_t(ch) * size_t(format.bits / 8);
            // 8-bit samples are unsigned around 128; 16-bit ones signed.
            int16_t s =
                format.bits == 8 ? int16_t((int(p[0]) - 128) << 8) : int16_t(p[0] | p[1] << 8);
            v.frames[i * 2 + size_t(c)] = s;
        }
    }
    v.step = (uint64_t(rate) << 16) / uint64_t(g_rate);
    int32_t gain = attenuation(volume);
    // A pan to one side turns the other side down.
    pan = std::clamp(pan, -10000, 10000);
    v.gain_left = int32_t(int64_t(gain) * attenuation(pan > 0 ? -pan : 0) >> 15);
    v.gain_right = int32_t(int64_t(gain) * attenuation(pan < 0 ? pan : 0) >> 15);
    v.active = count > 0;

    SDL_LockAudioDevice(g_device);
    std::swap(g_effect, v);
    SDL_UnlockAudioDevice(g_device);
    return true;  // the old voice's memory goes with v, outside the lock
}

void sound_stop() {
    using namespace sdl;
    if (g_device == 0) return;
    SDL_LockAudioDevice(g_device);
    g_effect.active = false;
    SDL_UnlockAudioDevice(g_device);
}

}  // namespace host
