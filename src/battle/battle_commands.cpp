// A party member's turn and the commands of the command menu.
#include "battle/battle_commands.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "battle/attack_approach.h"
#include "battle/battle_anim.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_items.h"
#include "battle/battle_moods.h"
#include "battle/battle_rolls.h"
#include "battle/battle_setup.h"
#include "battle/skill_presentation.h"
#include "battle/skill_use.h"
#include "host/host.h"
#include "platform/display/frame_rate.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"
#include "platform/sound/sound.h"
#include "platform/util/strings.h"
#include "shell/shell.h"

// Both the drawing and the mouse test read these places, so moving an entry moves the icon
// together with its clickable area.
const IconPlace COMMAND_ICON_PLACES[COMMAND_MENU_ROWS] = {
    {10, 330}, {42, 330}, {74, 330}, {10, 362}, {42, 362}, {10, 394}, {10, 426},
};
// Filled by Init_Battle_Commands, which has to run before a menu is built: the rows and the
// command names are taken from here, not from COMMAND_TABLE.
BattleCommand g_battle_commands[BATTLE_COMMAND_COUNT];
CommandMenu g_command_menu;
// Set on each way out of Run_Party_Command: "Exhausted", "Poisoned", "Pass" or the name of the
// command carried out.
const char* g_turn_action;
// Reset to -1 at the start of a party turn and again before each handler, so the target of a
// cancelled command does not linger.
int g_turn_target = -1;

