// Small media files for the disc and movie doubles.
#pragma once

#include <cstdint>
#include <string>

namespace host_test {

// A PCM WAV file of the given length (44,100 Hz, 16-bit stereo).
std::string wav_file(uint32_t ms);
// The start of an AVI file: its main header with the frame time, the frame
// count and the size.
std::string avi_file(uint32_t usec_per_frame, uint32_t frames, uint32_t width, uint32_t height);

}  // namespace host_test
