// Story scenarios run through vorn-headless: the demo data tree written once
// per build and copied into each scenario's folder, a saved game at a
// region's first story step put into that copy, the run of a StoryScript,
// and what the run left (the state dumps, the story's events, the walks
// checked against the steps the game took).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "story/region_start.h"
#include "story/story_maps.h"
#include "story/story_script.h"
#include "support/headless.h"

namespace story {

// The demo data of this build, written by vorn-mkdata once into the build
// folder and shared by every scenario (each runs in a copy); empty when the
// tool is not built or fails.
const std::string& Shared_Data_Tree();

// What a run's log tells of the story.
struct StoryLog {
    explicit StoryLog(const vorn_test::HeadlessResult& run) : run(run) {}
    const vorn_test::HeadlessResult& run;
    std::vector<long> Steps() const;     // the story step after each change
    std::vector<long> Villages() const;  // the regions entered, in order
    struct Battle {
        std::string kind, enemies, result;  // result: empty while it did not end
    };
    std::vector<Battle> Battles() const;
    // The step events against what the walks expected: one line per step
    // that went elsewhere, or that the run never took.
    std::vector<std::string> Walk_Faults(const StoryScript& script) const;
    // For a failed run: how it ended, the last script line it ran (and the
    // lines that follow it in the script's text, when given) and the story's
    // last events.
    std::string Explain(const std::string& script = "") const;
};

// How a play ends: the window's close after its last step, or the game's
// own exit (the ending).
enum class RunEnd { Close, GameExits };

// The fixture of a scenario: its folder with a private copy of the data.
class StoryScenario : public ::testing::Test {
  protected:
    void SetUp() override;
    std::string Data() const { return work_ / "data"; }
    StoryScript Script() const { return StoryScript(Data(), work_.path()); }
    // The region start as slot's saved game in the copy.
    void Put_Save(int slot, const RegionStart& start);
    // Runs the script; the builder's faults and the walks that went astray
    // fail the test (with how the run ended).
    vorn_test::HeadlessResult Play(const StoryScript& script, int64_t until_ms);
    // A region start as slot 0's saved game, loaded from the title, then
    // the play and how it ends: the run. Its script's text stays for the
    // report (Script_Text()).
    vorn_test::HeadlessResult Play_From(const RegionStart& start, void (*play)(StoryScript&),
                                        int64_t until_ms, RunEnd end = RunEnd::Close);
    const std::string& Script_Text() const { return script_text_; }
    // Where a dump differs from a region start: a failure each, naming the
    // dump.
    void Expect_Start(const std::string& dump, const RegionStart& start);
    // A dump the script wrote.
    World At(const std::string& name) const;
    vorn_test::TempDir work_;
    int runs_ = 0;
    std::string script_text_;
};

}  // namespace story
