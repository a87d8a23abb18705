// The end of every battle: what the victory brings and what the cast table,
// the inventory, the money and the monster book keep of it.
#include "battle/battle_result.h"

#include <cstdio>

#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_rolls.h"
#include "battle/cast_table.h"
#include "field/game_state.h"
#include "menus/items.h"
#include "platform/display/draw16.h"
#include "platform/display/frame_rate.h"
#include "platform/images/image16.h"
#include "platform/input/input.h"
#include "platform/sound/sound.h"
#include "platform/text/glyph_text.h"

namespace {

// Closes a battle through Show_Battle_Result, which runs the victory screens or the defeat screens
// and then the same three closing steps for both. The rules for experience, drops and money sit in
// functions that draw nothing; the Show_ functions call them and draw what they return. Level-ups
// and revivals change g_fighters alone and last because Write_Back_Party afterwards copies the
// party into g_cast, where set-up reads the fighters of the next battle. Money and items go
// straight into the game state while their screens are drawn.
constexpr int INT16_LIMIT = 32767;
constexpr int LEVEL_GAIN_ATTACK = 3;
constexpr int LEVEL_GAIN_POWER = 3;
constexpr int TABLE_LEVELS_BELOW = 30;  // from here the rows that have it add 1000
constexpr int EXP_NEXT_STEP = 1000;
constexpr int MONEY_PERCENT = 15;
constexpr int SPECIAL_DROP_SPREAD = 4;
constexpr int MONSTER_BOOK_AI = 0;

// Next-level rules by cast id; ids without a row of their own take the last.
struct LevelRule {
    int first_cast, last_cast;
    const int32_t* table;
    bool steps_past_table;  // from level 30 exp_next + 1000 instead of the table
    int hp_gain;
};
// The ranges include both ends and do not overlap, so the order of the rows is free. Ids 10, 12-14
// and 17 upward match none and fall to OTHER_CASTS, whose -1 bounds are never compared.
constexpr LevelRule LEVEL_RULES[] = {
    {0, 0, g_next_exp_hero, false, 20},   {1, 4, g_next_exp_hero, false, 35},
    {11, 11, g_next_exp_hero, true, 35},  {5, 5, g_next_exp_trainer, true, 20},
    {6, 8, g_next_exp_eater, false, 20},  {9, 9, g_next_exp_eater, true, 20},
    {15, 15, g_next_exp_owner, true, 25}, {16, 16, g_next_exp_mage, true, 10},
};
constexpr LevelRule OTHER_CASTS = {-1, -1, g_next_exp_hero, false, 10};

const LevelRule& Level_Rule(int cast_id) {
    for (const LevelRule& rule : LEVEL_RULES)
        if (cast_id >= rule.first_cast && cast_id <= rule.last_cast) return rule;
    return OTHER_CASTS;
}

// What a companion gains when it follows its owner's level-up.
struct FollowRule {
    int slot;
    // The -1 entries match no fielded cast, so the second pet gains 20 every time.
    int light_casts[3];  // these gain 10 hp_max, the others 20
    bool adds_exp_next;  // grows by the owner's threshold instead of taking it
};
constexpr FollowRule FOLLOW_RULES[] = {
    {SLOT_TOY, {20, 21, 22}, true},
    {SLOT_PET, {25, 26, 27}, false},
    {SLOT_SECOND_PET, {-1, -1, -1}, true},
};
constexpr int LIGHT_HP_GAIN = 10;
constexpr int HEAVY_HP_GAIN = 20;

struct MilestoneText {
    int first_cast, last_cast;
    const char* line;
};
constexpr MilestoneText MILESTONES[] = {
    {1, 4, "轉職"},
    {5, 5, "新寵物"},
    {15, 15, "新玩具"},
    {16, 16, "新魔法"},
};
constexpr const char* MILESTONE_OTHER = "進化";

// Casts whose defeat leaves the extra pair of items.
constexpr int SPECIAL_DROP_CASTS[] = {56, 58};

// The experience screen: one row of 152 pixels per party slot.
constexpr int EXP_ROW_STEP = 152;
constexpr int EXP_FACE_X = 10;
constexpr int EXP_COMPANION_FACE_X = 222;
constexpr int EXP_FACE_Y = 24;
constexpr int EXP_TEXT_X = 15;
// The text lines lie 16 pixels apart (29, 45, 61), and EXP_ROW_STEP is added once per slot: the
// first line of slot 2 is at 29 + 304 = 333.
constexpr int EXP_LINE_Y = 29;
constexpr int EXP_LEVEL_Y = 45;
constexpr int EXP_MILESTONE_Y = 61;

// The result bar and its lines.
constexpr const char* RESULT_BAR_FILE = "bmp\\menu\\string.spr";
constexpr const char* ITEM_SOUND = "wav\\item.wav";
constexpr int BAR_X = 160;
constexpr int BAR_TEXT_X = 165;
constexpr int BAR_TEXT_DY = 3;
constexpr int DROP_HEADER_Y = 216;
constexpr int DROP_LINE_Y = 242;
// Halfway between the two bars of the drop screen: (216 + 242) / 2.
constexpr int SINGLE_LINE_Y = 229;

// The sum is made in int and cut before it is narrowed, so 32766 + 3 gives 32767 instead of
// wrapping negative. There is no lower limit; the callers here only add gains.
int16_t Add_Capped16(int value, int change) {
    int sum = value + change;
    return static_cast<int16_t>(sum > INT16_LIMIT ? INT16_LIMIT : sum);
}

bool In_Range(int cast_id, int first, int last) { return cast_id >= first && cast_id <= last; }

bool Cast_In(int cast_id, const int* casts, int count) {
    for (int i = 0; i < count; ++i)
        if (casts[i] == cast_id) return true;
    return false;
}

// A cast row the roster names, or null for none.
CastRecord* Roster_Row(int slot) {
    int id = g_battle_roster[slot].cast_id;
    return id < CAST_COUNT ? &g_cast[id] : nullptr;
}

void Draw_Text(int x, int y, const char* text) { Draw_Gdi_Text16(x, y, TEXT_WHITE, text); }

void Draw_Result_Bar(int y) {
    if (g_menu_bar_image)
        Draw_Image16(BAR_X, y, MESSAGE_STRIP_W, MESSAGE_STRIP_H, g_menu_bar_image);
}

// All slots share g_face_image, so a portrait is drawn right after its load, before the next one
// replaces it.
void Draw_Face_At(int slot, int x, int y) {
    Load_Face_Portrait(slot);
    if (g_face_image) Draw_Image16(x, y, FACE_W, FACE_H, g_face_image);
}

// The waits of the result screens end on a key held at a read or a click.
void Wait_For_Key_Or_Click() {
    for (;;) {
        int key = Read_Keyboard();
        Read_Mouse_Clicks();
        if (key != 0 || g_mouse_left_click || g_mouse_right_click) return;
    }
}

void Wait_For_Clicks_Released() {
    // Reads before it tests, so a click left over from the fight is noticed and waited out;
    // otherwise it would end the experience screen at once.
    do {
        Read_Mouse_Clicks();
    } while (g_mouse_left_click || g_mouse_right_click);
}

void Show_Drop(int n) {
    Draw_Result_Bar(DROP_HEADER_Y);
    Draw_Text(BAR_TEXT_X, DROP_HEADER_Y + BAR_TEXT_DY, "道具名稱                   數量");
    Play_Wave(ITEM_SOUND);
    Draw_Result_Bar(DROP_LINE_Y);
    // The item enters the inventory here, in the middle of drawing, so running this screen twice
    // would give it twice.
    int item = Give_Victory_Drop(n);
    if (item) {
        // The precision stops the copy at ITEM_NAME_SIZE bytes even if the name fills its field
        // with no terminator; shorter names are padded to 15 so that the count stays in its
        // column.
        char line[96];
        std::snprintf(line, sizeof line, "%-15.*s              %2d", ITEM_NAME_SIZE,
                      g_item_table[item].name, n);
        Draw_Text(BAR_TEXT_X, DROP_LINE_Y + BAR_TEXT_DY, line);
    } else {
        Draw_Text(BAR_TEXT_X, DROP_LINE_Y + BAR_TEXT_DY, "沒有得到任何道具");
    }
    Present_Frame16();
    Wait_For_Key_Or_Click();
}

void Show_Money(int sum) {
    Clear_Screen16(0);
    Draw_Result_Bar(SINGLE_LINE_Y);
    int money = Victory_Money(sum);
    g_money += money;
    char line[32];
    std::snprintf(line, sizeof line, "獲得%3d ＧＢ", money);
    Draw_Text(BAR_TEXT_X, SINGLE_LINE_Y + BAR_TEXT_DY, line);
    Present_Frame16();
    Wait_For_Key_Or_Click();
}

void Show_Victory() {
    Clear_Screen16(0);
    int sum = Victory_Exp_Sum();
    Show_Battle_Experience(sum);
    Clear_Screen16(0);
    Show_Drop(Beaten_Enemy_Count());
    Show_Money(sum);
    // Comes after the experience screen on purpose: Award_Experience gives nothing to a member
    // that is gone, and a fighter stood up earlier would earn a full share.
    Stand_Fallen_Up();
}

void Show_Defeat_Or_Flight() {
    Clear_Screen16(0);
    Draw_Result_Bar(SINGLE_LINE_Y);
    Present_Frame16();
    if (No_Member_Fled()) {
        Draw_Text(BAR_TEXT_X, SINGLE_LINE_Y + BAR_TEXT_DY, "隊伍全滅");
        Present_Frame16();
        // The fallen are not stood up on this path, so Write_Back_Party stores them as down.
        g_game_over = 1;
    } else {
        Draw_Text(BAR_TEXT_X, SINGLE_LINE_Y + BAR_TEXT_DY, "所有人安全逃離了");
        Present_Frame16();
        Stand_Fallen_Up();
    }
    Wait_For_Key_Or_Click();
}

void Show_Award(int k, int sum, const ExpAward& award) {
    if (!award.shown) return;
    int row = EXP_ROW_STEP * k;
    // The text starts 5 pixels inside the portrait's top left corner, so the portrait has to be
    // drawn first.
    Draw_Face_At(k, EXP_FACE_X, EXP_FACE_Y + row);
    char line[96];
    if (award.down) {
        Draw_Text(EXP_TEXT_X, EXP_LINE_Y + row, "死亡");
        return;
    }
    // Shows the shared sum; the 1 to 4 points that Exp_Gain adds for each member are not in it.
    std::snprintf(line, sizeof line, "Exp : %d", sum);
    Draw_Text(EXP_TEXT_X, EXP_LINE_Y + row, line);
    if (!award.levelled) return;
    std::snprintf(line, sizeof line, "%.*s 昇級！", CAST_NAME_SIZE, g_fighters[k].name);
    Draw_Text(EXP_TEXT_X, EXP_LEVEL_Y + row, line);
    if (award.companion_slot >= 0)
        Draw_Face_At(award.companion_slot, EXP_COMPANION_FACE_X, EXP_FACE_Y + row);
    if (award.milestone) Draw_Text(EXP_TEXT_X, EXP_MILESTONE_Y + row, award.milestone);
}

}  // namespace

