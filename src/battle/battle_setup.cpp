// The battle's set-up: who takes part, the fighters copied from the cast
// table with their sheets and sounds, their places in the line-up, and the
// opening of the 16-bit battle screen.
#include "battle/battle_setup.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "battle/battle_anim.h"
#include "battle/battle_commands.h"
#include "battle/battle_hud.h"
#include "battle/battle_moods.h"
#include "battle/battle_rolls.h"
#include "field/game_state.h"
#include "host/host.h"
#include "platform/cd/cd.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/files/ini.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/util/random.h"
#include "platform/util/strings.h"
#include "shell/shell.h"

Fighter g_fighters[BATTLE_SLOTS];
RosterEntry g_battle_roster[BATTLE_SLOTS];
uint16_t g_draw_order[BATTLE_SLOTS];
int32_t g_no_escape;
uint16_t g_game_over;
int32_t g_battle_on;
char g_ground_files[GROUND_COUNT][GROUND_FILE_SIZE] = {
    "NONE",
    "bmp\\ground\\ground01.spr",
    "bmp\\ground\\ground02.spr",
    "bmp\\ground\\ground03.spr",
    "bmp\\ground\\ground04.spr",
    "bmp\\ground\\ground05.spr",
    "bmp\\ground\\ground06.spr",
    "bmp\\ground\\ground07.spr",
    "bmp\\ground\\ground08.spr",
    "bmp\\ground\\ground09.spr",
    "bmp\\ground\\ground10.spr",
    "bmp\\ground\\ground11.spr",
    "bmp\\ground\\ground12.spr",
    "bmp\\ground\\ground13.spr",
    "bmp\\ground\\ground14.spr",
    "bmp\\ground\\ground15.spr",
    "bmp\\ground\\ground16.spr",
    "bmp\\ground\\ground17.spr",
    "bmp\\ground\\ground18.spr",
    "bmp\\ground\\ground19.spr",
    "bmp\\ground\\ground20.spr",
    "bmp\\ground\\ground21.spr",
};

