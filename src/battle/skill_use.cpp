// Special moves in battle.
#include "battle/skill_use.h"

#include <cstdio>

#include "battle/battle_anim.h"
#include "battle/battle_commands.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_moods.h"
#include "battle/battle_rolls.h"
#include "battle/enemy_ai.h"
#include "battle/skill_presentation.h"
#include "menus/items.h"
#include "platform/display/draw16.h"
#include "platform/display/frame_rate.h"
#include "platform/images/s02.h"
#include "platform/input/input.h"
#include "platform/sound/sound.h"
#include "platform/text/glyph_text.h"
#include "shell/shell.h"

// Carries special moves from choice to result. For the party, Do_Skill finds who acts, lets the
// player pick a move and, unless it strikes all, an enemy, then shows it, takes the FP and applies
// the effect; Enemy_Use_Skill draws a move by chance and falls back to a plain strike. The effects
// branch on the move's Func and write straight into g_fighters or the mood pools, with the
// arithmetic kept in small functions without state. The same code fills the fighters' move lists
// and adds equipment bonuses to their values.
const uint8_t FULL_SPECIAL_SET[FULL_SET_COUNT] = {154, 155, 156, 159, 161, 162, 164,
                                                  165, 167, 170, 171, 172, 3,   2};

ListBox g_special_list;

