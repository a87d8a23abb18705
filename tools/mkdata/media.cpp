/*
 * Builds sound, movie, picture and font files in memory as byte vectors. The Put functions append
 * fields, and Set_U32_At goes back to fill in a size that was written as 0 because it was not yet
 * known. Render_Notes and Render_Noise make 8-bit samples around the middle value 128, the form
 * that Make_Wav and Make_Avi wrap in RIFF chunks. Nothing here touches the disk or keeps state
 * between calls.
 */
#include "media.h"

#include <cmath>

// Keeps the low 8 bits and drops the rest; the wider writers are built on it, so 0x12345678
// through Put_U32 comes out as 78 56 34 12.
void Put_U8(std::vector<uint8_t>* out, uint32_t v) { out->push_back(static_cast<uint8_t>(v)); }
void Put_U16(std::vector<uint8_t>* out, uint32_t v) {
    Put_U8(out, v & 0xFF);
    Put_U8(out, (v >> 8) & 0xFF);
}
void Put_U32(std::vector<uint8_t>* out, uint32_t v) {
    Put_U16(out, v & 0xFFFF);
    Put_U16(out, v >> 16);
}
// Copies exactly four characters and needs no ending zero, so the tag array of an index entry can
// be passed as it is.
void Put_Tag(std::vector<uint8_t>* out, const char tag[4]) {
    for (int i = 0; i < 4; ++i) Put_U8(out, static_cast<uint8_t>(tag[i]));
}
// Overwrites four bytes that must already be there; it never makes the vector longer.
void Set_U32_At(std::vector<uint8_t>* out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) (*out)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The 18-byte wave format record: PCM, mono, 8 bits.
static void Put_Wave_Format(std::vector<uint8_t>* out, int rate) {
    Put_U16(out, 1);     // PCM
    Put_U16(out, 1);     // channels
    Put_U32(out, rate);  // samples per second
    // Equal to the sample rate, since a sample is one channel of one byte.
    Put_U32(out, rate);  // bytes per second
    Put_U16(out, 1);     // block align
    Put_U16(out, 8);     // bits per sample
    Put_U16(out, 0);     // extra bytes
}

std::vector<uint8_t> Make_Wav(int rate, const std::vector<uint8_t>& samples) {
    std::vector<uint8_t> out;
    Put_Tag(&out, "RIFF");
    Put_U32(&out, 0);
    Put_Tag(&out, "WAVE");
    Put_Tag(&out, "fmt ");
    Put_U32(&out, 18);
    Put_Wave_Format(&out, rate);
    Put_Tag(&out, "data");
    // The size leaves out the pad byte. Three samples give 3 here, one pad byte, a file of 50
    // bytes and a RIFF size of 42.
    Put_U32(&out, static_cast<uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    if (samples.size() & 1) out.push_back(0x80);  // chunks keep an even size
    Set_U32_At(&out, 4, static_cast<uint32_t>(out.size() - 8));
    return out;
}

// Each note starts its wave again at phase 0; the fades bring both ends near 128 so that the joins
// do not click. Volume is the largest distance from 128 and must stay within 127 to fit a byte:
// the default 60 gives 68 to 188.
std::vector<uint8_t> Render_Notes(int rate, const std::vector<Note>& notes, int volume) {
    std::vector<uint8_t> out;
    for (const Note& n : notes) {
        // Rounds down, and rate * ms must fit an int: at 22050 Hz that allows notes of about 97
        // seconds.
        const int count = rate * n.ms / 1000;
        for (int i = 0; i < count; ++i) {
            double v = 0;
            if (n.hz > 0) {
                // A soft square-ish tone with a short fade at both ends of the note.
                const double t = double(i) / rate;
                const double s = std::sin(2 * M_PI * n.hz * t);
                // Rises from 0 to 1 over 10 ms and falls the same way at the end. A note shorter
                // than 20 ms never reaches full strength.
                const double edge = std::fmin(1.0, std::fmin(i, count - i) / (rate * 0.01));
                v = (s > 0 ? 1.0 : -1.0) * 0.6 * edge + s * 0.4 * edge;
            }
            out.push_back(static_cast<uint8_t>(128 + v * volume));
        }
    }
    return out;
}

// The same seed gives the same bytes, so repeated runs agree. The unsigned product is meant to
// wrap.
std::vector<uint8_t> Render_Noise(int rate, int ms, uint32_t seed) {
    std::vector<uint8_t> out;
    const int count = rate * ms / 1000;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double fall = 1.0 - double(i) / count;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after short cycles.
        // Halved, the first samples lie between 64 and 191, and the range then shrinks towards
        // 128.
        const int noise = static_cast<int>((seed >> 16) & 0xFF) - 128;
        out.push_back(static_cast<uint8_t>(128 + noise * fall * 0.5));
    }
    return out;
}

