// Reading disc tracks and movies with FFmpeg: a file opened with its sound
// stream (and its picture stream for a movie), the sound turned into the
// mixer's 16-bit stereo frames at the device rate, and the pictures into
// XRGB rows.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/sdl/sdl_host.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;

namespace host::sdl {

struct MediaFile {
    AVFormatContext* format = nullptr;
    AVCodecContext* audio = nullptr;
    AVCodecContext* video = nullptr;
    int audio_stream = -1;
    int video_stream = -1;
    SwrContext* resampler = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    double video_time_base = 0;  // seconds per timestamp unit
    double frame_seconds = 0;    // one picture's time
    int64_t video_start = 0;     // the picture stream's first timestamp
    int width = 0;
    int height = 0;
};

// Opens a real path; with_video asks for the picture stream as well. False
// (nothing left open) when the file cannot be read or lacks what is asked:
// a sound stream for a track, a picture stream for a movie.
bool media_open(const char* path, bool with_video, MediaFile* m);
void media_close(MediaFile* m);
// Back to the start, for a second play.
void media_rewind(MediaFile* m);

// A picture decoded at its time, already placed at the top left of a
// 640 x 480 black screen.
struct MediaPicture {
    double seconds;
    std::vector<uint32_t> pixels;
};

// Decodes the whole file on the calling thread: sound into the ring (waiting
// while it is full), each picture to on_picture (which may wait). Returns
// when the file ends or stop is raised; true at the file's end.
bool media_decode(MediaFile* m, AudioRing* ring,
                  const std::function<void(MediaPicture&&)>& on_picture,
                  const std::atomic<bool>& stop);

}  // namespace host::sdl
