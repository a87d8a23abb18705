// Special moves in battle: the fighters' copies of the move table, cast 16's
// full set, the equipment bonuses, the Skill command's move menu and the
// effect of a move for both sides.
#pragma once

#include <cstdint>

#include "battle/battle_setup.h"
#include "platform/widgets/list_box.h"

constexpr int FULL_SET_COUNT = 14;
extern const uint8_t FULL_SPECIAL_SET[FULL_SET_COUNT];

// Effect kinds (Func). Kinds 12 and 13 work apart on the two sides.
constexpr uint8_t FUNC_DAMAGE = 0;
constexpr uint8_t FUNC_ANGER = 1;
constexpr uint8_t FUNC_STRAIN = 2;
constexpr uint8_t FUNC_AGILITY = 3;  // enemies only, as are 4, 5, 9, 10, 11
constexpr uint8_t FUNC_REVIVE = 4;
constexpr uint8_t FUNC_POISON = 5;
constexpr uint8_t FUNC_PARALYSE = 7;
constexpr uint8_t FUNC_SCAN = 8;  // the party only
constexpr uint8_t FUNC_FILL_FP = 9;
constexpr uint8_t FUNC_POWER = 10;
constexpr uint8_t FUNC_DRAIN = 11;
constexpr uint8_t FUNC_RELAX = 12;       // the party's move on all: every member calm
constexpr uint8_t FUNC_EARTH_WIND = 12;  // the party's move on one: its earth and wind fall
constexpr uint8_t FUNC_FIRE_WATER = 13;  // the party's move on one: its fire and water fall
constexpr uint8_t FUNC_STONE = 13;       // the enemies': petrify

constexpr int CAST_REVIVER = 47;  // its move raises fallen enemies of its kind
constexpr int PARALYSIS_TURNS = 3;
constexpr int STONE_TURNS = 4;
constexpr int RELAXED_MOOD = 50;
constexpr int ELEMENT_FLOOR = 10;  // the party's weakening moves stop there

// The move menu of the Skill command: one row per move, key the move index.
extern ListBox g_special_list;

// The menu panel that the Skill and Item commands share: the panel picture,
// its header line and a list of five rows 30 characters wide.
constexpr int MENU_PANEL_X = 10;
constexpr int MENU_PANEL_Y = 330;
constexpr int MENU_HEADER_X = 45;
constexpr int MENU_HEADER_Y = 345;
constexpr int MENU_LIST_X = 45;
constexpr int MENU_LIST_Y = 361;
constexpr int MENU_LIST_WIDTH = 30;
constexpr int MENU_LIST_ROWS = 5;
// The panel picture with the header text over it.
void Draw_Battle_Menu_Header(const char* text);
// A battle line with a fighter's name in it (format holds one %s).
void Show_Fighter_Line(int x, int y, const char* format, const char* name);

void Copy_Special_Move(int slot, int move_number, int move_index);
void Give_Full_Special_Set(int slot);
void Apply_Equipment_Bonus();
void Fill_Special_List(int slot);
void Draw_Special_Header();
int Choose_Special_Move(int slot);
int Do_Skill(int slot);
void Enemy_Use_Skill(int enemy, int target);

// The rules of the moves, as plain functions of the fighters' fields.

// The effect of a party move on every opponent (after its presentation;
// the caller pays its cost). The turn is used whatever the kind.
void Party_Skill_On_All(int user, const SpecialMove& move);
// The effect of a party move on one opponent; false for the kinds that have
// none there, after which the move menu opens again.
bool Party_Skill_On_One(int user, int target, const SpecialMove& move);
// The effect of an enemy's move (after its presentation and its cost).
void Enemy_Skill_Effect(int enemy, int target, const SpecialMove& move);
// The move an enemy draws: the final boss by the clock among the three of
// its form, the others by rand.
int Enemy_Skill_Index(const Fighter& enemy);

// Whose moves a party member's Skill uses: a pet owner's standing pet
// (slot 6, else slot 4), a toy owner's standing toy, else its own.
int Skill_User(int slot);
// jitter: rand modulo 6.
int Party_Skill_Damage(int power, int target_water, int user_fire, int jitter);
int Enemy_Skill_Damage(int power, bool guarding, int target_water, int enemy_fire);
// A party paralysis takes on a clock residue of 0 modulo this.
int Paralysis_Odds(int ai_type);
// A weakening move's fall, not below ELEMENT_FLOOR.
int Lowered_Element(int value, int by);
constexpr int BONUS_CAP = 100;
// An element or the attack with an equipment bonus, at most BONUS_CAP.
int With_Bonus(int value, int bonus);