namespace {

// Rows are looked up by code, so their order is free. The enabled flag given here is replaced
// whenever Command_Row copies a row.
constexpr BattleCommand COMMAND_TABLE[BATTLE_COMMAND_COUNT] = {
    {1, "Attack", CMD_ATTACK}, {1, "Skill", CMD_SKILL},       {1, "Defense", CMD_DEFENSE},
    {1, "Item", CMD_ITEM},     {1, "Escape", CMD_ESCAPE},     {1, "Bell", CMD_BELL},
    {1, "Feed", CMD_FEED},     {1, "Blow", CMD_BLOW},         {1, "Photo", CMD_PHOTO},
    {1, "Eat", CMD_EAT},       {1, "MetaMole", CMD_METAMOLE},
};
// An empty menu place: it cannot be clicked and is drawn with the disabled icon.
constexpr BattleCommand LEFT_OUT_ROW = {0, "", CMD_NONE};

using CommandHandler = int (*)(int slot);
struct CommandEntry {
    uint8_t code;
    CommandHandler handler;
};
// Feed and Photo are in the table but have no handler.
constexpr CommandEntry COMMAND_HANDLERS[] = {
    {CMD_ATTACK, Do_Attack}, {CMD_SKILL, Do_Skill},   {CMD_DEFENSE, Do_Defense},
    {CMD_ITEM, Do_Item},     {CMD_ESCAPE, Do_Escape}, {CMD_BELL, Do_Bell},
    {CMD_BLOW, Do_Blow},     {CMD_EAT, Do_Eat},       {CMD_METAMOLE, Do_MetaMole},
};

// The menu's row 5 and 6 extras and what they need.
constexpr int ROW_EAT = 5;
constexpr int ROW_EXTRA = 6;  // Bell, MetaMole or Blow
constexpr int EAT_SHARE = 7;  // Eat is offered below fp_max / 7
constexpr int TOY_COMMAND_FP = 30;
constexpr int FIRST_EATER = 6;
constexpr int LAST_EATER = 9;

// The menu's fixed places.
constexpr int MENU_MOUSE_X = 26;
constexpr int MENU_MOUSE_Y = 346;
constexpr int TARGET_MOUSE_X = 200;
constexpr int TARGET_MOUSE_Y = 130;
// Slot 3 is not listed, so it is never offered to the hover test of the information panel.
constexpr int HOVER_SLOTS[] = {0, 1, 2, 4, 5, 6, 7, 8, 9};
constexpr int ENEMY_SLOTS[] = {7, 8, 9};

// The rules' numbers.
constexpr int JITTER_RANGE = 3;
constexpr int JITTER_DROP = 2;
constexpr int SLOW_GAUGE = 300;  // a target that acted a short while ago
constexpr double SLOW_GAUGE_FACTOR = 1.5;
constexpr int GUARD_SHARE = 10;
constexpr int FP_COST_STEP = 5;
constexpr int ESCAPE_ROLL_RANGE = 100;
constexpr int ESCAPE_FAILS_BELOW = 35;
constexpr int EXHAUSTED_FP = 2;
constexpr double EAT_SHARE_OF_FP = 0.2;
constexpr int BLOW_PARTY_DAMAGE = 100;
constexpr int BLOW_ENEMY_DAMAGE = 300;
constexpr int BLOW_TOY_X = 130;
constexpr int BLOW_TOY_Y = 70;
constexpr int BELL_ANGER = 40;
constexpr int BELL_POOL_SLOT = SLOT_PET;
constexpr uint8_t DEFENCE_HELD_GUARD = 3;  // sets 6 and 11
constexpr uint8_t DEFENCE_GLOW_GUARD = 4;  // the same, glowing, with sound 6

constexpr const char* BELL_SOUND = "wav\\c00112.wav";
constexpr int EAT_MOVE = 82;
constexpr int EAT_MOVE_SLOT = 0;
constexpr int EAT_WALK_SET = SET_EAT;

// The changing toy's two forms.
struct ToyForm {
    // Set_Toy_Form applies everything in this record except skill_file, which Do_MetaMole copies
    // itself at the moment its animation allows.
    const char* sprite_file;
    const char* skill_file;
    int moves[2];
    const char* icon;
    const char* icon_lit;
};
constexpr ToyForm TOY_FORMS[2] = {
    {"bmp\\cast\\c022.s02",
     "bmp\\cast\\c022s.s02",
     {104, 105},
     "bmp\\menu\\100_0.spr",
     "bmp\\menu\\101_0.spr"},
    {"bmp\\cast\\c022_1.s02",
     "bmp\\cast\\c022s_1.s02",
     {107, 108},
     "bmp\\menu\\100_1.spr",
     "bmp\\menu\\101_1.spr"},
};
constexpr int CHANGE_MOVE = 106;
constexpr int CHANGE_MOVE_SLOT = 2;
constexpr int CHANGE_FP = 30;

Fighter& F(int slot) { return g_fighters[slot]; }

// Returns a copy, so disabling a row in one menu leaves the shared command list as it was. An
// unknown code gives the empty row.
BattleCommand Command_Row(uint8_t code, bool enabled) {
    for (const BattleCommand& c : g_battle_commands) {
        if (c.code != code || !c.name) continue;
        BattleCommand row = c;
        row.enabled = enabled ? 1 : 0;
        return row;
    }
    return LEFT_OUT_ROW;
}

void Set_Row(int row, uint8_t code, bool enabled = true) {
    g_command_menu.rows[row] = Command_Row(code, enabled);
}

// Attack, Skill, Item, Defense and Escape if allowed, in rows 0-4.
void Set_Standard_Rows(bool can_strike) {
    // When striking is not possible, Attack and Skill keep their places but are disabled, so the
    // rows below them do not shift.
    Set_Row(0, CMD_ATTACK, can_strike);
    Set_Row(1, CMD_SKILL, can_strike);
    Set_Row(2, CMD_ITEM);
    Set_Row(3, CMD_DEFENSE);
    Set_Row(4, CMD_ESCAPE, !g_no_escape);
}

const char* Command_Name(int code) {
    for (const BattleCommand& c : g_battle_commands)
        if (c.code == code && c.name) return c.name;
    return "None";
}

// A null result, as for Feed and Photo, makes Run_Party_Command show the menu again without using
// up the turn.
CommandHandler Handler_Of(int code) {
    for (const CommandEntry& e : COMMAND_HANDLERS)
        if (e.code == code) return e.handler;
    return nullptr;
}

void Draw_Icon(int row, const uint16_t* pixels) {
    if (!pixels) return;
    const IconPlace& p = COMMAND_ICON_PLACES[row];
    Draw_Image16(p.x, p.y, ICON_SIZE, ICON_SIZE, pixels);
}

const uint16_t* Row_Icon(const BattleCommand& row, int variant) {
    // A disabled row gets the same icon whichever variant is asked for, so it does not light up
    // under the mouse. The test on the code also keeps the index below the disabled pair.
    if (!row.enabled || row.code >= DISABLED_ICON_PAIR)
        return g_command_icons[DISABLED_ICON_PAIR][0];
    return g_command_icons[row.code][variant];
}

void Draw_Menu_Frame() {
    Draw_All_Fighters();
    Draw_Face_Portrait();
    Draw_Command_Icons(&g_command_menu);
}

// The hovered row's highlight; the code of an enabled row clicked, else -1.
int Highlight_Rows() {
    int chosen = -1;
    for (int r = 0; r < COMMAND_MENU_ROWS; ++r) {
        const IconPlace& p = COMMAND_ICON_PLACES[r];
        if (!Mouse_In_Rect(p.x, p.y, ICON_SIZE, ICON_SIZE)) continue;
        const BattleCommand& row = g_command_menu.rows[r];
        // Drawn after Draw_Menu_Frame has put down the plain icons, so the lit one covers its
        // plain version.
        Draw_Icon(r, Row_Icon(row, 1));
        if (row.enabled && g_mouse_left_click) chosen = row.code;
    }
    return chosen;
}

// The information panel of the hovered fighter (else the acting one) and
// the cursor.
void Draw_Hover_Panel(int slot) {
    const int hovered = Hovered_Slot(HOVER_SLOTS, std::size(HOVER_SLOTS), true);
    g_battle_cursor_kind = hovered >= 0 ? CURSOR_HOVER : CURSOR_ARROW;
    Draw_Fighter_Info_Panel(hovered >= 0 ? hovered : slot);
    Draw_Battle_Cursor(g_mouse_x, g_mouse_y);
}

// An owner too tired to fight: the companions run off.
void Companions_Run_Off(int slot) {
    // Only the companions leave; the owner stays in the battle and merely loses the turn.
    const int cast = F(slot).cast_id;
    if (cast == CAST_PET_OWNER) {
        Run_Off(SLOT_PET);
        if (F(SLOT_PET).cast_id == CAST_PET_WITH_SECOND) Run_Off(SLOT_SECOND_PET);
    } else if (cast == CAST_TOY_OWNER) {
        Run_Off(SLOT_TOY);
    }
}

// Poison at the start of the turn; true when it fells the fighter.
bool Poison_Fells(int slot) {
    Fighter& f = F(slot);
    Show_Fighter_Line(MESSAGE_X, MESSAGE_BOTTOM_Y, "%s 毒發作", f.name);
    // The remaining status_turns is also the damage: with hp 20 and status_turns 5, 15 hp are left
    // and the number 5 is shown. This function does not count the turns down.
    f.hp -= f.status_turns;
    if (Check_Fighter_Down(f.hp, slot)) return true;
    Show_Damage_Number(f.status_turns, slot);
    return false;
}

// The physical hit of a party attacker on an enemy, after the run-up.
void Strike_Enemy(int attacker, int target) {
    Fighter& a = F(attacker);
    Fighter& t = F(target);
    // A number is rolled only when the attacker's earth does not exceed the target's wind; a tie
    // counts as not exceeding.
    const int jitter = a.earth > t.wind ? 0 : Roll_Clock(JITTER_RANGE);
    int d = Attack_Damage(a.attack, a.earth, t.wind, t.gauge, jitter);
    if (t.action == ACT_GUARD) {
        d = Guarded_Damage(d, t.defence_kind);
        // A guard absorbs one strike and is then used up.
        t.action = ACT_IDLE;
    }
    t.hp -= d;
    if (!Check_Fighter_Down(t.hp, target)) Show_Damage_Number(d, target);
    // The cost falls on the fighter that struck, so a pet or toy pays with its own fp and not with
    // its owner's.
    a.fp -= Attack_Fp_Cost(a.anger, a.strain);
    a.pose = a.default_pose;
}

void Play_Held_Guard(int slot) {
    Play_Fighter_Anim(slot, SET_GUARD, 0);
    // The hold set is kept in memory, so the fighter remains in its guarding stance after the turn
    // instead of going back to idle.
    Play_Fighter_Anim(slot, SET_GUARD_HOLD, 1);
}

// A guard by the fighter's defence kind: 3 and 4 show it, 4 glowing and
// with its sound.
void Guard(int slot) {
    Fighter& g = F(slot);
    // Other defence kinds raise the guard too, but without any animation.
    g.action = ACT_GUARD;
    if (g.defence_kind == DEFENCE_GLOW_GUARD) {
        g.pose = POSE_GLOW;
        Play_Wave(g.sounds[SET_GUARD]);
    }
    if (g.defence_kind == DEFENCE_HELD_GUARD || g.defence_kind == DEFENCE_GLOW_GUARD)
        Play_Held_Guard(slot);
}

// The pet owner guards through her pets while one stands.
void Pet_Owner_Guards(int slot) {
    Fighter& owner = F(slot);
    // The owner takes the guard herself only when neither pet is standing; otherwise she is set
    // idle and the pets carry it.
    if (!Slot_Standing(SLOT_PET) && !Slot_Standing(SLOT_SECOND_PET)) {
        owner.action = ACT_GUARD;
        Play_Held_Guard(slot);
        return;
    }
    owner.action = ACT_IDLE;
    // With this kind the first pet alone raises the guard and shows it. With other kinds each
    // standing pet guards, without an animation.
    if (F(SLOT_PET).defence_kind == DEFENCE_HELD_GUARD) {
        F(SLOT_PET).action = ACT_GUARD;
        Play_Held_Guard(SLOT_PET);
        return;
    }
    if (Slot_Standing(SLOT_PET)) F(SLOT_PET).action = ACT_GUARD;
    if (Slot_Standing(SLOT_SECOND_PET)) F(SLOT_SECOND_PET).action = ACT_GUARD;
}

// A companion follows its owner out; one that is down only hides.
void Companion_Flees(int slot) {
    if (Slot_Present(slot)) Run_Off(slot);
}

// A party slot flees with its companions; one that already fled or is down
// only hides.
void Party_Slot_Flees(int slot) {
    if (!Slot_Present(slot)) return;
    Fighter& f = F(slot);
    // Do_Escape reaches the acting slot and its companions more than once; this test keeps the
    // run-off from being played again.
    if (f.action == ACT_FLED || f.gone) {
        f.pose = POSE_HIDDEN;
        return;
    }
    if (f.cast_id == CAST_MAGE) f.pose = POSE_PULSE;
    if (f.cast_id == CAST_TOY_OWNER) {
        // The toy owner slips away without running.
        f.action = ACT_FLED;
        f.pose = POSE_HIDDEN;
        Companion_Flees(SLOT_TOY);
        return;
    }
    Run_Off(slot);
    if (f.cast_id == CAST_PET_OWNER) {
        Companion_Flees(SLOT_PET);
        Companion_Flees(SLOT_SECOND_PET);
    }
}

// Casts 7-9 walk up to the target before they eat, and back after.
bool Eater_Walks(int cast_id) { return cast_id != FIRST_EATER; }

// Replaces the toy's main sheet, its first two moves and the command's icon pair. The skill sheet
// is not touched, so the caller must switch it, before or after the change animation as the
// direction requires.
void Set_Toy_Form(int form) {
    const ToyForm& to = TOY_FORMS[form];
    Fighter& toy = F(SLOT_TOY);
    toy.form = form;
    Copy_String(to.sprite_file, toy.sprite_file, sizeof toy.sprite_file);
    Reload_Fighter_Sprite(toy.sprite_file, SLOT_TOY, &toy.drawn_w, &toy.drawn_h);
    Copy_Special_Move(SLOT_TOY, to.moves[0], 0);
    Copy_Special_Move(SLOT_TOY, to.moves[1], 1);
    // Only moves 0 and 1 are counted; the change move that Do_MetaMole puts in place 2 stays
    // outside the count.
    toy.special_count = 2;
    // The new icon is read into the existing buffer, so a buffer that was never set up is skipped.
    if (g_command_icons[METAMOLE_ICON_PAIR][0])
        Load_Spr16(to.icon, g_command_icons[METAMOLE_ICON_PAIR][0], ICON_SIZE * ICON_SIZE);
    if (g_command_icons[METAMOLE_ICON_PAIR][1])
        Load_Spr16(to.icon_lit, g_command_icons[METAMOLE_ICON_PAIR][1], ICON_SIZE * ICON_SIZE);
}

}  // namespace

