// The field's hot paths on the demo data: a field frame on the busiest map
// (beside the 33 ms frame budget); the decode of a map layer file and of the
// largest tile image, each beside a memcpy of its pixels, the layer also
// beside SDL_image's PCX loader; and a save's round trip beside writing and
// reading back the same bytes with the same file calls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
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
#if VORN_BENCH_SDL_IMAGE
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------------ the field
struct FieldWorld {
    // Set as the last step of Field, so any early return leaves it false and the benchmarks skip
    // themselves.
    bool ready = false;
    std::string map;                // the busiest map's layer file
    std::vector<uint8_t> map_file;  // its bytes
    // In pixels, not cells.
    int hero_x = 0, hero_y = 0;
};

// The wanted extension must come in capitals with its dot: both "a.ma2" and "A.MA2" match ".MA2".
// The cast to unsigned char is needed because toupper is undefined for negative values.
bool Has_Extension(const fs::path& path, const char* upper) {
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == upper;
}

// The layer file with the most non-zero cells, and the centre of its
// floor: the frame there draws the most.
void Pick_Busiest_Map(FieldWorld& world) {
    // Below any possible count, so the first usable map is taken.
    long best = -1;
    for (const auto& entry : fs::directory_iterator(Demo_Data() / "Map")) {
        if (!Has_Extension(entry.path(), ".MA2")) continue;
        std::vector<uint8_t> file = Read_Whole_File(entry.path());
        // Cleared before each decode, so that cells of the file before cannot be counted where a
        // decode writes less than the whole buffer.
        std::memset(g_layer_buf, 0, LAYER_BUF_SIZE);
        if (!Decode_Pcx(file.data(), file.size(), g_layer_buf, LAYER_BUF_SIZE, nullptr)) continue;
        long cells = 0;
        long sum_c = 0, sum_r = 0, floor = 0;
        for (int layer = 0; layer < LAYER_COUNT; ++layer)
            for (int r = 0; r < MAP_ROWS; ++r)
                for (int c = 0; c < MAP_COLUMNS; ++c) {
                    if (!Get_Layer_At(layer, c, r)) continue;
                    ++cells;
                    // Only cells of the BOARD layer feed the centre; cells of every layer count
                    // towards the total.
                    if (layer == BOARD) sum_c += c, sum_r += r, ++floor;
                }
        // Maps without floor are passed over before the divisions below, which would otherwise
        // divide by zero. On a tie the first map met stays, and directory order is unspecified.
        if (cells <= best || floor == 0) continue;
        best = cells;
        world.map = "Map\\" + entry.path().filename().string();
        world.map_file = file;
        // The mean cell is cut to a whole column before scaling: columns summing to 305 over 10
        // floor cells give column 30, then 30 * CELL_WIDTH pixels.
        world.hero_x = static_cast<int>(sum_c / floor) * CELL_WIDTH;
        world.hero_y = static_cast<int>(sum_r / floor) * CELL_HEIGHT;
    }
}

// Builds the shared world once, on the first call from whichever benchmark runs first. The buffers
// and layer pointers are set up before Pick_Busiest_Map decodes into g_layer_buf and reads cells
// back. The static initialiser also keeps a failed set-up, so later benchmarks skip without trying
// again.
FieldWorld& Field() {
    static FieldWorld world = [] {
        FieldWorld w;
        if (Demo_Data().empty()) return w;
        host::null::reset(host::null::Config());
        // The map name is relative to the data folder, so the working directory moves there and is
        // not moved back here.
        fs::current_path(Demo_Data());
        g_tile_bank = static_cast<uint8_t*>(std::calloc(TILE_BANK_SIZE, 1));
        g_layer_buf = static_cast<uint8_t*>(std::calloc(LAYER_BUF_SIZE, 1));
        g_sprite_pool_base = g_sprite_pool =
            static_cast<uint8_t*>(std::calloc(SPRITE_POOL_SIZE, 1));
        // Registered right after the allocations, so the buffers are released even when a later
        // step returns early. The lambda captures nothing and works on the globals as they stand
        // at the end of main.
        At_Bench_End([] {
            std::free(g_tile_bank);
            std::free(g_layer_buf);
            std::free(g_sprite_pool_base);
            g_tile_bank = g_layer_buf = g_sprite_pool_base = g_sprite_pool = nullptr;
        });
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
        // The search left the last file it decoded in g_layer_buf, which need not be the busiest
        // one, so the chosen map is loaded anew.
        Load_Map_Layers(name, sizeof name);
        // Gets the same writable buffer, and so the name as Load_Map_Layers left it.
        Load_Tile_Image(name, sizeof name);
        NpcSlot& hero = g_npc[HERO_SLOT];
        // Current and previous positions are equal, so the hero stands still.
        hero.x = hero.prev_x = w.hero_x;
        hero.y = hero.prev_y = w.hero_y;
        w.ready = true;
        return w;
    }();
    return world;
}

