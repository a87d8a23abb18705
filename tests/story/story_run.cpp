/*
 * Builds the demo data tree that scenarios copy, runs a built script headless against such a copy,
 * and turns the run's log into test failures. A fixture's set-up copies the shared tree into its
 * own folder. Play_From then puts a save there, builds the script and hands it to Play, which runs
 * it and compares the logged steps with those the script recorded while it was built. StoryLog
 * only reads the result it refers to, so that result must outlive it.
 */
#include "story/story_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;
using vorn_test::HeadlessResult;
using vorn_test::json_field;
using vorn_test::json_int;

namespace story {

namespace {

// --------------------------------------------------------- the data tree

// What the tree is made from: the data writer and the sources it reads. A
// change to either makes a new tree.
std::string Tree_Stamp() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t v) {
        // Takes the value a byte at a time, lowest first, so the order in which values are mixed
        // changes the stamp too.
        for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ull;
    };
    auto mix_file = [&](const fs::path& p) {
        struct stat st {};
        // A file that cannot be examined adds nothing to the stamp instead of failing it.
        if (stat(p.c_str(), &st) != 0) return;
        mix(static_cast<uint64_t>(st.st_size));
        mix(static_cast<uint64_t>(st.st_mtim.tv_sec));
        mix(static_cast<uint64_t>(st.st_mtim.tv_nsec));
        // With the path mixed in, a renamed file changes the stamp even when its size and time
        // stay the same.
        for (char c : p.string()) mix(static_cast<unsigned char>(c));
    };
#ifdef VORN_MKDATA_BIN
    mix_file(VORN_MKDATA_BIN);
#endif
    std::error_code ec;
    for (fs::recursive_directory_iterator it(fs::path(VORN_SOURCE_DIR) / "data", ec), end;
         !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) mix_file(it->path());
    // Sixteen hex digits and the closing null; the zero padding keeps every folder name the same
    // length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Returns the data folder of the tree for the current stamp, writing it if need be, or an empty
// string on failure. The "complete" file beside the data marks a finished tree, which is why its
// presence alone is enough to reuse one.
std::string Make_Shared_Tree() {
    const fs::path root = fs::path(VORN_BINARY_DIR) / "story-data";
    const fs::path tree = root / Tree_Stamp();
    std::error_code ec;
    if (fs::exists(tree / "complete", ec)) return (tree / "data").string();
    fs::create_directories(root, ec);
    // Written aside and renamed into place, so that scenarios running side by
    // side never see half a tree; the first rename wins.
    const fs::path making = root / ("making-" + std::to_string(getpid()));
    // A killed run with the same process id may have left this folder behind; its files must not
    // mix with the new ones.
    fs::remove_all(making, ec);
    // The marker comes second, and only when the data was written, so a failed write never carries
    // it.
    if (!vorn_test::make_demo_data((making / "data").string()) ||
        !vorn_test::write_text((making / "complete").string(), "")) {
        fs::remove_all(making, ec);
        return "";
    }
    // Renaming onto a folder that already has files fails. Another process has then put the same
    // stamp's tree in place, and this copy is dropped.
    fs::rename(making, tree, ec);
    if (ec) fs::remove_all(making, ec);
    // The trees of earlier builds go; so do folders that a run left half made.
    constexpr time_t HALF_MADE_FOR = 3600;  // seconds: longer than any writing takes
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        const bool half = name.rfind("making-", 0) == 0;
        struct stat st {};
        // The age counts only for "making-" folders: one ten minutes old may belong to a running
        // process and stays, one two hours old goes. A finished tree with another stamp goes
        // whatever its age.
        const bool recent = stat(entry.path().c_str(), &st) == 0 &&
                            std::time(nullptr) - st.st_mtime < HALF_MADE_FOR;
        if (entry.path() == tree || (half && recent)) continue;
        fs::remove_all(entry.path(), ec);
    }
    // Asks for the marker again rather than trusting the rename, since a tree that another process
    // put there serves as well.
    return fs::exists(tree / "complete", ec) ? (tree / "data").string() : "";
}

