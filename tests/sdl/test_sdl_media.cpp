// The SDL backend's mixer streams, disc tracks and movies on the dummy
// drivers, with small files written by the tests themselves.
#include "sdl_test_support.h"

#include <numeric>

namespace {

// A 16-bit mono WAV file of the given length.
std::vector<uint8_t> wav_file(int milliseconds) {
    const int rate = 22050;
    int samples = rate * milliseconds / 1000;
    std::vector<uint8_t> b;
    SdlHostTest::put_tag(b, "RIFF");
    SdlHostTest::put32(b, uint32_t(36 + samples * 2));
    SdlHostTest::put_tag(b, "WAVE");
    SdlHostTest::put_tag(b, "fmt ");
    SdlHostTest::put32(b, 16);
    SdlHostTest::put16(b, 1);  // PCM
    SdlHostTest::put16(b, 1);
    SdlHostTest::put32(b, rate);
    SdlHostTest::put32(b, rate * 2);
    SdlHostTest::put16(b, 2);
    SdlHostTest::put16(b, 16);
    SdlHostTest::put_tag(b, "data");
    SdlHostTest::put32(b, uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i) SdlHostTest::put16(b, uint16_t((i % 50) * 400));
    return b;
}

// An AVI of uncompressed 24-bit pictures, each of one colour (0xRRGGBB), at
// ten pictures a second.
std::vector<uint8_t> avi_file(int width, int height, const std::vector<uint32_t>& colours) {
    using T = SdlHostTest;
    int row = (width * 3 + 3) & ~3;
    uint32_t frame_bytes = uint32_t(row * height);
    uint32_t frames = uint32_t(colours.size());

    std::vector<uint8_t> strl;
    T::put_tag(strl, "strh");
    T::put32(strl, 56);
    T::put_tag(strl, "vids");
    T::put_tag(strl, "DIB ");
    T::put32(strl, 0);  // flags
    T::put16(strl, 0);  // priority
    T::put16(strl, 0);  // language
    // Initial frames, scale, rate, start, length, buffer size, quality,
    // sample size.
    for (uint32_t v : {0u, 1u, 10u, 0u, frames, frame_bytes, 0xFFFFFFFFu, 0u}) T::put32(strl, v);
    T::put16(strl, 0);
    T::put16(strl, 0);
    T::put16(strl, uint16_t(width));
    T::put16(strl, uint16_t(height));
    T::put_tag(strl, "strf");
    T::put32(strl, 40);
    for (uint32_t v : {40u, uint32_t(width), uint32_t(height)}) T::put32(strl, v);
    T::put16(strl, 1);
    T::put16(strl, 24);
    for (uint32_t v : {0u, frame_bytes, 0u, 0u, 0u, 0u}) T::put32(strl, v);

    std::vector<uint8_t> hdrl;
    T::put_tag(hdrl, "avih");
    T::put32(hdrl, 56);
    for (uint32_t v : {100000u, frame_bytes * 10, 0u, 0x10u, frames, 0u, 1u, frame_bytes,
                       uint32_t(width), uint32_t(height), 0u, 0u, 0u, 0u})
        T::put32(hdrl, v);
    T::put_tag(hdrl, "LIST");
    T::put32(hdrl, uint32_t(strl.size() + 4));
    T::put_tag(hdrl, "strl");
    hdrl.insert(hdrl.end(), strl.begin(), strl.end());

    std::vector<uint8_t> movi;
    std::vector<uint8_t> idx1;
    for (uint32_t c : colours) {
        T::put_tag(idx1, "00db");
        T::put32(idx1, 0x10);
        T::put32(idx1, uint32_t(movi.size() + 4));
        T::put32(idx1, frame_bytes);
        T::put_tag(movi, "00db");
        T::put32(movi, frame_bytes);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                movi.push_back(uint8_t(c));
                movi.push_back(uint8_t(c >> 8));
                movi.push_back(uint8_t(c >> 16));
            }
            for (int pad = width * 3; pad < row; ++pad) movi.push_back(0);
        }
    }

    std::vector<uint8_t> body;
    T::put_tag(body, "AVI ");
    T::put_tag(body, "LIST");
    T::put32(body, uint32_t(hdrl.size() + 4));
    T::put_tag(body, "hdrl");
    body.insert(body.end(), hdrl.begin(), hdrl.end());
    T::put_tag(body, "LIST");
    T::put32(body, uint32_t(movi.size() + 4));
    T::put_tag(body, "movi");
    body.insert(body.end(), movi.begin(), movi.end());
    T::put_tag(body, "idx1");
    T::put32(body, uint32_t(idx1.size()));
    body.insert(body.end(), idx1.begin(), idx1.end());

    std::vector<uint8_t> file;
    T::put_tag(file, "RIFF");
    T::put32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace

// The ring keeps frames in order across its wrap and never takes more than
// its room.
TEST(SdlAudioRing, KeepsOrderAcrossTheWrapAndRefusesOverflow) {
    host::sdl::AudioRing ring(5);  // rounds up to 8 frames
    std::vector<int16_t> in(48);
    std::iota(in.begin(), in.end(), int16_t(1));
    std::vector<int16_t> out(40, 0);
    EXPECT_EQ(ring.space(), 8u);
    EXPECT_EQ(ring.write(in.data(), 6), 6u);
    EXPECT_EQ(ring.read(out.data(), 4), 4u);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 8),
              std::vector<int16_t>(in.begin(), in.begin() + 8));
    EXPECT_EQ(ring.write(in.data() + 24, 8), 6u);  // only the room there is
    EXPECT_EQ(ring.available(), 8u);
    EXPECT_EQ(ring.write(in.data(), 1), 0u);
    EXPECT_EQ(ring.read(out.data(), 20), 8u);
    // Frames 4-5 of the first write, then frames 6-11 of the second.
    std::vector<int16_t> expect(in.begin() + 8, in.begin() + 12);
    expect.insert(expect.end(), in.begin() + 24, in.begin() + 36);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 16), expect);
    EXPECT_EQ(ring.read(out.data(), 1), 0u);
}

TEST_F(SdlHostTest, EffectsNeedTheOpenDeviceAndAPlayableFormat) {
    const uint8_t data[64] = {};
    host::PcmFormat mono8{1, 11025, 8};
    EXPECT_FALSE(host::sound_play("wav\\001.WAV", mono8, data, sizeof data, 0, 0, 0));
    ASSERT_TRUE(host::sound_open());
    EXPECT_TRUE(host::sound_play("wav\\001.WAV", mono8, data, sizeof data, 0, -3000, -500));
    EXPECT_TRUE(
        host::sound_play("wav\\002.WAV", {2, 22050, 16}, data, sizeof data, 44100, 10000, 0));
    EXPECT_FALSE(host::sound_play("x", {3, 22050, 16}, data, sizeof data, 0, 0, 0));
    EXPECT_FALSE(host::sound_play("x", {1, 22050, 12}, data, sizeof data, 0, 0, 0));
    EXPECT_FALSE(host::sound_play("x", {1, 0, 8}, data, sizeof data, 0, 0, 0));
    host::sound_stop();
    host::sound_close();
    EXPECT_FALSE(host::sound_play("wav\\001.WAV", mono8, data, sizeof data, 0, 0, 0));
}

// A track plays to its end and posts one notification; a missing track is
// silence without one.
TEST_F(SdlHostTest, ATrackEndsWithOneNotificationAndAMissingOneWithNone) {
    write_file("cd/TRACK03.wav", wav_file(150));
    ASSERT_TRUE(host::disc_open());
    EXPECT_FALSE(host::disc_play(5));
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 200), 0);

    ASSERT_TRUE(host::disc_play(3));
    host::Message m{};
    ASSERT_TRUE(wait_for_message(host::MSG_MCI_NOTIFY, 3000, &m));
    EXPECT_EQ(m.wparam, 1u);  // the play ran to its end
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 300), 0);
    host::disc_stop();  // nothing plays any more: nothing to abort
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 100), 0);
    host::disc_close();
    EXPECT_FALSE(host::disc_play(3));
}