void Run_Off(int slot) {
    Fighter& f = F(slot);
    // A fallen fighter is hidden without the run, and its action is not changed to fled.
    if (!f.gone) {
        Play_Fighter_Anim(slot, SET_RUN_OFF, 0);
        f.action = ACT_FLED;
    }
    f.pose = POSE_HIDDEN;
}

void Init_Battle_Commands() {
    for (int i = 0; i < BATTLE_COMMAND_COUNT; ++i) g_battle_commands[i] = COMMAND_TABLE[i];
}

bool Facing_Fleeing_Only_Enemy() {
    for (int s = FIRST_ENEMY_SLOT; s <= LAST_ENEMY_SLOT; ++s) {
        // Looks at the roster and not at the fighters' state, so such an enemy counts even after
        // it has fallen.
        const int cast = g_battle_roster[s].cast_id;
        if (cast == CAST_FLEEING_ONLY_A || cast == CAST_FLEEING_ONLY_B) return true;
    }
    return false;
}

// Fills g_command_menu, which Choose_Battle_Command shows as it finds it, so this has to run for
// the slot before its turn.
void Build_Command_Menu(int slot) {
    g_command_menu.who = slot;
    // Clears the last fighter's rows first, since the branches below fill only those they need.
    for (BattleCommand& row : g_command_menu.rows) row = LEFT_OUT_ROW;
    if (Facing_Fleeing_Only_Enemy()) {
        Set_Row(0, CMD_ESCAPE);
        return;
    }
    const Fighter& f = F(slot);
    if (f.cast_id == CAST_PET_OWNER) {
        // Without pets she can neither strike nor use skills, so the menu shrinks to three rows
        // that move up to the top.
        if (F(SLOT_PET).gone && F(SLOT_SECOND_PET).gone) {
            Set_Row(0, CMD_ITEM);
            Set_Row(1, CMD_DEFENSE);
            Set_Row(2, CMD_ESCAPE, !g_no_escape);
            return;
        }
        Set_Standard_Rows(true);
        // The bell is offered only while her anger is still below her strain.
        if (f.anger < f.strain) Set_Row(ROW_EXTRA, CMD_BELL);
    } else if (f.cast_id == CAST_TOY_OWNER) {
        const Fighter& toy = F(SLOT_TOY);
        Set_Standard_Rows(!toy.gone);
        // The toy needs more than 30 fp: 30 is not enough, and 31 leaves 1 after the 30 that
        // MetaMole costs.
        if (toy.gone || toy.fp <= TOY_COMMAND_FP) return;
        if (toy.cast_id == CAST_CHANGING_TOY) Set_Row(ROW_EXTRA, CMD_METAMOLE);
        if (toy.cast_id == CAST_BLOWING_TOY) Set_Row(ROW_EXTRA, CMD_BLOW);
    } else {
        Set_Standard_Rows(true);
        // The share is a whole number: fp_max 100 gives 14, so Eat appears at 13 fp or less.
        if (f.cast_id >= FIRST_EATER && f.cast_id <= LAST_EATER && f.fp < f.fp_max / EAT_SHARE)
            Set_Row(ROW_EAT, CMD_EAT);
    }
}