// Draws the same view each time, so the iterations measure equal work; set-up happens in Field,
// outside the timed loop. The label shows which map was chosen.
void DrawFieldBusiestMap(benchmark::State& state) {
    FieldWorld& w = Field();
    if (!w.ready) {
        state.SkipWithError("no demo data (vorn-mkdata not built)");
        return;
    }
    for (auto _ : state) {
        Draw_Field(w.hero_x, w.hero_y);
        // Makes the compiler treat the written memory as read, so the drawing cannot be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
    state.SetLabel(w.map);
}

// ------------------------------------------------- the map layer file
std::vector<uint8_t>& Layer_Out() {
    // One buffer for both layer benchmarks: the decoder writes it and the memcpy reads it, so both
    // handle out.size() bytes and their ratio compares equal amounts.
    static std::vector<uint8_t> out(LAYER_BUF_SIZE);
    return out;
}

void PcxDecodeMapLayer(benchmark::State& state) {
    FieldWorld& w = Field();
    if (!w.ready) {
        state.SkipWithError("no demo data (vorn-mkdata not built)");
        return;
    }
    std::vector<uint8_t>& out = Layer_Out();
    for (auto _ : state) {
        // The file is already in memory, so no disk access is timed.
        Decode_Pcx(w.map_file.data(), w.map_file.size(), out.data(), out.size(), nullptr);
        benchmark::ClobberMemory();
    }
    // Counts the bytes of the output buffer, not those of the packed file.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

void MemcpyMapLayer(benchmark::State& state) {
    std::vector<uint8_t>& out = Layer_Out();
    // Allocated and zeroed before the loop, so the first touch of its pages is not timed.
    std::vector<uint8_t> copy(out.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), out.data(), out.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

#if VORN_BENCH_SDL_IMAGE
// SDL_image's PCX loader on the same bytes in memory: a surface of the
// decoded layer each time, as its callers get it.
void SdlImageMapLayer(benchmark::State& state) {
    FieldWorld& w = Field();
    if (!w.ready) {
        state.SkipWithError("no demo data (vorn-mkdata not built)");
        return;
    }
    for (auto _ : state) {
        // A read-only view of the vector's bytes, which must outlive it; w.map_file is static
        // data.
        SDL_RWops* rw = SDL_RWFromConstMem(w.map_file.data(), static_cast<int>(w.map_file.size()));
        SDL_Surface* surface = IMG_LoadPCX_RW(rw);
        // The loader leaves the stream to its caller. Closing it before the check frees it on the
        // failing path too, and the surface holds its own pixels.
        SDL_RWclose(rw);
        if (!surface) {
            state.SkipWithError("SDL_image refused the layer file");
            return;
        }
        benchmark::DoNotOptimize(surface->pixels);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(SdlImageMapLayer)->Unit(benchmark::kMicrosecond);
#endif

// ----------------------------------------------------- the tile image
struct TileImage {
    // The packed file; empty when the demo data has none.
    std::vector<uint8_t> file;
    // The decoded size, one byte for each pixel; 0 means there is no usable image, and both tile
    // benchmarks skip.
    size_t pixels = 0;
    std::vector<uint8_t> out = std::vector<uint8_t>(TILE_BANK_SIZE);
    std::vector<uint8_t> copy = std::vector<uint8_t>(TILE_BANK_SIZE);
};

// The largest tile image of the demo data, held in memory.
TileImage& Tiles() {
    // Needs only the demo data, not the screen or the globals that Field sets up.
    static TileImage t = [] {
        TileImage image;
        if (Demo_Data().empty()) return image;
        for (const auto& entry : fs::directory_iterator(Demo_Data() / "Map")) {
            if (!Has_Extension(entry.path(), ".MI2")) continue;
            std::vector<uint8_t> file = Read_Whole_File(entry.path());
            // Largest means the most packed bytes, not the most pixels.
            if (file.size() > image.file.size()) image.file = file;
        }
        PcxHeader header;
        // The header is checked before its width and height are used; a failed read or an invalid
        // header leaves pixels at 0.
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
    // Counted in decoded pixels, as in MemcpyTiles, so the two throughputs can be compared.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.pixels));
}

void MemcpyTiles(benchmark::State& state) {
    TileImage& t = Tiles();
    if (!t.pixels) {
        state.SkipWithError("no tile image in the demo data");
        return;
    }
    for (auto _ : state) {
        // Copies what PcxDecodeTiles last wrote to out, or zeros when it was filtered out of the
        // run.
        std::memcpy(t.copy.data(), t.out.data(), t.pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.pixels));
}

// ------------------------------------------------------------ a save
SaveFile Sample_Save() {
    // Zeroed first, so fields not named below have a fixed value. The contents are constant, and
    // both save benchmarks start from the same save.
    SaveFile s{};
    for (int i = 0; i < SAVE_MEMBERS; ++i)
        s.members[i] = {1 + i % 9, 50, 40, 20, 10, 7, 5, 100 * i, 200, 0, 110, 0, 0};
    s.hero_x = 2112;
    s.hero_y = 2128;
    s.village = 1;
    std::snprintf(s.mim_file, sizeof s.mim_file, "MAP\\Elam1.MIM");
    std::snprintf(s.map_file, sizeof s.map_file, "MAP\\Elam1.MAP");
    std::snprintf(s.pal_file, sizeof s.pal_file, "MAP\\Elam1.COL");
    // Repeats 0 to 39, so entry 41 holds 1.
    for (int i = 0; i < SAVE_INVENTORY_ENTRIES; ++i) s.inv_item[i] = i % 40;
    s.money = 1234;
    // Gives the last entry of the array a value other than zero.
    s.chmon[SAVE_CHMON_ENTRIES - 1] = 255;
    return s;
}

// A scratch folder for the slot files, the working directory while a save
// benchmark runs.
class ScratchFolder {
  public:
    // The old working directory is taken in the initialiser list, before the body changes it.
    ScratchFolder() : before_(fs::current_path()) {
        dir_ = Bench_Folder() / "saves";
        std::error_code ignored;
        fs::create_directories(dir_, ignored);
        fs::current_path(dir_, ignored);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Steps back out first, so that the folder being removed is no longer the working
        // directory.
        fs::current_path(before_, ignored);
        fs::remove_all(dir_, ignored);
    }

  private:
    fs::path before_, dir_;
};

// Coded, written to its slot file, read back, decoded, checked.
void SaveRoundTrip(benchmark::State& state) {
    ScratchFolder scratch;
    const SaveFile save = Sample_Save();
    static uint8_t bytes[SAVE_FILE_SIZE], back[SAVE_FILE_SIZE];
    static SaveFile decoded;
    for (auto _ : state) {
        Encode_Save_File(save, bytes);
        Write_File("VORN3.DAT", bytes, static_cast<long>(SAVE_FILE_SIZE));
        Read_File("VORN3.DAT", back, sizeof back, static_cast<long>(SAVE_FILE_SIZE));
        Decode_Save_File(back, SAVE_FILE_SIZE, &decoded);
        // Using the check's result keeps the compiler from dropping it.
        benchmark::DoNotOptimize(Validate_Save_File(decoded, SAVE_FILE_SIZE));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SAVE_FILE_SIZE));
}

// The same bytes written to the same slot file and read back: the file
// system's share of a save.
void FileRoundTrip(benchmark::State& state) {
    ScratchFolder scratch;
    static uint8_t bytes[SAVE_FILE_SIZE], back[SAVE_FILE_SIZE];
    // Encoded once, ahead of the timed loop.
    Encode_Save_File(Sample_Save(), bytes);
    for (auto _ : state) {
        Write_File("VORN3.DAT", bytes, static_cast<long>(SAVE_FILE_SIZE));
        Read_File("VORN3.DAT", back, sizeof back, static_cast<long>(SAVE_FILE_SIZE));
        benchmark::DoNotOptimize(back[0]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SAVE_FILE_SIZE));
}

BENCHMARK(DrawFieldBusiestMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(PcxDecodeMapLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyMapLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(PcxDecodeTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(FileRoundTrip)->Unit(benchmark::kMicrosecond);

// Runs before main. Each name must equal the benchmark's short name, or Print_Ratios finds no
// result and leaves the line out. The goals are only printed, not checked.
const bool g_registered = [] {
    auto& r = Bench_Ratios();
    r.push_back({"DrawFieldBusiestMap", "", FRAME_BUDGET_US, "frame budget", "goal <= 0.01"});
    r.push_back({"PcxDecodeMapLayer", "MemcpyMapLayer", 0, "", "goal <= 6"});
    // Left out of the table when SDL_image is not compiled in, because its baseline then has no
    // result.
    r.push_back({"PcxDecodeMapLayer", "SdlImageMapLayer", 0, "", "goal < 1"});
    // The budget stays 0 and is not divided by, since a baseline is named; the goal column stays
    // blank.
    r.push_back({"PcxDecodeTiles", "MemcpyTiles"});
    r.push_back({"SaveRoundTrip", "FileRoundTrip"});
    return true;
}();

}  // namespace
