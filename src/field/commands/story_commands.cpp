// The variable commands: keyword forms read at fixed character positions,
// the encounter list and the camp flag.
#include "field/commands/story_commands.h"

#include <cstdio>
#include <cstring>

#include "battle/cast_table.h"
#include "field/commands/world_commands.h"
#include "field/game_state.h"
#include "host/host.h"
#include "platform/util/strings.h"

namespace {

// The number at character pos of text; 0 when the text is shorter (the
// digits of a short text are never read past its end).
uint32_t Number_At(const char* text, size_t pos) {
    if (std::strlen(text) < pos) return 0;
    return Text_To_Int(text + pos);
}

char Char_At(const char* text, size_t pos) { return std::strlen(text) > pos ? text[pos] : '\0'; }

// The runner's log: a story or flag variable after a command changed it
// (STORY entry 0 is the story step); a companion with the two slots.
void Log_Var(const char* kind, uint32_t entry, int32_t was, int32_t value) {
    if (value == was) return;
    char fields[64];
    std::snprintf(fields, sizeof fields, "\"entry\":%u,\"value\":%d,\"was\":%d", entry, value, was);
    host::log_event(kind, fields);
}

void Log_Friend(uint32_t k, int32_t was) {
    char fields[96];
    std::snprintf(fields, sizeof fields,
                  "\"entry\":%u,\"value\":%d,\"was\":%d,\"slot1\":%d,\"slot2\":%d", k, g_friend[k],
                  was, g_party[PARTY_SLOT_1], g_party[PARTY_SLOT_2]);
    host::log_event("friend", fields);
}

bool Starts_With(const char* keyword, const char* text) {
    return Compare_Prefix_No_Case(keyword, text) == 0;
}

// A free companion slot for member k: slot 2 first, then slot 1. Returns
// whether one was filled.
bool Fill_Companion_Slot(uint32_t k) {
    int32_t member = static_cast<int32_t>(k) + 1;
    if (g_party[PARTY_SLOT_2] == 0) {
        g_party[PARTY_SLOT_2] = member;
        return true;
    }
    if (g_party[PARTY_SLOT_1] == 0) {
        g_party[PARTY_SLOT_1] = member;
        return true;
    }
    return false;
}

// After a member left a slot: the last travelling member (FRIEND not 0)
// that the other slot does not hold takes it.
void Refill_Companion_Slot(int slot, int other) {
    for (int32_t m = 2; m <= 8; ++m)
        if (g_party[other] != m && g_friend[m - 1] != 0) g_party[slot] = m;
}

void Join_Friend(uint32_t k) {
    if (!Fill_Companion_Slot(k)) return;
    if (k == TOY_OWNER) {
        g_party[PARTY_TOY] = TOY_UNIT;
        g_cast[TOY_OWNER_CAST].tool_item = TOY_TOOL_ITEM;
    } else if (k == PET_OWNER) {
        g_party[PARTY_PET] = PET_UNIT;
        g_cast[PET_OWNER_CAST].tool_item = PET_TOOL_ITEM;
    }
}

void Leave_Friend(uint32_t k) {
    int32_t member = static_cast<int32_t>(k) + 1;
    if (g_party[PARTY_SLOT_2] == member) {
        g_party[PARTY_SLOT_2] = 0;
        Refill_Companion_Slot(PARTY_SLOT_2, PARTY_SLOT_1);
    }
    if (g_party[PARTY_SLOT_1] == member) {
        g_party[PARTY_SLOT_1] = 0;
        Refill_Companion_Slot(PARTY_SLOT_1, PARTY_SLOT_2);
    }
}

}  // namespace

void Set_Story_Var(const char* text) {
    if (!text) return;
    if (Starts_With("STORY", text)) {
        uint32_t index = Number_At(text, 5);
        if (index >= STORY_ENTRIES) return;
        int32_t was = g_story[index];
        g_story[index] = static_cast<int32_t>(Number_At(text, 8));
        Log_Var("story", index, was, g_story[index]);
        return;
    }
    if (Starts_With("FRIEND", text)) {
        uint32_t k = Number_At(text, 6);
        if (k >= FRIEND_ENTRIES) return;
        uint32_t v = Number_At(text, 9);
        int32_t was = g_friend[k];
        g_friend[k] = static_cast<int32_t>(v);
        if (v != 0)
            Join_Friend(k);
        else
            Leave_Friend(k);
        Log_Friend(k, was);
    }
}

void Add_Story_Var(const char* text) {
    if (!text) return;
    if (Starts_With("STORY", text)) {
        // The operator is not read: every form adds.
        uint32_t index = Number_At(text, 5);
        if (index >= STORY_ENTRIES) return;
        int32_t was = g_story[index];
        g_story[index] = Wrapped_Sum(g_story[index], Number_At(text, 8));
        Log_Var("story", index, was, g_story[index]);
        return;
    }
    if (Starts_With("FLAG", text)) {
        uint32_t index = Number_At(text, 4);
        if (index >= FLAG_ENTRIES) return;
        uint32_t value = Number_At(text, 7);
        int32_t was = g_flag[index];
        if (Char_At(text, 6) == '-') value = 0u - value;
        g_flag[index] = Wrapped_Sum(g_flag[index], value);
        if (g_flag[index] < 0) g_flag[index] = 0;
        Log_Var("flag", index, was, g_flag[index]);
        return;
    }
    if (Starts_With("FRIEND", text)) {
        uint32_t k = Number_At(text, 6);
        if (k >= FRIEND_ENTRIES) return;
        int32_t was = g_friend[k];
        Fill_Companion_Slot(k);
        g_friend[k] = Wrapped_Sum(g_friend[k], Number_At(text, 9));
        Log_Friend(k, was);
    }
}

void Set_Encounters(const char* text) {
    if (!text) return;
    if (text[0] == '0') {
        g_bat = 0;
        std::memset(g_chmon, CHMON_END, sizeof g_chmon);
        return;
    }
    // One byte per number; the list stops where the end mark must still fit.
    int at = CHMON_LIST_START;
    const char* p = text;
    while (*p && at < CHMON_LIST_START + ENCOUNTER_IDS_MAX) {
        while (*p == ' ') ++p;
        if (!*p) break;
        g_chmon[at++] = static_cast<uint8_t>(Text_To_Int(p));
        while (*p && *p != ' ') ++p;
    }
    g_chmon[at] = CHMON_END;
    Reset_Battle_Count();
}

void Set_Camp_Allowed(const char* text) {
    if (!text) return;
    g_camp_allowed = text[0] - '0';
}