void Draw_Command_Icons(const CommandMenu* menu) {
    for (int r = 0; r < COMMAND_MENU_ROWS; ++r) Draw_Icon(r, Row_Icon(menu->rows[r], 0));
}

void Put_Battle_Mouse(int x, int y) {
    g_mouse_x = x;
    g_mouse_y = y;
    // The host is told as well, so that its idea of the cursor agrees with the game's.
    host::report_cursor(x, y);
}

// Keeps a button still held from the previous screen from running on into the next one. It
// presents no frames while it waits.
void Wait_Mouse_Release() {
    while (g_mouse_left || g_mouse_right) Read_Mouse_Clicks();
}

int Choose_Battle_Command(int slot) {
    // Drops key presses left from earlier; a stale Escape would otherwise cancel the menu on its
    // first pass.
    g_key_up = g_key_down = g_key_enter = g_key_escape = 0;
    g_battle_cursor_on = 1;
    Put_Battle_Mouse(MENU_MOUSE_X, MENU_MOUSE_Y);
    Wait_Mouse_Release();
    Load_Face_Portrait(slot);
    Restore_Battle_Background();
    Draw_Menu_Frame();
    Present_Frame16();
    for (;;) {
        Read_Mouse_Clicks();
        Read_Keyboard();
        Restore_Battle_Dirty_Rects();
        Draw_Menu_Frame();
        const int chosen = Highlight_Rows();
        // A click is looked at before Escape, so it wins when both arrive in the same pass. It is
        // cleared here so that the target selection does not take it as its own.
        if (chosen >= 0) {
            g_mouse_left_click = 0;
            Restore_Battle_Background();
            return chosen;
        }
        Draw_Hover_Panel(slot);
        Present_Frame16();
        if (g_key_escape) {
            g_key_escape = 0;
            // Escape ends the whole turn as "Pass", unlike a cancel inside a command, which only
            // leads back to the menu.
            return CMD_CANCELLED;
        }
    }
}

