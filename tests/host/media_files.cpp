/*
 * Builds the media files in memory as byte strings, each number appended low byte first through
 * le32 and le16. The WAV is complete with silent samples; the AVI stops after its main header.
 */
#include "media_files.h"

namespace host_test {

namespace {

void le32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char(v >> (8 * i));
}
void le16(std::string& s, uint16_t v) {
    s += char(v);
    s += char(v >> 8);
}

}  // namespace

std::string wav_file(uint32_t ms) {
    // One second gives 176,400 bytes; the product fits 32 bits up to 24,347 ms.
    uint32_t bytes = 44100u * 4 * ms / 1000;
    std::string s = "RIFF";
    le32(s, 36 + bytes);
    s += "WAVEfmt ";
    le32(s, 16);
    le16(s, 1);
    le16(s, 2);
    le32(s, 44100);
    le32(s, 44100 * 4);
    le16(s, 4);
    le16(s, 16);
    s += "data";
    le32(s, bytes);
    s.append(bytes, '\0');
    return s;
}

std::string avi_file(uint32_t usec_per_frame, uint32_t frames, uint32_t width, uint32_t height) {
    std::string s = "RIFF";
    le32(s, 4 + 12 + 64);
    s += "AVI LIST";
    le32(s, 4 + 64);
    s += "hdrlavih";
    le32(s, 56);
    // Fourteen fields make the 56 bytes announced above; those not listed are 0.
    const uint32_t fields[14] = {usec_per_frame, 0, 0, 0, frames, 0, 1, 0, width, height};
    for (uint32_t f : fields) le32(s, f);
    return s;
}

}  // namespace host_test
