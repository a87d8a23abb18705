/*
 * Turns a RegionStart into a save slot the game can load, and compares the game's JSON dumps with
 * such a start. Write_Region_Save lays the start's members over the new game's cast rows, puts
 * them in g_cast while Fill_Save_File runs, then sets the other fields itself and encodes the
 * record. World finds values in a dump by searching its text for keys, and Differences and
 * Member_Differences use it to list mismatches as readable lines. The writer and Differences build
 * their cast rows with the same two helpers, so both rest on the same levels. Because g_cast is
 * overwritten and put back, and the save buffers are static, calls must not overlap.
 */
#include "story/region_start.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "battle/cast_table.h"
#include "field/map_layers.h"
#include "menus/items.h"
#include "menus/save_file.h"
#include "menus/save_screen.h"
#include "support/headless.h"

using vorn_test::json_field;
using vorn_test::json_int;

namespace story {

namespace {

// Reads from just past a key or an opening bracket and stops at the first separator that is not a
// comma: "3,1]" gives 3 and 1, and "]" gives an empty list.
std::vector<long> Numbers_After(const std::string& json, size_t at) {
    std::vector<long> v;
    std::istringstream in(json.substr(at));
    long n;
    char sep = ',';
    while (sep == ',' && in >> n) {
        v.push_back(n);
        in >> sep;
    }
    return v;
}

// The cast's starting rows, as a new game has them; the table of the test
// program is left as it was.
std::vector<CastRecord> Starting_Cast() {
    // Init_Party_Cast works on the global table, so the whole table is kept first and copied back
    // once the party's rows are taken.
    std::vector<CastRecord> kept(g_cast, g_cast + CAST_COUNT);
    Init_Party_Cast();
    std::vector<CastRecord> rows(g_cast, g_cast + CAST_PARTY_LAST + 1);
    std::copy(kept.begin(), kept.end(), g_cast);
    return rows;
}

// A negative field means the start says nothing about it, and the new game's value stays. Rows
// outside the party's range are skipped.
void Apply_Members(const RegionStart& start, std::vector<CastRecord>* rows) {
    for (const RegionStart::Member& m : start.members) {
        if (m.cast < 0 || m.cast > CAST_PARTY_LAST) continue;
        CastRecord& c = (*rows)[m.cast];
        if (m.level >= 0) c.level = static_cast<uint8_t>(m.level);
        // Current and maximum are set together, so a listed member begins at full strength.
        if (m.hp_max >= 0) c.hp = c.hp_max = static_cast<int16_t>(m.hp_max);
        if (m.fp_max >= 0) c.fp = c.fp_max = static_cast<int16_t>(m.fp_max);
        if (m.exp >= 0) c.exp = m.exp;
        if (m.attack >= 0) c.attack = static_cast<int16_t>(m.attack);
        if (m.power >= 0) c.power = static_cast<int16_t>(m.power);
        if (m.exp_next >= 0) c.exp_next = static_cast<int16_t>(m.exp_next);
        if (m.tool_item >= 0) c.tool_item = m.tool_item;
    }
}

}  // namespace

bool Write_Region_Save(const std::string& data_dir, int slot, const RegionStart& start) {
    // The cast rows through the game's own record of the world; the rest of
    // the record as the start has it.
    std::vector<CastRecord> kept(g_cast, g_cast + CAST_COUNT);
    std::vector<CastRecord> rows = Starting_Cast();
    Apply_Members(start, &rows);
    // The rows stand in g_cast just for the call that fills the record; the copy after it gives
    // the caller's table back.
    std::copy(rows.begin(), rows.end(), g_cast);
    static SaveFile filled;
    Fill_Save_File(&filled);
    std::copy(kept.begin(), kept.end(), g_cast);
    static SaveFile save;
    // The static record still holds the last call's values, so it is cleared; flags, boxes and
    // counts the start does not list are then 0.
    std::memset(&save, 0, sizeof save);
    // Of the filled record the member rows alone are taken, so nothing else of the test program's
    // state gets into the save.
    std::memcpy(save.members, filled.members, sizeof save.members);

    // The start counts in cells and the save in pixels; World::Hero divides by the same sizes to
    // get the cell back.
    save.hero_x = start.hero.x * CELL_WIDTH;
    save.hero_y = start.hero.y * CELL_HEIGHT;
    save.village = start.village;
    std::snprintf(save.mim_file, sizeof save.mim_file, "%s", start.mi2.c_str());
    std::snprintf(save.map_file, sizeof save.map_file, "%s", start.map.c_str());
    std::snprintf(save.pal_file, sizeof save.pal_file, "%s", start.col.c_str());
    // Each pair is an index and its value. The index must lie within the save's array, and the
    // last pair wins if one is repeated.
    for (auto [i, v] : start.friends) save.friends[i] = v;
    for (auto [i, v] : start.flags) save.flag[i] = v;
    save.story[0] = start.story;
    for (int box : start.boxes) save.items[box] = 1;
    // Every inventory entry keeps the item it holds in a new game.
    for (int i = 0; i < SAVE_INVENTORY_ENTRIES; ++i) save.inv_item[i] = g_inventory[i].item_id;
    for (auto [item, count] : start.inventory) save.inv_count[item] = count;
    save.money = start.money;
    save.camp_allowed = start.camp_allowed;
    save.bat = static_cast<uint8_t>(start.bat);
    // The encounter list begins at entry 6 and 255 ends it: five encounters fill entries 6 to 10,
    // and entry 11 stays 255 as the end mark.
    std::memset(save.chmon, 255, sizeof save.chmon);
    for (size_t i = 0; i < start.encounters.size(); ++i)
        save.chmon[6 + i] = static_cast<uint8_t>(start.encounters[i]);
    for (int i = 0; i < 5; ++i) save.party[i] = start.party[i];
    save.war = start.war;

    uint8_t bytes[SAVE_FILE_SIZE];
    Encode_Save_File(save, bytes);
    char name[SAVE_SLOT_NAME_SIZE];
    Save_Slot_File_Name(slot, name, sizeof name);
    // The string is built with an explicit length because the record holds zero bytes, which would
    // otherwise cut it short.
    return vorn_test::write_text(data_dir + "/" + name,
                                 std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

// ---------------------------------------------------------------- dumps

long World::Int(const char* name) const { return json_int(json, name); }
std::string World::Text(const char* name) const { return json_field(json, name); }

std::vector<long> World::Array(const char* name) const {
    const std::string key = "\"" + std::string(name) + "\":[";
    const size_t at = json.find(key);
    return at == std::string::npos ? std::vector<long>{} : Numbers_After(json, at + key.size());
}

// Gives -1 when the dump has no story array, which keeps that apart from step 0.
long World::Story() const {
    std::vector<long> s = Array("story");
    return s.empty() ? -1 : s[0];
}

Cell World::Hero() const {
    return {static_cast<int>(Int("hero_x") / CELL_WIDTH),
            static_cast<int>(Int("hero_y") / CELL_HEIGHT)};
}

// Finds the item's pair by its opening bracket: in [[1,3],[3,4]] the key "[3," skips the count 3
// of item 1 and gives 4. A match past the list's closing "]]" belongs to other data, so it counts
// as 0, as does an item not listed.
long World::Count(int item) const {
    const std::string key = "[" + std::to_string(item) + ",";
    const size_t list = json.find("\"inventory\":[");
    if (list == std::string::npos) return 0;
    const size_t end = json.find("]]", list);
    const size_t at = json.find(key, list);
    if (at == std::string::npos || (end != std::string::npos && at > end)) return 0;
    return Numbers_After(json, at + key.size()).at(0);
}

// The comma in the key keeps row 1 from matching row 15, and cutting at the first closing brace
// keeps the search inside this row. A row not found gives -1.
long World::Cast_Field(int cast, const char* name) const {
    const size_t at = json.find("{\"row\":" + std::to_string(cast) + ",");
    if (at == std::string::npos) return -1;
    return json_int(json.substr(at, json.find('}', at) - at), name);
}

long World::Level(int cast) const { return Cast_Field(cast, "level"); }

// An empty result means that no difference was found. Of the cast, levels alone are compared here;
// Member_Differences covers the other fields.
std::vector<std::string> Differences(const World& w, const RegionStart& start) {
    std::vector<std::string> out;
    auto check = [&](const std::string& what, long got, long want) {
        if (got != want)
            out.push_back(what + ": " + std::to_string(got) + ", the start says " +
                          std::to_string(want));
    };
    auto check_text = [&](const std::string& what, const std::string& got,
                          const std::string& want) {
        if (got != want) out.push_back(what + ": \"" + got + "\", the start says \"" + want + "\"");
    };
    check("village", w.Int("village"), start.village);
    check_text("tile image", w.Text("mim_file"), start.mi2);
    // A reload of the layers (after a load, after a battle) leaves the name
    // ending in MA2 in place of the script's MAP: both name the one file.
    auto stem = [](const std::string& name) { return name.substr(0, name.rfind('.')); };
    check_text("layers", stem(w.Text("map_file")), stem(start.map));
    check_text("palette", w.Text("pal_file"), start.col);
    check("hero column", w.Hero().x, start.hero.x);
    check("hero row", w.Hero().y, start.hero.y);
    check("story step", w.Story(), start.story);
    // Entries the start does not name are expected to be 0, so a flag raised by mistake is
    // reported as well as one left unset.
    auto check_entries = [&](const char* name, const std::vector<std::pair<int, int>>& set) {
        std::vector<long> got = w.Array(name);
        for (size_t i = 0; i < got.size(); ++i) {
            long want = 0;
            for (auto [e, v] : set)
                if (static_cast<size_t>(e) == i) want = v;
            check(std::string(name) + " " + std::to_string(i), got[i], want);
        }
    };
    check_entries("flag", start.flags);
    check_entries("friend", start.friends);
    std::vector<std::pair<int, int>> boxes;
    for (int b : start.boxes) boxes.push_back({b, 1});
    check_entries("items", boxes);
    std::vector<long> party = w.Array("party");
    for (int i = 0; i < 5 && i < static_cast<int>(party.size()); ++i)
        check("party " + std::to_string(i), party[i], start.party[i]);
    check("money", w.Int("money"), start.money);
    // Goes through all entries, not just the start's, so an item the party should not have shows
    // up too.
    for (int item = 0; item < SAVE_INVENTORY_ENTRIES; ++item) {
        long want = 0;
        for (auto [i, n] : start.inventory)
            if (i == item) want = n;
        check("count of item " + std::to_string(item), w.Count(item), want);
    }
    std::vector<long> chmon = w.Array("chmon");
    std::vector<long> list;
    // Reads the list back as the writer lays it out, from entry 6 up to the first 255.
    for (size_t i = 6; i < chmon.size() && chmon[i] != 255; ++i) list.push_back(chmon[i]);
    if (list != std::vector<long>(start.encounters.begin(), start.encounters.end()))
        out.push_back("the encounter list differs from the start's");
    check("war", w.Int("war"), start.war);
    check("camp allowed", w.Int("camp_allowed"), start.camp_allowed);
    // A member the start does not list is expected at its new game level.
    std::vector<CastRecord> rows = Starting_Cast();
    Apply_Members(start, &rows);
    for (int cast = 0; cast <= CAST_PARTY_LAST; ++cast)
        check("level of cast " + std::to_string(cast), w.Level(cast), rows[cast].level);
    return out;
}

// Each battle's award rolls a point or four per member, so two plays of the
// same battles end a few points of exp apart: exp is compared within this.
constexpr long EXP_ROLL_SLACK = 20;

std::vector<std::string> Member_Differences(const World& w, const RegionStart& start) {
    std::vector<std::string> out;
    for (const RegionStart::Member& m : start.members) {
        const std::pair<const char*, int> fields[] = {
            {"level", m.level},       {"hp_max", m.hp_max},      {"fp_max", m.fp_max},
            {"exp", m.exp},           {"attack", m.attack},      {"power", m.power},
            {"exp_next", m.exp_next}, {"tool_item", m.tool_item}};
        for (auto [name, want] : fields) {
            // Fields the start leaves negative are not compared.
            if (want < 0) continue;
            long got = w.Cast_Field(m.cast, name);
            // Only exp has slack: a start of 104 accepts 84 to 124, while the other fields must
            // match exactly.
            const long slack = std::string(name) == "exp" ? EXP_ROLL_SLACK : 0;
            if (got < want - slack || got > want + slack)
                out.push_back(std::string(name) + " of cast " + std::to_string(m.cast) + ": " +
                              std::to_string(got) + ", the start says " + std::to_string(want));
        }
    }
    return out;
}

}  // namespace story