int Run_Party_Command(int slot) {
    g_turn_target = -1;
    Fighter& f = F(slot);
    // At 2 fp or less the fighter gets no menu; this is tested before poison, so an exhausted
    // fighter takes no poison damage this turn.
    if (f.fp <= EXHAUSTED_FP) {
        Companions_Run_Off(slot);
        g_turn_action = "Exhausted";
        return ACT_IDLE;
    }
    if (f.status == STATUS_POISONED && Poison_Fells(slot)) {
        g_turn_action = "Poisoned";
        return ACT_IDLE;
    }
    // The menu comes back until a command is really carried out: one without a handler, or one
    // whose target selection was cancelled, costs nothing.
    for (;;) {
        const int code = Choose_Battle_Command(slot);
        g_battle_cursor_on = 0;
        if (code == CMD_CANCELLED) {
            g_turn_action = "Pass";
            return CMD_CANCELLED;
        }
        const CommandHandler handler = Handler_Of(code);
        if (!handler) continue;
        g_turn_target = -1;
        const int result = handler(slot);
        if (result == CMD_CANCELLED) continue;
        g_turn_action = Command_Name(code);
        // Do_Escape answers 0 for a failed roll and ACT_IDLE for a successful one, so the two can
        // be told apart only while ACT_IDLE is not 0.
        if (code == CMD_ESCAPE) return result == 0 ? 0 : ACT_FLED;
        return ACT_IDLE;
    }
}