int Beaten_Enemy_Count() {
    int n = 0;
    for (int slot = FIRST_ENEMY_SLOT; slot <= LAST_ENEMY_SLOT; ++slot)
        if (Slot_Present(slot) && g_fighters[slot].action != ACT_FLED) ++n;
    return n;
}

// The presence test matters because set-up fills absent slots with 1s: without it, two empty enemy
// slots would add 2 exp.
int Victory_Exp_Sum() {
    int sum = 0;
    for (int slot = FIRST_ENEMY_SLOT; slot <= LAST_ENEMY_SLOT; ++slot)
        if (Slot_Present(slot) && g_fighters[slot].action != ACT_FLED) sum += g_fighters[slot].exp;
    return sum;
}

int Exp_Gain(int sum, int roll) { return sum + EXP_JITTER - roll; }

// The product is divided as an integer, then 1 is added: a sum of 50 gives 750 / 100 = 7, plus 1 =
// 8, and a sum of 0 still pays 1.
int Victory_Money(int sum) { return sum * MONEY_PERCENT / 100 + 1; }

int Next_Exp_For(int cast_id, int new_level, int old_exp_next) {
    const LevelRule& rule = Level_Rule(cast_id);
    // Takes precedence over the table: cast 9 reaching level 30 with an old threshold of 20000
    // gets 21000, and from 31767 upward the result stays at 32767.
    if (rule.steps_past_table && new_level >= TABLE_LEVELS_BELOW)
        return old_exp_next + EXP_NEXT_STEP > EXP_NEXT_MAX ? EXP_NEXT_MAX
                                                           : old_exp_next + EXP_NEXT_STEP;
    if (new_level < 0 || new_level >= NEXT_EXP_LEVELS) return 0;
    int32_t next = rule.table[new_level];
    // Level_Up_Member narrows the result to 16 bits. Without this limit a table value of 40000
    // would turn into -25536, which any exp of 0 or more already reaches.
    return next > EXP_NEXT_MAX ? EXP_NEXT_MAX : next;
}

