// Lei's ways between places: the exits to the surroundings and to Copper,
// the doors into the interiors, the stairs inside and the ways out of the
// buildings.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/copper.h"
#include "scripts/lei.h"

namespace {

constexpr const char* INTERIORS_MAP = "Map\\lei-in.MAP";
constexpr const char* VILLAGE_MAP = "Map\\lei-1.MAP";

void To_Surroundings(const char* hero) {
    Set_Mi2_File("MAP\\lei-0.MI2");
    Set_Map_File("MAP\\lei-0.MAP");
    Set_Col_File("MAP\\elam0.COL");
    Place_Cast_Faded(hero);
}

void Enter_Door(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Set_Map_File(INTERIORS_MAP);
    Place_Cast_Faded(hero);
}

// The church's doors: the interiors have no music, the service asks for its own.
void Enter_Church(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Set_Map_File(INTERIORS_MAP);
    Play_Cd_Track("4");
    Place_Cast_Faded(hero);
}

void Take_Stairs(int facing, const char* hero) {
    if (g_talk_dir != facing) return;
    Play_Wave_Cmd("wav\\003.WAV");
    Set_Map_File(INTERIORS_MAP);
    Place_Cast_Faded(hero);
}

void Leave_Building(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Set_Map_File(VILLAGE_MAP);
    Place_Cast_Faded(hero);
}

}  // namespace

// From the further surroundings back.
void Event_Lei_137() { To_Surroundings("C0 X104 Y49"); }

void Event_Lei_138() {
    Set_Mi2_File("MAP\\lei2.MI2");
    Set_Map_File("MAP\\lei2.MAP");
    Set_Col_File("MAP\\elam0.COL");
    Place_Cast_Faded("C0 X26 Y229");
}

// Out of the village gate into the surroundings, where battles are.
void Event_Lei_163() {
    To_Surroundings("C0 X23 Y26");
    Set_Encounters("33 34 34 35 35 33 33");
    Set_Camp_Allowed("1");
}

// Back through the old tunnels to Copper.
void Event_Lei_165() {
    Enter_Copper();
    Place_Cast_Faded("C0 X104 Y37 d4");
    Set_Encounters("38 41 42 43 36");
    Set_Camp_Allowed("0");
}

void Event_Lei_170() { Enter_Door("C0 e0 X44 Y75"); }
void Event_Lei_171() { Enter_Door("C0 e0 X52 Y71"); }
void Event_Lei_172() { Enter_Church("C0 e0 X84 Y85"); }
void Event_Lei_173() { Enter_Church("C0 e0 X72 Y79"); }
void Event_Lei_174() { Enter_Door("C0 e0 X80 Y29"); }
void Event_Lei_175() { Enter_Door("C0 e0 X108 Y77"); }
void Event_Lei_176() { Enter_Door("C0 e0 X108 Y121"); }
void Event_Lei_177() { Enter_Door("C0 e0 X114 Y29"); }
void Event_Lei_178() { Enter_Door("C0 e0 X17 Y76"); }
void Event_Lei_179() { Enter_Door("C0 e0 X17 Y120"); }
void Event_Lei_180() { Enter_Door("C0 e0 X42 Y29"); }
void Event_Lei_182() { Enter_Door("C0 e0 X17 Y170"); }
void Event_Lei_183() { Enter_Door("C0 e0 X39 Y146"); }
void Event_Lei_184() { Enter_Door("C0 e0 X108 Y163"); }
void Event_Lei_185() { Enter_Door("C0 e0 X84 Y119"); }
void Event_Lei_186() { Enter_Door("C0 e0 X56 Y113"); }
void Event_Lei_187() { Enter_Door("C0 e0 X70 Y153"); }
void Event_Lei_188() { Enter_Door("C0 e0 X52 Y181"); }

// Up the tower's stairs from below, down them from above.
void Event_Lei_181() { Take_Stairs(1, "C0 e0 X13 Y30 d1"); }
void Event_Lei_221() { Take_Stairs(2, "C0 e0 X43 Y22 d4"); }

void Event_Lei_210() { Leave_Building("C0 e0 X66 Y73"); }
void Event_Lei_211() { Leave_Building("C0 e0 X72 Y79"); }
void Event_Lei_212() { Leave_Building("C0 e0 X80 Y85"); }
void Event_Lei_213() { Leave_Building("C0 e0 X58 Y83"); }
void Event_Lei_214() { Leave_Building("C0 e0 X64 Y89"); }
void Event_Lei_215() { Leave_Building("C0 e0 X70 Y95"); }
void Event_Lei_216() { Leave_Building("C0 e0 X42 Y99"); }
void Event_Lei_217() { Leave_Building("C0 e0 X34 Y95"); }
void Event_Lei_218() { Leave_Building("C0 e0 X36 Y129"); }
void Event_Lei_219() { Leave_Building("C0 e0 X91 Y114"); }
void Event_Lei_220() { Leave_Building("C0 e0 X84 Y173"); }
void Event_Lei_222() { Leave_Building("C0 e0 X73 Y166"); }
void Event_Lei_223() { Leave_Building("C0 e0 X81 Y158"); }
void Event_Lei_224() { Leave_Building("C0 e0 X59 Y156"); }
void Event_Lei_225() { Leave_Building("C0 e0 X53 Y150"); }
void Event_Lei_226() { Leave_Building("C0 e0 X63 Y140"); }
void Event_Lei_227() { Leave_Building("C0 e0 X69 Y146"); }
