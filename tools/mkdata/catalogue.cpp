/*
 * Turns text lists of file names into the files of a data tree. Read_Name_Lists yields one entry a
 * line, a path followed by a kind and its arguments, and collects complaints in errors instead of
 * stopping. Write_Entry picks a maker by the kind, gathers the whole file in memory and only then
 * writes it, so an entry that fails earlier leaves no partial file. An empty byte vector is the
 * shared sign that nothing could be made.
 */
#include "catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "map_build.h"
#include "media.h"
#include "palette.h"
#include "pictures.h"
#include "platform/images/pcx.h"
#include "sprites.h"
#include "tiles.h"

namespace fs = std::filesystem;

std::vector<NameEntry> Read_Name_Lists(const std::string& folder,
                                       std::vector<std::string>* errors) {
    std::vector<NameEntry> entries;
    std::vector<std::string> files;
    std::error_code ec;
    // With a folder that cannot be opened the iterator is already at its end: no files are listed
    // and ec is reported below.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".txt") files.push_back(e.path().string());
    if (ec) errors->push_back("cannot read " + folder);
    // Directory order is unspecified; sorting keeps the order of entries and errors the same from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        std::ifstream in(f);
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            // Counted before blank and comment lines are dropped, so errors name the true line.
            ++line;
            const size_t hash = text.find('#');
            // The cut happens before quotes are read, so even a quoted path cannot hold a #.
            if (hash != std::string::npos) text.erase(hash);
            std::istringstream words(text);
            NameEntry entry{fs::path(f).filename().string(), line, "", {}};
            // A path with a blank is written in double quotes; backslashes stay.
            if (!(words >> std::quoted(entry.path, '"', '\x01'))) continue;
            std::string w;
            while (words >> w) entry.words.push_back(w);
            if (entry.words.empty())
                errors->push_back(entry.list + ":" + std::to_string(line) + ": no kind");
            // An entry without a kind is still returned. Write_Entry needs words[0], so callers
            // must look at errors first.
            entries.push_back(entry);
        }
    }
    return entries;
}