// Returns the clicked enemy slot, also left in g_turn_target, or CMD_CANCELLED on a right click. A
// left click beside the enemies does nothing, and Escape is not looked at.
int Pick_Enemy_Target(int slot) {
    Put_Battle_Mouse(TARGET_MOUSE_X, TARGET_MOUSE_Y);
    Wait_Mouse_Release();
    g_battle_cursor_on = 1;
    Restore_Battle_Background();
    Draw_All_Fighters();
    Draw_Battle_Cursor(g_mouse_x, g_mouse_y);
    Present_Frame16();
    for (;;) {
        Read_Mouse_Clicks();
        Read_Keyboard();
        if (g_mouse_right_click) {
            g_mouse_right_click = 0;
            g_battle_cursor_kind = CURSOR_ARROW;
            g_battle_cursor_on = 0;
            return CMD_CANCELLED;
        }
        const int hovered = Hovered_Slot(ENEMY_SLOTS, std::size(ENEMY_SLOTS), true);
        g_battle_cursor_kind = hovered >= 0 ? CURSOR_ENEMY : CURSOR_ARROW;
        if (hovered >= 0 && g_mouse_left_click) {
            // Cleared so that the same click is not taken again by the next menu.
            g_mouse_left_click = 0;
            Restore_Battle_Background();
            g_battle_cursor_kind = CURSOR_ARROW;
            g_battle_cursor_on = 0;
            g_turn_target = hovered;
            return hovered;
        }
        Redraw_Battle_Scene();
        Draw_Battle_Cursor(g_mouse_x, g_mouse_y);
        Present_Frame16();
        Pump_Message();
    }
}

// Expects hp with the damage already taken off; exactly 0 counts as down. Callers show the damage
// number only when this returns 0.
int Check_Fighter_Down(int hp, int slot) {
    if (hp > 0) return 0;
    Fighter& f = F(slot);
    Play_Sounded_Anim(slot, SET_FALL);
    f.gone = 1;
    f.hp = 0;
    // Kept loaded, so the fallen fighter goes on lying there instead of returning to the idle set.
    Play_Fighter_Anim(slot, SET_DOWN, 1);
    return 1;
}

int Do_Attack(int slot) {
    const int target = Pick_Enemy_Target(slot);
    // Nothing has been changed yet at this point, so cancelling is free.
    if (target == CMD_CANCELLED) return CMD_CANCELLED;
    Fighter& f = F(slot);
    if (f.cast_id == CAST_PET_OWNER) Load_Fighter_Set(slot, SET_IDLE);
    // The one who strikes may be a companion. It is asked for once and kept, because with two pets
    // the answer can depend on a roll.
    const int attacker = Attacking_Slot(slot);
    if (f.cast_id == CAST_TOY_OWNER && F(attacker).cast_id == CAST_BLOWING_TOY)
        F(attacker).pose = POSE_GLOW;
    // The whole animation, including the way home, is over before Strike_Enemy takes off the hp.
    Play_Attack_Approach(attacker, target, 1);
    Strike_Enemy(attacker, target);
    return ACT_IDLE;
}

int Do_Defense(int slot) {
    Fighter& f = F(slot);
    if (f.cast_id == CAST_PET_OWNER) {
        Pet_Owner_Guards(slot);
        return ACT_IDLE;
    }
    int guard = slot;
    // A standing toy guards in its owner's place; once it is down the owner guards in person.
    if (f.cast_id == CAST_TOY_OWNER && Slot_Standing(SLOT_TOY)) {
        f.action = ACT_IDLE;
        guard = SLOT_TOY;
    }
    Guard(guard);
    return ACT_IDLE;
}

