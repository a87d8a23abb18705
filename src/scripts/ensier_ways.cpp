// Ensier's ways between places: the coast's exits from one stretch of shore
// to the next, the doors and stairs of the village's houses, the way on to
// Zaltis, the carriage and the save point.
#include "field/commands/commands.h"
#include "field/commands/travel_menu.h"
#include "field/game_state.h"
#include "scripts/ensier.h"
#include "scripts/ensier_shared.h"
#include "scripts/zaltis.h"

namespace {

constexpr const char* DOOR_SOUND = "wav\\000.WAV";
constexpr const char* STAIRS_SOUND = "wav\\003.WAV";

void To_Coast(const char* layers, const char* hero) {
    Ensier_Coast_Files(layers);
    Place_Cast_Faded(hero);
}

void To_Village(const char* sound, const char* hero) {
    Play_Wave_Cmd(sound);
    Ensier_Village_Files();
    Place_Cast_Faded(hero);
}

// Into a room of the interiors: its own palette; a shut door opens first.
void To_Room(const char* sound, bool door, const char* palette, const char* hero) {
    Play_Wave_Cmd(sound);
    if (door) Open_Door();
    Ensier_Interior_Files(palette);
    Place_Cast_Faded(hero);
}

void Through_Door(const char* palette, const char* hero) {
    To_Room(DOOR_SOUND, true, palette, hero);
}

void Up_Stairs(const char* palette, const char* hero) {
    To_Room(STAIRS_SOUND, false, palette, hero);
}

}  // namespace

// Along the coast.
void Event_Ensier_175() { To_Coast("Map\\he w1.MAP", "C0 e0 X110 Y51 d4"); }
void Event_Ensier_176() { To_Coast("Map\\he w.MAP", "C0 e0 X111 Y176 d1"); }
void Event_Ensier_177() { To_Coast("Map\\he0.MAP", "C0 e0 X32 Y43"); }
void Event_Ensier_178() { To_Coast("Map\\he w1.MAP", "C0 e0 X71 Y232"); }
void Event_Ensier_179() { To_Coast("Map\\he1.MAP", "C0 e0 X103 Y22 d4"); }
void Event_Ensier_180() { To_Coast("Map\\he0.MAP", "C0 e0 X100 Y231 d1"); }

// Out of the houses into the village.
void Event_Ensier_211() { To_Village(DOOR_SOUND, "C0 e0 X73 Y74"); }
void Event_Ensier_213() { To_Village(DOOR_SOUND, "C0 e0 X78 Y71"); }
void Event_Ensier_217() { To_Village(DOOR_SOUND, "C0 e0 X60 Y107"); }
void Event_Ensier_221() { To_Village(DOOR_SOUND, "C0 e0 X49 Y68"); }
void Event_Ensier_229() { To_Village(DOOR_SOUND, "C0 e0 X60 Y69"); }
void Event_Ensier_232() { To_Village(DOOR_SOUND, "C0 e0 X63 Y58"); }
void Event_Ensier_233() { To_Village(DOOR_SOUND, "C0 e0 X70 Y59"); }
void Event_Ensier_239() { To_Village(DOOR_SOUND, "C0 e0 X34 Y87"); }
void Event_Ensier_243() { To_Village(STAIRS_SOUND, "C0 e0 X45 Y136"); }
void Event_Ensier_245() { To_Village(STAIRS_SOUND, "C0 e0 X51 Y130"); }

