// The field's hot paths and the game's start on the demo data: a field frame
// on the busiest map (beside the 33 ms frame budget), the decode of a tile
// image and a save's round trip (each beside a memcpy of the same bytes),
// and whole headless runs: from the start to the first title frame, and the
// prologue played through by its scenario test (beside the 33 ms budget of
// one frame; the title run also counts the virtual time it covers).
//
// The demo data is written once into a temporary folder by vorn-mkdata, and
// the headless runner and the test program are the ones built beside this
// program; a benchmark whose tool is missing is skipped.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "host/null/null_host.h"
#include "menus/save_file.h"
#include "platform/display/screen.h"
#include "platform/files/files.h"
#include "platform/images/pcx.h"
#include "platform/input/input.h"

namespace fs = std::filesystem;

namespace {

fs::path Tool(const char* name) {
    std::error_code ignored;
    fs::path self = fs::read_symlink("/proc/self/exe", ignored);
    return self.parent_path() / name;
}

// The demo data, written on first use; empty when it cannot be.
const fs::path& Demo_Data() {
    static fs::path dir = [] {
        fs::path mkdata = Tool("vorn-mkdata");
        if (!fs::exists(mkdata)) return fs::path();
        char pattern[] = "/tmp/vorn-bench-XXXXXX";
        if (!::mkdtemp(pattern)) return fs::path();
        fs::path d = pattern;
        std::string command =
            "'" + mkdata.string() + "' '" + (d / "data").string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0) return fs::path();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Demo_Data().parent_path(), ignored);
        });
        return d / "data";
    }();
    return dir;
}

std::vector<uint8_t> Read_All(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// ------------------------------------------------------------ the field
struct FieldWorld {
    bool ready = false;
    std::string map;  // the busiest map's layer file
    int hero_x = 0, hero_y = 0;
};

// The layer file with the most non-zero cells, and the centre of its
// floor: the frame there draws the most.
void Pick_Busiest_Map(FieldWorld& world) {
    long best = -1;
    for (const auto& entry : fs::directory_iterator(Demo_Data() / "Map")) {
        std::string ext = entry.path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (ext != ".MA2") continue;
        std::vector<uint8_t> file = Read_All(entry.path());
        std::memset(g_layer_buf, 0, LAYER_BUF_SIZE);
        if (!Decode_Pcx(file.data(), file.size(), g_layer_buf, LAYER_BUF_SIZE, nullptr)) continue;
        long cells = 0;
        long sum_c = 0, sum_r = 0, floor = 0;
        for (int layer = 0; layer < LAYER_COUNT; ++layer)
            for (int r = 0; r < MAP_ROWS; ++r)
                for (int c = 0; c < MAP_COLUMNS; ++c) {
                    if (!Get_Layer_At(layer, c, r)) continue;
                    ++cells;
                    if (layer == BOARD) sum_c += c, sum_r += r, ++floor;
                }
        if (cells <= best || floor == 0) continue;
        best = cells;
        world.map = "Map\\" + entry.path().filename().string();
        world.hero_x = static_cast<int>(sum_c / floor) * CELL_WIDTH;
        world.hero_y = static_cast<int>(sum_r / floor) * CELL_HEIGHT;
    }
}

FieldWorld& Field() {
    static FieldWorld world = [] {
        FieldWorld w;
        if (Demo_Data().empty()) return w;
        host::null::reset(host::null::Config());
        fs::current_path(Demo_Data());
        g_tile_bank = static_cast<uint8_t*>(std::calloc(TILE_BANK_SIZE, 1));
        g_layer_buf = static_cast<uint8_t*>(std::calloc(LAYER_BUF_SIZE, 1));
        g_sprite_pool_base = g_sprite_pool =
            static_cast<uint8_t*>(std::calloc(SPRITE_POOL_SIZE, 1));
        Set_Layer_Pointers();
        if (Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 8) != 1 ||
            Init_Input() != 1)
            return w;
        Pick_Busiest_Map(w);
        if (w.map.empty()) return w;
        // The camp's village number runs no map set-up: the frame draws
        // the layers and tiles alone.
        g_village = 5;
        char name[FILE_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", w.map.c_str());
        Load_Map_Layers(name, sizeof name);
        Load_Tile_Image(name, sizeof name);
        NpcSlot& hero = g_npc[HERO_SLOT];
        hero.x = hero.prev_x = w.hero_x;
        hero.y = hero.prev_y = w.hero_y;
        w.ready = true;
        return w;
    }();
    return world;
}

void DrawFieldBusiestMap(benchmark::State& state) {
    FieldWorld& w = Field();
    if (!w.ready) {
        state.SkipWithError("no demo data (vorn-mkdata not built)");
        return;
    }
    for (auto _ : state) {
        Draw_Field(w.hero_x, w.hero_y);
        benchmark::ClobberMemory();
    }
    state.SetLabel(w.map);
}

// ----------------------------------------------------- the tile image
struct TileImage {
    std::vector<uint8_t> file;
    size_t pixels = 0;
    std::vector<uint8_t> out = std::vector<uint8_t>(TILE_BANK_SIZE);
    std::vector<uint8_t> copy = std::vector<uint8_t>(TILE_BANK_SIZE);
};

// The largest tile image of the demo data, held in memory.
TileImage& Tiles() {
    static TileImage t = [] {
        TileImage image;
        if (Demo_Data().empty()) return image;
        for (const auto& entry : fs::directory_iterator(Demo_Data() / "Map")) {
            std::string ext = entry.path().extension().string();
            if (ext != ".MI2" && ext != ".mi2") continue;
            std::vector<uint8_t> file = Read_All(entry.path());
            if (file.size() > image.file.size()) image.file = file;
        }
        PcxHeader header;
        if (Read_Pcx_Header(image.file.data(), image.file.size(), &header) &&
            Pcx_Header_Valid(header))
            image.pixels = std::min<size_t>(
                static_cast<size_t>(Pcx_Width(header)) * Pcx_Height(header), TILE_BANK_SIZE);
        return image;
    }();
    return t;
}

void PcxDecodeTiles(benchmark::State& state) {
    TileImage& t = Tiles();
    if (!t.pixels) {
        state.SkipWithError("no tile image in the demo data");
        return;
    }
    for (auto _ : state) {
        Decode_Pcx(t.file.data(), t.file.size(), t.out.data(), t.out.size(), nullptr);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.pixels));
}

