// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_commands.h"

const IconPlace COMMAND_ICON_PLACES[COMMAND_MENU_ROWS] = {};
BattleCommand g_battle_commands[BATTLE_COMMAND_COUNT];
CommandMenu g_command_menu;

void Init_Battle_Commands() {}
void Build_Command_Menu(int slot) {}
void Draw_Command_Icons(const CommandMenu* menu) {}
int Choose_Battle_Command(int slot) { return {}; }
int Run_Party_Command(int slot) { return {}; }
int Pick_Enemy_Target(int slot) { return {}; }
int Check_Fighter_Down(int hp, int slot) { return {}; }
int Do_Attack(int slot) { return {}; }
int Do_Defense(int slot) { return {}; }
int Do_Escape(int slot) { return {}; }
int Do_Bell(int slot) { return {}; }
int Do_Blow(int slot) { return {}; }
int Do_Eat(int slot) { return {}; }
int Do_MetaMole(int slot) { return {}; }
int Attack_Damage(int attack, int attacker_earth, int target_wind, int target_gauge, int jitter) {
    return {};
}
int Guarded_Damage(int damage, int defence_kind) { return {}; }
int Attack_Fp_Cost(int anger, int strain) { return {}; }
bool Escape_Succeeds(int roll) { return {}; }
