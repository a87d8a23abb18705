/*
 * Opens, plays and resets movies through the platform calls, then checks the global movie flags
 * and the events recorded on the way. Every test starts with the same three small files, two
 * playable and one not, written by the fixture. A played movie ends only while messages are
 * pumped, so the tests that need its end go through Wait_Done, which loops until g_movie_done is
 * set or time runs out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"
#include "host/media_files.h"
#include "platform/cd/cd.h"
#include "platform/movie/movie.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

class MovieTest : public NullMachineTest {
  protected:
    void SetUp() override {
        NullMachineTest::SetUp();
        // 10 frames of 100 ms at 160 x 120, and one of 320 x 240.
        Put_Text("AVI/RUN.AVI", host_test::avi_file(100000, 10, 160, 120));
        Put_Text("AVI/Big.avi", host_test::avi_file(100000, 5, 320, 240));
        Put_Text("AVI/Bad.avi", "RIFF....AVI junk");
    }
    void Put_Text(const std::string& path, const std::string& bytes) {
        Put(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // The movie command's wait: one pump per pass until the movie is done;
    // false when it did not end within limit_ms.
    bool Wait_Done(uint32_t limit_ms) {
        uint32_t end = host::ticks_ms() + limit_ms;
        // The flag is tested before the clock, so a limit of 0 still succeeds when the movie is
        // already done.
        while (!g_movie_done) {
            if (host::ticks_ms() >= end) return false;
            Pump_Message();
        }
        return true;
    }
};

}  // namespace

TEST_F(MovieTest, AMoviePlaysAtItsOwnSizeAndEndsWithTheDoneFlag) {
    Reset_Movie_State();
    ASSERT_EQ(Open_Movie(g_main_window, "AVI\\RUN.AVI"), 1);
    EXPECT_EQ(g_movie_open, 1);
    EXPECT_NE(g_movie_device, 0);
    EXPECT_EQ(g_movie_width, 160);
    EXPECT_EQ(g_movie_height, 120);
    ASSERT_EQ(Play_Movie(g_main_window), 1);
    EXPECT_EQ(g_movie_playing, 1);
    uint32_t start = host::ticks_ms();
    ASSERT_TRUE(Wait_Done(5000));
    EXPECT_GE(host::ticks_ms() - start, 1000u);  // its own length, 10 x 100 ms
    EXPECT_EQ(g_movie_playing, 0);
    EXPECT_EQ(g_movie_open, 0);
    EXPECT_EQ(Events("movie_end").size(), 1u);
    Close_Movie();
    EXPECT_EQ(g_movie_device, 0);
    EXPECT_EQ(Events("movie_close").size(), 1u);
}

TEST_F(MovieTest, OpeningAnotherMovieClosesTheOldOneFirst) {
    ASSERT_EQ(Open_Movie(g_main_window, "AVI\\RUN.AVI"), 1);
    // No Close_Movie stands between the two calls, so the one movie_close event must come from the
    // second Open_Movie.
    ASSERT_EQ(Open_Movie(g_main_window, "AVI\\Big.avi"), 1);
    EXPECT_EQ(Events("movie_close").size(), 1u);
    EXPECT_EQ(g_movie_width, 320);
    EXPECT_EQ(g_movie_height, 240);
}

TEST_F(MovieTest, AMovieThatCannotBeShownEndsAtOnce) {
    for (const char* path : {"AVI\\Bad.avi", "AVI\\Missing.avi"}) {
        Reset_Movie_State();
        EXPECT_EQ(Open_Movie(g_main_window, path), 0) << path;
        EXPECT_EQ(g_movie_device, 0) << path;
        EXPECT_EQ(g_movie_done, 1) << path;
        // The command's wait therefore returns without a single pump.
        EXPECT_TRUE(Wait_Done(0)) << path;
    }
    // The reset puts g_movie_done back to 0, so the 1 seen below is set by the refused Play_Movie.
    Reset_Movie_State();
    EXPECT_EQ(Play_Movie(g_main_window), 0);  // nothing open
    EXPECT_EQ(g_movie_done, 1);
}

TEST_F(MovieTest, ResetClearsTheMovieState) {
    Open_Movie(g_main_window, "AVI\\RUN.AVI");
    // Set by hand, so that the reset has a raised flag to clear as well as an open movie.
    g_movie_done = 1;
    Reset_Movie_State();
    EXPECT_EQ(g_movie_done, 0);
    EXPECT_EQ(g_movie_device, 0);
    EXPECT_EQ(g_movie_open, 0);
    EXPECT_EQ(g_movie_playing, 0);
}

TEST_F(MovieTest, TheMusicStoppedBeforeAMovieStaysStoppedAtItsEnd) {
    Put_Text("CD/Track02.wav", host_test::wav_file(60000));
    ASSERT_EQ(Cd_Open(), 0u);
    g_cd_track = 0;
    Cd_Play(g_main_window, 0);
    Cd_Stop();
    // Counted after the stop: a restart of the track at the movie's end would add one more event.
    size_t plays = Events("cd_play").size();
    Reset_Movie_State();
    ASSERT_EQ(Open_Movie(g_main_window, "AVI\\RUN.AVI"), 1);
    ASSERT_EQ(Play_Movie(g_main_window), 1);
    ASSERT_TRUE(Wait_Done(5000));
    EXPECT_EQ(Events("cd_play").size(), plays);
}
