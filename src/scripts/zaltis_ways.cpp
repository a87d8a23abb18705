// Zaltis's ways between places: the doors and rooms, the village's three
// ways out to the plain (shut while the story keeps the party in), the plain
// maps' edges, the ways to the neighbouring regions and the scenes on the
// plain: the armed Romi, the second camp and the maid's lost pet.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/echion.h"
#include "scripts/ensier.h"
#include "scripts/san.h"
#include "scripts/zaltis.h"
#include "scripts/zaltis_shared.h"

namespace {

constexpr const char* PLAIN_TILES = "Map\\SAN0.MI2";
constexpr const char* PLAIN_PALETTE = "Map\\N1.COL";
constexpr const char* VILLAGE_MAP = "Map\\NON.MAP";

void Plain_Triple(const char* layers) {
    Set_Mi2_File(PLAIN_TILES);
    Set_Map_File(layers);
    Set_Col_File(PLAIN_PALETTE);
}

void To_Plain(const char* layers, const char* hero) {
    Plain_Triple(layers);
    Place_Cast_Faded(hero);
}

void To_Plain_Zone(const char* layers, const char* hero, const char* encounters) {
    To_Plain(layers, hero);
    Set_Encounters(encounters);
}

void To_Echion_Side(const char* layers, const char* hero) {
    Set_Mi2_File("Map\\MW-02.MI2");
    Set_Map_File(layers);
    Set_Col_File("Map\\M-DOOR.COL");
    Place_Cast_Faded(hero);
}

void Village_Triple() { Plain_Triple(VILLAGE_MAP); }

void Into_Village(const char* hero) {
    Village_Triple();
    Place_Cast_Faded(hero);
    Set_Encounters("0");
    Set_Camp_Allowed("0");
}

void Out_Of_Building(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Village_Triple();
    Place_Cast_Faded(hero);
}

void Interior_Triple(const char* palette) {
    Set_Mi2_File("Map\\JALS.MI2");
    Set_Map_File("Map\\JALS.MAP");
    Set_Col_File(palette);
}

void Through_Door(const char* palette, const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Interior_Triple(palette);
    Place_Cast_Faded(hero);
}

void To_Room(const char* palette, const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Interior_Triple(palette);
    Place_Cast_Faded(hero);
}

// One of the village's three ways out to the plain.
struct VillageWay {
    const char* layers;
    const char* hero;
    const char* encounters;
    const char* step_back;
    const char* walk_to_camp;
};

constexpr VillageWay WAY_202 = {"Map\\NW-1.MAP", "C0 e0 X19 Y120", "92 84 55 58", "C0 E0 Wl1 sl1",
                                "C0 E0 Wr2"};
constexpr VillageWay WAY_204 = {"Map\\NW-0.MAP", "C0 e0 X41 Y230", "92 84 55 58", "C0 E0 Wd1 sd1",
                                "C0 E0 WU2"};
constexpr VillageWay WAY_207 = {"Map\\NW-3.MAP", "C0 e0 X85 Y232", "92 84", "C0 E0 Wr1 sr1",
                                "C0 E0 WL2"};

void Way_Out(const VillageWay& way) {
    To_Plain(way.layers, way.hero);
    Set_Encounters(way.encounters);
    Set_Camp_Allowed("1");
}

void Way_Shut(const VillageWay& way) {
    Zaltis_Walk(way.step_back);
    Say("0,/B0/C255　我們繼續聽他的話。");
}

// The story keeps the party in at step 42 until both townspeople have been
// heard, and leaving then starts the camp scene; the camp scene of step 43
// raises the step to 44, so the way out follows in the same call. At 54 the
// party must first hear Romi and the maid again.
void Leave_Village(const VillageWay& way) {
    const int32_t romi = g_flag[ZALTIS_ROMI_FLAG];
    const int32_t pet = g_flag[ZALTIS_PET_FLAG];
    if (g_story[0] <= 41) {
        Way_Out(way);
        return;
    }
    if (g_story[0] == 42) {
        if (romi == 0 || pet == 0) {
            Way_Shut(way);
            return;
        }
        if (romi == 1 && pet == 1) {
            Way_Out(way);
            Zaltis_Walk(way.walk_to_camp);
            Add_Story_Var("STORY00+1");
            Zaltis_Camp();
        }
    }
    const int step = g_story[0];
    if (step >= 44 && step <= 53) {
        Way_Out(way);
    } else if (step == 54) {
        if (romi <= 1 || pet <= 1) {
            Way_Shut(way);
        } else if (romi == 2 && pet == 2) {
            Way_Out(way);
        }
    } else if (step >= 55) {
        Way_Out(way);
    }
}

// The lost pet, from either cell beside it: the party brings it back to the
// maid and receives the four-legged bird.
void Bring_Back_Pet(const char* hero_walk, const char* first_thanks) {
    if (g_story[0] != 54 || g_flag[ZALTIS_ROMI_FLAG] != 2 || g_flag[ZALTIS_PET_FLAG] != 2) return;
    Zaltis_Walk(hero_walk);
    Place_Cast("C1 e1 X63 Y131 D2");
    Place_Cast("C2 e2 X65 Y129 D4");
    Say("1,/B0/C255　就是牠！是女僕在找的寶貝。快點帶回去吧。");
    Say("2,/B0/C255　嗯，她一定很擔心。");
    Zaltis_Walk_Together("C1 E1 wr1 u1", "C2 E2 wr1 d1");
    Place_Cast("C1 e1 X0 Y0");
    Place_Cast("C2 e2 X0 Y0");
    Add_Story_Var("STORY00+1");

    Fade_Out_Map_Pal();
    Village_Triple();
    Place_Cast("C1 e1 X50 Y160 d1");
    Place_Cast("C2 e2 X48 Y162 d1");
    Place_Cast("C24 e24 X47 Y160 d3");
    Place_Cast("C30 e30 X48 Y159 d4");
    Place_Cast("C0 e0 X50 Y161 d1");
    Fade_In_Map_Pal();

    Say(first_thanks);
    Say("10,/B0/C255　如果坐四腳鳥的話，以前去過的村莊就會馬上到。");
    Play_Wave_Cmd("wav\\004.WAV");
    Say("30,/B0/C255　/N                              <<得了四腳鳥>>");

    Village_Triple();
    Place_Cast_Faded("C0 e0 X50 Y161 d1");
    Set_Encounters("0");
    Set_Camp_Allowed("0");
}

constexpr const char* ARMED_ROMI_SPRITES[] = {
    "N23 E23 S0 A0 FSpr\\ZALTIS\\ZRO.SPR",
    "N23 E23 S1 A1 FSpr\\ZALTIS\\ZRO.SPR",
    "N23 E23 S2 A2 FSpr\\ZALTIS\\ZRO.SPR",
};

void Armed_Romi_Sprites() {
    for (const char* line : ARMED_ROMI_SPRITES) Load_Npc_Sprite_Cmd(line);
}

constexpr const char* SAN_ARRIVAL = "C0 e0 X109 Y198";

}  // namespace

