// A party member's turn: the command table, the command menu built for the
// member, the icon pick, the target pick, the fall check, and every command
// but Skill and Item.
#pragma once

#include <cstdint>

constexpr int BATTLE_COMMAND_COUNT = 11;
constexpr int COMMAND_MENU_ROWS = 7;
constexpr int CMD_CANCELLED = 0xFFFF;

// Command codes.
constexpr uint8_t CMD_ATTACK = 0;
constexpr uint8_t CMD_SKILL = 1;
constexpr uint8_t CMD_ITEM = 2;
constexpr uint8_t CMD_ESCAPE = 3;
constexpr uint8_t CMD_BELL = 4;
constexpr uint8_t CMD_FEED = 5;
constexpr uint8_t CMD_BLOW = 6;
constexpr uint8_t CMD_PHOTO = 7;
constexpr uint8_t CMD_EAT = 8;
constexpr uint8_t CMD_DEFENSE = 9;
constexpr uint8_t CMD_METAMOLE = 10;
constexpr uint8_t CMD_NONE = 0xFF;  // a menu row that a build leaves out

// The enemies that leave the party only Escape (and change the music).
constexpr int CAST_FLEEING_ONLY_A = 56;
constexpr int CAST_FLEEING_ONLY_B = 58;
// The toys with a command of their own.
constexpr int CAST_CHANGING_TOY = 22;  // MetaMole
constexpr int CAST_BLOWING_TOY = 24;   // Blow

struct BattleCommand {
    int32_t enabled;
    const char* name;  // an English word, never shown
    uint8_t code;
};

struct CommandMenu {
    int32_t who;
    BattleCommand rows[COMMAND_MENU_ROWS];
};

// Icon places (32 x 32, top-left) of the seven rows.
struct IconPlace {
    int x, y;
};
extern const IconPlace COMMAND_ICON_PLACES[COMMAND_MENU_ROWS];

extern BattleCommand g_battle_commands[BATTLE_COMMAND_COUNT];
extern CommandMenu g_command_menu;

// What the turn being taken did, for the battle log: the command's name (or
// "Pass", "Exhausted", "Poisoned") and the slot it aimed at (-1 none). The
// target pick and every strike's run-up set the target.
extern const char* g_turn_action;
extern int g_turn_target;

void Init_Battle_Commands();
void Build_Command_Menu(int slot);
void Draw_Command_Icons(const CommandMenu* menu);
int Choose_Battle_Command(int slot);
int Run_Party_Command(int slot);
int Pick_Enemy_Target(int slot);
// The fall check of every damaging action: 1 when the fighter fell now.
int Check_Fighter_Down(int hp, int slot);
// A fighter leaves the battle: the run-off set when it still stands (it has
// fled), and it is no longer drawn.
void Run_Off(int slot);

int Do_Attack(int slot);
int Do_Defense(int slot);
int Do_Escape(int slot);
int Do_Bell(int slot);
int Do_Blow(int slot);
int Do_Eat(int slot);
int Do_MetaMole(int slot);

// The battle menus' mouse: put at a place, and the wait until both buttons
// are up.
void Put_Battle_Mouse(int x, int y);
void Wait_Mouse_Release();

// The rules of the commands, as plain functions of the fighters' fields.
// Roster entry 7, 8 or 9 holds cast 56 or 58.
bool Facing_Fleeing_Only_Enemy();
// jitter: the clock roll modulo 3 (unused when earth beats wind). Never
// below 0.
int Attack_Damage(int attack, int attacker_earth, int target_wind, int target_gauge, int jitter);
// A guard's share of a physical hit: a tenth above defence kind 1.
int Guarded_Damage(int damage, int defence_kind);
int Attack_Fp_Cost(int anger, int strain);
// roll: the clock roll modulo 100.
bool Escape_Succeeds(int roll);
// Who strikes for the slot: the pet owner's standing pet (slot 6, or slot 4
// on an even clock roll or when slot 6 is down), the toy owner's toy.
int Attacking_Slot(int slot);
// The eater's bite: the HP shown, and the target's HP after it.
int Eat_Damage(int fp_max);
int Eaten_Hp(int hp, int fp_max);
// What the toy's blow takes from the slot.
int Blow_Damage(int slot);