int Hp_Gain_For(int cast_id) { return Level_Rule(cast_id).hp_gain; }

const char* Milestone_Line(int cast_id, int new_level) {
    // The test for 0 or less is needed because 0 % 5 is also 0. The levels that pass are 5, 10,
    // 15, 20 and 25.
    if (new_level % MILESTONE_EVERY != 0 || new_level > MILESTONE_LAST || new_level <= 0)
        return nullptr;
    for (const MilestoneText& m : MILESTONES)
        if (In_Range(cast_id, m.first_cast, m.last_cast)) return m.line;
    return MILESTONE_OTHER;
}

bool Level_Up_Member(Fighter* member) {
    if (member->exp < member->exp_next) return false;
    // Raised before Next_Exp_For, which is indexed by the new level. At 99 the level stays, but
    // the gains below still apply.
    if (member->level < LEVEL_MAX) ++member->level;
    member->attack = Add_Capped16(member->attack, LEVEL_GAIN_ATTACK);
    member->power = Add_Capped16(member->power, LEVEL_GAIN_POWER);
    member->exp_next =
        static_cast<int16_t>(Next_Exp_For(member->cast_id, member->level, member->exp_next));
    int hp_max = member->hp_max + Hp_Gain_For(member->cast_id);
    member->hp_max = static_cast<int16_t>(hp_max > HP_MAX_CAP ? HP_MAX_CAP : hp_max);
    return true;
}

