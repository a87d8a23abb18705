// Elam's ways between places: the doors and stairs into the interiors, the
// exits back to the village, the zone cells at the edges of the encounter
// areas, the road east to Copper and the save points.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/copper.h"
#include "scripts/elam.h"
#include "scripts/elam_shared.h"

namespace {

constexpr const char* VILLAGE_MAP = "Map\\Elam0.MAP";
constexpr const char* INTERIORS_MAP = "Map\\Elam1.MAP";
constexpr const char* FOREST_ENCOUNTERS = "33 34 34 35 33 33";

void Enter_Door(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Set_Map_File(INTERIORS_MAP);
    Place_Cast_Faded(hero);
}

// The church's congregation sprites are read before the church map.
void Enter_Church(bool open_door, const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    if (open_door) Open_Door();
    Load_Npc_Sprite_Cmd("N9 e9 S0 A2 FSpr\\ELAM\\022.SPR");
    Load_Npc_Sprite_Cmd("N16 e16 S0 A0 FSpr\\ELAM\\088.SPR");
    Load_Npc_Sprite_Cmd("N17 e17 S0 A0 FSpr\\ELAM\\090.SPR");
    Load_Npc_Sprite_Cmd("N18 e18 S0 A0 FSpr\\ELAM\\091.SPR");
    Load_Npc_Sprite_Cmd("N19 e19 S0 A0 FSpr\\ELAM\\089.SPR");
    Set_Map_File(INTERIORS_MAP);
    Place_Cast_Faded(hero);
    if (g_story[0] >= 1 && g_story[0] <= 4) Elam_Track("4");
}

void Leave_Interior(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Set_Map_File(VILLAGE_MAP);
    Place_Cast_Faded(hero);
}

// Out of a room where the nun wears her church gait.
void Leave_Church(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Load_Npc_Sprite_Cmd("N9 e9 S0 A0 FSpr\\ELAM\\022.SPR");
    Set_Map_File(VILLAGE_MAP);
    Place_Cast_Faded(hero);
}

bool Outside_Story() { return g_story[0] >= 6 && g_story[0] <= 8; }

void Into_Forest(const char* hero) {
    Set_Encounters(FOREST_ENCOUNTERS);
    Place_Cast(hero);
    if (Outside_Story()) Elam_Track("13");
}

void Into_Village(const char* hero) {
    Set_Encounters("0");
    Place_Cast(hero);
    if (Outside_Story()) Elam_Track("8");
}

}  // namespace

// The road east: on to Copper.
void Event_Elam_057() {
    Event_Elam_250();
    Set_Encounters("36 36 36 35 35");
    Elam_Track("0");
}

void Event_Elam_170() { Enter_Door("C0 X44 Y75"); }
void Event_Elam_171() { Enter_Door("C0 X52 Y71"); }
void Event_Elam_172() { Enter_Church(true, "C0 X84 Y85"); }
void Event_Elam_173() { Enter_Church(false, "C0 X72 Y79"); }
void Event_Elam_174() { Enter_Door("C0 X80 Y29"); }
void Event_Elam_175() { Enter_Door("C0 X108 Y77"); }
void Event_Elam_176() { Enter_Door("C0 X108 Y121"); }
void Event_Elam_177() { Enter_Door("C0 X114 Y29"); }

void Event_Elam_178() {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Load_Npc_Sprite_Cmd("N9 e9 S0 A1 FSpr\\ELAM\\022.SPR");
    Set_Map_File(INTERIORS_MAP);
    Place_Cast_Faded("C0 X17 Y76");
}

void Event_Elam_179() { Enter_Door("C0 X17 Y120"); }
void Event_Elam_180() { Enter_Door("C0 X42 Y29"); }

// Up the tower's stairs, facing them from below.
void Event_Elam_181() {
    if (g_talk_dir != 1) return;
    Play_Wave_Cmd("wav\\003.WAV");
    Set_Map_File(INTERIORS_MAP);
    Place_Cast_Faded("C0 X13 Y30 d1");
    Elam_Walk("C3 E3 SU2");
}

void Event_Elam_182() { Into_Forest("C0 e0 X25 Y74"); }
void Event_Elam_183() { Into_Forest("C0 e0 X24 Y71"); }
void Event_Elam_184() { Into_Forest("C0 e0 X25 Y70"); }
void Event_Elam_185() { Into_Forest("C0 e0 X26 Y69"); }
void Event_Elam_186() { Into_Forest("C0 e0 X27 Y68"); }
void Event_Elam_187() { Into_Forest("C0 e0 X28 Y67"); }
void Event_Elam_188() { Into_Forest("C0 e0 X29 Y66"); }

// Through the gate: out to the big tree's clearing.
void Event_Elam_203() {
    Set_Map_File(VILLAGE_MAP);
    Place_Cast("C0 X116 Y35");
}

void Event_Elam_208() { Place_Cast("C0 X87 Y172"); }

// Back through the gate.
void Event_Elam_209() {
    Set_Map_File(VILLAGE_MAP);
    Place_Cast("C0 X88 Y171");
}

void Event_Elam_210() { Leave_Interior("C0 X65 Y132"); }
void Event_Elam_211() { Leave_Interior("C0 X72 Y129"); }
void Event_Elam_212() { Leave_Church("C0 X51 Y136"); }
void Event_Elam_213() { Leave_Church("C0 X43 Y132"); }
void Event_Elam_214() { Leave_Interior("C0 X56 Y127"); }
void Event_Elam_215() { Leave_Interior("C0 X52 Y123"); }
void Event_Elam_216() { Leave_Interior("C0 X48 Y119"); }
void Event_Elam_217() { Leave_Interior("C0 X65 Y162"); }
void Event_Elam_218() { Leave_Church("C0 X42 Y161"); }
void Event_Elam_219() { Leave_Interior("C0 X47 Y166"); }
void Event_Elam_220() { Leave_Interior("C0 X54 Y169"); }

// Down the tower's stairs, facing them from above.
void Event_Elam_221() {
    if (g_talk_dir != 2) return;
    Play_Wave_Cmd("wav\\003.WAV");
    Set_Map_File(INTERIORS_MAP);
    Place_Cast_Faded("C0 X43 Y22 d4");
}

void Event_Elam_222() { Into_Village("C0 e0 X84 Y177"); }
void Event_Elam_223() { Into_Village("C0 e0 X85 Y176"); }
void Event_Elam_224() { Into_Village("C0 e0 X86 Y175"); }
void Event_Elam_225() { Into_Village("C0 e0 X87 Y174"); }
void Event_Elam_226() { Into_Village("C0 e0 X88 Y173"); }
void Event_Elam_227() { Into_Village("C0 e0 X89 Y172"); }
void Event_Elam_228() { Into_Village("C0 e0 X90 Y171"); }

// Deep into the forest.
void Event_Elam_229() {
    Set_Encounters(FOREST_ENCOUNTERS);
    Place_Cast("C0 e0 X12 Y19");
}

// Into Copper, whose module takes the party from here.
void Event_Elam_250() {
    Enter_Copper();
    Place_Cast_Faded("C0 e0 X15 Y102 D3");
}

void Event_Elam_253() { Open_Save_Point(""); }
void Event_Elam_254() { Open_Save_Point(""); }
