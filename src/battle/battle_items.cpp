// The Item command of a party member's turn.
#include "battle/battle_items.h"

#include "battle/battle_anim.h"
#include "battle/battle_commands.h"
#include "battle/battle_draw.h"
#include "battle/battle_hud.h"
#include "battle/battle_setup.h"
#include "battle/skill_presentation.h"
#include "battle/skill_use.h"
#include "menus/items.h"
#include "platform/display/frame_rate.h"
#include "platform/images/image16.h"
#include "platform/input/input.h"
#include "platform/sound/sound.h"
#include "shell/shell.h"

// Runs the Item command from the list to the effect on the chosen fighter. Do_Item alternates
// between the item list and the target pick until an item is used or the list is cancelled, then
// Use_Item_On plays the user's animation, has Apply_Item change the numbers and shows the result.
// The list box is shared state: it is refilled whenever the list opens, and Apply_Item drops an
// item from it when the last unit is used.
const int ITEM_TARGET_SLOTS[ITEM_TARGET_COUNT] = {0, 1, 2, SLOT_SECOND_PET, SLOT_TOY, SLOT_PET};

// Entries are keyed by item id, so a selected slot is itself the id of the item and texts[id]
// tells whether it is listed.
ListBox g_battle_item_list;

namespace {

constexpr const char* MENU_PANEL_FILE = "bmp\\menu\\menu.spr";
constexpr const char* HEAL_SOUND = "wav\\Hp.wav";
constexpr int TARGET_MOUSE_X = 200;  // where the target pick puts the mouse
constexpr int TARGET_MOUSE_Y = 330;
constexpr int MOOD_MAX = 100;  // elements, speed, mood_stat and moods run 0-100

int Clamp_Percent(int v) { return v < 0 ? 0 : v > MOOD_MAX ? MOOD_MAX : v; }

// The sum is made in int and clamped before it is narrowed, so it can't wrap: 90 + 30 gives 100
// and 10 - 30 gives 0.
void Add_Percent(uint8_t* field, int value) {
    *field = static_cast<uint8_t>(Clamp_Percent(*field + value));
}

// Limits the top alone: 80 + 50 with a maximum of 100 gives 100.
int16_t Add_Up_To(int16_t value, int add, int16_t max) {
    int v = value + add;
    return static_cast<int16_t>(v > max ? max : v);
}

// Leaves out 0, which Choose_Battle_Item uses for no choice yet.
bool Battle_Item(int item) { return item >= BATTLE_ITEM_FIRST && item <= BATTLE_ITEM_LAST; }

int Draw_Item_List() {
    return Draw_List_Hc(&g_battle_item_list, MENU_LIST_X, MENU_LIST_Y, MENU_LIST_WIDTH,
                        MENU_LIST_ROWS);
}

}  // namespace

void Fill_Item_List(ListBox* list) {
    Init_List_Hc(list);
    for (int id = BATTLE_ITEM_FIRST; id <= BATTLE_ITEM_LAST; ++id) {
        // Items not carried are left out, which leaves gaps between the listed ids.
        int count = g_inventory[id].count;
        if (count != 0) Add_List_Item_Hc(list, g_item_table[id].name, count, id);
    }
}

void Draw_Item_Menu_Header() { Draw_Battle_Menu_Header("道具                  數量"); }

// The fighter's slot is not used, since the inventory is one for the whole party.
int Choose_Battle_Item(int) {
    Fill_Item_List(&g_battle_item_list);
    // Keeps a button still held from the previous menu from picking a row at once.
    Wait_Mouse_Release();
    if (g_menu_bar_image)
        Load_Spr16(MENU_PANEL_FILE, g_menu_bar_image, MENU_BAR_BYTES / sizeof(uint16_t));
    g_battle_cursor_on = 1;
    // The first frame restores the whole background; the loop below restores just the dirty
    // rectangles.
    Restore_Battle_Background();
    Draw_All_Fighters();
    Draw_Item_Menu_Header();
    Draw_Item_List();
    Present_Frame16();
    for (;;) {
        Restore_Battle_Dirty_Rects();
        Draw_All_Fighters();
        Draw_Item_Menu_Header();
        // Drawing the list also reports the pick: a nonzero result means that selected_slot is
        // valid.
        int chosen = Draw_Item_List() != 0 ? g_battle_item_list.selected_slot : 0;
        Draw_Battle_Cursor(g_mouse_x, g_mouse_y);
        Present_Frame16();
        // Tested before the pick is returned, so a cancel wins when both fall in the same frame.
        if (g_mouse_right_click) {
            g_mouse_right_click = 0;  // taken here: the command menu must not see it
            return CMD_CANCELLED;
        }
        Read_Keyboard();
        Read_Mouse_Clicks();
        Pump_Message();
        if (Battle_Item(chosen)) return chosen;
    }
}