void Companion_Follows(int slot, const Fighter& owner) {
    for (const FollowRule& rule : FOLLOW_RULES) {
        if (rule.slot != slot) continue;
        Fighter& c = g_fighters[slot];
        c.level = owner.level;
        c.exp = owner.exp;
        // The owner has already levelled, so this is its new threshold. With 300 in the companion
        // and 500 in the owner, the toy and the second pet get 800 and the pet gets 500.
        c.exp_next = rule.adds_exp_next ? Add_Capped16(c.exp_next, owner.exp_next) : owner.exp_next;
        bool light = Cast_In(c.cast_id, rule.light_casts, 3);
        // Limited only by the 16 bits; HP_MAX_CAP applies to the members' own level-ups.
        c.hp_max = Add_Capped16(c.hp_max, light ? LIGHT_HP_GAIN : HEAVY_HP_GAIN);
        c.attack = Add_Capped16(c.attack, LEVEL_GAIN_ATTACK);
        c.power = Add_Capped16(c.power, LEVEL_GAIN_POWER);
        return;
    }
}

ExpAward Award_Experience(int k, int sum, int roll) {
    ExpAward award = {Slot_Present(k), false, false, -1, nullptr};
    if (!award.shown) return award;
    Fighter& member = g_fighters[k];
    award.down = member.gone != 0;
    if (award.down) return award;
    member.exp += Exp_Gain(sum, roll);
    award.levelled = Level_Up_Member(&member);
    if (!award.levelled) return award;
    if (member.cast_id == CAST_TOY_OWNER && Slot_Standing(SLOT_TOY)) {
        Companion_Follows(SLOT_TOY, member);
        award.companion_slot = SLOT_TOY;
    }
    if (member.cast_id == CAST_PET_OWNER && Slot_Standing(SLOT_PET)) {
        Companion_Follows(SLOT_PET, member);
        award.companion_slot = SLOT_PET;
        // Follows only while the pet itself stands, and companion_slot keeps naming the pet, so
        // the second pet's face is not shown.
        if (Slot_Standing(SLOT_SECOND_PET)) Companion_Follows(SLOT_SECOND_PET, member);
    }
    award.milestone = Milestone_Line(member.cast_id, member.level);
    // Exp is otherwise kept across a level-up. Here the count toward the new threshold restarts,
    // after the companions have copied the old value.
    if (award.milestone) member.exp = 0;
    return award;
}