namespace {

constexpr int PARTY_JITTER = 6;  // rand modulo 6, less 5
constexpr int BOSS_MOVES_A_FORM = 3;
constexpr int UNEASE = 5;  // the reviver's move with no one to raise
constexpr int EARTH_WIND_FALL = 5;
constexpr int FIRE_WATER_FALL = 10;
constexpr int ENEMY_PARALYSIS_ODDS = 3;  // an enemy's paralysis takes on a residue of 0

struct ParalysisOdds {
    int ai_type;
    int odds;
};
// Odds of n mean one chance in n, looked up by the target's ai_type: type 5 is held one time in
// 20. Types not listed get 1 from Paralysis_Odds.
constexpr ParalysisOdds PARALYSIS_ODDS[] = {{0, 3}, {1, 5}, {2, 6}, {5, 20}};

// Has no floor of its own; both callers' paths compare the cost with the FP before a move gets
// this far.
void Pay_Fp(Fighter& f, int cost) { f.fp = static_cast<int16_t>(f.fp - cost); }

// Gives a move on all enemies one slot to be shown against. With nobody standing it still returns
// a valid slot, so the presentation can index by it.
int First_Standing_Enemy() {
    for (int e = FIRST_ENEMY_SLOT; e <= LAST_ENEMY_SLOT; ++e)
        if (!g_fighters[e].gone) return e;
    return FIRST_ENEMY_SLOT;
}

// ------------------------------------------------------------ the party

// The jitter is drawn only where it counts.
int Party_Damage_On(int user, int target, const SpecialMove& move) {
    int water = g_fighters[target].water, fire = g_fighters[user].fire;
    // When the target's water reaches the user's fire, Roll_Rand is not called at all, so the
    // random sequence does not advance for that hit.
    int jitter = water >= fire ? 0 : Roll_Rand() % PARTY_JITTER;
    return Party_Skill_Damage(move.Hp, water, fire, jitter);
}

void Lower_Elements(uint8_t* a, uint8_t* b, int by) {
    *a = static_cast<uint8_t>(Lowered_Element(*a, by));
    *b = static_cast<uint8_t>(Lowered_Element(*b, by));
}

// ------------------------------------------------------------ the enemies

// One hit of an enemy's damaging move on a party fighter.
void Enemy_Skill_Hit(int enemy, int t, const SpecialMove& move) {
    Fighter& f = g_fighters[t];
    bool guarding = f.action == ACT_GUARD;
    // Worked out before the guard is dropped below. One hit uses the guard up: a second hit in the
    // same turn does full damage.
    int d = Enemy_Skill_Damage(move.Hp, guarding, f.water, g_fighters[enemy].fire);
    if (guarding) f.action = ACT_IDLE;
    Play_Sounded_Anim(t, SET_HURT);
    Show_Damage_Number(d, t);
    f.hp = static_cast<int16_t>(f.hp - d);
    // Gets the HP after the loss, which can be negative when the hit is larger than what was left.
    Check_Fighter_Down(f.hp, t);
}

// A damaging move on the whole party: the companions in the fight take
// their owners' hits, and a second pet takes one of its own.
void Enemy_Skill_Hit_All(int enemy, const SpecialMove& move) {
    for (int k = 0; k < PARTY_SLOT_COUNT; ++k) {
        // The loop runs over the owners, so the companions of an owner who is gone are not hit
        // here either.
        if (g_fighters[k].gone) continue;
        int hit = k;
        int cast = g_fighters[k].cast_id;
        if (cast == CAST_PET_OWNER && Companion_In_Fight(SLOT_PET)) hit = SLOT_PET;
        if (cast == CAST_TOY_OWNER && Companion_In_Fight(SLOT_TOY)) hit = SLOT_TOY;
        Enemy_Skill_Hit(enemy, hit, move);
        // Tested apart from the first pet: with both in the fight they take a hit each and the
        // owner none; with only the second one, the owner and that pet are hit.
        if (cast == CAST_PET_OWNER && Companion_In_Fight(SLOT_SECOND_PET))
            Enemy_Skill_Hit(enemy, SLOT_SECOND_PET, move);
    }
}

void Grow_Party_Pools(int32_t* pools, int by) {
    // The pools are indexed by battle slot, companions included, so a party-wide rise reaches each
    // fighter who is not gone.
    for (int k = 0; k <= LAST_COMPANION_SLOT; ++k)
        if (!g_fighters[k].gone) pools[k] += by;
}

// Fallen enemies of the reviver's kind stand up with its HP and FP; with
// no enemy gone the party grows uneasy instead. One that ran away is gone
// too, but it is not fallen and does not come back.
void Revive_Companions(int enemy) {
    bool any_gone = false;
    for (int e = FIRST_ENEMY_SLOT; e <= LAST_ENEMY_SLOT; ++e) any_gone |= g_fighters[e].gone != 0;
    if (!any_gone) {
        Grow_Party_Pools(g_strain_pool, UNEASE);
        Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "不安值上昇");
        return;
    }
    const Fighter& reviver = g_fighters[enemy];
    for (int e = FIRST_ENEMY_SLOT; e <= LAST_ENEMY_SLOT; ++e) {
        Fighter& f = g_fighters[e];
        // The reviver is skipped, and so is any enemy with another cast_id.
        if (e == enemy || !f.gone || f.action == ACT_FLED || f.cast_id != CAST_REVIVER) continue;
        f.gone = 0;
        // The reviver's present values are copied, not a maximum: one with 40 HP left raises the
        // others with 40.
        f.hp = reviver.hp;
        f.fp = reviver.fp;
    }
    Show_Battle_Message(MESSAGE_X, MESSAGE_TOP_Y, "同伴被救活了");
}

// The stone relief over every frame of the set in memory.
void Petrify_Sprite(int slot) {
    FighterSprite& sprite = g_fighter_sprites[slot];
    for (int i = 0; i < SET_FRAMES; ++i) {
        const SpriteFrame& frame = sprite.frames[i];
        // A set may fill fewer than SET_FRAMES entries; those without pixels or mask have nothing
        // to work on.
        if (!sprite.frame_pixels[i] || !sprite.frame_masks[i]) continue;
        Emboss_Sprite16(frame.width, frame.height, sprite.frame_masks[i], sprite.frame_pixels[i]);
    }
}

// ------------------------------------------------------------ equipment

const ItemRec* Equipped(int32_t item) {
    // Null stands for nothing worn as well as for a number outside the item table, so callers have
    // to test the result before reading it.
    if (item <= ITEM_NONE || item >= ITEM_COUNT) return nullptr;
    return &g_item_table[item];
}