// A stop of a playing track posts the aborted play's notification; a play
// that replaces a playing track posts nothing for the one it replaced.
TEST_F(SdlHostTest, AStopNotifiesAndAReplacingPlayDoesNot) {
    write_file("CD/Track04.wav", wav_file(3000));
    write_file("CD/Track03.wav", wav_file(100));
    ASSERT_TRUE(host::disc_open());
    ASSERT_TRUE(host::disc_play(4));
    host::sleep_ms(50);
    host::disc_stop();
    host::Message m{};
    ASSERT_TRUE(wait_for_message(host::MSG_MCI_NOTIFY, 500, &m));
    EXPECT_EQ(m.wparam, 4u);
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 200), 0);

    ASSERT_TRUE(host::disc_play(4));
    host::sleep_ms(50);
    ASSERT_TRUE(host::disc_play(3));
    ASSERT_TRUE(wait_for_message(host::MSG_MCI_NOTIFY, 3000, &m));
    EXPECT_EQ(m.wparam, 1u);
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 300), 0);
}

// A movie is shown at its own size at the top left on black, its pictures
// in turn, and its end posts the notification.
TEST_F(SdlHostTest, AMovieShowsItsPicturesTopLeftAndNotifiesAtItsEnd) {
    write_file("AVI/Test.avi", avi_file(16, 8, {0xFF0000, 0x00FF00, 0x0000FF}));
    ASSERT_TRUE(host::display_open());
    ASSERT_TRUE(host::set_display_mode(640, 480, 16));
    int w = 0, h = 0;
    EXPECT_FALSE(host::movie_open("AVI\\Missing.avi", &w, &h));
    ASSERT_TRUE(host::movie_open("avi\\TEST.AVI", &w, &h));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    ASSERT_TRUE(host::movie_play());

    host::Message m{};
    ASSERT_TRUE(wait_for_message(host::MSG_MCI_NOTIFY, 3000, &m));
    EXPECT_EQ(m.wparam, 1u);
    uint32_t p = 0;
    ASSERT_TRUE(host::sdl::read_shown_pixel(0, 0, &p));
    EXPECT_EQ(p, 0x0000FFu);  // the last picture stays
    ASSERT_TRUE(host::sdl::read_shown_pixel(15, 7, &p));
    EXPECT_EQ(p, 0x0000FFu);
    ASSERT_TRUE(host::sdl::read_shown_pixel(16, 0, &p));
    EXPECT_EQ(p, 0u);
    ASSERT_TRUE(host::sdl::read_shown_pixel(0, 8, &p));
    EXPECT_EQ(p, 0u);
    host::movie_stop();  // it has ended: nothing to abort
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 200), 0);

    // Played again from its start, then stopped while it plays.
    ASSERT_TRUE(host::movie_play());
    host::movie_stop();
    ASSERT_TRUE(wait_for_message(host::MSG_MCI_NOTIFY, 500, &m));
    EXPECT_EQ(m.wparam, 4u);
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 500), 0);
    host::movie_close();
    EXPECT_FALSE(host::movie_play());
}

TEST_F(SdlHostTest, AFileThatIsNoMovieIsRefused) {
    write_file("AVI/Bad.avi", std::vector<uint8_t>(300, 0x41));
    write_file("CD/Track05.wav", std::vector<uint8_t>(300, 0x41));
    int w = 0, h = 0;
    EXPECT_FALSE(host::movie_open("AVI\\Bad.avi", &w, &h));
    EXPECT_FALSE(host::movie_play());
    ASSERT_TRUE(host::disc_open());
    EXPECT_FALSE(host::disc_play(5));
    EXPECT_EQ(count_messages(host::MSG_MCI_NOTIFY, 200), 0);
}