namespace {

constexpr const char* SOUND_TABLE_FILE = "ini\\war1.dat";
constexpr const char* ABSENT_SECTION = "-1";
constexpr const char* ABSENT_NAME_KEY = "name";
constexpr const char* NO_SOUND = "NONE";
constexpr int ENEMY_SOUNDS = 11;  // an enemy reads sounds 0-10 and keeps the rest
constexpr int OPENING_FRAMES = 10;
constexpr uint8_t ABSENT_VALUE = 1;

// Casts that stand in the glowing pose.
constexpr int GLOWING_CASTS[] = {7, 8, 20, 23};
// The enemies that both companions' presence turns into two of cast 39.
constexpr int REPLACED_ENEMIES[] = {44, 52, 53};
constexpr int REPLACEMENT_ENEMY = 39;
constexpr int CAST_COMES_TWO = 35;  // a group-0 kind that comes two
constexpr int GROUP_THREE = 0;
constexpr int GROUP_TWO = 1;
constexpr int CHMON_TOY = 3;
constexpr int CHMON_PET = 4;
constexpr int CAST_TOY_MOVED = 23;  // this toy stands further right
constexpr int TOY_MOVED_BY = 64;

// Bottom-right corners of frame 0 in the line-up.
struct Anchor {
    int x, y;
};
constexpr Anchor LONE_ANCHOR = {435, 365};
constexpr Anchor PAIR_ANCHORS[2] = {{530, 320}, {370, 430}};
// Also where each member stands when the party is none of the three forms.
constexpr Anchor TRIO_ANCHORS[3] = {{435, 365}, {370, 430}, {530, 310}};
constexpr Anchor COMPANION_OFFSET = {-32, -32};   // pet and toy from their owner's anchor
constexpr Anchor SECOND_PET_OFFSET = {32, -32};   // slot 4's top-left from slot 6's
constexpr Anchor ENEMY_LONE_ANCHOR = {320, 240};  // slot 7 alone
constexpr Anchor ENEMY_PAIR_ANCHORS[2] = {{180, 230}, {330, 170}};
constexpr Anchor ENEMY_TRIO_ANCHORS[3] = {{180, 230}, {230, 160}, {340, 140}};

template <size_t N>
bool One_Of(int value, const int (&list)[N]) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

void Set_Absent(int slot) { g_battle_roster[slot] = {CAST_NONE, 0}; }

// A roster entry for the cast; an id the battle cannot field leaves it
// empty.
void Set_Entry(int slot, int cast_id) {
    if (Is_Fighting_Cast(cast_id))
        g_battle_roster[slot] = {static_cast<uint16_t>(cast_id), 1};
    else
        Set_Absent(slot);
}

int Roster_Cast(int slot) { return Slot_Present(slot) ? g_battle_roster[slot].cast_id : -1; }

// The first party slot 0-2 that holds the cast, -1 for none.
int Party_Slot_Of(int cast_id) {
    for (int k = 0; k < PARTY_SLOT_COUNT; ++k)
        if (Roster_Cast(k) == cast_id) return k;
    return -1;
}

int Encounter_List_Length() {
    int n = 0;
    while (CHMON_LIST_FIRST + n < CHMON_ENTRIES && g_chmon[CHMON_LIST_FIRST + n] != CHMON_END) ++n;
    return n;
}

// The enemies of a random battle: m by its group, fewer against a lone
// hero in the first two forms, and two of cast 39 in place of 44, 52 or 53
// when both companions fight.
void Roll_Enemies() {
    int n = Encounter_List_Length();
    if (n == 0) return;
    int m = g_chmon[CHMON_LIST_FIRST + Roll_Clock(n)];
    if (!Is_Fighting_Cast(m)) return;
    int group = g_cast[m].encounter_group;
    Set_Entry(7, m);
    if (group == GROUP_THREE || group == GROUP_TWO) {
        Set_Entry(8, m);
        if (group == GROUP_THREE && m != CAST_COMES_TWO) Set_Entry(9, m);
        bool lone_hero = Slot_Present(0) && !Slot_Present(1) && !Slot_Present(2) &&
                         (g_battle_roster[0].cast_id == 0 || g_battle_roster[0].cast_id == 1);
        if (lone_hero) g_battle_roster[8].present = g_battle_roster[9].present = 0;
    }
    if (Slot_Present(SLOT_TOY) && Slot_Present(SLOT_PET) &&
        One_Of(g_battle_roster[7].cast_id, REPLACED_ENEMIES)) {
        Set_Entry(7, REPLACEMENT_ENEMY);
        Set_Entry(8, REPLACEMENT_ENEMY);
        Set_Absent(9);
    }
}

// ---------------------------------------------------------- the fighters

// The battle copy of a cast row; party slots take the equipment, enemies
// their encounter group.
void Copy_Cast_Row(Fighter& f, const CastRecord& c, bool party) {
    Copy_String(c.name, f.name, sizeof f.name);
    f.cast_id = c.cast_id;
    f.kind = c.kind;
    f.level = c.level;
    f.hp_max = c.hp_max;
    f.hp = c.hp;
    f.water_base = c.water_base;
    f.water = c.water;
    f.fire_base = c.fire_base;
    f.fire = c.fire;
    f.earth_base = c.earth_base;
    f.earth = c.earth;
    f.wind_base = c.wind_base;
    f.wind = c.wind;
    f.agility = c.agility;
    f.speed = c.speed;
    f.mood_stat_base = c.mood_stat_base;
    f.mood_stat = c.mood_stat;
    f.fp_max = c.fp_max;
    f.fp = c.fp;
    f.strain_base = c.strain_base;
    f.strain = c.strain;
    f.anger_base = c.anger_base;
    f.anger = c.anger;
    f.exp = c.exp;
    f.exp_next = c.exp_next;
    f.drop_item = c.drop_item;
    f.fear = c.fear;
    f.threat = c.threat;
    f.morale = c.morale;
    f.ai_type = c.ai_type;
    f.defence_kind = c.defence_kind;
    f.ranged = c.ranged;
    Copy_String(c.sprite_file, f.sprite_file, sizeof f.sprite_file);
    f.special_count = c.special_count;
    Copy_String(c.skill_sprite_file, f.skill_sprite_file, sizeof f.skill_sprite_file);
    f.attack = c.attack;
    f.power = c.power;
    if (party) {
        f.tool_item = c.tool_item;
        f.armour_item = c.armour_item;
        f.ring_item = c.ring_item;
    } else {
        f.encounter_group = c.encounter_group;
    }
}

void Copy_Specials(Fighter& f, const CastRecord& c) {
    int count = c.special_count < CAST_SPECIAL_SLOTS ? c.special_count : CAST_SPECIAL_SLOTS;
    for (int j = 0; j < count; ++j)
        if (c.special_ids[j] < MOVE_TABLE_SIZE) f.specials[j] = g_move_table[c.special_ids[j]];
}

// Sounds 0 .. count - 1 from the cast's section; "W0%d" gives W03 and W010.
void Read_Sounds(const IniFile& table, Fighter& f, int count) {
    char section[INT_TEXT_SIZE + 1];
    std::snprintf(section, sizeof section, "%d", f.cast_id);
    for (int k = 0; k < count; ++k) {
        char key[8];
        std::snprintf(key, sizeof key, "W0%d", k);
        Ini_Get_String(table, section, key, NO_SOUND, f.sounds[k], sizeof f.sounds[k]);
    }
}

// The main sheet into new memory for the slot. A fighter whose row names a
// skill sheet reserves for the larger of both: the eater's first form has
// no special move, yet its Eat plays skill sets.
void Load_Fighter_Sheet(int slot) {
    Fighter& f = g_fighters[slot];
    int has_skill_sheet = f.skill_sprite_file[0] ? 1 : 0;
    Load_Fighter_Sprite(f.sprite_file, slot, f.cast_id, has_skill_sheet, f.skill_sprite_file,
                        &f.drawn_w, &f.drawn_h);
}

void Load_Present_Fighter(const IniFile& table, int slot) {
    Fighter& f = g_fighters[slot];
    const CastRecord& c = g_cast[g_battle_roster[slot].cast_id];
    bool party = slot <= LAST_COMPANION_SLOT;
    Copy_Cast_Row(f, c, party);
    f.gone = party ? c.down : 0;
    f.anim_phase = static_cast<uint8_t>((slot & 1) * 5);
    f.pose = f.default_pose = One_Of(f.cast_id, GLOWING_CASTS) ? POSE_GLOW : POSE_LOOP;
    f.action = ACT_IDLE;
    f.status = STATUS_NONE;
    f.form = 0;
    Copy_Specials(f, c);
    Read_Sounds(table, f, party ? FIGHTER_SOUNDS : ENEMY_SOUNDS);
    Load_Fighter_Sheet(slot);
    if (party && f.gone) Load_Fighter_Set(slot, SET_DOWN);
}

// An absent slot counts in the moods with every numeric field 1.
void Load_Absent_Fighter(const IniFile& table, int slot) {
    Fighter& f = g_fighters[slot];
    f.gone = 1;
    f.cast_id = ABSENT_VALUE;
    f.kind = f.level = ABSENT_VALUE;
    f.hp_max = f.hp = ABSENT_VALUE;
    f.fp_max = f.fp = ABSENT_VALUE;
    f.water_base = f.water = f.fire_base = f.fire = ABSENT_VALUE;
    f.earth_base = f.earth = f.wind_base = f.wind = ABSENT_VALUE;
    f.agility = f.speed = f.mood_stat_base = f.mood_stat = ABSENT_VALUE;
    f.strain_base = f.strain = f.anger_base = f.anger = ABSENT_VALUE;
    f.exp = f.exp_next = ABSENT_VALUE;
    f.drop_item = ABSENT_VALUE;
    f.fear = f.threat = ABSENT_VALUE;
    f.morale = f.ai_type = f.defence_kind = f.ranged = ABSENT_VALUE;
    if (slot > LAST_COMPANION_SLOT) return;
    f.action = ACT_IDLE;
    Ini_Get_String(table, ABSENT_SECTION, ABSENT_NAME_KEY, "", f.name, sizeof f.name);
}

// ---------------------------------------------------------- the opening

// One present of the back buffer; false when the primary surface reports
// itself lost.
bool Present_Opening_Frame() {
    if (!Lock_Surface()) return false;
    host::wait_vertical_blank();
    const uint16_t* back = Back_Buffer16();
    for (int r = 0; back && r < SCREEN_HEIGHT; ++r)
        std::memcpy(g_surface_bits + static_cast<long>(r) * g_surface_pitch,
                    back + static_cast<long>(r) * g_back16_pitch, SCREEN_WIDTH * 2);
    Unlock_Surface();
    return true;
}

// Ten black frames. A lost surface is restored; the scripted start says so
// first. (The random start would stop presenting when the restore failed,
// but a restore here cannot fail.)
void Present_Opening(bool scripted) {
    Clear_Screen16(0);
    for (int i = 0; i < OPENING_FRAMES; ++i) {
        if (!Present_Opening_Frame()) {
            if (scripted) Show_System_Message("error", "lost");
            Restore_Surfaces();
        }
        Pump_Message();
    }
}

// The battle borrows the field's three large buffers.
void Point_Battle_Memory() {
    g_fighter_pixel_pool = g_sprite_pool_base;
    g_fighter_mask_pool = g_sprite_pool_base ? g_sprite_pool_base + FIGHTER_MASK_POOL_AT : nullptr;
    g_effect_pool = reinterpret_cast<uint16_t*>(g_tile_bank);
    g_background16 = reinterpret_cast<uint16_t*>(g_layer_buf);
    g_fighter_pixel_used = 0;
    g_fighter_mask_used = 0;
    // A slot whose sheet is missing this time draws nothing, not an old one.
    std::memset(g_fighter_sprites, 0, sizeof g_fighter_sprites);
}

const char* const START_KINDS[] = {"random", "scripted", "show"};
enum StartKind { START_RANDOM, START_SCRIPTED, START_SHOW };

void Log_Battle_Start(StartKind kind, int ground) {
    char enemies[64] = "";
    size_t used = 0;
    for (int slot = FIRST_ENEMY_SLOT; slot <= LAST_ENEMY_SLOT; ++slot)
        if (Slot_Present(slot))
            used +=
                static_cast<size_t>(std::snprintf(enemies + used, sizeof enemies - used, "%s%d",
                                                  used ? "," : "", g_battle_roster[slot].cast_id));
    char fields[160];
    std::snprintf(fields, sizeof fields,
                  "\"phase\":\"start\",\"kind\":\"%s\",\"ground\":%d,\"enemies\":[%s]",
                  START_KINDS[kind], ground, enemies);
    host::log_event("battle", fields);
}

void Start_Battle_Screen(StartKind kind, int ground) {
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 16);
    Cd_Stop();
    Point_Battle_Memory();
    Game_Srand(static_cast<uint32_t>(host::wall_time()));
    Clear_Battle_Moods();
    if (kind == START_RANDOM) Roll_Encounter();
    // A ground outside the table names no file, as ground 0 does.
    Load_Screen16(ground >= 0 && ground < GROUND_COUNT ? g_ground_files[ground] : "NONE");
    Init_Battle_Commands();
    Load_Fighters();
    Load_Battle_Ui_Sprites();
    Sort_Fighter_Draw_Order();
    g_battle_on = 1;
    Present_Opening(kind != START_RANDOM);
    g_no_escape = kind == START_RANDOM ? 0 : 1;
    Log_Battle_Start(kind, ground);
}

}  // namespace