// Base and current value are capped separately, so they may rise by different amounts when one of
// them is nearer the cap.
void Add_Element(uint8_t* base, uint8_t* current, int bonus) {
    *base = static_cast<uint8_t>(With_Bonus(*base, bonus));
    *current = static_cast<uint8_t>(With_Bonus(*current, bonus));
}

// The ring's elements go into the bases as well, so that the mood update,
// which recomputes the current values from the bases, keeps them.
void Add_Ring_Bonus(Fighter& f) {
    const ItemRec* ring = Equipped(f.ring_item);
    if (!ring) return;
    Add_Element(&f.water_base, &f.water, ring->water);
    Add_Element(&f.fire_base, &f.fire, ring->fire);
    Add_Element(&f.earth_base, &f.earth, ring->earth);
    Add_Element(&f.wind_base, &f.wind, ring->wind);
}

void Add_Attack_Bonus(int slot, int bonus) {
    // The bonus comes from the owner's tool while the slot is that of the companion, which is the
    // one that strikes.
    Fighter& f = g_fighters[slot];
    f.attack = static_cast<int16_t>(With_Bonus(f.attack, bonus));
}

// ------------------------------------------------------------ the menu

int Draw_Special_List(int count) {
    // Lists that fit on one page use the plain drawing. Either way the result is passed on, and
    // Choose_Special_Move takes nonzero as a choice made.
    if (count <= MENU_LIST_ROWS)
        return Draw_List_Hc_Plain(&g_special_list, MENU_LIST_X, MENU_LIST_Y, MENU_LIST_WIDTH,
                                  MENU_LIST_ROWS);
    return Draw_List_Hc(&g_special_list, MENU_LIST_X, MENU_LIST_Y, MENU_LIST_WIDTH, MENU_LIST_ROWS);
}

}  // namespace

// ---------------------------------------------------------------- rules

int Skill_User(int slot) {
    int cast = g_fighters[slot].cast_id;
    // Companions act for their owner in a fixed order: the first pet, then the second, and the
    // owner only if neither stands. Moves and FP are then those of the fighter returned.
    if (cast == CAST_PET_OWNER) {
        if (Slot_Standing(SLOT_PET)) return SLOT_PET;
        if (Slot_Standing(SLOT_SECOND_PET)) return SLOT_SECOND_PET;
    }
    if (cast == CAST_TOY_OWNER && Slot_Standing(SLOT_TOY)) return SLOT_TOY;
    return slot;
}

int Party_Skill_Damage(int power, int target_water, int user_fire, int jitter) {
    // Water at or above the user's fire gives the exact power. Otherwise a jitter of 0 to 5 less 5
    // takes off up to 5: power 40 gives 35 to 40.
    if (target_water >= user_fire) return power;
    return power + jitter - 5;
}

int Enemy_Skill_Damage(int power, bool guarding, int target_water, int enemy_fire) {
    // A guard halves the power whatever the elements are, rounding down: 41 becomes 20.
    if (guarding) return power / 2;
    // Multiplied before dividing, as the quotient alone would be 0: power 40, water 15, fire 30
    // gives 600 / 30 = 20. For water of 0 or more this branch implies a fire above 0, so the
    // divisor is never zero.
    if (target_water < enemy_fire) return power * target_water / enemy_fire;
    return power;
}

int Paralysis_Odds(int ai_type) {
    for (const ParalysisOdds& p : PARALYSIS_ODDS)
        if (p.ai_type == ai_type) return p.odds;
    // With odds of 1 the only residue is 0, so paralysis takes hold of unlisted types each time.
    return 1;
}

int Lowered_Element(int value, int by) {
    // Worked out in int: 3 less 10 is -7 and ends at the floor, where a byte would wrap round to
    // 249.
    int v = value - by;
    return v < ELEMENT_FLOOR ? ELEMENT_FLOOR : v;
}