void MemcpyTiles(benchmark::State& state) {
    TileImage& t = Tiles();
    if (!t.pixels) {
        state.SkipWithError("no tile image in the demo data");
        return;
    }
    for (auto _ : state) {
        std::memcpy(t.copy.data(), t.out.data(), t.pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.pixels));
}

// ------------------------------------------------------------ a save
SaveFile Sample_Save() {
    SaveFile s{};
    for (int i = 0; i < SAVE_MEMBERS; ++i)
        s.members[i] = {1 + i % 9, 50, 40, 20, 10, 7, 5, 100 * i, 200, 0, 110, 0, 0};
    s.hero_x = 2112;
    s.hero_y = 2128;
    s.village = 1;
    std::snprintf(s.mim_file, sizeof s.mim_file, "MAP\\Elam1.MIM");
    std::snprintf(s.map_file, sizeof s.map_file, "MAP\\Elam1.MAP");
    std::snprintf(s.pal_file, sizeof s.pal_file, "MAP\\Elam1.COL");
    for (int i = 0; i < SAVE_INVENTORY_ENTRIES; ++i) s.inv_item[i] = i % 40;
    s.money = 1234;
    s.chmon[SAVE_CHMON_ENTRIES - 1] = 255;
    return s;
}

// Coded, written to its slot file, read back, decoded, checked.
void SaveRoundTrip(benchmark::State& state) {
    char pattern[] = "/tmp/vorn-bench-save-XXXXXX";
    if (!::mkdtemp(pattern)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path before = fs::current_path();
    fs::current_path(pattern);
    const SaveFile save = Sample_Save();
    static uint8_t bytes[SAVE_FILE_SIZE], back[SAVE_FILE_SIZE];
    static SaveFile decoded;
    for (auto _ : state) {
        Encode_Save_File(save, bytes);
        Write_File("VORN3.DAT", bytes, static_cast<long>(SAVE_FILE_SIZE));
        Read_File("VORN3.DAT", back, sizeof back, static_cast<long>(SAVE_FILE_SIZE));
        Decode_Save_File(back, SAVE_FILE_SIZE, &decoded);
        benchmark::DoNotOptimize(Validate_Save_File(decoded, SAVE_FILE_SIZE));
    }
    fs::current_path(before);
    fs::remove_all(pattern);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SAVE_FILE_SIZE));
}