// ---------------------------------------------------------------- the plain's scenes

// Up to the Love tree, where the armed Romi waits at step 44.
void Event_Zaltis_171() {
    const int step = g_story[0];
    To_Plain("Map\\NW4.MAP", "C0 e0 X73 Y232 d2");
    if (step <= 43) {
        Armed_Romi_Sprites();
        Place_Cast("C23 e23 X0 Y0");
    } else if (step == 44) {
        Armed_Romi_Sprites();
        Set_Npc_Path("N23 WR2 Wd2 WL2 Wu2");
    }
}

// Down from the Love tree; after meeting Romi the party camps.
void Event_Zaltis_172() {
    To_Plain("Map\\NW-0.MAP", "C0 e0 X52 Y25 d3");
    if (g_story[0] != 45) return;
    Zaltis_Walk("C0 E0 Wr4");
    Add_Story_Var("STORY00+1");
    Zaltis_Camp();
}

void Event_Zaltis_174() {
    Bring_Back_Pet("C0 E0 d7 sl1", "10,/B0/C255　非常感謝你。四腳鳥會綁在村莊門口。");
}
void Event_Zaltis_175() {
    Bring_Back_Pet("C0 E0 d4 l1 d3 sl1", "10,/B0/C255　非常感謝你。四腳鳥會綁在村莊門口");
}

// The four-legged bird: the travel menu, once the maid has given it.
void Event_Zaltis_100() {
    if (g_story[0] >= 55) Open_Travel_Menu("");
}

// ---------------------------------------------------------------- the neighbours

void Event_Zaltis_170() {
    Add_Story_Var("FLAG97-1");
    Enter_Echion();
    Place_Cast_Faded("C0 e0 X25 Y36 D3");
    Set_Encounters("86 86 94 72 72 47 47");
}

// Toward Ensier: only with the bird, after the story here is told.
void Event_Zaltis_173() {
    Add_Story_Var("FLAG97-1");
    const int step = g_story[0];
    const int32_t romi = g_flag[ZALTIS_ROMI_FLAG];
    const int32_t pet = g_flag[ZALTIS_PET_FLAG];
    if (step <= 53) {
        Zaltis_Walk("C0 E0 Wu1 su1");
        Say("0,/B0/C255　不是這裡。");
    } else if (step == 54) {
        if (romi <= 1 || pet <= 1) {
            Zaltis_Walk("C0 E0 Wu1 su1");
            Say("0,/B0/C255　我們先聽羅米的話。");
        } else if (romi == 2 && pet == 2) {
            Zaltis_Walk("C0 E0 Wu1 su1");
            Say("0,/B0/C255　先拿了四腳鳥再走吧。");
        }
    } else {
        Enter_Ensier();
        Place_Cast_Faded("C0 e0 X110 Y47 D4");
        Set_Encounters("40 40 34");
        Set_Camp_Allowed("1");
    }
}