int With_Bonus(int value, int bonus) {
    // The cap is on the sum, not on the bonus, so a value already above BONUS_CAP comes down to it
    // even with a bonus of 0.
    int v = value + bonus;
    return v > BONUS_CAP ? BONUS_CAP : v;
}

// -------------------------------------------------------------- effects

void Party_Skill_On_All(int user, const SpecialMove& move) {
    switch (move.Func) {
        case FUNC_DAMAGE:
            for (int e = FIRST_ENEMY_SLOT; e <= LAST_ENEMY_SLOT; ++e) {
                if (g_fighters[e].gone) continue;
                Play_Sounded_Anim(e, SET_HURT);
                // Worked out for each enemy anew, with its own water and its own jitter, so one
                // move can do different damage to each.
                int d = Party_Damage_On(user, e, move);
                g_fighters[e].hp = static_cast<int16_t>(g_fighters[e].hp - d);
                Show_Damage_Number(d, e);
                Check_Fighter_Down(g_fighters[e].hp, e);
            }
            break;
        case FUNC_ANGER:
        case FUNC_STRAIN: {
            // Both moods rise in the same way and differ only in the array, with Hp as the amount
            // added.
            int32_t* pools = move.Func == FUNC_ANGER ? g_anger_pool : g_strain_pool;
            for (int e = FIRST_ENEMY_SLOT; e <= LAST_ENEMY_SLOT; ++e)
                if (!g_fighters[e].gone) pools[e] += move.Hp;
            Show_Battle_Message(MESSAGE_X, MESSAGE_TOP_Y,
                                move.Func == FUNC_ANGER ? "轉為憤怒狀態" : "轉為緊張狀態");
            break;
        }
        case FUNC_RELAX:
            // Works on the user's own side, companions included, although the other branches here
            // work on the enemies. Both moods are set outright, not lowered by an amount.
            for (int k = 0; k <= LAST_COMPANION_SLOT; ++k) {
                if (!Slot_Standing(k)) continue;
                g_fighters[k].strain = RELAXED_MOOD;
                g_fighters[k].anger = RELAXED_MOOD;
            }
            Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "轉為放鬆狀態");
            break;
        default:
            break;
    }
}

bool Party_Skill_On_One(int user, int t, const SpecialMove& move) {
    // Returns whether the Func is one that can be used on a single enemy; on false Do_Skill goes
    // back to the list of moves.
    Fighter& f = g_fighters[t];
    switch (move.Func) {
        case FUNC_DAMAGE: {
            Play_Sounded_Anim(t, SET_HURT);
            int d = Party_Damage_On(user, t, move);
            Show_Damage_Number(d, t);
            f.hp = static_cast<int16_t>(f.hp - d);
            Check_Fighter_Down(f.hp, t);
            return true;
        }
        case FUNC_PARALYSE:
            // A residue of 0 is the hit. A failed try returns true as well, so it uses up the
            // turn.
            if (Roll_Clock(Paralysis_Odds(f.ai_type)) == 0) {
                f.status = STATUS_PARALYSED;
                f.status_turns = PARALYSIS_TURNS;
                f.pose = POSE_HOLD;
                Show_Battle_Message(MESSAGE_X, MESSAGE_TOP_Y, "被痲痺了");
            } else {
                Show_Battle_Message(MESSAGE_X, MESSAGE_TOP_Y, "痲痺失敗");
            }
            return true;
        case FUNC_SCAN:
            // Scanned, poisoned and paralysed share the one status field, so a new state takes the
            // place of the one before.
            f.status = STATUS_SCANNED;
            Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 掃描中", f.name);
            return true;
        case FUNC_EARTH_WIND:
            // Only the current values fall; earth_base and wind_base are left as they are.
            Lower_Elements(&f.earth, &f.wind, EARTH_WIND_FALL);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 的地、風的元素值降低", f.name);
            return true;
        case FUNC_FIRE_WATER:
            Lower_Elements(&f.fire, &f.water, FIRE_WATER_FALL);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 的水、火的元素值降低", f.name);
            return true;
        default:
            return false;
    }
}