// The kinds of event that tell the story of a run, for the report.
const char* const STORY_KINDS[] = {
    "say",     "ask",  "choice",  "story",  "flag",        "friend",      "map",
    "village", "hero", "handler", "battle", "save_screen", "load_screen", "field",
    "camp",    "step", "movie",   "crawl",  "box",         "ending",      "game_over"};

bool Story_Kind(const std::string& kind) {
    for (const char* k : STORY_KINDS)
        if (kind == k) return true;
    return false;
}

// With VORN_STORY_KEEP set to a folder, each run's input script, log, state
// and dumps are copied there, into a folder named after the test and the
// run's number in it, to be read after the run.
void Keep_Run(const std::string& work, int run) {
    const char* keep = std::getenv("VORN_STORY_KEEP");
    if (!keep || !*keep) return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path to = fs::path(keep) / (std::string(test->test_suite_name()) + "." +
                                          test->name() + "." + std::to_string(run));
    std::error_code ec;
    fs::create_directories(to, ec);
    // Only the regular files directly in the work folder are copied; the data tree is a subfolder
    // and stays behind.
    for (const auto& entry : fs::directory_iterator(work, ec))
        if (entry.is_regular_file(ec))
            fs::copy_file(entry.path(), to / entry.path().filename(),
                          fs::copy_options::overwrite_existing, ec);
}

}  // namespace

// The tree is made on the first call and kept for the life of the process. An empty result is kept
// as well, so later scenarios skip without trying again.
const std::string& Shared_Data_Tree() {
    static const std::string tree = Make_Shared_Tree();
    return tree;
}

// --------------------------------------------------------------- the log

std::vector<long> StoryLog::Steps() const {
    std::vector<long> steps;
    // Entry 0 holds the story step; changes to other entries are passed over.
    for (const std::string& line : run.events("story"))
        if (json_int(line, "entry") == 0) steps.push_back(json_int(line, "value"));
    return steps;
}

std::vector<long> StoryLog::Villages() const {
    std::vector<long> v;
    for (const std::string& line : run.events("village")) v.push_back(json_int(line, "village"));
    return v;
}

// Pairs the events by order: a start opens a battle, and an end gives its result to the latest one
// opened. An end before any start is ignored.
std::vector<StoryLog::Battle> StoryLog::Battles() const {
    std::vector<Battle> battles;
    for (const std::string& line : run.events("battle")) {
        const std::string phase = json_field(line, "phase");
        if (phase == "start") {
            const size_t at = line.find("\"enemies\":[");
            const size_t end = line.find(']', at);
            // The 11 is the length of the searched text, so "enemies":[4,7] yields 4,7 without the
            // brackets.
            battles.push_back({json_field(line, "kind"),
                               at == std::string::npos ? "" : line.substr(at + 11, end - at - 11),
                               ""});
        } else if (phase == "end" && !battles.empty()) {
            battles.back().result = json_field(line, "result");
        }
    }
    return battles;
}

// Walks two lists with separate positions, since one expected refusal may match several logged
// steps. It stops at the first mismatch, so it returns one fault at most.
std::vector<std::string> StoryLog::Walk_Faults(const StoryScript& script) const {
    std::vector<std::string> faults;
    const std::vector<std::string> steps = run.events("step");
    const std::vector<ExpectedStep>& want = script.Expected_Steps();
    auto cell_of = [&](size_t i) {
        return Cell{static_cast<int>(json_int(steps[i], "x")),
                    static_cast<int>(json_int(steps[i], "y"))};
    };
    size_t next = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        const ExpectedStep& w = want[i];
        const std::string which = "step " + std::to_string(i + 1) + " (" + w.where + ")";
        if (next >= steps.size()) {
            faults.push_back(which + " was never taken");
            break;
        }
        const Cell got = cell_of(next);
        const bool moved = json_int(steps[next], "moved") == 1;
        if (moved != w.moved || !(got == w.at)) {
            faults.push_back(which + " ended " + (moved ? "at " : "refused at ") + Describe(got) +
                             ", not " + (w.moved ? "at " : "refused at ") + Describe(w.at));
            break;  // the steps after it start from elsewhere
        }
        // Say a refusal at (5,5) is expected and logged three times before a move: this goes past
        // the first, the loop below past the other two, and the next expected step meets the move.
        ++next;
        // A refused step comes again in every pass while its key is held.
        while (!w.moved && next < steps.size() && json_int(steps[next], "moved") == 0 &&
               cell_of(next) == w.at)
            ++next;
    }
    return faults;
}