// Toward San; the first crossing raises San's arrival flag and the later
// ones meet one more kind of monster.
void Event_Zaltis_205() {
    Add_Story_Var("FLAG97-1");
    Add_Story_Var("FLAG98-1");
    if (g_story[0] < 30) return;
    if (g_flag[99] == 0) {
        Add_Story_Var("FLAG99+1");
        Enter_San();
        Place_Cast_Faded(SAN_ARRIVAL);
        Set_Encounters("41 42 73 43 34 63");
    } else if (g_flag[99] == 1) {
        Enter_San();
        Place_Cast_Faded(SAN_ARRIVAL);
        Set_Encounters("41 42 73 43 34 63 56");
    }
}

// ---------------------------------------------------------------- the village's ways

void Event_Zaltis_202() { Leave_Village(WAY_202); }
void Event_Zaltis_204() { Leave_Village(WAY_204); }
void Event_Zaltis_207() { Leave_Village(WAY_207); }

void Event_Zaltis_201() { Into_Village("C0 e0 X85 Y186"); }
void Event_Zaltis_203() { Into_Village("C0 e0 X110 Y57"); }
void Event_Zaltis_206() { Into_Village("C0 e0 X17 Y146"); }

void Event_Zaltis_214() { Out_Of_Building("C0 e0 X36 Y155"); }
void Event_Zaltis_215() { Out_Of_Building("C0 e0 X48 Y155"); }
void Event_Zaltis_216() { Out_Of_Building("C0 e0 X61 Y180"); }
void Event_Zaltis_217() { Out_Of_Building("C0 e0 X41 Y190"); }

void Event_Zaltis_210() { Through_Door("Map\\IND-01.COL", "C0 e0 X62 Y91"); }
void Event_Zaltis_211() { Through_Door("Map\\INA-01.COL", "C0 e0 X72 Y45"); }
void Event_Zaltis_212() { Through_Door("Map\\INE-01.COL", "C0 e0 X59 Y142"); }
void Event_Zaltis_213() { Through_Door("Map\\INA-01.COL", "C0 e0 X24 Y91"); }
void Event_Zaltis_218() { Through_Door("Map\\INC-01.COL", "C0 e0 X31 Y180"); }
void Event_Zaltis_219() { Through_Door("Map\\INB-01.COL", "C0 e0 X31 Y136"); }
void Event_Zaltis_222() { Through_Door("Map\\IND-01.COL", "C0 e0 X71 Y90"); }
void Event_Zaltis_223() { Through_Door("Map\\INA-01.COL", "C0 e0 X23 Y40 D2"); }

void Event_Zaltis_220() { To_Room("Map\\INE-01.COL", "C0 e0 X59 Y138"); }
void Event_Zaltis_221() { To_Room("Map\\INE-01.COL", "C0 e0 X64 Y133"); }
void Event_Zaltis_224() { To_Room("Map\\INA-01.COL", "C0 e0 X58 Y37 D3"); }
void Event_Zaltis_225() { To_Room("Map\\INA-01.COL", "C0 e0 X61 Y32"); }

// ---------------------------------------------------------------- the plain's edges

void Event_Zaltis_176() { To_Plain("Map\\NW3.MAP", "C0 e0 X108 Y47"); }
void Event_Zaltis_177() { To_Plain("Map\\NW3.MAP", "C0 e0 X108 Y93"); }
void Event_Zaltis_178() { To_Plain("Map\\NW-5.MAP", "C0 e0 X18 Y153"); }
void Event_Zaltis_179() { To_Plain("Map\\NW-5.MAP", "C0 e0 X18 Y203"); }
void Event_Zaltis_195() { To_Plain("Map\\NW-1.MAP", "C0 e0 X107 Y168"); }
void Event_Zaltis_196() { To_Plain("Map\\NW3.MAP", "C0 e0 X17 Y172"); }
void Event_Zaltis_197() { To_Plain("Map\\NW-1.MAP", "C0 e0 X93 Y48"); }
void Event_Zaltis_198() { To_Plain("Map\\NW-2.MAP", "C0 e0 X18 Y217"); }
void Event_Zaltis_199() { To_Plain("Map\\NW-0.MAP", "C0 e0 X98 Y125"); }
void Event_Zaltis_200() { To_Plain("Map\\NW-2.MAP", "C0 e0 X21 Y106"); }

void Event_Zaltis_182() { To_Plain_Zone("Map\\NW-2.MAP", "C0 e0 X112 Y141 D4", "92 84 55"); }
void Event_Zaltis_208() { To_Plain_Zone("Map\\NW-0.MAP", "C0 e0 X21 Y114 D3", "92 84 55"); }
void Event_Zaltis_209() { To_Plain_Zone("Map\\NW-3.MAP", "C0 e0 X112 Y171 D4", "92 84"); }

void Event_Zaltis_180() { To_Echion_Side("Map\\MW-01.MAP", "C0 e0 X111 Y222"); }
void Event_Zaltis_181() { To_Echion_Side("Map\\MW-02.MAP", "C0 e0 X16 Y67"); }
void Event_Zaltis_183() {
    To_Echion_Side("Map\\MW-01.MAP", "C0 e0 X17 Y170 D3");
    Set_Encounters("87 92 84 55");
}