int Enemy_Skill_Index(const Fighter& e) {
    if (e.cast_id == CAST_FINAL_BOSS) {
        // The final boss has its moves in blocks of three: form 0 draws from moves 0 to 2, any
        // other form from 3 to 5. special_count plays no part in it.
        int first = e.form != 0 ? BOSS_MOVES_A_FORM : 0;
        return first + Roll_Clock(BOSS_MOVES_A_FORM);
    }
    // Needs a special_count above 0, as a modulo by zero is undefined; Enemy_Use_Skill tests that
    // before it calls.
    return Roll_Rand() % e.special_count;
}

void Enemy_Skill_Effect(int enemy, int t, const SpecialMove& move) {
    // e is the enemy using the move and f its target. What the move's Hp means depends on Func:
    // damage, turns, FP or attack points.
    Fighter& e = g_fighters[enemy];
    Fighter& f = g_fighters[t];
    switch (move.Func) {
        case FUNC_DAMAGE:
            if (move.Group != 0) {
                // The target passed in is ignored here; the party's slots are gone through
                // instead.
                Enemy_Skill_Hit_All(enemy, move);
            } else {
                Enemy_Skill_Hit(enemy, t, move);
            }
            break;
        case FUNC_ANGER:
            if (move.Group != 0) Grow_Party_Pools(g_anger_pool, move.Hp);
            Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "興奮值上昇");
            break;
        case FUNC_STRAIN:
            if (move.Group != 0) Grow_Party_Pools(g_strain_pool, move.Hp);
            Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "緊張值上昇");
            break;
        case FUNC_AGILITY:
            f.agility = static_cast<uint8_t>(f.agility - move.Hp);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_BOTTOM_Y, "%s 的敏捷值下降", f.name);
            break;
        case FUNC_REVIVE:
            Revive_Companions(enemy);
            break;
        case FUNC_POISON:
            f.status = STATUS_POISONED;
            // For poison Hp holds the number of turns, and no HP is taken at this point.
            f.status_turns = static_cast<uint8_t>(move.Hp);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_BOTTOM_Y, "%s 中毒了", f.name);
            break;
        case FUNC_PARALYSE:
            // Fixed odds of one in three, without the table by ai_type that the party's paralysis
            // uses.
            if (Roll_Clock(ENEMY_PARALYSIS_ODDS) == 0) {
                f.status = STATUS_PARALYSED;
                f.status_turns = PARALYSIS_TURNS;
                f.pose = POSE_HOLD;
                Show_Fighter_Line(MESSAGE_X, MESSAGE_BOTTOM_Y, "%s 痲痺", f.name);
            } else {
                Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "痲痺失敗");
            }
            break;
        case FUNC_FILL_FP:
            e.fp = static_cast<int16_t>(e.fp + move.Hp);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 的fp補滿", e.name);
            break;
        case FUNC_POWER:
            e.attack = static_cast<int16_t>(e.attack + move.Hp);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 的力量提昇", e.name);
            break;
        case FUNC_DRAIN:
            // The same amount leaves the target and reaches the enemy, so a drain of 30 shifts 30.
            // Neither a guard nor the elements reduce it.
            f.hp = static_cast<int16_t>(f.hp - move.Hp);
            e.hp = static_cast<int16_t>(e.hp + move.Hp);
            Check_Fighter_Down(f.hp, t);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_TOP_Y, "%s 的Hp完成回復", e.name);
            break;
        case FUNC_STONE:
            // Stone is kept as a paralysis with a length of its own; code that tests for
            // STATUS_PARALYSED covers both.
            f.status = STATUS_PARALYSED;
            f.status_turns = STONE_TURNS;
            f.pose = POSE_HOLD;
            // The pixels in memory are changed first, and the scene is then redrawn and presented
            // so that the stone look is on screen before the message.
            Petrify_Sprite(t);
            Redraw_Battle_Scene();
            Present_Frame16();
            Show_Fighter_Line(MESSAGE_X, MESSAGE_BOTTOM_Y, "%s 被石化了", f.name);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- moves