// Into the houses, and between their floors. Some doors open only to a hero
// facing them from their own side.
void Event_Ensier_210() { Through_Door("Map\\ina1.COL", "C0 e0 X18 Y31"); }
void Event_Ensier_214() { To_Room(DOOR_SOUND, false, "Map\\ina1.COL", "C0 e0 X21 Y24"); }
void Event_Ensier_212() {
    if (g_talk_dir == 0) Through_Door("Map\\inb1.COL", "C0 e0 X40 Y31");
}
void Event_Ensier_215() { Through_Door("Map\\inb1.COL", "C0 e0 X38 Y31"); }
void Event_Ensier_216() { Through_Door("Map\\inc1.COL", "C0 e0 X66 Y35"); }
void Event_Ensier_219() { Up_Stairs("Map\\inc1.COL", "C0 e0 X65 Y30 d3"); }
void Event_Ensier_218() {
    if (g_talk_dir == 0) Up_Stairs("Map\\ind1.COL", "C0 e0 X104 Y25 d4");
}
void Event_Ensier_222() { Through_Door("Map\\ine1.COL", "C0 e0 X14 Y71"); }
void Event_Ensier_225() {
    if (g_talk_dir == 1) Up_Stairs("Map\\ine1.COL", "C0 e0 X12 Y67 d4");
}
void Event_Ensier_228() { To_Room(DOOR_SOUND, false, "Map\\ine1.COL", "C0 e0 X21 Y72"); }
void Event_Ensier_230() { Through_Door("Map\\ine1.COL", "C0 e0 X20 Y171"); }
void Event_Ensier_231() { Through_Door("Map\\ine1.COL", "C0 e0 X27 Y172"); }
void Event_Ensier_235() {
    if (g_talk_dir == 1) Up_Stairs("Map\\ine1.COL", "C0 e0 X18 Y167 D4");
}
void Event_Ensier_224() { Up_Stairs("Map\\inf1.COL", "C0 e0 X37 Y64 d4"); }
void Event_Ensier_227() {
    if (g_talk_dir == 1) Up_Stairs("Map\\inf1.COL", "C0 e0 X38 Y65 d4");
}
void Event_Ensier_234() { Up_Stairs("Map\\inf1.COL", "C0 e0 X51 Y182 d4"); }
void Event_Ensier_237() {
    if (g_talk_dir == 1) Up_Stairs("Map\\inf1.COL", "C0 e0 X52 Y183 d4");
}
void Event_Ensier_220() { Through_Door("Map\\ing1.COL", "C0 e0 X66 Y73"); }
void Event_Ensier_223() { To_Room(DOOR_SOUND, false, "Map\\ing1.COL", "C0 e0 X73 Y70"); }
void Event_Ensier_226() { Up_Stairs("Map\\inh1.COL", "C0 e0 X100 Y63 d4"); }
void Event_Ensier_236() { Up_Stairs("Map\\inh1.COL", "C0 e0 X74 Y147 d4"); }
void Event_Ensier_238() { Through_Door("Map\\ini1.COL", "C0 e0 X16 Y111"); }
void Event_Ensier_241() {
    if (g_talk_dir == 2) Up_Stairs("Map\\ini1.COL", "C0 e0 X21 Y106");
}
void Event_Ensier_240() {
    if (g_talk_dir == 0) Up_Stairs("Map\\inj1.COL", "C0 e0 X43 Y126");
}
void Event_Ensier_242() { Up_Stairs("Map\\ink1.COL", "C0 e0 X71 Y110"); }
void Event_Ensier_244() { Up_Stairs("Map\\ink1.COL", "C0 e0 X99 Y110"); }

// A house door: open from the front, locked from the side.
void Event_Ensier_051() {
    if (g_talk_dir == 0) {
        Through_Door("Map\\ine1.COL", "C0 e0 X12 Y67 d4");
    } else if (g_talk_dir == 2) {
        Say("30,/B0/C255　<<被鎖上了。>>");
    }
}

// On to Zaltis, once the story has gone that far. The arrival flag tells
// Zaltis which way the party comes in.
void Event_Ensier_174() {
    if (g_story[0] < 40) return;
    if (g_flag[98] > 2) return;
    if (g_flag[98] == 0) {
        Add_Story_Var("FLAG98+2");
    } else if (g_flag[98] == 1) {
        Add_Story_Var("FLAG98+1");
    }
    Enter_Zaltis();
    Place_Cast_Faded("C0 e0 X45 Y236 d2");
    Set_Encounters("92 84 55 56 58");
    Set_Camp_Allowed("1");
}

// The carriage takes the party on from the day it came into the village.
void Event_Ensier_100() {
    if (g_story[0] >= 56) Open_Travel_Menu("");
}

void Event_Ensier_010() { Open_Save_Point(""); }