void MemcpySave(benchmark::State& state) {
    std::vector<uint8_t> from(SAVE_FILE_SIZE, 1), to(SAVE_FILE_SIZE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), SAVE_FILE_SIZE);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SAVE_FILE_SIZE));
}

// ---------------------------------------------------- headless runs
int Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// The virtual time of the first frame shown after the title picture was
// read, from one logged run; -1 when there is none.
long First_Title_Frame_Ms(const fs::path& headless, const fs::path& work) {
    const fs::path log = work / "title.log";
    Run("'" + headless.string() + "' --data '" + Demo_Data().string() +
        "' --until-ms 20000 --log '" + log.string() + "'");
    std::ifstream in(log);
    std::string line;
    bool title_read = false;
    while (std::getline(in, line)) {
        if (line.find("\"ev\":\"file_open\"") != std::string::npos &&
            line.find("Title01.BIT") != std::string::npos)
            title_read = true;
        if (title_read && line.find("\"ev\":\"present\"") != std::string::npos) {
            size_t at = line.find("\"t\":");
            return at == std::string::npos ? -1 : std::atol(line.c_str() + at + 4);
        }
    }
    return -1;
}

void HeadlessToTitle(benchmark::State& state) {
    const fs::path headless = Tool("vorn-headless");
    if (Demo_Data().empty() || !fs::exists(headless)) {
        state.SkipWithError("vorn-headless or the demo data is missing");
        return;
    }
    const fs::path work = Demo_Data().parent_path();
    const long title_ms = First_Title_Frame_Ms(headless, work);
    if (title_ms < 0) {
        state.SkipWithError("the run showed no title frame");
        return;
    }
    // The run to the title writes nothing, so every run shares the folder.
    const std::string command = "'" + headless.string() + "' --data '" + Demo_Data().string() +
                                "' --until-ms " + std::to_string(title_ms + 1);
    for (auto _ : state) benchmark::DoNotOptimize(Run(command));
    state.counters["virtual_ms"] = static_cast<double>(title_ms);
}

// The scenario's own run, checks and all; the run itself is nearly all of it.
void ProloguePlaythrough(benchmark::State& state) {
    const fs::path tests = Tool("vorn-tests");
    if (!fs::exists(tests)) {
        state.SkipWithError("vorn-tests is not built");
        return;
    }
    const std::string command =
        "'" + tests.string() + "' --gtest_filter='ElamPrologue.*' --gtest_brief=1 2>&1";
    for (auto _ : state) {
        std::FILE* out = ::popen(command.c_str(), "r");
        std::string text;
        char chunk[4096];
        while (out && std::fgets(chunk, sizeof chunk, out)) text += chunk;
        const int code = out ? ::pclose(out) : -1;
        if (code != 0 || text.find("[  PASSED  ] 1 test") == std::string::npos) {
            state.SkipWithError("the prologue scenario failed or is not in vorn-tests");
            return;
        }
    }
}

BENCHMARK(DrawFieldBusiestMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(PcxDecodeTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpySave)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadlessToTitle)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(5);
BENCHMARK(ProloguePlaythrough)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(1);

const bool g_registered = [] {
    auto& r = Bench_Ratios();
    r.push_back({"DrawFieldBusiestMap", "", FRAME_BUDGET_US, "frame budget"});
    r.push_back({"PcxDecodeTiles", "MemcpyTiles"});
    r.push_back({"SaveRoundTrip", "MemcpySave"});
    r.push_back({"HeadlessToTitle/iterations:5/real_time", "", FRAME_BUDGET_US, "frame budget"});
    r.push_back(
        {"ProloguePlaythrough/iterations:1/real_time", "", FRAME_BUDGET_US, "frame budget"});
    return true;
}();

}  // namespace
