// Whole runs of the headless game on the demo data, each beside the
// virtual time it covers (shown as times real time): from the start to the
// first title frame; the prologue played through by its scenario's input
// script, once with nothing recorded and once with the log and the state
// dumps its test reads; and the whole story as far as it is played.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "story/elam_story.h"
#include "story/whole_story.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

int Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// Wall-clock seconds of one command.
double Timed_Run(const std::string& command, int* code) {
    auto start = std::chrono::steady_clock::now();
    *code = Run(command);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The virtual time of a logged event (its "t" field); -1 when it has none.
long Event_Ms(const std::string& line) {
    size_t at = line.find("\"t\":");
    return at == std::string::npos ? -1 : std::atol(line.c_str() + at + 4);
}

// The headless game, or an empty path (the benchmark skipped) when it or
// the demo data is missing.
fs::path Headless_Or_Skip(benchmark::State& state) {
    const fs::path headless = Bench_Tool("vorn-headless");
    if (!Demo_Data().empty() && fs::exists(headless)) return headless;
    state.SkipWithError("vorn-headless or the demo data is missing");
    return {};
}

// A fresh copy of the demo data in work/data, for a run that saves into it.
void Fresh_Data_Copy(const fs::path& work) {
    std::error_code ignored;
    fs::remove_all(work, ignored);
    fs::create_directories(work, ignored);
    fs::copy(Demo_Data(), work / "data", fs::copy_options::recursive, ignored);
}

// The command that plays a story script written to work/run.input; logged
// with the state dump, as its test runs it, when recorded.
std::string Story_Command(const fs::path& headless, const fs::path& work,
                          const story::StoryScript& script, long until_ms, bool recorded) {
    std::ofstream(work / "run.input") << script.Text();
    std::string command = Quoted(headless) + " --data " + Quoted(work / "data") + " --input " +
                          Quoted(work / "run.input") + " --until-ms " + std::to_string(until_ms);
    if (recorded)
        command += " --log " + Quoted(work / "run.log") +
                   " --log-omit present,palette,pump --state " + Quoted(work / "run.state");
    return command;
}

// The virtual time of the first frame shown after the title picture was
// read, from one logged run; -1 when there is none.
long First_Title_Frame_Ms(const fs::path& headless) {
    const fs::path log = Bench_Folder() / "title.log";
    Run(Quoted(headless) + " --data " + Quoted(Demo_Data()) + " --until-ms 20000 --log " +
        Quoted(log));
    std::ifstream in(log);
    std::string line;
    bool title_read = false;
    long ms = -1;
    while (ms < 0 && std::getline(in, line)) {
        if (line.find("\"ev\":\"file_open\"") != std::string::npos &&
            line.find("Title01.BIT") != std::string::npos)
            title_read = true;
        if (title_read && line.find("\"ev\":\"present\"") != std::string::npos) ms = Event_Ms(line);
    }
    std::error_code ignored;
    fs::remove(log, ignored);
    return ms;
}

void HeadlessToTitle(benchmark::State& state) {
    const fs::path headless = Headless_Or_Skip(state);
    if (headless.empty()) return;
    const long title_ms = First_Title_Frame_Ms(headless);
    if (title_ms < 0) {
        state.SkipWithError("the run showed no title frame");
        return;
    }
    // The run to the title writes nothing, so every run shares the folder.
    const std::string command = Quoted(headless) + " --data " + Quoted(Demo_Data()) +
                                " --until-ms " + std::to_string(title_ms + 1);
    for (auto _ : state) {
        int code;
        state.SetIterationTime(Timed_Run(command, &code));
    }
    state.counters["virtual_ms"] = static_cast<double>(title_ms + 1);
}

// The prologue, from the title into Copper, in a fresh copy of the demo data
// (the run saves into it); range 1: with the log and the state dump, as its
// test runs it.
void ProloguePlaythrough(benchmark::State& state) {
    const fs::path headless = Headless_Or_Skip(state);
    if (headless.empty()) return;
    const bool recorded = state.range(0) == 1;
    const fs::path work = Bench_Folder() / "prologue";
    for (auto _ : state) {
        Fresh_Data_Copy(work);
        story::StoryScript script((work / "data").string(), work.string());
        story::Play_Elam(script);
        const std::string command =
            Story_Command(headless, work, script, story::ELAM_UNTIL_MS, recorded);
        int code;
        state.SetIterationTime(Timed_Run(command, &code));
        // The watchdog ends the run: the script's last line is well before it.
        if (code == -1 || !WIFEXITED(code) || WEXITSTATUS(code) != 124 ||
            !fs::exists(work / "elam-end.json")) {
            state.SkipWithError("the prologue did not play through into Copper");
            break;
        }
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    state.counters["virtual_ms"] = static_cast<double>(story::ELAM_UNTIL_MS);
}

// The virtual time at which a logged run ended: its exit event's; -1 when
// the log has none.
long Exit_Ms(const fs::path& log) {
    std::ifstream in(log);
    long ms = -1;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"ev\":\"exit\"") != std::string::npos) ms = Event_Ms(line);
    return ms;
}

// The whole story as far as its regions are played, from the title, in a
// fresh copy of the demo data, logged as its test runs it; the script ends
// it with the window's close box.
void WholeStoryPlaythrough(benchmark::State& state) {
    const fs::path headless = Headless_Or_Skip(state);
    if (headless.empty()) return;
    const fs::path work = Bench_Folder() / "story";
    long virtual_ms = 0;
    for (auto _ : state) {
        Fresh_Data_Copy(work);
        story::StoryScript script((work / "data").string(), work.string());
        story::Play_Whole_Story(script);
        script.Close();
        const std::string command =
            Story_Command(headless, work, script, story::WHOLE_STORY_UNTIL_MS, true);
        int code;
        state.SetIterationTime(Timed_Run(command, &code));
        virtual_ms = Exit_Ms(work / "run.log");
        if (code == -1 || !WIFEXITED(code) || WEXITSTATUS(code) != 0 || virtual_ms < 0) {
            state.SkipWithError("the story did not play through");
            break;
        }
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    state.counters["virtual_ms"] = static_cast<double>(virtual_ms);
}

BENCHMARK(HeadlessToTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(ProloguePlaythrough)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Arg(0)
    ->Arg(1);
BENCHMARK(WholeStoryPlaythrough)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
