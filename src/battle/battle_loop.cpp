// The battle's turn loop.
#include "battle/battle_loop.h"

#include <cstdio>

#include "battle/battle_commands.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_moods.h"
#include "battle/battle_result.h"
#include "battle/battle_setup.h"
#include "battle/enemy_ai.h"
#include "battle/skill_use.h"
#include "host/host.h"
#include "platform/cd/cd.h"
#include "shell/shell.h"

namespace {

// The six slots with gauges, in the order they tick and act.
constexpr int FIGHTING_SLOTS[] = {0, 1, 2, 7, 8, 9};
constexpr int FIRST_PARTY_SLOT = 0;
// Defeat is judged on slots 0 to 2 alone; a companion still standing elsewhere doesn't keep the
// battle going.
constexpr int LAST_PARTY_SLOT = 2;

// Indexed by the value of BattleOutcome, so the order must match the enum.
constexpr const char* OUTCOME_NAMES[] = {"won", "fled", "lost"};

// Looks at the gone flag alone, both ends included; an unused slot has to carry the flag or its
// side never counts as beaten.
bool All_Gone(int first, int last) {
    for (int s = first; s <= last; ++s)
        if (!g_fighters[s].gone) return false;
    return true;
}

bool Enemies_All_Gone() { return All_Gone(FIRST_ENEMY_SLOT, LAST_ENEMY_SLOT); }
bool Party_All_Gone() { return All_Gone(FIRST_PARTY_SLOT, LAST_PARTY_SLOT); }

bool Turn_Due(int slot) { return Slot_Standing(slot) && g_fighters[slot].gauge >= GAUGE_FULL; }

// The gauge empties; a paralysed fighter loses the turn and counts it off.
// True when the fighter acts.
bool Start_Turn(int slot) {
    Fighter& f = g_fighters[slot];
    // Emptied before the status is looked at, so a paralysed fighter pays a full gauge too.
    // Anything above GAUGE_FULL is dropped, not carried over.
    f.gauge = 0;
    if (f.status != STATUS_PARALYSED) return true;
    // The turn that brings the count to 0 is still lost. With 2 turns left the fighter loses two
    // full gauges and acts on the third.
    if (f.status_turns > 0) --f.status_turns;
    if (f.status_turns == 0) {
        f.status = STATUS_NONE;
        f.pose = f.default_pose;
    }
    Log_Battle_Turn(slot, "Paralysed", -1);
    return false;
}

void Log_Battle_End(BattleOutcome outcome) {
    char fields[64];
    std::snprintf(fields, sizeof fields, "\"phase\":\"end\",\"result\":\"%s\"",
                  OUTCOME_NAMES[static_cast<int>(outcome)]);
    host::log_event("battle", fields);
}

// What an enemy's routine did, read from what it left.
const char* Enemy_Turn_Name(int slot) {
    const Fighter& e = g_fighters[slot];
    // Flight is tested before the gone flag, so an enemy with both is logged as fled and not as
    // collapsed.
    if (e.action == ACT_FLED) return "Flee";
    if (e.gone) return "Collapse";
    return g_turn_target >= 0 ? "Strike" : "Act";
}

// Returns true so that Run_Battle_Pass can set the outcome and stop in one statement.
bool End(BattleOutcome* outcome, BattleOutcome result) {
    *outcome = result;
    return true;
}

}  // namespace

int Battle_Track() {
    // Tested first, so this enemy gets its own track even in a scripted battle.
    if (Facing_Fleeing_Only_Enemy()) return BATTLE_TRACK_SPECIAL;
    return g_no_escape ? BATTLE_TRACK_SCRIPTED : BATTLE_TRACK_RANDOM;
}

void Tick_Battle_Gauges() {
    for (int s : FIGHTING_SLOTS) {
        Fighter& f = g_fighters[s];
        // At speed 50 a turn comes after 100 ticks; at speed 0 it never comes. A full gauge waits
        // without growing. Fallen fighters are not skipped, so one raised with a full gauge is due
        // at once.
        if (f.gauge < GAUGE_FULL) f.gauge = static_cast<uint16_t>(f.gauge + f.speed);
    }
}

// Each slot's HP and FP after the turn, so that a run shows how a fight goes.
int Append_Slot_Values(char* out, size_t size, const char* name, bool hp) {
    // snprintf returns the length it wanted, so an n of size or more means the text was cut; the
    // tests below then stop further writing.
    int n = std::snprintf(out, size, ",\"%s\":[", name);
    for (int s = 0; s < BATTLE_SLOTS && n > 0 && static_cast<size_t>(n) < size; ++s)
        n += std::snprintf(out + n, size - n, "%s%d", s ? "," : "",
                           hp ? g_fighters[s].hp : g_fighters[s].fp);
    if (n > 0 && static_cast<size_t>(n) < size) n += std::snprintf(out + n, size - n, "]");
    return n;
}