void Copy_Special_Move(int slot, int move_number, int move_index) {
    if (slot < 0 || slot >= BATTLE_SLOTS) return;
    if (move_number < 0 || move_number >= MOVE_TABLE_SIZE) return;
    if (move_index < 0 || move_index >= FIGHTER_MOVES) return;
    // The fighter gets its own copy of the record, so the presentation can change No for a while
    // without touching g_move_table. A number out of range leaves the old entry in place.
    g_fighters[slot].specials[move_index] = g_move_table[move_number];
}

void Give_Full_Special_Set(int slot) {
    if (slot < 0 || slot >= BATTLE_SLOTS) return;
    // The count is set without regard to the copies, so every number in FULL_SPECIAL_SET has to be
    // a valid index into the move table.
    g_fighters[slot].special_count = FULL_SET_COUNT;
    for (int i = 0; i < FULL_SET_COUNT; ++i) Copy_Special_Move(slot, FULL_SPECIAL_SET[i], i);
}

void Apply_Equipment_Bonus() {
    for (int k = 0; k < PARTY_SLOT_COUNT; ++k) {
        if (!Slot_Present(k)) continue;
        Fighter& f = g_fighters[k];
        // Bonuses are added to the values as they stand, so calling this again would add them a
        // second time, up to the cap.
        Add_Ring_Bonus(f);
        const ItemRec* tool = Equipped(f.tool_item);
        // The tool's wind value serves as an attack bonus, and it goes to the companions rather
        // than to the owner who carries it.
        int bonus = tool ? tool->wind : 0;
        if (f.cast_id == CAST_TOY_OWNER) Add_Attack_Bonus(SLOT_TOY, bonus);
        if (f.cast_id == CAST_PET_OWNER) {
            Add_Attack_Bonus(SLOT_PET, bonus);
            if (Slot_Present(SLOT_SECOND_PET)) Add_Attack_Bonus(SLOT_SECOND_PET, bonus);
        }
    }
}

// ------------------------------------------------------------ the menu

void Fill_Special_List(int slot) {
    Init_List_Hc(&g_special_list);
    const Fighter& f = g_fighters[slot];
    // Keeps the list inside the specials array when special_count is larger than the array.
    int count = f.special_count < FIGHTER_MOVES ? f.special_count : FIGHTER_MOVES;
    for (int i = 0; i < count; ++i)
        Add_List_Item_Hc(&g_special_list, f.specials[i].Name, f.specials[i].Fp, i);
}

void Draw_Battle_Menu_Header(const char* text) {
    // The panel covers the old header, so it has to be drawn before the text.
    Draw_Image16(MENU_PANEL_X, MENU_PANEL_Y, MENU_PANEL_W, MENU_PANEL_H, g_menu_bar_image);
    Draw_Gdi_Text16(MENU_HEADER_X, MENU_HEADER_Y, HEADER_TEXT_COLOUR, text);
}

void Show_Fighter_Line(int x, int y, const char* format, const char* name) {
    char line[96];
    // A line longer than the buffer is cut off and still terminated. The format must hold exactly
    // one %s, for the name.
    std::snprintf(line, sizeof line, format, name);
    Show_Battle_Message(x, y, line);
}

void Draw_Special_Header() { Draw_Battle_Menu_Header("絕技名                       FP"); }