void Start_Random_Battle(int ground) { Start_Battle_Screen(START_RANDOM, ground); }

void Start_Scripted_Battle(int ground, bool show) {
    Start_Battle_Screen(show ? START_SHOW : START_SCRIPTED, ground);
}

void Roll_Encounter() {
    g_friend[0] = 1;
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) Set_Absent(slot);
    for (int k = 0; k < PARTY_SLOT_COUNT && g_chmon[k] != CHMON_END; ++k) Set_Entry(k, g_chmon[k]);
    if (Party_Slot_Of(CAST_TOY_OWNER) >= 0) Set_Entry(SLOT_TOY, g_chmon[CHMON_TOY]);
    if (Party_Slot_Of(CAST_PET_OWNER) >= 0) {
        Set_Entry(SLOT_PET, g_chmon[CHMON_PET]);
        if (Roster_Cast(SLOT_PET) == CAST_PET_WITH_SECOND)
            Set_Entry(SLOT_SECOND_PET, CAST_SECOND_PET);
    }
    Roll_Enemies();
}

void Load_Fighters() {
    IniFile table;
    Open_Ini(SOUND_TABLE_FILE, &table);
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
        if (Slot_Present(slot) && !Is_Fighting_Cast(g_battle_roster[slot].cast_id))
            Set_Absent(slot);
        if (Slot_Present(slot))
            Load_Present_Fighter(table, slot);
        else
            Load_Absent_Fighter(table, slot);
    }
    Close_Ini(&table);
    Place_Fighters();
}

