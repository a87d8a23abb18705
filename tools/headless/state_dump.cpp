// The world as the headless runner dumps it: each world variable is one line
// of Write_State_Dump.
#include "state_dump.h"

#include <cstdint>

#include "battle/battle_setup.h"
#include "battle/cast_table.h"
#include "field/ending.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "host/host_common.h"
#include "menus/items.h"
#include "platform/cd/cd.h"

namespace {

// Any integer field converts to long long on the way in, so counters of different widths share
// this one helper. Here, as in the helpers below, out holds the fields of one object without its
// braces.
void number(std::string& out, const char* name, long long value) {
    host::append_json_field(out, name, value);
}

void text(std::string& out, const char* name, const char* value) {
    host::append_json_field(out, name, value);
}

// The array comes in by reference, so N is deduced from its declaration and the whole array is
// dumped; a plain pointer would not compile here. An array holding 3, 0, 7 under the name "party"
// becomes "party":[3,0,7], with a comma in front unless out is still empty.
template <typename T, size_t N>
void array(std::string& out, const char* name, const T (&values)[N]) {
    std::string list;
    for (size_t i = 0; i < N; ++i) list += (i ? "," : "") + std::to_string((long long)values[i]);
    out += std::string(out.empty() ? "" : ",") + "\"" + name + "\":[" + list + "]";
}

// The value goes in without quotes or escaping, so json must already be a complete JSON value,
// such as the lists built below.
void raw(std::string& out, const char* name, const std::string& json) {
    out += std::string(out.empty() ? "" : ",") + "\"" + name + "\":" + json;
}

// Pairs [item, count] of the inventory entries that hold something.
std::string inventory() {
    std::string list;
    // Entries with a zero count are skipped, so the comma depends on whether list is empty, not on
    // i. Counts 0, 2, 0, 1 give two pairs, and an entry's index in g_inventory can't be read from
    // the result.
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (g_inventory[i].count)
            list += std::string(list.empty() ? "" : ",") + "[" +
                    std::to_string(g_inventory[i].item_id) + "," +
                    std::to_string(g_inventory[i].count) + "]";
    return "[" + list + "]";
}

// The saved rows of the cast table.
std::string cast_rows() {
    std::string list;
    // The bound is inclusive: CAST_PARTY_LAST is itself a dumped row. No row is skipped here, so i
    // alone can decide the comma.
    for (int i = 0; i <= CAST_PARTY_LAST; ++i) {
        const CastRecord& c = g_cast[i];
        std::string row;
        number(row, "row", i);
        number(row, "level", c.level);
        number(row, "hp", c.hp);
        number(row, "hp_max", c.hp_max);
        number(row, "fp", c.fp);
        number(row, "fp_max", c.fp_max);
        number(row, "exp", c.exp);
        number(row, "exp_next", c.exp_next);
        number(row, "attack", c.attack);
        number(row, "power", c.power);
        number(row, "tool_item", c.tool_item);
        number(row, "down", c.down);
        list += std::string(i ? "," : "") + "{" + row + "}";
    }
    return "[" + list + "]";
}

// The NPC slots that hold an actor (one with a sprite set loaded).
std::string npc_slots() {
    std::string list;
    for (int i = 0; i < NPC_SLOTS; ++i) {
        const NpcSlot& s = g_npc[i];
        bool used = false;
        // One loaded set is enough for the slot to count as used. Since the other slots are left
        // out, each object carries its own slot number.
        for (const SpriteSetRec& set : s.sets) used = used || set.loaded;
        if (!used) continue;
        std::string row;
        number(row, "slot", i);
        number(row, "x", s.x);
        number(row, "y", s.y);
        number(row, "facing", s.facing);
        number(row, "gait", s.gait);
        number(row, "bank", s.sets[0].bank);
        list += std::string(list.empty() ? "" : ",") + "{" + row + "}";
    }
    return "[" + list + "]";
}

// The battle while one runs: the roster (the cast of each present entry, -1
// for the others) and the fighters of the present slots.
std::string battle() {
    // The roster keeps one place per slot, while fighters lists just the present ones. With four
    // slots and only 0 and 2 present, it could read [5,-1,9,-1] beside two fighter objects whose
    // slot fields are 0 and 2.
    std::string roster;
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot)
        roster += std::string(slot ? "," : "") +
                  std::to_string(Slot_Present(slot) ? g_battle_roster[slot].cast_id : -1);
    std::string fighters;
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
        if (!Slot_Present(slot)) continue;
        const Fighter& f = g_fighters[slot];
        std::string row;
        number(row, "slot", slot);
        number(row, "cast", f.cast_id);
        number(row, "hp", f.hp);
        number(row, "hp_max", f.hp_max);
        number(row, "fp", f.fp);
        number(row, "fp_max", f.fp_max);
        number(row, "gauge", f.gauge);
        number(row, "action", f.action);
        number(row, "status", f.status);
        number(row, "pose", f.pose);
        number(row, "gone", f.gone);
        number(row, "x", f.x);
        number(row, "y", f.y);
        fighters += std::string(fighters.empty() ? "" : ",") + "{" + row + "}";
    }
    return "{\"roster\":[" + roster + "],\"fighters\":[" + fighters + "]}";
}

}  // namespace

void Write_State_Dump(std::string& json) {
    // The fields gather in f without the opening brace, because the helpers take an empty string
    // to mean that no comma is due; a brace put in first would be followed by a comma.
    std::string f;
    number(f, "village", g_village);
    number(f, "map_no", g_map_no);
    number(f, "war", g_war);
    array(f, "story", g_story);
    array(f, "flag", g_flag);
    array(f, "friend", g_friend);
    array(f, "items", g_items);
    array(f, "party", g_party);
    array(f, "chmon", g_chmon);
    array(f, "mon", g_mon);
    number(f, "bat", g_bat);
    number(f, "money", g_money);
    number(f, "in_camp", g_in_camp);
    number(f, "camp_allowed", g_camp_allowed);
    number(f, "game_loaded", g_game_loaded);
    number(f, "field_run", g_field_run);
    number(f, "ending", g_ending_played);
    // The hero's position is read without the loaded-set test of npc_slots, so these fields are
    // present even when the npcs list omits his slot.
    number(f, "hero_x", g_npc[HERO_SLOT].x);
    number(f, "hero_y", g_npc[HERO_SLOT].y);
    number(f, "hero_facing", g_npc[HERO_SLOT].facing);
    text(f, "map_file", g_map_file);
    text(f, "mim_file", g_mim_file);
    text(f, "pal_file", g_pal_file);
    number(f, "cd_track", g_cd_track);
    raw(f, "inventory", inventory());
    raw(f, "cast", cast_rows());
    raw(f, "npcs", npc_slots());
    // Outside a battle the key is absent altogether, so a reader has to test for it before looking
    // at the roster.
    if (g_battle_on) raw(f, "battle", battle());
    // The caller's string is replaced, not appended to.
    json = "{" + f + "}";
}