int Choose_Special_Move(int slot) {
    const Fighter& f = g_fighters[slot];
    // Leaves before the loop, since an empty list could never yield a choice and only a right
    // click would end it.
    if (f.special_count == 0) {
        Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "沒有絕技可用");
        return CMD_CANCELLED;
    }
    Fill_Special_List(slot);
    // Not switched off on any way out of here; Do_Skill clears it after the call.
    g_battle_cursor_on = 1;
    Restore_Battle_Background();
    Draw_All_Fighters();
    Draw_Special_Header();
    Draw_Special_List(f.special_count);
    Present_Frame16();
    for (;;) {
        Read_Keyboard();
        Read_Mouse_Clicks();
        Pump_Message();
        // Repairs what the previous frame drew on, so it has to come before this frame's fighters
        // and list.
        Restore_Battle_Dirty_Rects();
        Draw_All_Fighters();
        Draw_Special_Header();
        // Drawing the list also reports a choice, so it runs once a frame, after the input has
        // been read.
        bool chosen = Draw_Special_List(f.special_count) != 0;
        // Drawn last to lie over the header and the list.
        Draw_Battle_Cursor(g_mouse_x, g_mouse_y);
        Present_Frame16();
        if (g_mouse_right_click) {
            g_mouse_right_click = 0;  // taken here: the command menu must not see it
            return CMD_CANCELLED;
        }
        if (!chosen) continue;
        int index = g_special_list.selected_slot;
        // The position in the list is used directly as the move's index, which holds because
        // Fill_Special_List adds the moves in order from 0. A move too dear shows a message and
        // the list stays open.
        if (f.fp >= f.specials[index].Fp) {
            Restore_Battle_Background();
            return index;
        }
        Show_Battle_Message(MESSAGE_X, MESSAGE_BOTTOM_Y, "Fp不足");
    }
}

int Do_Skill(int slot) {
    for (;;) {
        // Looked up again on each pass, so going back from the target choice starts from whoever
        // can act then.
        int user = Skill_User(slot);
        int index = Choose_Special_Move(user);
        g_battle_cursor_on = 0;
        if (index == CMD_CANCELLED) return CMD_CANCELLED;
        Fighter& u = g_fighters[user];
        u.action = ACT_SPECIAL;
        const SpecialMove& move = u.specials[index];
        if (move.Group != 0) {
            // The presentation takes one slot, so the first standing enemy stands in for all of
            // them; the effect then goes over every enemy slot itself.
            Play_Skill_Animation(user, First_Standing_Enemy(), index, 1);
            Party_Skill_On_All(user, move);
            Pay_Fp(u, move.Fp);
            Set_Shown_Fp(user, u.fp);
            return ACT_IDLE;
        }
        // Asked for the slot that was given the command, which can be the owner while a companion
        // is the user.
        int t = Pick_Enemy_Target(slot);
        g_battle_cursor_on = 0;
        // Comes before the FP is taken, so backing out of the target choice costs nothing.
        if (t == CMD_CANCELLED) continue;
        Pay_Fp(u, move.Fp);
        if (!u.gone) {
            Play_Skill_Animation(user, t, index, 1);
            // The second pet only joins in the showing, with the same index into its own moves; FP
            // is paid and the effect applied once, for the first.
            if (u.cast_id == CAST_PET_WITH_SECOND && Slot_Standing(SLOT_SECOND_PET))
                Play_Skill_Animation(SLOT_SECOND_PET, t, index, 1);
        }
        if (Party_Skill_On_One(user, t, move)) return ACT_IDLE;
    }
}

void Enemy_Use_Skill(int enemy, int target) {
    Fighter& e = g_fighters[enemy];
    // The routines call this only for an enemy with moves; without one it
    // strikes, as it does when it lacks the FP for the move drawn.
    const SpecialMove* move = e.special_count > 0 ? &e.specials[Enemy_Skill_Index(e)] : nullptr;
    // A null move has to be tested first, as the FP test reads through the pointer. FP equal to
    // the cost is enough.
    if (!move || move->Fp > e.fp) {
        int hp = Enemy_Strike(enemy, target);
        // The strike's result is held at 0 or above before the check.
        Check_Fighter_Down(hp > 0 ? hp : 0, target);
        return;
    }
    // Both pointers lie in the same specials array, so their difference is the index that
    // Play_Skill_Animation expects.
    int index = static_cast<int>(move - e.specials);
    Play_Skill_Animation(enemy, target, index, 0);
    // Paid before the effect, so a move that fills FP adds to what is left after its own cost.
    Pay_Fp(e, move->Fp);
    Enemy_Skill_Effect(enemy, target, *move);
}