// All frames must have the size of the first one, and fps must not be 0. Sound is written only
// along with frames, so an empty frame list gives a movie with no sound data.
std::vector<uint8_t> Make_Avi(const std::vector<Canvas16>& frames, int fps, int audio_rate,
                              const std::vector<uint8_t>& audio) {
    const int w = frames.empty() ? 0 : frames[0].width;
    const int h = frames.empty() ? 0 : frames[0].height;
    // Each row is padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16. The frame
    // size is therefore even and its chunk needs no pad byte.
    const uint32_t frame_bytes = static_cast<uint32_t>(((w * 3 + 3) & ~3) * h);
    const uint32_t n = static_cast<uint32_t>(frames.size());
    // Rounds down; what the division loses is picked up by the last frame.
    const uint32_t audio_per_frame = static_cast<uint32_t>(audio_rate / fps);
    std::vector<uint8_t> out;
    Put_Tag(&out, "RIFF");
    Put_U32(&out, 0);
    Put_Tag(&out, "AVI ");

    Put_Tag(&out, "LIST");
    const size_t hdrl_size_at = out.size();
    Put_U32(&out, 0);
    Put_Tag(&out, "hdrl");
    Put_Tag(&out, "avih");
    Put_U32(&out, 56);
    Put_U32(&out, 1000000 / fps);                          // microseconds per frame
    Put_U32(&out, (frame_bytes + audio_per_frame) * fps);  // max bytes per second
    Put_U32(&out, 0);                                      // padding granularity
    Put_U32(&out, 0x10);                                   // has an index
    Put_U32(&out, n);                                      // total frames
    Put_U32(&out, 0);                                      // initial frames
    Put_U32(&out, 2);                                      // streams
    Put_U32(&out, frame_bytes);                            // suggested buffer
    Put_U32(&out, w);
    Put_U32(&out, h);
    for (int i = 0; i < 4; ++i) Put_U32(&out, 0);

    // The video stream.
    Put_Tag(&out, "LIST");
    // The list's own tag, then an 8-byte chunk head and body for strh and for strf. The sum must
    // change with either body.
    Put_U32(&out, 4 + 8 + 56 + 8 + 40);
    Put_Tag(&out, "strl");
    Put_Tag(&out, "strh");
    Put_U32(&out, 56);
    Put_Tag(&out, "vids");
    Put_Tag(&out, "DIB ");
    Put_U32(&out, 0);            // flags
    Put_U16(&out, 0);            // priority
    Put_U16(&out, 0);            // language
    Put_U32(&out, 0);            // initial frames
    Put_U32(&out, 1);            // scale
    Put_U32(&out, fps);          // rate
    Put_U32(&out, 0);            // start
    Put_U32(&out, n);            // length
    Put_U32(&out, frame_bytes);  // suggested buffer
    Put_U32(&out, 0xFFFFFFFF);   // quality
    Put_U32(&out, 0);            // sample size
    Put_U16(&out, 0);
    Put_U16(&out, 0);
    Put_U16(&out, w);
    Put_U16(&out, h);
    Put_Tag(&out, "strf");
    Put_U32(&out, 40);
    Put_U32(&out, 40);  // header size
    Put_U32(&out, w);
    Put_U32(&out, h);  // positive: rows bottom-up
    Put_U16(&out, 1);
    Put_U16(&out, 24);
    Put_U32(&out, 0);  // BI_RGB
    Put_U32(&out, frame_bytes);
    for (int i = 0; i < 4; ++i) Put_U32(&out, 0);

    // The sound stream.
    Put_Tag(&out, "LIST");
    // Built like the video list, but with the 18-byte wave format as strf.
    Put_U32(&out, 4 + 8 + 56 + 8 + 18);
    Put_Tag(&out, "strl");
    Put_Tag(&out, "strh");
    Put_U32(&out, 56);
    Put_Tag(&out, "auds");
    Put_U32(&out, 0);
    Put_U32(&out, 0);
    Put_U16(&out, 0);
    Put_U16(&out, 0);
    Put_U32(&out, 0);
    Put_U32(&out, 1);           // scale: one block
    Put_U32(&out, audio_rate);  // blocks per second
    Put_U32(&out, 0);
    Put_U32(&out, static_cast<uint32_t>(audio.size()));
    Put_U32(&out, audio_per_frame);
    Put_U32(&out, 0xFFFFFFFF);
    Put_U32(&out, 1);  // sample size
    for (int i = 0; i < 4; ++i) Put_U16(&out, 0);
    Put_Tag(&out, "strf");
    Put_U32(&out, 18);
    Put_Wave_Format(&out, audio_rate);
    // A list size counts what follows the size field, so the field's own 4 bytes are taken off.
    Set_U32_At(&out, hdrl_size_at, static_cast<uint32_t>(out.size() - hdrl_size_at - 4));

    // The frames, each followed by its share of the sound.
    struct Entry {
        char tag[4];
        // The offset counts from the word "movi", so the first chunk is at 4. The size leaves out
        // the chunk head and any pad byte.
        uint32_t offset, size;
    };
    std::vector<Entry> index;
    Put_Tag(&out, "LIST");
    const size_t movi_size_at = out.size();
    Put_U32(&out, 0);
    const size_t movi_at = out.size();
    Put_Tag(&out, "movi");
    size_t audio_pos = 0;
    for (uint32_t f = 0; f < n; ++f) {
        index.push_back(
            {{'0', '0', 'd', 'b'}, static_cast<uint32_t>(out.size() - movi_at), frame_bytes});
        Put_Tag(&out, "00db");
        Put_U32(&out, frame_bytes);
        const Canvas16& c = frames[f];
        // Rows go out from the last to the first, as the positive height in the header demands.
        for (int y = h - 1; y >= 0; --y) {
            int row = 0;
            for (int x = 0; x < w; ++x, row += 3) {
                const uint16_t p = c.At(x, y);
                // The top bits are repeated in the low ones so that the full range is reached: 31
                // becomes 255, and 16 becomes 132.
                Put_U8(&out, ((p & 0x1F) << 3) | ((p & 0x1F) >> 2));                // blue
                Put_U8(&out, (((p >> 5) & 0x3F) << 2) | (((p >> 5) & 0x3F) >> 4));  // green
                Put_U8(&out, ((p >> 11) << 3) | ((p >> 11) >> 2));                  // red
            }
            for (; row % 4; ++row) Put_U8(&out, 0);
        }
        // The last frame takes all the sound that is left, and the next line stops at the end of
        // the samples. With 735 a frame and 2000 samples, four frames get 735, 735, 530 and none.
        size_t take = f + 1 == n ? audio.size() - audio_pos : audio_per_frame;
        if (audio_pos + take > audio.size()) take = audio.size() - audio_pos;
        if (take) {
            index.push_back({{'0', '1', 'w', 'b'},
                             static_cast<uint32_t>(out.size() - movi_at),
                             static_cast<uint32_t>(take)});
            Put_Tag(&out, "01wb");
            Put_U32(&out, static_cast<uint32_t>(take));
            out.insert(out.end(), audio.begin() + audio_pos, audio.begin() + audio_pos + take);
            // Keeps the next chunk on an even offset; the byte is silence and is not counted in
            // audio_pos.
            if (take & 1) out.push_back(0x80);
            audio_pos += take;
        }
    }
    Set_U32_At(&out, movi_size_at, static_cast<uint32_t>(out.size() - movi_size_at - 4));

    Put_Tag(&out, "idx1");
    Put_U32(&out, static_cast<uint32_t>(index.size() * 16));
    for (const Entry& e : index) {
        Put_Tag(&out, e.tag);
        Put_U32(&out, 0x10);  // key frame
        Put_U32(&out, e.offset);
        Put_U32(&out, e.size);
    }
    // Must come last, since the RIFF size covers the index too.
    Set_U32_At(&out, 4, static_cast<uint32_t>(out.size() - 8));
    return out;
}

