#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "host/media_files.h"
#include "platform/cd/cd.h"
#include "platform/movie/movie.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

class CdTest : public NullMachineTest {
  protected:
    void Configure(host::null::Config& config) override { config.no_disc = no_disc_; }
    void SetUp() override {
        NullMachineTest::SetUp();
        Put_Text("CD/Track02.wav", host_test::wav_file(200));
        Put_Text("CD/Track05.wav", host_test::wav_file(300));
        ASSERT_EQ(Cd_Open(), no_disc_ ? MCI_ERROR_INVALID_DEVICE : 0u);
        ASSERT_EQ(Cd_Set_Tmsf(), no_disc_ ? MCI_ERROR_INVALID_DEVICE : 0u);
    }
    void Put_Text(const std::string& path, const std::string& bytes) {
        Put(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // The disc tracks asked for, in order.
    std::vector<int> Plays() {
        std::vector<int> out;
        for (const std::string& l : Events("cd_play"))
            out.push_back(int(vorn_test::json_int(l, "disc")));
        return out;
    }
    // Lets ms of virtual time pass with the game pumping, as a wait does.
    void Pump_For(uint32_t ms) {
        uint32_t end = host::ticks_ms() + ms;
        while (host::ticks_ms() < end) Pump_Message();
    }
    bool no_disc_ = false;
};

class NoDiscTest : public CdTest {
  protected:
    NoDiscTest() { no_disc_ = true; }
};

}  // namespace

TEST_F(CdTest, GameTrackNIsDiscTrackNPlusTwo) {
    EXPECT_EQ(Cd_Play(g_main_window, 0), 0u);
    EXPECT_EQ(Cd_Play(g_main_window, 3), 0u);
    // Disc track 102 is past what a disc holds; 254 + 2 wraps to 0 in 8 bits.
    EXPECT_NE(Cd_Play(g_main_window, 100), 0u);
    EXPECT_NE(Cd_Play(g_main_window, 254), 0u);
    EXPECT_EQ(Plays(), (std::vector<int>{2, 5, 102, 0}));
}

TEST_F(CdTest, ATrackThatEndsStartsAgainAndTellsTheWaiters) {
    g_cd_track = 3;
    ASSERT_EQ(Cd_Play(g_main_window, g_cd_track), 0u);
    EXPECT_EQ(g_cd_stopped, 0);
    EXPECT_EQ(Cd_Is_Playing(), 1);
    g_mci_notified = 0;
    Pump_For(350);
    EXPECT_EQ(Events("cd_end").size(), 1u);
    EXPECT_EQ(Plays(), (std::vector<int>{5, 5}));
    EXPECT_EQ(g_mci_notified, 1);
    EXPECT_EQ(g_movie_done, 1);
    EXPECT_EQ(Cd_Is_Playing(), 1);
    // And again at the end of the replay.
    Pump_For(300);
    EXPECT_EQ(Plays(), (std::vector<int>{5, 5, 5}));
}

TEST_F(CdTest, StopSuppressesTheRestart) {
    g_cd_track = 3;
    Cd_Play(g_main_window, g_cd_track);
    Pump_For(50);
    g_mci_notified = 0;
    Cd_Stop();
    EXPECT_EQ(g_cd_stopped, 1);
    EXPECT_EQ(g_cd_track, 0);
    EXPECT_EQ(Cd_Is_Playing(), 0);
    // The stop's own notification was taken during its pumps and restarted
    // nothing, but the waiters were told.
    EXPECT_EQ(g_mci_notified, 1);
    Pump_For(1000);
    EXPECT_EQ(Plays(), std::vector<int>{5});
    // The next request plays again and clears the stop.
    EXPECT_EQ(Cd_Play(g_main_window, 0), 0u);
    EXPECT_EQ(g_cd_stopped, 0);
}

TEST_F(CdTest, ATrackTheDiscLacksIsSilence) {
    g_cd_track = 7;
    EXPECT_EQ(Cd_Play(g_main_window, g_cd_track), MCI_ERROR_OUT_OF_RANGE);
    EXPECT_EQ(Cd_Is_Playing(), 0);
    g_mci_notified = 0;
    Pump_For(2000);
    EXPECT_EQ(g_mci_notified, 0);  // no notification ever comes
    EXPECT_EQ(Plays(), std::vector<int>{9});
}

TEST_F(CdTest, NoTrackCanEndOnceTheReplayFails) {
    g_cd_track = 0;
    Cd_Play(g_main_window, 0);
    // The track's file goes before its end: the replay fails.
    std::filesystem::remove(root_ / "CD/Track02.wav");
    Pump_For(300);
    EXPECT_EQ(Plays(), (std::vector<int>{2, 2}));
    EXPECT_EQ(Cd_Is_Playing(), 0);
}

TEST_F(CdTest, CloseEndsThePlayingTrack) {
    Cd_Play(g_main_window, 0);
    Cd_Close();
    EXPECT_EQ(Cd_Is_Playing(), 0);
    EXPECT_EQ(Events("cd_close").size(), 1u);
    EXPECT_EQ(Cd_Play(g_main_window, 0), MCI_ERROR_INVALID_DEVICE);
    Pump_For(500);
    EXPECT_TRUE(Events("cd_end").empty());
}

TEST_F(NoDiscTest, WithoutADiscEveryCallFailsQuietly) {
    EXPECT_EQ(Cd_Play(g_main_window, 0), MCI_ERROR_INVALID_DEVICE);
    EXPECT_EQ(Cd_Is_Playing(), 0);
    Cd_Stop();
    Cd_Close();
    EXPECT_TRUE(Events("cd_play").empty());
    EXPECT_TRUE(Events("box").empty());
}