int Choose_Item_Target(int slot) {
    Put_Battle_Mouse(TARGET_MOUSE_X, TARGET_MOUSE_Y);
    Wait_Mouse_Release();
    g_battle_cursor_on = 1;
    Restore_Battle_Background();
    Draw_All_Fighters();
    Present_Frame16();
    for (;;) {
        Read_Mouse_Clicks();
        Read_Keyboard();
        if (g_mouse_right_click) {
            g_mouse_right_click = 0;  // taken here: the item list must not see it
            g_battle_cursor_kind = CURSOR_ARROW;
            return CMD_CANCELLED;
        }
        int hovered = Hovered_Slot(ITEM_TARGET_SLOTS, ITEM_TARGET_COUNT, false);
        // A click counts only over one of the target slots; elsewhere the loop goes on.
        if (hovered >= 0 && g_mouse_left_click) {
            Restore_Battle_Background();
            g_battle_cursor_kind = CURSOR_ARROW;
            return hovered;
        }
        g_battle_cursor_kind = hovered >= 0 ? CURSOR_ITEM_TARGET : CURSOR_ARROW;
        Redraw_Battle_Scene();
        // With no target under the mouse the panel shows the fighter who is using the item.
        Draw_Fighter_Info_Panel(hovered >= 0 ? hovered : slot);
        Draw_Battle_Cursor(g_mouse_x, g_mouse_y);
        Present_Frame16();
        Pump_Message();
    }
}

void Apply_Item(int item, int slot) {
    if (item < 0 || item >= ITEM_COUNT || slot < 0 || slot >= BATTLE_SLOTS) return;
    const ItemRec& rec = g_item_table[item];
    Fighter& f = g_fighters[slot];
    f.fp = Add_Up_To(f.fp, rec.fp, f.fp_max);
    f.hp = Add_Up_To(f.hp, rec.hp, f.hp_max);
    Add_Percent(&f.water, rec.water);
    Add_Percent(&f.fire, rec.fire);
    Add_Percent(&f.wind, rec.wind);
    Add_Percent(&f.earth, rec.earth);
    Add_Percent(&f.speed, rec.speed);
    Add_Percent(&f.mood_stat, rec.focus);
    Add_Percent(&f.strain, rec.sp);
    Add_Percent(&f.anger, rec.ap);
    // A cure clears whatever status the fighter has, not one kind, and the turn count goes with
    // it.
    if (rec.cure != 0) {
        f.status = STATUS_NONE;
        f.status_turns = 0;
    }
    Take_From_Inventory(item);
    // The unit is taken first, so a count of 0 means it was the last. The text test skips items
    // the list doesn't hold, for instance when it was never filled.
    if (g_inventory[item].count == 0 && g_battle_item_list.texts[item])
        Remove_List_Item_Hc(&g_battle_item_list, item);
}

void Use_Item_On(int user, int item, int t) {
    if (item < 0 || item >= ITEM_COUNT) return;
    Play_Fighter_Anim(user, SET_USE_ITEM, 0);
    Apply_Item(item, t);
    const ItemRec& rec = g_item_table[item];
    Fighter& f = g_fighters[t];
    // The values are already applied; the kind decides the presentation and whether a fallen
    // target rises.
    switch (rec.kind) {
        case ITEM_KIND_HP:
            // The target already has its HP by now, so it stands up with HP above what it fell
            // with if the item gives any.
            if (f.gone) {
                f.gone = 0;
                Play_Fighter_Anim(t, SET_IDLE, 1);
            }
            Play_Wave(HEAL_SOUND);
            Play_Item_Effect(t);
            // Shows the item's own value, not the HP gained: a 50 HP item on a fighter at 90 of
            // 100 shows 50 though 10 were added.
            Show_Heal_Number(rec.hp, t);
            break;
        case ITEM_KIND_ANTIDOTE:
            Play_Item_Effect(t);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_BOTTOM_Y, "%s 的毒解了", f.name);
            break;
        case ITEM_KIND_FP_FOOD:
            Play_Item_Effect(t);
            Show_Fighter_Line(MESSAGE_X, MESSAGE_BOTTOM_Y, "%s 的FP回復", f.name);
            break;
        default:
            Play_Item_Effect(t);
            break;
    }
}

int Do_Item(int slot) {
    for (;;) {
        int item = Choose_Battle_Item(slot);
        // Both pickers switch the cursor on and leave it on, so it is switched off after each of
        // them.
        g_battle_cursor_on = 0;
        if (item == CMD_CANCELLED) return CMD_CANCELLED;
        int t = Choose_Item_Target(slot);
        g_battle_cursor_on = 0;
        // Cancelling the target reopens the list; nothing has been spent yet.
        if (t == CMD_CANCELLED) continue;
        Use_Item_On(slot, item, t);
        return ACT_IDLE;
    }
}