std::string StoryLog::Explain(const std::string& script) const {
    std::ostringstream out;
    out << "exit code " << run.exit_code;
    const std::vector<std::string> exits = run.events("exit");
    if (!exits.empty() && !json_field(exits.back(), "reason").empty())
        out << " (" << json_field(exits.back(), "reason") << ")";
    const std::vector<std::string> inputs = run.events("input");
    if (!inputs.empty()) {
        const long last = json_int(inputs.back(), "line");
        out << "; the script's last line run: " << last << " \""
            << json_field(inputs.back(), "text") << "\"";
        std::istringstream lines(script);
        std::string line;
        for (long n = 1; std::getline(lines, line) && n <= last + 3; ++n)
            if (n > last) out << "\n  then " << n << " \"" << line << "\"";
    }
    out << "; the story's last events:";
    std::vector<std::string> story;
    for (const std::string& line : run.log)
        if (Story_Kind(json_field(line, "ev"))) story.push_back(line);
    // Starts at the sixteenth event from the end: index 4 of 20. The test on the size keeps the
    // unsigned subtraction from wrapping when there are fewer.
    for (size_t i = story.size() > 16 ? story.size() - 16 : 0; i < story.size(); ++i)
        out << "\n  " << story[i];
    if (!run.err.empty()) out << "\nstderr: " << run.err;
    return out.str();
}

// ------------------------------------------------------------ the fixture

void StoryScenario::SetUp() {
    const std::string& tree = Shared_Data_Tree();
    // Without a tree the scenario is skipped, not failed; a copy that fails is a failure.
    if (tree.empty()) GTEST_SKIP() << "no vorn-mkdata";
    ASSERT_TRUE(vorn_test::copy_folder(tree, Data()));
}

void StoryScenario::Put_Save(int slot, const RegionStart& start) {
    ASSERT_TRUE(Write_Region_Save(Data(), slot, start));
}

HeadlessResult StoryScenario::Play(const StoryScript& script, int64_t until_ms) {
    // These failures do not stop the function, so the run still happens and its log can help
    // explain them.
    for (const std::string& fault : script.Faults()) ADD_FAILURE() << "the script: " << fault;
    vorn_test::HeadlessRun run;
    run.data = Data();
    run.script = script.Text();
    run.until_ms = until_ms;
    // The frames' hashes are the costliest part of a log, and nothing here
    // reads them.
    run.args = {"--log-omit", "present,palette,pump"};
    HeadlessResult r = vorn_test::run_headless(run, work_.path());
    // Copied before the walks are checked. The count goes up first, so a test's first run is
    // number 1.
    Keep_Run(work_.path(), ++runs_);
    StoryLog log(r);
    for (const std::string& fault : log.Walk_Faults(script))
        ADD_FAILURE() << "the walks: " << fault << "\n" << log.Explain(script.Text());
    return r;
}

HeadlessResult StoryScenario::Play_From(const RegionStart& start, void (*play)(StoryScript&),
                                        int64_t until_ms, RunEnd end) {
    // The save must be in the copy before the game starts, and in the slot that Load_Region picks
    // on the load screen.
    Put_Save(0, start);
    StoryScript s = Script();
    s.Load_Region(0, start);
    play(s);
    if (end == RunEnd::Close) s.Close();
    // Stored before the run, so the text is there for reports made after it.
    script_text_ = s.Text();
    return Play(s, until_ms);
}

void StoryScenario::Expect_Start(const std::string& dump, const RegionStart& start) {
    for (const std::string& d : Differences(At(dump), start)) ADD_FAILURE() << dump << ": " << d;
}

World StoryScenario::At(const std::string& name) const {
    // Dumps are found here because Script() gives the builder this same folder to write them to.
    return {vorn_test::read_text(work_ / name)};
}

}  // namespace story
