/*
 * Builds the lists of game paths a battle opens, partly from fixed names and partly from the cast
 * and move tables, and parses INI text. Battle_File_Names joins the other lists, then adds the
 * sounds named in the sound table, which it loads and passes through Parse_Ini. Sheet_Families
 * fills g_cast before walking it, so callers need no set-up for the cast rows. Lists whose sources
 * can repeat a name go through Add_Once.
 */
#include "data/battle_names.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "battle/cast_table.h"
#include "battle/special_moves.h"
#include "platform/files/files.h"

namespace vorn_test {

const char* const ITEM_SPARKLE_FILE = "bmp\\effect\\item.spr";
const char* const SOUND_TABLE_FILE = "ini\\war1.dat";
const char* const COMMAND_SOUND_FILES[3] = {"wav\\c00112.wav", "wav\\item.wav", "wav\\Hp.wav"};

namespace {

constexpr long ICON_PIXELS = 32 * 32;
constexpr long FACE_PIXELS = 192 * 128;
constexpr int CURSOR_FRAMES = 8;

std::string Numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The tables mark "no file" in two ways, an empty name or the word NONE, and both are refused
// here.
bool Named(const char* file) { return file[0] != 0 && std::strcmp(file, "NONE") != 0; }

// A linear search keeps the names in order of first appearance, which a set would not.
void Add_Once(std::vector<std::string>* names, const std::string& name) {
    for (const std::string& n : *names)
        if (n == name) return;
    names->push_back(name);
}

}  // namespace

std::vector<BattleUiFile> Battle_Ui_Files() {
    const std::string m = "bmp\\menu\\";
    // Sizes count 16-bit pixels, so a size known in bytes is halved: 81920 / 2 gives 40960 pixels.
    std::vector<BattleUiFile> files = {
        {m + "arrow00.spr", ICON_PIXELS, 1},  {m + "strain.spr", ICON_PIXELS, 1},
        {m + "strain01.spr", ICON_PIXELS, 1}, {m + "angry.spr", ICON_PIXELS, 1},
        {m + "angry01.spr", ICON_PIXELS, 1},  {m + "menu.spr", 81920 / 2, 1},
        {m + "info00.spr", 160 * 128, 1},     {m + "string.spr", 320 * 22, 1},
    };
    for (const char* icon :
         {"00", "01", "10", "11", "20", "21", "30",    "31",    "40",    "41",    "50", "51",
          "60", "61", "80", "81", "90", "91", "100_0", "101_0", "100_1", "101_1", "09"})
        files.push_back({m + icon + ".spr", ICON_PIXELS, 1});
    // pixels stays the size of one frame, so a strip holds 32 * 32 * 8 = 8192 pixels. The
    // interface test loads these four as kinds 0 to 3 in list order.
    for (int k = 1; k <= 4; ++k)
        files.push_back({Numbered("bmp\\menu\\cursor%02d.spr", k), ICON_PIXELS, CURSOR_FRAMES});
    // Several cast ids share faceboard.spr, and only cast 22 differs by form, so most pairs repeat
    // a name already listed.
    std::vector<std::string> faces;
    for (int id = 0; id < CAST_COUNT; ++id)
        for (int form : {0, 1}) Add_Once(&faces, Face_File_Of(id, form));
    for (const std::string& f : faces) files.push_back({f, FACE_PIXELS, 1});
    return files;
}

std::string Face_File_Of(int cast_id, int toy_form) {
    // Casts 8 and 9 have their face numbers crossed, so they are settled before the numbered rule
    // below. Cast 7 gets face07.spr, while an id outside the ranges, such as 10, gets
    // faceboard.spr.
    if (cast_id == 8) return "bmp\\menu\\face09.spr";
    if (cast_id == 9) return "bmp\\menu\\face08.spr";
    if (cast_id == 22) return toy_form ? "bmp\\menu\\face22_2.spr" : "bmp\\menu\\face22_1.spr";
    const bool own = (cast_id >= 0 && cast_id <= 7) || cast_id == 11 || cast_id == 15 ||
                     cast_id == 16 || cast_id == 20 || cast_id == 21 ||
                     (cast_id >= 23 && cast_id <= 32);
    return own ? Numbered("bmp\\menu\\face%02d.spr", cast_id) : "bmp\\menu\\faceboard.spr";
}

std::vector<std::string> Ground_Files() {
    std::vector<std::string> files;
    for (int n = 1; n <= 21; ++n) files.push_back(Numbered("bmp\\ground\\ground%02d.spr", n));
    return files;
}

std::vector<SheetFamily> Sheet_Families() {
    Init_Party_Cast();
    Init_Monster_Cast();
    std::vector<SheetFamily> families;
    for (const CastRecord& c : g_cast) {
        if (c.name[0] == 0) continue;
        // The second-form names start empty, which callers read as "does not change form".
        SheetFamily f{c.cast_id, c.sprite_file, c.skill_sprite_file, "", ""};
        // The toy that changes form and the final boss's second form.
        if (c.cast_id == 22) f.second_main = "bmp\\cast\\c022_1.s02";
        if (c.cast_id == 22) f.second_skill = "bmp\\cast\\c022s_1.s02";
        if (c.cast_id == CAST_FINAL_BOSS) f.second_main = "bmp\\cast\\m071.s02";
        if (c.cast_id == CAST_FINAL_BOSS) f.second_skill = "bmp\\cast\\m071s.s02";
        families.push_back(f);
    }
    return families;
}

std::vector<std::string> Hit_Spark_Files() {
    return {"bmp\\effect\\hit00.spr", "bmp\\effect\\hit01.spr", "bmp\\effect\\hit16.spr"};
}

// Nothing is trimmed. Keys ahead of the first header land in the section with the empty name, and
// a repeated key keeps its last value.
IniText Parse_Ini(const std::string& text) {
    IniText ini;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The size test comes first because front and back are undefined on an empty line.
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Indexing alone creates the section, so one without keys is still found by count.
            ini[section];
        } else if (line.find('=') != std::string::npos) {
            // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c".
            const size_t eq = line.find('=');
            ini[section][line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return ini;
}

std::vector<std::string> Battle_File_Names() {
    std::vector<std::string> names = Ground_Files();
    for (const SheetFamily& f : Sheet_Families())
        for (const std::string& s : {f.main, f.skill, f.second_main, f.second_skill})
            if (!s.empty()) Add_Once(&names, s);
    for (const SpecialMove& m : g_move_table) {
        if (Named(m.EFile)) Add_Once(&names, m.EFile);
        if (Named(m.WFile)) Add_Once(&names, m.WFile);
    }
    for (const std::string& s : Hit_Spark_Files()) names.push_back(s);
    names.push_back(ITEM_SPARKLE_FILE);
    for (const BattleUiFile& u : Battle_Ui_Files()) names.push_back(u.path);
    for (const char* s : COMMAND_SOUND_FILES) Add_Once(&names, s);
    names.push_back(SOUND_TABLE_FILE);
    size_t size = 0;
    char* table = reinterpret_cast<char*>(Load_File(SOUND_TABLE_FILE, 1u << 20, &size));
    // Without a sound table the list is still returned, lacking only the sounds that table names.
    if (table) {
        for (const auto& [section, keys] : Parse_Ini(std::string(table, size)))
            for (const auto& [key, value] : keys)
                if (key != "name" && value != "NONE") Add_Once(&names, value);
        std::free(table);
    }
    return names;
}

}  // namespace vorn_test
