// The ending: its pictures in order, the dissolve, and the wait for the
// end of the track.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "closing_fixture.h"
#include "field/commands/media_commands.h"
#include "field/ending.h"
#include "field/game_state.h"
#include "host/null/null_host.h"
#include "platform/display/draw16.h"
#include "platform/display/palette.h"
#include "platform/display/screen.h"

namespace {

using Ending = closing_test::ClosingWorld;

const std::vector<std::string> PICTURES = {
    "Status\\00.SPR", "Status\\01.SPR", "Status\\02.SPR", "Status\\03.SPR", "Status\\04.SPR",
    "Status\\05.SPR", "Status\\06.SPR", "Status\\07.SPR", "Status\\08.SPR", "Status\\0A.SPR",
};

TEST(Dissolve, TheSixtyFourPassesCoverAnEightByEightCellOnce) {
    std::set<std::pair<int, int>> seen;
    for (int pass = 0; pass < 64; ++pass) {
        int x, y;
        Dissolve_Offset(pass, &x, &y);
        ASSERT_TRUE(x >= 0 && x < 8 && y >= 0 && y < 8) << pass;
        seen.insert({x, y});
    }
    EXPECT_EQ(seen.size(), 64u);
    // The innermost loop steps by two pixels, the middle one by four.
    std::vector<std::pair<int, int>> first;
    for (int pass = 0; pass < 6; ++pass) {
        int x, y;
        Dissolve_Offset(pass, &x, &y);
        first.push_back({x, y});
    }
    EXPECT_EQ(first,
              (std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {4, 4}, {6, 6}}));
    int x, y;
    Dissolve_Offset(16, &x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(1, 1));
}

TEST_F(Ending, TheDissolveEndsWithTheWholePictureAfterSeventyFourPresents) {
    ASSERT_EQ(Set_Video_Mode(640, 480, 16), 0);
    std::vector<uint16_t> picture(640 * 480);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint16_t>(i * 2654435761u >> 7 | 1);
    int before = Presents();
    Dissolve_In16(picture.data());
    EXPECT_EQ(Presents() - before, 64 + 10);
    const uint16_t* back = Back_Buffer16();
    for (size_t i = 0; i < picture.size(); ++i) ASSERT_EQ(back[i], picture[i]) << i;
}

class EndingTrack : public Ending {
  protected:
    void SetUp() override {
        Ending::SetUp();
        for (size_t i = 0; i < PICTURES.size(); ++i) {
            std::string path = PICTURES[i];
            for (char& ch : path)
                if (ch == '\\') ch = '/';
            Write_Screen16(path.c_str(), static_cast<uint16_t>(0x0841 * (i + 1)));
        }
    }
    // Plays the ending with the closing scene's track already current.
    void Run(uint32_t track_ms) {
        if (track_ms) Write_Track("CD/Track48.wav", track_ms);
        Play_Cd_Track("46");
        plays_before_ = Events("cd_play").size();
        start_ = host::null::run_ms();
        Play_Ending();
        end_ = host::null::run_ms();
    }
    long start_ = 0, end_ = 0;
    size_t plays_before_ = 0;
};

TEST_F(EndingTrack, ThePicturesComeInOrderAndTheLastWaitsForTheTracksEnd) {
    Run(120000);
    EXPECT_EQ(Opened("Status\\0"), PICTURES);
    EXPECT_TRUE(Events("box").empty());
    long track_end = First_At("cd_end", start_);
    ASSERT_GE(track_end, 0);
    EXPECT_GE(track_end - start_, 119000);
    // The closing scene's request stands: the ending does not restart the
    // track before its end.
    ASSERT_GT(Events("cd_play").size(), plays_before_);
    EXPECT_EQ(Time_Of(Events("cd_play")[plays_before_]), track_end);
    long last_picture = -1;
    for (const std::string& line : Events("file_open"))
        if (line.find("0A.SPR") != std::string::npos) last_picture = Time_Of(line);
    EXPECT_GT(last_picture, track_end);
    // Then track 0 is asked for and stopped at once.
    std::vector<std::string> plays = Events("cd_play");
    EXPECT_EQ(vorn_test::json_int(plays.back(), "track"), 0);
    long stop = First_At("cd_stop", Time_Of(plays.back()));
    EXPECT_GE(stop, Time_Of(plays.back()));
    EXPECT_LT(stop, last_picture);
    EXPECT_EQ(g_field_run, 0);
    EXPECT_EQ(host::display_bits(), 16);
    EXPECT_EQ(g_cd_track, 0);
    // The last picture fades out to black.
    EXPECT_EQ(host::null::shown_frame()[240 * 640 + 320], 0u);
}

TEST_F(EndingTrack, ATrackThatEndedDuringThePicturesOrNoTrackAtAllLeavesNothingToWaitFor) {
    struct Case {
        const char* name;
        uint32_t track_ms;  // 0: the disc lacks the track
    } cases[] = {
        {"ended during the pictures", 20000},
        {"no track", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each ending starts from the 8-bit field.
        ASSERT_EQ(Set_Video_Mode(640, 480, 8), 0);
        ASSERT_EQ(Create_Palette_Object(), 1);
        std::remove("CD/Track48.wav");
        g_cd_track = 0;
        g_field_run = 1;
        Run(c.track_ms);
        // Nine pictures of five seconds each and their fades; nothing more.
        EXPECT_GE(end_ - start_, 50000);
        EXPECT_LT(end_ - start_, 90000);
        EXPECT_EQ(g_field_run, 0);
    }
}

}  // namespace