namespace {

// List words are split at blanks, so labels are written with underscores.
std::string Spaced(std::string s) {
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

int To_Int(const std::string& s, int fallback) {
    try {
        // stoi throws on an empty or non-numeric word, which gives the fallback; 3x still reads as
        // 3.
        return std::stoi(s);
    } catch (...) {
        return fallback;
    }
}

// The one place pictures become PCX files: the game's own encoder.
std::vector<uint8_t> Pcx_File(const Canvas8& picture) {
    std::vector<uint8_t> out(Pcx_Encoded_Bound(picture.width, picture.height));
    const std::vector<uint8_t> palette = Palette_Entries4();
    const size_t size = Encode_Pcx(picture.width, picture.height, picture.pixels.data(),
                                   palette.data(), out.data(), out.size());
    // out was sized for the worst case; only the bytes the encoder used are kept.
    out.resize(size);
    return out;
}

constexpr int SOUND_RATE = 11025;
constexpr int TRACK_RATE = 8000;

std::vector<uint8_t> Sound(const std::string& kind) {
    const int r = SOUND_RATE;
    if (kind == "door") return Render_Noise(r, 300, 7);
    if (kind == "stairs") {
        std::vector<uint8_t> s;
        for (int i = 0; i < 3; ++i) {
            auto step = Render_Noise(r, 90, 11 + i);
            s.insert(s.end(), step.begin(), step.end());
            auto rest = Render_Notes(r, {{0, 60}});
            s.insert(s.end(), rest.begin(), rest.end());
        }
        return s;
    }
    if (kind == "get") return Render_Notes(r, {{523, 90}, {659, 90}, {784, 90}, {1047, 220}});
    if (kind == "join") return Render_Notes(r, {{392, 120}, {523, 120}, {659, 120}, {784, 300}});
    if (kind == "chime") return Render_Notes(r, {{880, 150}, {660, 250}});
    if (kind == "view") return Render_Notes(r, {{440, 100}, {554, 100}, {659, 100}, {880, 300}});
    if (kind == "fire") return Render_Noise(r, 900, 23);
    if (kind == "heal") return Render_Notes(r, {{660, 80}, {880, 80}, {1320, 200}});
    return {};
}

std::vector<uint8_t> Track(int n) {
    // Ten seconds of a little tune of its own: the track number picks the key.
    std::vector<Note> notes;
    const int scale[8] = {262, 294, 330, 349, 392, 440, 494, 523};
    for (int bar = 0; bar < 10; ++bar)
        for (int i = 0; i < 4; ++i) {
            // For n = 1, bar 0, i = 1: (3 + 0 + 2) % 8 = 5, so 440, doubled to 880 because n is
            // odd. Each note and its gap last 250 ms, and 40 of them make the ten seconds.
            const int k = (n * 3 + bar * 2 + i * (1 + n % 3)) % 8;
            notes.push_back({scale[k] * (1 + n % 2), 230});
            notes.push_back({0, 20});
        }
    return Make_Wav(TRACK_RATE, Render_Notes(TRACK_RATE, notes, 40));
}

std::vector<uint8_t> Movie(const std::string& label) {
    std::vector<Canvas16> frames;
    // Twelve frames at 6 a second last two seconds, as long as the four 500 ms notes. Red peaks at
    // 20 + 11 * 15 = 185 and the moving square ends at 154 of 160; from a 17th frame on the red
    // would wrap past 255.
    const int count = 12;
    for (int f = 0; f < count; ++f) {
        Canvas16 c(160, 120, To_Rgb565({static_cast<uint8_t>(20 + f * 15), 30, 60}));
        c.Text_Centred(80, 30, "MOVIE", To_Rgb565({255, 255, 255}), 3);
        c.Text_Centred(80, 62, label, To_Rgb565({255, 220, 80}), 2);
        c.Fill_Rect(10 + f * 12, 96, 12, 12, To_Rgb565({240, 240, 240}));
        frames.push_back(c);
    }
    const auto audio =
        Render_Notes(SOUND_RATE, {{330, 500}, {392, 500}, {494, 500}, {659, 500}}, 30);
    return Make_Avi(frames, 6, SOUND_RATE, audio);
}

}  // namespace

bool Write_Entry(OutTree* tree, const NameEntry& e, const std::string& data_root,
                 std::string* error) {
    const std::string& kind = e.words[0];
    auto arg = [&](size_t i) { return i < e.words.size() ? e.words[i] : std::string(); };
    std::vector<uint8_t> bytes;
    if (kind == "font") {
        bytes = arg(1) == "single" ? Make_Single_Byte_Font() : Make_Double_Byte_Font();
    } else if (kind == "palette") {
        bytes = Make_Col_File();
    } else if (kind == "cursors") {
        bytes = Make_Cursor_Sheet();
    } else if (kind == "prompt") {
        bytes = Make_Prompt_Sheet();
    } else if (kind == "picture") {
        std::string role;
        for (size_t i = 1; i < e.words.size(); ++i) role += (i > 1 ? " " : "") + e.words[i];
        bytes = Make_Picture(role);
    } else if (kind == "sprite") {
        const int chunks = To_Int(arg(1), 0);
        // The fallback 0 lies outside 1 to 8, so a missing or non-numeric count is refused here
        // too.
        if (chunks < 1 || chunks > 8) {
            *error = "bad chunk count";
            return false;
        }
        bytes = Make_Npc_Sprite_File(Spaced(arg(2)), arg(3), chunks);
    } else if (kind == "portrait") {
        bytes = Make_Portrait(To_Int(arg(1), 0), Spaced(arg(2)), arg(3));
    } else if (kind == "sound") {
        const std::vector<uint8_t> samples = Sound(arg(1));
        // Without this test an unknown sound would become a WAV with no samples instead of an
        // error.
        if (!samples.empty()) bytes = Make_Wav(SOUND_RATE, samples);
    } else if (kind == "movie") {
        bytes = Movie(Spaced(arg(1)));
    } else if (kind == "track") {
        bytes = Track(To_Int(arg(1), 0));
    } else if (kind == "screen16") {
        bytes = Make_Spr16(Make_Screen16(Spaced(arg(1)), Spaced(arg(2)), To_Int(arg(3), 1)));
    } else if (kind == "tiles") {
        bytes = Pcx_File(Make_Tile_Image());
    } else if (kind == "layers") {
        std::ifstream in(data_root + "/" + arg(1));
        if (!in) {
            *error = "cannot read " + arg(1);
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        MapBuild map = Build_Map(text.str());
        if (!map.errors.empty()) {
            *error = arg(1) + " " + map.errors[0];
            return false;
        }
        Canvas8 picture(256, 4096);
        // The encoder takes the size from the canvas, so Build_Map's buffer must hold 256 * 4096 =
        // 1,048,576 bytes.
        picture.pixels = map.buffer;
        bytes = Pcx_File(picture);
    }
    if (bytes.empty()) {
        *error = "nothing to write for kind " + kind;
        return false;
    }
    if (!Write_Out_File(tree, e.path, bytes)) {
        *error = "cannot write the file";
        return false;
    }
    return true;
}