// The size is written twice, and each side must fit 16 bits, as Put_U16 drops anything higher.
std::vector<uint8_t> Make_Spr16(const Canvas16& picture) {
    std::vector<uint8_t> out;
    Put_U16(&out, 0);
    Put_U16(&out, picture.width);
    Put_U16(&out, picture.height);
    Put_U16(&out, picture.width);
    Put_U16(&out, picture.height);
    Put_U16(&out, 1);
    const std::vector<uint8_t> px = Canvas_Bytes(picture);
    out.insert(out.end(), px.begin(), px.end());
    return out;
}

std::vector<uint8_t> Make_Double_Byte_Font() {
    // A framed cell with the glyph's number in binary inside: any picture of
    // the right size will do, nothing draws from it.
    std::vector<uint8_t> out;
    for (int g = 0; g < 2350; ++g) {
        for (int r = 0; r < 16; ++r) {
            uint16_t row = 0;
            if (r == 0 || r == 15)
                row = 0xFFFF;
            else if (r >= 6 && r <= 9)
                row = static_cast<uint16_t>(0x8001 | ((g & 0xFFF) << 2));
            else
                row = 0x8001;
            // High byte first, unlike Put_U16, so that the left half of the row comes first.
            Put_U8(&out, row >> 8);
            Put_U8(&out, row & 0xFF);
        }
    }
    return out;
}

std::vector<uint8_t> Make_Single_Byte_Font() {
    std::vector<uint8_t> out;
    for (int g = 0; g < 256; ++g) {
        // Codes from 128 up get the space glyph, which keeps the file at 256 entries.
        const uint8_t* rows = Glyph_Rows(static_cast<char>(g < 128 ? g : ' '));
        for (int r = 0; r < 16; ++r) {
            // Leaves four blank rows above the glyph; rows past GLYPH_H are blank as well.
            const int gr = r - 4;
            Put_U8(&out, (gr >= 0 && gr < GLYPH_H) ? static_cast<uint8_t>(rows[gr] << 2) : 0);
        }
    }
    return out;
}