void Place_At_Anchor(int slot, int x, int y) {
    if (slot < 0 || slot >= BATTLE_SLOTS) return;
    const SpriteFrame& f0 = g_fighter_sprites[slot].frames[0];
    Fighter& f = g_fighters[slot];
    f.x = f.home_x = x - (f0.x_offset + f0.width);
    f.y = f.home_y = y - (f0.y_offset + f0.height);
}

namespace {

void Place(int slot, Anchor a) { Place_At_Anchor(slot, a.x, a.y); }

// Three slots from first: one alone and two together have places of their
// own; any other company stands at the three-slot places.
void Place_Line(int first, Anchor lone, const Anchor (&pair)[2], const Anchor (&trio)[3]) {
    bool p0 = Slot_Present(first), p1 = Slot_Present(first + 1), p2 = Slot_Present(first + 2);
    if (p0 && !p1 && !p2) {
        Place(first, lone);
    } else if (p0 && p1 && !p2) {
        Place(first, pair[0]);
        Place(first + 1, pair[1]);
    } else {
        for (int i = 0; i < 3; ++i)
            if (Slot_Present(first + i)) Place(first + i, trio[i]);
    }
}

// A companion stands before its owner's three-member anchor.
void Place_Companion(int slot, int owner_cast) {
    int k = Party_Slot_Of(owner_cast);
    if (k < 0 || !Slot_Present(slot)) return;
    Place_At_Anchor(slot, TRIO_ANCHORS[k].x + COMPANION_OFFSET.x,
                    TRIO_ANCHORS[k].y + COMPANION_OFFSET.y);
}

void Place_Companions() {
    Place_Companion(SLOT_PET, CAST_PET_OWNER);
    if (Party_Slot_Of(CAST_PET_OWNER) >= 0 && Roster_Cast(SLOT_PET) == CAST_PET_WITH_SECOND) {
        Fighter& second = g_fighters[SLOT_SECOND_PET];
        second.x = second.home_x = g_fighters[SLOT_PET].x + SECOND_PET_OFFSET.x;
        second.y = second.home_y = g_fighters[SLOT_PET].y + SECOND_PET_OFFSET.y;
    }
    Place_Companion(SLOT_TOY, CAST_TOY_OWNER);
    if (Party_Slot_Of(CAST_TOY_OWNER) >= 0 && Roster_Cast(SLOT_TOY) == CAST_TOY_MOVED) {
        g_fighters[SLOT_TOY].x += TOY_MOVED_BY;
        g_fighters[SLOT_TOY].home_x += TOY_MOVED_BY;
    }
}

}  // namespace