int Do_Escape(int slot) {
    if (!Escape_Succeeds(Roll_Clock(ESCAPE_ROLL_RANGE))) {
        Show_Battle_Message(MESSAGE_X, MESSAGE_TOP_Y, "逃跑失敗");
        return 0;
    }
    // The acting fighter goes first, with any companions, and then the other party slots. Those
    // that have already left are only hidden when the loop meets them again.
    Party_Slot_Flees(slot);
    for (int s = 0; s <= SLOT_SECOND_PET; ++s) Party_Slot_Flees(s);
    return ACT_IDLE;
}

int Do_Bell(int slot) {
    Fighter& f = F(slot);
    Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "麗塔的寵物興奮");
    f.pose = POSE_GLOW;
    Play_Wave(BELL_SOUND);
    Play_Fighter_Anim(slot, SET_BELL, 0);
    f.pose = POSE_LOOP;
    // The anger goes into the pool of the first pet's slot, not to the owner who rang.
    g_anger_pool[BELL_POOL_SLOT] += BELL_ANGER;
    return ACT_IDLE;
}

int Do_Blow(int slot) {
    Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "出發");
    Fighter& toy = F(SLOT_TOY);
    Play_Fighter_Anim(SLOT_TOY, SET_RUN_UP, 0);
    toy.x = BLOW_TOY_X;
    toy.y = BLOW_TOY_Y;
    toy.pose = POSE_GLOW;
    // The toy is spent for the rest of the battle and is not written back.
    toy.gone = 1;
    toy.hp = 0;
    toy.fp = 0;
    toy.pose = POSE_HIDDEN;
    g_battle_roster[SLOT_TOY].present = 0;
    // The whole ground: the dirty pass no longer repairs an absent slot.
    Restore_Battle_Background();
    Draw_All_Fighters();
    Present_Frame16();
    for (int s = 0; s < BATTLE_SLOTS; ++s) {
        // Hits both sides, the owner included. The toy was marked gone and absent above, so it is
        // not struck by its own blast.
        if (!Slot_Standing(s)) continue;
        Fighter& f = F(s);
        Play_Sounded_Anim(s, SET_HURT);
        f.pose = f.default_pose;
        // Each fighter's damage depends only on its side; neither guard nor wind lowers it.
        const int d = Blow_Damage(s);
        f.hp -= d;
        if (!Check_Fighter_Down(f.hp, s)) Show_Damage_Number(d, s);
    }
    return ACT_IDLE;
}

int Do_Eat(int slot) {
    const int target = Pick_Enemy_Target(slot);
    if (target == CMD_CANCELLED) return CMD_CANCELLED;
    Fighter& eater = F(slot);
    Fighter& t = F(target);
    const bool walks = Eater_Walks(eater.cast_id);
    if (walks) {
        // The place is measured by frame 0 of the eating set, two thirds of the way into the
        // target because wide is set.
        Place_Before_Target(slot, target, EAT_WALK_SET, 1, true);
        Play_Fighter_Anim(slot, EAT_WALK_SET, 0);
    } else {
        // The first eater stays at its place and plays a skill instead; its move overwrites
        // whatever was in special 0.
        Copy_Special_Move(slot, EAT_MOVE, EAT_MOVE_SLOT);
        Play_Skill_Animation(slot, target, EAT_MOVE_SLOT, 1);
    }
    Play_Sounded_Anim(target, SET_HURT);
    t.hp = static_cast<int16_t>(Eaten_Hp(t.hp, eater.fp_max));
    if (!Check_Fighter_Down(t.hp, target)) Show_Damage_Number(Eat_Damage(eater.fp_max), target);
    // Only after the fall or the damage number has been shown does a walking eater go back.
    if (walks) Return_Home(slot);
    eater.fp = eater.fp_max;
    Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "小姆的Fp完全回復");
    return ACT_IDLE;
}

