// The disc and movie doubles: lengths from the files, notifications at the
// end, on a stop, and none for what the disc lacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include "host/host.h"
#include "host/null/null_host.h"
#include "media_files.h"
#include "support/headless.h"

namespace {

using host::null::run_ms;

// Plays disc tracks, sounds and movies on the null host's clock, so long waits take no real time.
// SetUp builds small WAV and AVI files with known lengths and moves into their folder; each test
// then calls start before using a device. Sleeping, or waiting for a message, moves the run clock
// forward. A notification's time therefore proves how long the track or movie was taken to be.
class NullMedia : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(getcwd(old_cwd_, sizeof old_cwd_));
        ASSERT_TRUE(vorn_test::write_text(dir_ / "Cd/Track03.wav", host_test::wav_file(1500)));
        ASSERT_TRUE(vorn_test::write_text(dir_ / "Cd/Track04.wav", host_test::wav_file(400)));
        ASSERT_TRUE(
            vorn_test::write_text(dir_ / "AVI/Run.avi", host_test::avi_file(66667, 30, 320, 240)));
        // This has the opening tag of an AVI but no headers behind it, so opening it must fail
        // although the file exists.
        ASSERT_TRUE(vorn_test::write_text(dir_ / "AVI/Bad.avi", "RIFF....AVI nothing"));
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_cwd_), 0); }
    void start(host::null::Config c = {}) {
        c.keep_log = true;
        host::null::reset(c);
    }
    // The run time at which the next notification is taken.
    uint32_t next_notify(uint32_t* wparam = nullptr) {
        // Waiting moves the clock to the next message, and messages of other kinds are dropped on
        // the way. A false return ends the loop and gives 0, which no test expects as a time.
        host::Message m;
        while (host::get_message(&m))
            if (m.kind == host::MSG_MCI_NOTIFY) {
                if (wparam) *wparam = m.wparam;
                return run_ms();
            }
        return 0;
    }
    vorn_test::TempDir dir_;
    char old_cwd_[4096];
};

TEST_F(NullMedia, ATrackNotifiesAtItsEnd) {
    start();
    ASSERT_TRUE(host::disc_open());
    host::sleep_ms(100);
    ASSERT_TRUE(host::disc_play(3));
    uint32_t w = 0;
    // The track starts at 100 ms and lasts 1500 ms.
    EXPECT_EQ(next_notify(&w), 1600u);
    EXPECT_EQ(w, 1u);  // successful
    auto plays = host::null::log_lines();
    bool seen = false;
    for (const std::string& l : plays)
        if (vorn_test::json_field(l, "ev") == "cd_play") {
            seen = true;
            // The log keeps two numbers: disc is the argument of disc_play and picks Track03.wav,
            // while track is 1.
            EXPECT_EQ(vorn_test::json_int(l, "track"), 1);
            EXPECT_EQ(vorn_test::json_int(l, "disc"), 3);
            EXPECT_EQ(vorn_test::json_field(l, "found"), "Cd/Track03.wav");
            EXPECT_EQ(vorn_test::json_int(l, "ms"), 1500);
        }
    EXPECT_TRUE(seen);
}

TEST_F(NullMedia, APlayReplacesTheTrackAndAStopNotifies) {
    start();
    ASSERT_TRUE(host::disc_open());
    ASSERT_TRUE(host::disc_play(3));
    host::sleep_ms(100);
    ASSERT_TRUE(host::disc_play(4));  // nothing for the track it replaced
    // Track 4 starts at 100 and lasts 400 ms. Had track 3 or an abort of it notified, the first
    // message would have come at another time.
    EXPECT_EQ(next_notify(), 500u);
    ASSERT_TRUE(host::disc_play(3));
    host::sleep_ms(10);
    host::disc_stop();
    uint32_t w = 0;
    // Track 3 restarts at 500 and is stopped 10 ms later, so the message comes at once and not at
    // 2000.
    EXPECT_EQ(next_notify(&w), 510u);
    EXPECT_EQ(w, 4u);   // aborted
    host::disc_stop();  // nothing is playing: no notification
    host::Message m;
    EXPECT_FALSE(host::peek_message(&m));
}

TEST_F(NullMedia, MissingTracksAndDiscsStaySilent) {
    start();
    ASSERT_TRUE(host::disc_open());
    EXPECT_FALSE(host::disc_play(102));
    EXPECT_FALSE(host::disc_play(5));
    // The long sleep gives a late notification time to arrive, so the empty queue after it means
    // none was sent.
    host::sleep_ms(100000);
    host::Message m;
    EXPECT_FALSE(host::peek_message(&m));

    host::null::Config c;
    c.no_disc = true;
    c.no_sound = true;
    start(c);
    EXPECT_FALSE(host::disc_open());
    // Track03.wav is still in the folder, so the refusal comes from no_disc and not from a missing
    // file.
    EXPECT_FALSE(host::disc_play(3));
    EXPECT_FALSE(host::sound_open());
    host::PcmFormat f{1, 22050, 8};
    uint8_t pcm[4] = {};
    EXPECT_FALSE(host::sound_play("wav\\003.WAV", f, pcm, 4, 0, 0, 0));
}

TEST_F(NullMedia, SoundsAreRecordedWithTheirFormat) {
    start();
    ASSERT_TRUE(host::sound_open());
    // The fields are channels, rate and bits, in that order. The numbers after the byte count in
    // sound_play are frequency, pan and volume.
    host::PcmFormat f{2, 22050, 16};
    uint8_t pcm[8] = {};
    EXPECT_TRUE(host::sound_play("wav\\003.WAV", f, pcm, 8, 11025, -200, -300));
    EXPECT_EQ(host::null::log_lines().back(),
              R"({"ev":"sound","t":0,"path":"wav\\003.WAV","channels":2,"rate":22050,"bits":16,)"
              R"("bytes":8,"frequency":11025,"pan":-200,"volume":-300})");
}

TEST_F(NullMedia, AMovieHasItsHeadersSizeAndLength) {
    start();
    int w = 0, h = 0;
    EXPECT_FALSE(host::movie_open("avi\\bad.avi", &w, &h));
    EXPECT_FALSE(host::movie_open("avi\\none.avi", &w, &h));
    // Neither failed open leaves a movie behind, so there is nothing to play.
    EXPECT_FALSE(host::movie_play());
    ASSERT_TRUE(host::movie_open("AVI\\RUN.AVI", &w, &h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    ASSERT_TRUE(host::movie_play());
    // 30 * 66,667 us is 2,000,010 us, cut to 2000 whole milliseconds.
    EXPECT_EQ(next_notify(), 2000u);  // 30 frames of 66,667 us
    ASSERT_TRUE(host::movie_play());
    host::sleep_ms(50);
    host::movie_stop();
    // The second play starts at 2000 and would end at 4000; stopping it after 50 ms notifies
    // straight away.
    EXPECT_EQ(next_notify(), 2050u);
    host::movie_close();
    EXPECT_FALSE(host::movie_play());
}

}  // namespace