void Place_Fighters() {
    Place_Line(0, LONE_ANCHOR, PAIR_ANCHORS, TRIO_ANCHORS);
    Place_Companions();
    Place_Line(FIRST_ENEMY_SLOT, ENEMY_LONE_ANCHOR, ENEMY_PAIR_ANCHORS, ENEMY_TRIO_ANCHORS);
}

void Sort_Fighter_Draw_Order() {
    int key[BATTLE_SLOTS];
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
        const SpriteFrame& f0 = g_fighter_sprites[slot].frames[0];
        key[slot] = g_fighters[slot].y + f0.y_offset + f0.height;
        g_draw_order[slot] = static_cast<uint16_t>(slot);
    }
    for (int i = 0; i < BATTLE_SLOTS - 1; ++i)
        for (int j = i + 1; j < BATTLE_SLOTS; ++j)
            if (key[j] < key[i]) {
                int k = key[i];
                key[i] = key[j];
                key[j] = k;
                uint16_t o = g_draw_order[i];
                g_draw_order[i] = g_draw_order[j];
                g_draw_order[j] = o;
            }
}

bool Is_Fighting_Cast(int cast_id) {
    // An empty row has no sheet and no name: its cast_id field is 0.
    return cast_id >= 0 && cast_id < CAST_COUNT && g_cast[cast_id].cast_id == cast_id &&
           g_cast[cast_id].name[0] != 0;
}

bool Slot_Present(int slot) {
    return slot >= 0 && slot < BATTLE_SLOTS && g_battle_roster[slot].present;
}

bool Slot_Standing(int slot) { return Slot_Present(slot) && !g_fighters[slot].gone; }