int Do_MetaMole(int slot) {
    Fighter& toy = F(SLOT_TOY);
    Copy_Special_Move(SLOT_TOY, CHANGE_MOVE, CHANGE_MOVE_SLOT);
    SpecialMove& change = toy.specials[CHANGE_MOVE_SLOT];
    // The change is two neighbouring sets of the skill sheet. Since the player takes the set
    // number from the move, No is raised by one for the second set and put back afterwards.
    const uint8_t first_set = change.No;
    if (toy.form == 0) {
        Restore_Battle_Background();
        Play_Wave(change.WFile);
        // Kept, so that the idle set does not flash up between the two halves of the change.
        Play_Fighter_Anim_Set(SLOT_TOY, CHANGE_MOVE_SLOT, 1);
        change.No = static_cast<uint8_t>(first_set + 1);
        Play_Fighter_Anim_Set(SLOT_TOY, CHANGE_MOVE_SLOT, 0);
        change.No = first_set;
        // Switched only now, because both halves had to be played from the first form's skill
        // sheet.
        Copy_String(TOY_FORMS[1].skill_file, toy.skill_sprite_file, sizeof toy.skill_sprite_file);
        Set_Toy_Form(1);
    } else {
        // Back to the first form's skill sheet before the change plays backwards.
        Copy_String(TOY_FORMS[0].skill_file, toy.skill_sprite_file, sizeof toy.skill_sprite_file);
        Restore_Battle_Background();
        Play_Wave(change.WFile);
        // Going back, the second set is played before the first, each in the reverse pose.
        change.No = static_cast<uint8_t>(first_set + 1);
        Play_Fighter_Anim_Set_Mode3(SLOT_TOY, CHANGE_MOVE_SLOT, 1);
        change.No = first_set;
        Play_Fighter_Anim_Set_Mode3(SLOT_TOY, CHANGE_MOVE_SLOT, 0);
        // Play_Fighter_Anim_Set_Mode3 leaves the reverse pose on, so it has to be ended here.
        toy.pose = toy.default_pose;
        Set_Toy_Form(0);
    }
    toy.fp -= CHANGE_FP;
    return ACT_IDLE;
}

// With attack 40, earth 10, wind 12 and jitter 1 the base is 40 + 1 - 2 = 39, and a target at
// gauge 300 or less takes 58, as 58.5 is cut. A jitter of 0 to 2 therefore means 2 to 0 points
// less. A weak attack cannot fall below 0 and heal the target.
int Attack_Damage(int attack, int attacker_earth, int target_wind, int target_gauge, int jitter) {
    int d = attacker_earth > target_wind ? attack : attack + jitter - JITTER_DROP;
    if (target_gauge <= SLOW_GAUGE) d = static_cast<int>(d * SLOW_GAUGE_FACTOR);
    return std::max(d, 0);
}

int Guarded_Damage(int damage, int defence_kind) {
    // Kinds 0 and 1 give no protection. From kind 2 on a tenth gets through, rounded down: 58
    // becomes 5, and 9 becomes 0.
    return defence_kind > 1 ? damage / GUARD_SHARE : damage;
}

int Attack_Fp_Cost(int anger, int strain) {
    // Anger 52 against strain 40 costs 12 / 5 = 2 fp. An excess below 5 costs nothing, while anger
    // at or below strain costs 1.
    return anger > strain ? (anger - strain) / FP_COST_STEP : 1;
}

// A roll of 34 fails and 35 succeeds, so 65 of the 100 values from 0 to 99 let the party go.
bool Escape_Succeeds(int roll) { return roll >= ESCAPE_FAILS_BELOW; }

int Attacking_Slot(int slot) {
    const int cast = F(slot).cast_id;
    // Whether the toy still stands is not asked here; the menu disables Attack and Skill once it
    // is gone.
    if (cast == CAST_TOY_OWNER) return SLOT_TOY;
    if (cast != CAST_PET_OWNER) return slot;
    const bool pet_stands = Slot_Standing(SLOT_PET);
    int attacker = pet_stands ? SLOT_PET : slot;
    // The second pet strikes when the first is down, and on a roll of 0 out of two when both
    // stand. The roll is made only in that second case. If no pet can strike, the owner does.
    if (F(SLOT_PET).cast_id == CAST_PET_WITH_SECOND && Slot_Standing(SLOT_SECOND_PET) &&
        (!pet_stands || Roll_Clock(2) == 0))
        attacker = SLOT_SECOND_PET;
    return attacker;
}

// The fraction is dropped: fp_max 33 gives 6.6 and so 6.
int Eat_Damage(int fp_max) { return static_cast<int>(EAT_SHARE_OF_FP * fp_max); }

// The share is taken off before the result is cut to a whole number: hp 50 and fp_max 33 leave
// 43.4 and so 43. The result may be negative; Check_Fighter_Down then sets it to 0.
int Eaten_Hp(int hp, int fp_max) { return static_cast<int>(hp - EAT_SHARE_OF_FP * fp_max); }

int Blow_Damage(int slot) {
    return slot >= FIRST_ENEMY_SLOT ? BLOW_ENEMY_DAMAGE : BLOW_PARTY_DAMAGE;
}