void Log_Battle_Turn(int slot, const char* action, int target) {
    char fields[400];
    char name[48];
    // Makes the action a JSON string; the format below adds no quotes around it.
    host::json_text(action ? action : "", name, sizeof name);
    int n =
        std::snprintf(fields, sizeof fields, "\"slot\":%d,\"cast\":%d,\"action\":%s,\"target\":%d",
                      slot, g_fighters[slot].cast_id, name, target);
    n += Append_Slot_Values(fields + n, sizeof fields - n, "hp", true);
    Append_Slot_Values(fields + n, sizeof fields - n, "fp", false);
    host::log_event("battle_turn", fields);
}

int Take_Party_Turn(int slot) {
    g_fighters[slot].action = ACT_IDLE;
    Build_Command_Menu(slot);
    const int result = Run_Party_Command(slot);
    // Logged after the command, because the action and target are read from globals that describe
    // the finished turn.
    Log_Battle_Turn(slot, g_turn_action, g_turn_target);
    return result;
}

void Take_Enemy_Turn(int slot) {
    // Cleared so that a target from an earlier turn is not logged; Enemy_Turn_Name reads a value
    // below 0 as a turn without a strike.
    g_turn_target = -1;
    const int type = g_fighters[slot].ai_type;
    // An enemy whose type has no routine passes its turn, which is still logged.
    if (type < ENEMY_AI_TYPES && g_enemy_ai[type]) g_enemy_ai[type](slot);
    Log_Battle_Turn(slot, Enemy_Turn_Name(slot), g_turn_target);
}

bool Run_Battle_Pass(BattleOutcome* outcome) {
    Tick_Battle_Gauges();
    bool acted = false;
    // The party goes first, by slot and not by gauge, so on a tie it acts before the enemies.
    for (int s = FIRST_PARTY_SLOT; s <= LAST_PARTY_SLOT; ++s) {
        bool fled = false;
        if (Turn_Due(s) && Start_Turn(s)) {
            fled = Take_Party_Turn(s) == ACT_FLED;
            acted = true;
        }
        // Victory is tested before flight: if the last enemy falls in the turn that flees, the
        // battle counts as won.
        if (Enemies_All_Gone()) return End(outcome, BattleOutcome::WON);
        if (fled) return End(outcome, BattleOutcome::FLED);
    }
    if (Party_All_Gone()) return End(outcome, BattleOutcome::LOST);
    for (int s = FIRST_ENEMY_SLOT; s <= LAST_ENEMY_SLOT; ++s) {
        if (Turn_Due(s) && Start_Turn(s)) {
            Take_Enemy_Turn(s);
            acted = true;
        }
        // Tested after each enemy so that the rest don't act against a fallen party.
        if (Party_All_Gone()) return End(outcome, BattleOutcome::LOST);
    }
    // Enemies can also leave by their own turns, by fleeing or collapsing, so victory is tested
    // again here.
    if (Enemies_All_Gone()) return End(outcome, BattleOutcome::WON);
    // A pass that ends the battle returns earlier and leaves the moods as they were.
    if (acted) Update_Battle_Moods();
    return false;
}

BattleOutcome Fight_Battle() {
    // Just a starting value: a pass that returns true has set the outcome.
    BattleOutcome outcome = BattleOutcome::LOST;
    while (!Run_Battle_Pass(&outcome)) {
    }
    return outcome;
}

int Run_Battle() {
    // Nothing of an earlier battle's moods carries over.
    Clear_Battle_Moods();
    for (int s = FIRST_PARTY_SLOT; s <= LAST_PARTY_SLOT; ++s)
        if (Slot_Present(s) && g_fighters[s].cast_id == CAST_MAGE) Give_Full_Special_Set(s);
    Apply_Equipment_Bonus();
    g_cd_track = static_cast<uint8_t>(Battle_Track());
    Cd_Play(g_main_window, g_cd_track);
    Play_Battle_Intro();
    Update_Battle_Moods();
    // Everyone starts from an empty gauge, so speed alone decides whose comes first.
    for (int s : FIGHTING_SLOTS) g_fighters[s].gauge = 0;
    const BattleOutcome outcome = Fight_Battle();
    Log_Battle_End(outcome);
    const int won = outcome == BattleOutcome::WON ? 1 : 0;
    // Has to come before the sprites are freed, since the result bar uses the menu panel's
    // picture.
    Show_Battle_Result(won);
    Cd_Stop();
    Free_Battle_Ui_Sprites();
    return won;
}
