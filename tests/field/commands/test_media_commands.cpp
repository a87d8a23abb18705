// The movie and music commands on the null machine: the order of the
// devices around a movie, Escape, and the track requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "field/commands/media_commands.h"
#include "host/media_files.h"
#include "platform/cd/cd.h"
#include "platform/movie/movie.h"
#include "platform/sound/sound.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

using command_test::CommandWorld;

// Written with a backslash, while the set-up puts the file under "AVI/RUN.AVI"; the tests rely on
// both spellings reaching the same file.
constexpr const char* MOVIE = "AVI\\RUN.AVI";

// Each test starts with the sound open and track 13 playing, so a movie has something to stop and
// to give back. The tests then compare the log from mark_ onwards with an exact list, so an added,
// missing or reordered device event fails them.
class MediaCommands : public CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        Put("AVI/RUN.AVI", host_test::avi_file(100000, 5, 160, 120));  // half a second
        // At 100000 microseconds a frame, 100 frames last ten seconds, far beyond the moment
        // Escape is pressed.
        Put("AVI/LONG.AVI", host_test::avi_file(100000, 100, 160, 120));
        Put("CD/Track15.wav", host_test::wav_file(60000));  // game track 13
        Put("CD/Track16.wav", host_test::wav_file(60000));
        Init_Sound(g_main_window);
        ASSERT_EQ(Cd_Open(), 0u);
        Play_Cd_Track("13");
        // The mark comes last, so the events of the set-up's own sound and CD calls stay out of
        // Device_Events.
        mark_ = host::null::log_lines().size();
    }
    // A failed ASSERT here leaves only this helper: the test is marked as failed, but SetUp
    // carries on.
    static void Put(const char* path, const std::string& bytes) {
        Make_Parent(path);
        ASSERT_EQ(Write_File(path, bytes.data(), static_cast<long>(bytes.size())), 1);
    }
    // The device events since the set-up, as "kind" or "kind:detail".
    std::vector<std::string> Device_Events() const {
        std::vector<std::string> out;
        const auto& lines = host::null::log_lines();
        // Kinds not named below are dropped, so other log lines cannot upset the exact lists. Only
        // a mode switch and a track start carry a detail.
        for (size_t i = mark_; i < lines.size(); ++i) {
            std::string kind = vorn_test::json_field(lines[i], "ev");
            if (kind == "mode") {
                out.push_back("mode:" + vorn_test::json_field(lines[i], "bits"));
            } else if (kind == "cd_play") {
                out.push_back("cd_play:" + vorn_test::json_field(lines[i], "track"));
            } else if (kind == "cd_stop" || kind == "sound_close" || kind == "sound_open" ||
                       kind == "movie" || kind == "movie_end") {
                out.push_back(kind);
            }
        }
        return out;
    }
    size_t mark_ = 0;
};

TEST_F(MediaCommands, AMovieStopsTheMusicAndTheSoundAndGivesBothBackAfterwards) {
    uint32_t start = host::null::run_ms();
    Play_Avi(MOVIE);
    EXPECT_GE(host::null::run_ms() - start, 500u);  // the movie's own length
    // The music stops before the mode switch, and the sound closes before the movie starts.
    // Afterwards the sound opens before the mode returns to 8 bits. The second cd_stop belongs to
    // the renewed track request, which stops the CD before it plays.
    EXPECT_EQ(Device_Events(),
              (std::vector<std::string>{"cd_stop", "mode:16", "sound_close", "movie", "movie_end",
                                        "sound_open", "mode:8", "cd_stop", "cd_play:13"}));
    EXPECT_EQ(g_cd_track, 13);
    EXPECT_EQ(g_ds, 1);
    EXPECT_EQ(host::display_bits(), 8);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(Events("cursor").empty());
    EXPECT_EQ(vorn_test::json_int(Events("cursor").back(), "shown"), 0);
}

TEST_F(MediaCommands, EscapeEndsAMovieEarly) {
    Script_Lines({{500, "key down Escape"}, {700, "key up Escape"}});
    uint32_t start = host::null::run_ms();
    Play_Avi("AVI\\LONG.AVI");
    uint32_t took = host::null::run_ms() - start;
    EXPECT_GE(took, 500u);
    EXPECT_LT(took, 2000u);  // the movie runs ten seconds
    // A movie that runs to its end logs movie_end; one cut short by the key does not.
    EXPECT_TRUE(Events("movie_end").empty());
    EXPECT_EQ(host::display_bits(), 8);
    EXPECT_EQ(g_cd_track, 13);
}

TEST_F(MediaCommands, AMovieThatCannotBeOpenedEndsAtOnce) {
    uint32_t start = host::null::run_ms();
    Play_Avi("AVI\\NONE.AVI");
    EXPECT_LT(host::null::run_ms() - start, 500u);
    // The attempt to open still logs "movie", without a movie_end, and the sound, the mode and the
    // track all come back as after a full movie.
    EXPECT_EQ(Device_Events(),
              (std::vector<std::string>{"cd_stop", "mode:16", "sound_close", "movie", "sound_open",
                                        "mode:8", "cd_stop", "cd_play:13"}));
}

TEST_F(MediaCommands, ATrackRequestIgnoresTheCurrentTrack) {
    struct Case {
        const char* text;
        int track_before;
        std::vector<std::string> events;
        int track_after;
    } cases[] = {
        {"13", 13, {}, 13},
        {"14", 13, {"cd_stop", "cd_play:14"}, 14},
        {"0", 0, {}, 0},  // right after a stop: the current track is 0
        {"100", 13, {"cd_stop", "cd_play:100"}, 100},
        {"300", 13, {"cd_stop", "cd_play:44"}, 44},  // one byte
        {"x", 13, {"cd_stop", "cd_play:0"}, 0},      // no digits reads as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g_cd_track = static_cast<uint8_t>(c.track_before);
        // Moving the mark for each case hides the events of the case before.
        mark_ = host::null::log_lines().size();
        Play_Cd_Track(c.text);
        EXPECT_EQ(Device_Events(), c.events);
        EXPECT_EQ(g_cd_track, c.track_after);
    }
}

// The 16-bit mode refused at the movie's switch.
class MediaWithoutSixteenBits : public MediaCommands {
  protected:
    void SetUp() override {
        MediaCommands::SetUp();
        Close_Screen();
        Free_Screen_Block();
        host::null::Config config;
        config.keep_log = true;
        // Init_Screen below makes the first switch, so the refused one is the movie's change to 16
        // bits.
        config.fail_mode = {2, 1};  // the first switch after the display's start
        host::null::reset(config);
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 8), 1);
        ASSERT_EQ(Init_Input(), 1);
        Init_Sound(g_main_window);
        ASSERT_EQ(Cd_Open(), 0u);
        // The base set-up left 13 here, and a request for the current track does nothing, so
        // without this reset the music would not start again.
        g_cd_track = 0;
        Play_Cd_Track("13");
        mark_ = host::null::log_lines().size();
    }
};

TEST_F(MediaWithoutSixteenBits, TheMovieIsSkippedAndTheMusicStaysStopped) {
    Play_Avi(MOVIE);
    // The refused switch is logged too. No sound_close or mode:8 follows, since the movie gives up
    // before it touches the sound.
    EXPECT_EQ(Device_Events(), (std::vector<std::string>{"cd_stop", "mode:16"}));
    EXPECT_EQ(g_cd_track, 0);
    EXPECT_EQ(host::display_bits(), 8);
}

}  // namespace
