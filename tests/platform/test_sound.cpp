/*
 * Checks the wave file parser and the player that plays one effect at a time. Small helpers build
 * RIFF files in memory, with wrong sizes where a case needs them. The parser tests pass these
 * bytes in directly, while the player tests write them to the wav folder and follow what happens
 * through the null device's log and the sound globals. Calls returns only what was logged since it
 * was last called, so tests also call it to drop events they don't want to count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/sound/sound.h"
#include "platform/sound/wave.h"

namespace {

// Writes the low byte first, as RIFF requires, whatever the byte order of the machine: 0x1234
// becomes 34 12.
void Le16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Le32(std::string& s, uint32_t v) {
    Le16(s, v & 0xFFFF);
    Le16(s, v >> 16);
}
// The size field is passed separately so that a case can state a wrong length. An odd body gets a
// pad byte that the size does not count: "abc" takes 4 + 4 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& body, uint32_t size_field) {
    std::string s = id;
    Le32(s, size_field);
    s += body;
    if (body.size() & 1) s += '\0';
    return s;
}
std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, static_cast<uint32_t>(body.size()));
}
// Makes the 16-byte format record, or 18 bytes with extra.
std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, bool extra = false) {
    std::string s;
    Le16(s, tag);
    Le16(s, channels);
    Le32(s, rate);
    // Bytes per second: 22050 * 2 * 16 / 8 = 88200 for 16-bit stereo, with a block of 4 bytes in
    // the next field.
    Le32(s, rate * channels * bits / 8);
    Le16(s, static_cast<uint16_t>(channels * bits / 8));
    Le16(s, bits);
    if (extra) Le16(s, 7);
    return s;
}
std::string Riff(const std::string& form, const std::string& inner) {
    // The form name is part of the body, so the RIFF size includes its four bytes.
    return Chunk("RIFF", form + inner);
}
std::string Pcm_Wave(uint16_t channels, uint32_t rate, uint16_t bits, size_t bytes) {
    return Riff("WAVE", Chunk("fmt ", Fmt(1, channels, rate, bits)) +
                            Chunk("data", std::string(bytes, '\x11')));
}

// The resulting offset counts from the start of the whole file, not from a chunk.
int Parse(const std::string& file, WaveFormat* f, size_t* off, size_t* size) {
    return Parse_Wave(reinterpret_cast<const uint8_t*>(file.data()), file.size(), f, off, size);
}

}  // namespace

TEST(WaveParser, FindsTheFormatAndTheData) {
    const std::string data(10, '\x22');
    const std::string fmt = Chunk("fmt ", Fmt(1, 2, 22050, 16));
    // The plain data offset is 12 (RIFF header and form) + 24 (format chunk) + 8 (data header) =
    // 44. The padded LIST chunk adds 12 to make 56, the 18-byte record adds 2 to make 46, and the
    // AVI form in front adds 8 + 4 + 8 + 2 = 22.
    struct Case {
        const char* what;
        std::string file;
        bool ok;
        size_t offset, size;  // of the data when ok
    } cases[] = {
        {"plain", Riff("WAVE", fmt + Chunk("data", data)), true, 44, 10},
        {"an odd chunk before the data is padded",
         Riff("WAVE", fmt + Chunk("LIST", "abc") + Chunk("data", data)), true, 56, 10},
        {"another RIFF form first",
         Riff("AVI ", Chunk("junk", "xy")) + Riff("WAVE", fmt + Chunk("data", data)), true, 22 + 44,
         10},
        {"an 18-byte format record",
         Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 8000, 8, true)) + Chunk("data", data)), true, 46, 10},
        {"no data chunk", Riff("WAVE", fmt + Chunk("LIST", "abcd")), false, 0, 0},
        {"the data before the format", Riff("WAVE", Chunk("data", data) + fmt), false, 0, 0},
        {"no format", Riff("WAVE", Chunk("data", data)), false, 0, 0},
        {"a data size past the end", Riff("WAVE", fmt + Chunk("data", data, 1000)), false, 0, 0},
        {"a data size near 4 GB", Riff("WAVE", fmt + Chunk("data", data, 0xFFFFFFF0u)), false, 0,
         0},
        {"a short format record",
         Riff("WAVE", Chunk("fmt ", std::string(12, '\0')) + Chunk("data", data)), false, 0, 0},
        {"a RIFF size past the end", Chunk("RIFF", "WAVE" + fmt + Chunk("data", data), 5000), false,
         0, 0},
        {"not RIFF", "RIFX" + std::string(40, '\0'), false, 0, 0},
        {"empty", "", false, 0, 0},
        {"a header cut short", "RIFF\x10", false, 0, 0},
    };
    for (const Case& c : cases) {
        WaveFormat f{};
        size_t off = 0, size = 0;
        EXPECT_EQ(Parse(c.file, &f, &off, &size), c.ok ? 1 : 0) << c.what;
        // For a refused file only the return value is checked, not what the outputs hold.
        if (!c.ok) continue;
        EXPECT_EQ(off, c.offset) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
        EXPECT_EQ(f.format_tag, 1) << c.what;
    }
    WaveFormat f{};
    size_t off = 0, size = 0;
    // Parsed once more to check each field of the record, which the table leaves out.
    ASSERT_EQ(Parse(Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 8000, 8, true)) + Chunk("data", data)), &f,
                    &off, &size),
              1);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.samples_per_sec, 8000u);
    EXPECT_EQ(f.avg_bytes_per_sec, 8000u);
    EXPECT_EQ(f.block_align, 1);
    EXPECT_EQ(f.bits_per_sample, 8);
    // The 7 comes from the two additional bytes that Fmt writes for the 18-byte record.
    EXPECT_EQ(f.extra_size, 7);
}

TEST(WaveParser, OnlyPcmOf8Or16BitsMonoOrStereoPlays) {
    // Playable means tag 1, one or two channels, 8 or 16 bits and a rate above zero. Apart from
    // the tag 2 row, each refused row breaks just one of these.
    struct Case {
        uint16_t tag, channels, bits;
        uint32_t rate;
        bool playable;
    } cases[] = {
        {1, 1, 8, 11025, true},   {1, 2, 16, 44100, true},  {2, 1, 4, 22050, false},
        {1, 3, 16, 22050, false}, {1, 1, 24, 22050, false}, {1, 0, 8, 22050, false},
        {1, 1, 8, 0, false},
    };
    for (const Case& c : cases) {
        // Block size and byte rate stay zero even in the playable rows, so the answer must not
        // depend on them.
        WaveFormat f{};
        f.format_tag = c.tag;
        f.channels = c.channels;
        f.bits_per_sample = c.bits;
        f.samples_per_sec = c.rate;
        EXPECT_EQ(Wave_Format_Playable(f), c.playable ? 1 : 0)
            << c.tag << " " << c.channels << " " << c.bits << " " << c.rate;
    }
}

namespace {

class SoundTest : public NullMachineTest {
  protected:
    void Configure(host::null::Config& config) override { config.no_sound = no_sound_; }
    void SetUp() override {
        NullMachineTest::SetUp();
        // The names and sizes matter to the tests below: 100 bytes of 8-bit mono and 400 bytes of
        // 16-bit stereo. The next two files are a wave without a data chunk and one with a format
        // that is not playable.
        Put_Text("wav/003.WAV", Pcm_Wave(1, 22050, 8, 100));
        Put_Text("wav/004.WAV", Pcm_Wave(2, 44100, 16, 400));
        Put_Text("wav/nodata.wav", Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 8000, 8))));
        Put_Text("wav/adpcm.wav",
                 Riff("WAVE", Chunk("fmt ", Fmt(2, 1, 8000, 4)) + Chunk("data", "abcd")));
        // Opened after the files are written. This logs a sound_open, which tests drop with Calls
        // where it would get in the way.
        Init_Sound(nullptr);
    }
    void Put_Text(const std::string& path, const std::string& bytes) {
        Put(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // The sound device's calls since the last look, by kind.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        const auto& lines = host::null::log_lines();
        // seen_ is kept between calls, so each line of the log is looked at once.
        for (; seen_ < lines.size(); ++seen_) {
            // The closing quote in the search text keeps "sound" from also matching "sound_stop"
            // and the others.
            for (const char* kind : {"sound", "sound_stop", "sound_open", "sound_close"})
                if (lines[seen_].find("\"ev\":\"" + std::string(kind) + "\"") != std::string::npos)
                    out.push_back(kind);
        }
        return out;
    }
    size_t seen_ = 0;
    bool no_sound_ = false;
};

class NoSoundTest : public SoundTest {
  protected:
    // Set in the constructor because that runs before SetUp, where the machine and the sound
    // device are started.
    NoSoundTest() { no_sound_ = true; }
};

}  // namespace

TEST_F(SoundTest, EachEffectCutsTheOneBefore) {
    ASSERT_EQ(g_sound_on, 1);
    Calls();
    Play_Wave("wav\\003.WAV");
    // No sound_stop comes first, as nothing was playing yet.
    EXPECT_EQ(Calls(), std::vector<std::string>{"sound"});
    std::vector<std::string> sounds = Events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("\"channels\":1"), std::string::npos) << sounds[0];
    EXPECT_NE(sounds[0].find("\"rate\":22050"), std::string::npos) << sounds[0];
    EXPECT_NE(sounds[0].find("\"bits\":8"), std::string::npos) << sounds[0];
    EXPECT_NE(sounds[0].find("\"bytes\":100"), std::string::npos) << sounds[0];
    EXPECT_NE(sounds[0].find("003.WAV"), std::string::npos) << sounds[0];
    EXPECT_EQ(g_current_wave, 1);
    EXPECT_EQ(g_sound_sizes[1], 100u);

    Play_Wave("wav\\004.WAV");
    // The old effect is stopped before the new one starts. The new one takes slot 1 again, so the
    // count stays at 1 while the size there changes from 100 to 400.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"sound_stop", "sound"}));
    EXPECT_EQ(g_sound_count, 1);
    EXPECT_EQ(g_current_wave, 1);
    EXPECT_EQ(g_sound_sizes[1], 400u);
    EXPECT_EQ(g_waves_played, 2);
    // The wave's own memory went once its buffer was filled.
    EXPECT_EQ(g_wave_data, nullptr);
    Stop_Wave();
    EXPECT_EQ(Calls(), std::vector<std::string>{"sound_stop"});
}

TEST_F(SoundTest, NoneAndANullPathLeaveTheEffectPlaying) {
    Play_Wave("wav\\003.WAV");
    Calls();
    Play_Wave("NONE");
    Play_Wave(nullptr);
    // Neither call may reach the device, and the two checks below show that slot and play count
    // are unchanged too.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(g_current_wave, 1);
    EXPECT_EQ(g_waves_played, 1);
    // The same word in lower case is a file name: the effect is cut, and the
    // missing file plays nothing.
    Play_Wave("none");
    // The running effect is stopped even though the new file turns out to be missing.
    EXPECT_EQ(Calls(), std::vector<std::string>{"sound_stop"});
    EXPECT_EQ(g_current_wave, 0);
    EXPECT_EQ(g_sound_count, 0);
    Stop_Wave();
    // With no current effect, Stop_Wave makes no device call.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SoundTest, WavesThatCannotPlayPlayNothing) {
    // One path for each way to fail: no data chunk, a format that is not playable, and no file.
    // All must leave the player empty.
    for (const char* path : {"wav\\nodata.wav", "wav\\adpcm.wav", "wav\\missing.wav"}) {
        Play_Wave(path);
        EXPECT_EQ(g_current_wave, 0) << path;
        EXPECT_EQ(g_sound_count, 0) << path;
        // A buffer that could not be made does not keep the wave's data.
        EXPECT_EQ(g_wave_data, nullptr) << path;
    }
    EXPECT_TRUE(Events("sound").empty());
}

TEST_F(SoundTest, AClosedDeviceDoesNothingAndReopensClean) {
    Play_Wave("wav\\003.WAV");
    Close_Sound();
    EXPECT_EQ(g_sound_on, 0);
    EXPECT_EQ(g_sound_count, 0);
    // Closing also sets the play count back to zero.
    EXPECT_EQ(g_waves_played, 0);
    // Drops the events of the play and the close, so the next check sees only calls made on the
    // closed device.
    Calls();
    Play_Wave("wav\\003.WAV");
    Stop_Wave();
    EXPECT_TRUE(Calls().empty());
    // After reopening, the first effect releases nothing.
    Init_Sound(nullptr);
    EXPECT_EQ(Calls(), std::vector<std::string>{"sound_open"});
    Play_Wave("wav\\004.WAV");
    // A sound_stop here would mean that the slot from before the close was still remembered.
    EXPECT_EQ(Calls(), std::vector<std::string>{"sound"});
    EXPECT_EQ(g_current_wave, 1);
}

TEST_F(SoundTest, IndexesOutsideTheTableDoNothing) {
    // Index 1 is the slot Play_Wave uses, but nothing has been loaded yet, so it is refused like
    // the others.
    for (int index : {-1, 0, 1, 15, 16}) {
        EXPECT_EQ(Fill_Sound_Buffer(index), 0) << index;
        EXPECT_EQ(Start_Sound(index), 0) << index;
    }
    EXPECT_TRUE(Events("sound").empty());
}

TEST_F(NoSoundTest, WithoutADeviceTheGameRunsSilent) {
    EXPECT_EQ(g_sound_on, 0);
    // The file exists and would play on a working device, so the zeros below come from the missing
    // device alone.
    Play_Wave("wav\\003.WAV");
    EXPECT_EQ(g_current_wave, 0);
    EXPECT_EQ(g_waves_played, 0);
    EXPECT_TRUE(Events("sound").empty());
}