// A fighter that fled may be marked gone too; the action tells it from a fallen one, so that only
// the fallen are revived.
bool Slot_Down(int slot) {
    return Slot_Present(slot) && g_fighters[slot].gone && g_fighters[slot].action != ACT_FLED;
}

void Stand_Fallen_Up() {
    for (int slot = 0; slot <= LAST_COMPANION_SLOT; ++slot) {
        if (!Slot_Down(slot)) continue;
        g_fighters[slot].gone = 0;
        g_fighters[slot].hp = 1;
    }
}

bool No_Member_Fled() {
    // Needs no presence test: set-up gives absent party slots ACT_IDLE, which does not count as
    // fled.
    for (int slot = 0; slot < PARTY_SLOT_COUNT; ++slot)
        if (g_fighters[slot].action == ACT_FLED) return false;
    return true;
}

int Give_Victory_Drop(int n) {
    // Slot 7's item stands for the whole group: with three enemies beaten, n is 3 and three of
    // that one item are given.
    int item = g_fighters[FIRST_ENEMY_SLOT].drop_item;
    if (item == 0 || n <= 0) return 0;
    Add_To_Inventory(item, n);
    return item;
}

void Give_Special_Drop() {
    if (!Slot_Present(FIRST_ENEMY_SLOT)) return;
    if (!Cast_In(g_battle_roster[FIRST_ENEMY_SLOT].cast_id, SPECIAL_DROP_CASTS, 2)) return;
    // The remainder is 0 to 3, so a drop_item of 40 and a roll of 6 give item 42. This comes on
    // top of Give_Victory_Drop and has no line on the screen.
    int item = g_fighters[FIRST_ENEMY_SLOT].drop_item + Roll_Rand() % SPECIAL_DROP_SPREAD;
    Add_To_Inventory(item, SPECIAL_DROP_COUNT);
}

// The counterpart of Copy_Cast_Row in set-up. Elements, strain, anger and mood_stat are left out,
// so their changes end with the battle; a new fighter field that should last has to be added here.
void Write_Back_Party() {
    for (int slot = 0; slot <= LAST_COMPANION_SLOT; ++slot) {
        CastRecord* row = Slot_Present(slot) ? Roster_Row(slot) : nullptr;
        if (!row) continue;
        const Fighter& f = g_fighters[slot];
        row->level = f.level;
        row->hp_max = f.hp_max;
        row->hp = f.hp;
        row->fp_max = f.fp_max;
        row->fp = f.fp;
        row->attack = f.attack;
        row->power = f.power;
        row->exp = f.exp;
        row->exp_next = f.exp_next;
        row->down = f.gone;
    }
}

void Mark_Monster_Book() {
    for (int slot = FIRST_ENEMY_SLOT; slot <= LAST_ENEMY_SLOT; ++slot) {
        CastRecord* row = Slot_Present(slot) ? Roster_Row(slot) : nullptr;
        // The row test also keeps the index into g_mon below CAST_COUNT.
        if (row && row->ai_type == MONSTER_BOOK_AI) g_mon[g_battle_roster[slot].cast_id] = 1;
    }
}

void Show_Battle_Result(int won) {
    Restore_Battle_Background();
    Draw_All_Fighters();
    Present_Frame16();
    if (g_menu_bar_image)
        Load_Spr16(RESULT_BAR_FILE, g_menu_bar_image, MENU_BAR_BYTES / sizeof(uint16_t));
    if (won)
        Show_Victory();
    else
        Show_Defeat_Or_Flight();
    Give_Special_Drop();
    // Has to follow the screens, which apply the level-ups and revivals it stores.
    Write_Back_Party();
    Mark_Monster_Book();
}

void Show_Battle_Experience(int sum) {
    Wait_For_Clicks_Released();
    for (int k = 0; k < PARTY_SLOT_COUNT; ++k) {
        // Decided before the award, so a queued clock value is used up only by standing members:
        // with slots 0 and 2 standing, two values are taken.
        bool stands = Slot_Present(k) && !g_fighters[k].gone;
        // The clock is read only for a member that gains.
        ExpAward award = Award_Experience(k, sum, stands ? Roll_Clock(EXP_JITTER) : 0);
        Show_Award(k, sum, award);
        Present_Frame16();
    }
    Wait_For_Key_Or_Click();
}
