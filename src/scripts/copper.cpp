// Copper: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/copper.h"

#include <cstdio>

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/copper_shared.h"

namespace {

// Prepares the village's maps for the current story step. Enter_Copper picks the starting map and
// loads the common roster, while Setup_Copper_Map branches on g_map_no to the set-up of one map,
// which issues its track, sprites, placings and routes. The main divide is step 14 to 15, where
// the hero's sprites change to CYAN and the mine is emptied. Lines for the same bank, slot and
// gait replace each other, so the order of calls matters: general loads come first, the step's
// exceptions after them. The functions at the end are shared with the handler files.
constexpr int SPEAKER_COUNT = 51;  // speakers 0-50; 2-6 and 41-50 are empty

// A portrait field that names no file shows no portrait; those are kept as
// the names the game gives them.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",       "希安",
    "",           "",
    "",           "",
    "",           "小孩子",
    "乞丐",       "凱瑟琳的朋友",
    "太太",       "洗抹布的少年",
    "小女孩",     "商人",
    "礦工",       "傑爾羅斯",
    "傑爾羅斯",   "牆壁上的文字",
    "所長的太太", "不良少年頭頭",
    "爺爺",       "不良少年",
    "不良少年",   "不良少年",
    "守門者",     "所長",
    "所長",       "？？？",
    "所長的兒子", "凱瑟琳",
    "少年",       "希安",
    "希安",       "希安",
    "爺爺",       "傑爾羅斯",
    "不良少年1",  "不良少年2",
    "凱瑟琳",     "凱瑟琳的朋友",
    "希安",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_copper_portrait_00[] = "SPR\\Copper\\100.F00";
char g_copper_portrait_01[] = "SPR\\Copper\\101.F00";
char g_copper_portrait_07[] = "洗衣服的少年";
char g_copper_portrait_08[] = "乞丐";
char g_copper_portrait_09[] = "SPR\\Copper\\girl1.bit";
char g_copper_portrait_10[] = "太太";
char g_copper_portrait_11[] = "小男孩";
char g_copper_portrait_12[] = "小女孩";
char g_copper_portrait_14[] = "礦工";
char g_copper_portrait_15[] = "SPR\\Copper\\115.F01";
char g_copper_portrait_16[] = "SPR\\Copper\\116.F00";
char g_copper_portrait_17[] = "瘋狂少年";
char g_copper_portrait_18[] = "SPR\\Copper\\sobu.bit";
char g_copper_portrait_19[] = "SPR\\Copper\\119.F01";
char g_copper_portrait_20[] = "SPR\\Copper\\120.F00";
char g_copper_portrait_21[] = "SPR\\Copper\\121.F00";
char g_copper_portrait_22[] = "SPR\\Copper\\122.F00";
char g_copper_portrait_23[] = "SPR\\Copper\\123.F01";
char g_copper_portrait_24[] = "守門者";
char g_copper_portrait_25[] = "SPR\\Copper\\125.F01";
char g_copper_portrait_26[] = "SPR\\Copper\\so.bit";
char g_copper_portrait_27[] = "SPR\\Copper\\simb.bit";
char g_copper_portrait_28[] = "小孩子們";
char g_copper_portrait_29[] = "SPR\\Copper\\girl0.bit";
char g_copper_portrait_31[] = "SPR\\Copper\\cyin.bit";
char g_copper_portrait_32[] = "SPR\\Copper\\cyout.bit";
// Speakers 33 to 37 give a second portrait to people already in the row: 100 belongs to speaker 0
// as well, 120 to 20, 116 to 16, 121 to 21 and 122 to 22.
char g_copper_portrait_33[] = "SPR\\Copper\\100.F01";
char g_copper_portrait_34[] = "SPR\\Copper\\120.F01";
char g_copper_portrait_35[] = "SPR\\Copper\\116.F01";
char g_copper_portrait_36[] = "SPR\\Copper\\121.F01";
char g_copper_portrait_37[] = "SPR\\Copper\\122.F01";
char g_copper_portrait_38[] = "SPR\\Copper\\s-girl2.bit";
char g_copper_portrait_39[] = "SPR\\Copper\\s-girl1.bit";
char g_copper_portrait_40[] = "SPR\\Copper\\cyan.bit";

// The position is the speaker number, so the null entries must stay as place holders. Speakers 13
// and 30 have a name but no portrait; 41 to 50 are not listed and are null.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_copper_portrait_00,
    g_copper_portrait_01,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_copper_portrait_07,
    g_copper_portrait_08,
    g_copper_portrait_09,
    g_copper_portrait_10,
    g_copper_portrait_11,
    g_copper_portrait_12,
    nullptr,
    g_copper_portrait_14,
    g_copper_portrait_15,
    g_copper_portrait_16,
    g_copper_portrait_17,
    g_copper_portrait_18,
    g_copper_portrait_19,
    g_copper_portrait_20,
    g_copper_portrait_21,
    g_copper_portrait_22,
    g_copper_portrait_23,
    g_copper_portrait_24,
    g_copper_portrait_25,
    g_copper_portrait_26,
    g_copper_portrait_27,
    g_copper_portrait_28,
    g_copper_portrait_29,
    nullptr,
    g_copper_portrait_31,
    g_copper_portrait_32,
    g_copper_portrait_33,
    g_copper_portrait_34,
    g_copper_portrait_35,
    g_copper_portrait_36,
    g_copper_portrait_37,
    g_copper_portrait_38,
    g_copper_portrait_39,
    g_copper_portrait_40,
};

// Up 4, right 2, down 4, left 2: the legs cancel out, so the walker ends on the cell where it
// began. A changed leg needs its opposite changed too.
constexpr const char* GANG_20_ROUTE = "N20 WU4 WR2 WD4 WL2";
// Given to bank 9 by Setup_Mine at steps 9 and 14 only.
constexpr const char* OVERSEER_ROUTE = "N9 WU8 WD8";
constexpr const char* CYAN = "CYAN.SPR";
// Slots 58 to 99 are 42 miners, who all share bank 24 and one sprite file.
constexpr int FIRST_MINER = 58;
constexpr int LAST_MINER = 99;
constexpr int BOXES = 10;

// The miners who stand turned a way in the mine, and the D of each.
struct Facing {
    // The slot must lie in the miners' range, because Setup_Mine writes it with bank 24.
    int slot, d;
};
// Covers 28 of the 42 miners; the other 14 get no facing line. The order of the entries has no
// effect, as each names a different slot.
constexpr Facing MINER_FACINGS[] = {
    {58, 3}, {64, 2}, {74, 2}, {75, 4}, {81, 4}, {82, 3}, {60, 4}, {83, 3}, {77, 3}, {79, 4},
    {84, 4}, {85, 3}, {86, 3}, {70, 4}, {68, 3}, {88, 4}, {89, 4}, {90, 3}, {87, 2}, {91, 4},
    {92, 3}, {93, 4}, {94, 4}, {95, 4}, {96, 4}, {97, 4}, {98, 2}, {99, 3},
};

// One sprite line: bank, slot, gait (= chunk) and a file under Spr\copper\.
void Sprite(int bank, int slot, int gait, const char* file) {
    // Sprite(24, 58, 0, "110.SPR") builds "N24 E58 S0 A0 FSpr\copper\110.SPR". The gait is written
    // twice, as S and as A. A line that does not fit the buffer is cut, so file names have to stay
    // short.
    char line[96];
    std::snprintf(line, sizeof line, "N%d E%d S%d A%d FSpr\\copper\\%s", bank, slot, gait, gait,
                  file);
    Load_Npc_Sprite_Cmd(line);
}

// For people who walk: gaits 0 and 1 come from the same file.
void Two_Gaits(int bank, int slot, const char* file) {
    Sprite(bank, slot, 0, file);
    Sprite(bank, slot, 1, file);
}

void Miner_Lines() {
    for (int slot = FIRST_MINER; slot <= LAST_MINER; ++slot) Sprite(24, slot, 0, "110.SPR");
}

// Moves the slot to cell 0,0, out of view, and leaves its sprite loaded. Hide(9, 9) gives "C9 E9
// X0 Y0".
void Hide(int bank, int slot) {
    char line[32];
    std::snprintf(line, sizeof line, "C%d E%d X0 Y0", bank, slot);
    Place_Cast_Faded(line);
}

// The boxes take slots 1 to 10 of bank 200, all with one sprite file.
void Box_Lines() {
    for (int n = 1; n <= BOXES; ++n) {
        char line[48];
        std::snprintf(line, sizeof line, "N200 E%d S0 A0 FSpr\\copper\\bx.SPR", n);
        Load_Npc_Sprite_Cmd(line);
    }
}

// The village's people, as the enter function and the village's set-up
// issue them.
void Village_Roster() {
    // The hero of the early steps. From step 15 on the callers must load CYAN after this roster,
    // or this file would stay in slot 0.
    Copper_Hero_Gaits("199.SPR");
    Sprite(1, 17, 0, "134.spr");
    Sprite(1, 19, 0, "134.spr");
    Sprite(2, 27, 0, "124.spr");
    Sprite(3, 10, 0, "125.spr");
    Sprite(3, 186, 0, "125.spr");
    Sprite(6, 29, 0, "128.spr");
    Sprite(7, 32, 0, "129.spr");
    Copper_Gang_20_Walking();
    Copper_Jelros_Gaits("132.spr");
    Sprite(11, 11, 0, "133.spr");
    Miner_Lines();
    Sprite(12, 184, 0, "135.spr");
    Sprite(12, 185, 0, "135.spr");
    Sprite(100, 100, 0, "M2.spr");
    Sprite(101, 101, 0, "M2.spr");
    Sprite(107, 107, 0, "M2.spr");
    Sprite(28, 28, 0, "136.spr");
    Two_Gaits(9, 9, "105.SPR");
    Sprite(25, 23, 0, "112.SPR");
    Sprite(26, 15, 0, "113.SPR");
    Sprite(27, 14, 0, "114.SPR");
    Sprite(13, 13, 0, "tw.SPR");
    Sprite(13, 7, 0, "tw.SPR");
    // Slots 13 and 7 share bank 13 and one file; only the way they face tells them apart.
    Place_Cast_Faded("C13 E13 D3");
    Place_Cast_Faded("C13 E7 D2");
    Copper_Heart();
}

void Setup_Village() {
    const int step = g_story[0];
    Copper_Track(step <= 14 ? "20" : "0");
    Village_Roster();
    // Has to follow the roster, which has just put 199.SPR into the same slot.
    if (step >= 15) Copper_Hero_Gaits(CYAN);
    Copper_Heart();
    Copper_Gang_20_Walking();
    Copper_Jelros_Gaits("132.spr");
    Sprite(28, 28, 0, "136.spr");
    // Slot 40 is what this run adds; the lines around it issue entries of the roster again with
    // the same values.
    Two_Gaits(19, 40, "121.SPR");
    Sprite(6, 29, 0, "128.spr");
    Sprite(7, 32, 0, "129.spr");
    if (step == 14) {
        Place_Cast_Faded("C18 E18 X42 Y90");
        // Down 3, right 1, up 3, left 1: a closed round for bank 18, starting from the cell given
        // just above.
        Set_Npc_Path("N18 WD3 WR1 WU3 WL1");
        // Step 14 alone shows the hero in this file; it replaces the 199.SPR of the roster, so it
        // too must come later.
        Copper_Hero_Gaits("120.SPR");
        Place_Cast_Faded("C7 E32 X54 Y200");
    }
    // The travel vehicle waits hidden until its step.
    Load_Npc_Sprite_Cmd("N31 E118 S0 A0 FSpr\\COPPER\\C01.SPR");
    // A second bank for the same slot 118, next to bank 31.
    Load_Npc_Sprite_Cmd("N32 E118 S0 A0 FSpr\\COPPER\\C02.SPR");
    // Through step 54 the slot is put out of view each time the map is set up. From 55 on nothing
    // is placed here, so the slot keeps the cell it was given elsewhere.
    if (step <= 54) Hide(31, 118);
}

void Setup_Interiors() {
    const int step = g_story[0];
    // Names bank 20 without any leg, in contrast to GANG_20_ROUTE, which the village set-up gives
    // to the same bank.
    Set_Npc_Path("N20");
    // Before step 14 no line here touches the hero, who then keeps the sprites he came in with.
    if (step >= 15) Copper_Hero_Gaits(CYAN);
    if (step == 14) {
        Copper_Hero_Gaits("100.SPR");
        // Step 14 also passes the test for 9 below, so slot 105 still gets its sprite there; this
        // line only takes it out of view.
        Hide(105, 105);
    }
    Copper_Jelros_Gaits("111.spr");
    Two_Gaits(19, 113, "101.SPR");
    Sprite(21, 21, 0, "104.SPR");
    Sprite(22, 109, 0, "103.SPR");
    Two_Gaits(23, 23, "109.SPR");
    Sprite(102, 102, 0, "MAN2.spr");
    Sprite(103, 103, 0, "W1.spr");
    Sprite(104, 104, 0, "tw.SPR");
    Sprite(106, 117, 0, "B1.SPR");
    // What step 9 adds is slots 105 and 106. Bank 106 already serves slot 117 at the earlier
    // steps.
    if (step >= 9) {
        Sprite(102, 102, 0, "MAN2.spr");
        Sprite(103, 103, 0, "W1.spr");
        Sprite(104, 104, 0, "tw.SPR");
        Sprite(105, 105, 0, "OLD.SPR");
        Sprite(106, 106, 0, "B1.SPR");
    }
}

void Setup_Mine() {
    const int step = g_story[0];
    if (step <= 14) {
        Copper_Track("19");
        Miner_Lines();
        // Gives only D and no cell: the entry {58, 3} becomes "C24 E58 D3".
        for (const Facing& f : MINER_FACINGS) {
            char line[32];
            std::snprintf(line, sizeof line, "C24 E%d D%d", f.slot, f.d);
            Place_Cast_Faded(line);
        }
    } else {
        Copper_Track("100");
        Copper_Hero_Gaits(CYAN);
        Copper_Companions();
        Miner_Lines();
        // The miners get their sprites at the late steps as well, so they have to be moved out of
        // view one by one.
        for (int slot = FIRST_MINER; slot <= LAST_MINER; ++slot) Hide(24, slot);
        Hide(9, 9);
        // Slots 49 and 50 are loaded further down whatever the step is, so it is this placing that
        // empties their spots from step 15 on.
        Hide(49, 49);
        Hide(50, 50);
    }
    if (step == 14) {
        Copper_Hero_Gaits("100.SPR");
        // Slots 109 and 113 get their cells here, ahead of their sprites, which are loaded below
        // for all steps.
        Place_Cast_Faded("C22 E109 X93 Y93");
        Place_Cast_Faded("C19 E113 X92 Y94");
    }
    Sprite(49, 49, 0, "106.spr");
    Sprite(50, 50, 0, "107.spr");
    Sprite(106, 106, 0, "B1.SPR");
    Sprite(106, 117, 0, "B1.SPR");
    Sprite(22, 109, 0, "103.SPR");
    // Right 3 and left 3 bring bank 22 back to the cell it started from.
    Set_Npc_Path("N22 WR3 WL3");
    Two_Gaits(20, 110, "102.SPR");
    Two_Gaits(23, 112, "109.SPR");
    Copper_Jelros_Gaits("111.spr");
    Two_Gaits(19, 113, "101.SPR");
    Sprite(21, 114, 0, "104.SPR");
    Sprite(22, 109, 0, "103.SPR");
    // Slots 112 and 23 share bank 23 and its file.
    Two_Gaits(23, 23, "109.SPR");
    // Slot 9 is loaded and sent on its route at these two steps only; from 15 on it has been
    // hidden above.
    if (step == 9 || step == 14) {
        Two_Gaits(9, 9, "105.SPR");
        Set_Npc_Path(OVERSEER_ROUTE);
    }
}

// The outer maps: the heart, the hero grown up and his companions.
void Setup_Outer(const char* track) {
    Copper_Track(track);
    Copper_Heart();
    // There is no test of the step, unlike in Setup_Outskirts: the three maps set up here show the
    // older hero and his companions at any step.
    Copper_Hero_Gaits(CYAN);
    Copper_Companions();
}

// The one outer map that serves both halves of the story: through step 14 the hero is alone in his
// early sprites, from 15 on he has CYAN and his companions.
void Setup_Outskirts() {
    Copper_Track("0");
    Copper_Heart();
    if (g_story[0] <= 14) {
        Copper_Hero_Gaits("199.SPR");
    } else {
        Copper_Hero_Gaits(CYAN);
        Copper_Companions();
    }
}

}  // namespace

void Set_Copper_Speakers() {
    Set_Speaker_Row(COPPER_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Copper() {
    Reset_Npc_Slots();
    Set_Village(COPPER_VILLAGE);
    Set_Copper_Speakers();
    const int step = g_story[0];
    if (step <= 14) {
        // Sets the starting map by step: through 14 the outskirts, from 24 the road or the
        // tunnels. For 15 to 23 no map is set here and the current one stays.
        Copper_Outskirts_Triple();
    } else if (step >= 24 && g_flag[COPPER_ARRIVAL_FLAG] == 0) {
        // Used while the arrival flag is still 0; once it is set, the same steps lead to the
        // tunnels.
        Copper_Road_Triple();
    } else if (step >= 24) {
        Copper_Tunnels_Triple("MAP\\Co-6.MAP");
    }
    // The set-up's sprite records and routes go; its cell placements stay.
    Reset_Npc_Slots();
    // Loaded whichever map was chosen, since the reset above has dropped the sprite records.
    Village_Roster();
    if (step >= 15) Copper_Hero_Gaits(CYAN);
    Box_Lines();
}

void Setup_Copper_Map() {
    switch (g_map_no) {
        case COPPER_VILLAGE_MAP:
            Setup_Village();
            break;
        case COPPER_INTERIORS_MAP:
            Setup_Interiors();
            break;
        case COPPER_MINE_MAP:
            Setup_Mine();
            break;
        case COPPER_OUTSKIRTS_MAP:
            Setup_Outskirts();
            break;
        case COPPER_FAR_FIELD_MAP:
            Setup_Outer("0");
            break;
        case COPPER_ROAD_MAP:
            Setup_Outer("13");
            break;
        case COPPER_TUNNELS_MAP:
            Setup_Outer("25");
            break;
        // On a map with another number nothing is loaded, placed or played.
        default:
            break;
    }
}

// ---------------------------------------------------------------- shared

void Copper_Walk(const char* path) {
    // One path queued and played at once, so a following call starts a new play.
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

// Both paths are in the queue before it is played, so the two move in the same play and not in
// turn.
void Copper_Walk_Together(const char* first, const char* second) {
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Play_Cast_Paths("");
}

void Copper_Walk_Together(const char* first, const char* second, const char* third) {
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Queue_Cast_Path(third);
    Play_Cast_Paths("");
}

void Copper_Track(const char* track) { Play_Cd_Track(track); }

void Copper_Village_Triple() {
    Set_Mi2_File("Map\\Copper0.MI2");
    Set_Map_File("Map\\Copper0.MAP");
    Set_Col_File("Map\\Copper0.COL");
}

// The same three files as Copper_Village_Triple with the folder written in capitals, so only code
// that compares the spelling can tell the two apart.
void Copper_Village_Door_Triple() {
    Set_Mi2_File("MAP\\Copper0.MI2");
    Set_Map_File("MAP\\Copper0.MAP");
    Set_Col_File("MAP\\Copper0.COL");
}

void Copper_Interiors_Triple() {
    Set_Mi2_File("MAP\\Copper1.MI2");
    Set_Map_File("MAP\\Copper1.MAP");
    Set_Col_File("MAP\\Copper1.COL");
}

// Takes its COL file from the interiors; there is no Copper2.COL in use here.
void Copper_Mine_Triple() {
    Set_Mi2_File("MAP\\Copper2.MI2");
    Set_Map_File("MAP\\Copper2.MAP");
    Set_Col_File("MAP\\Copper1.COL");
}

void Copper_Outskirts_Triple() {
    Set_Mi2_File("Map\\Copper3.MI2");
    Set_Map_File("Map\\Copper3.MAP");
    Set_Col_File("Map\\Copper0.COL");
}

void Copper_Far_Field_Triple() {
    Set_Mi2_File("Map\\Copper4.MI2");
    Set_Map_File("Map\\Copper4.MAP");
    Set_Col_File("Map\\Copper0.COL");
}

void Copper_Road_Triple() {
    Set_Mi2_File("Map\\sw-4.MI2");
    Set_Map_File("Map\\sw-0.MAP");
    Set_Col_File("Map\\seasite0.COL");
}

// Only the MAP file varies; Enter_Copper passes Co-6.MAP, while the MI2 and COL files are fixed.
void Copper_Tunnels_Triple(const char* layers) {
    Set_Mi2_File("MAP\\Co-0.MI2");
    Set_Map_File(layers);
    Set_Col_File("MAP\\Copper1.COL");
}

// Replaces gaits 0, 1 and 2 of slot 0 together, so no gait of an earlier look is left over.
void Copper_Hero_Gaits(const char* file) {
    for (int gait = 0; gait < 3; ++gait) Sprite(0, 0, gait, file);
}

// Replaces gait 0 only; gaits 1 and 2 keep their former file. Copper_Hero_Gaits brings back a full
// set.
void Copper_Hero_Pose(const char* file) { Sprite(0, 0, 0, file); }

void Copper_Jelros_Gaits(const char* file) { Two_Gaits(18, 18, file); }

// Sprites and route belong together: both gaits are loaded for bank 20 before its route is set.
void Copper_Gang_20_Walking() {
    Two_Gaits(20, 20, "122.SPR");
    Set_Npc_Path(GANG_20_ROUTE);
}

// Written out in full because Sprite can only name files under Spr\copper\. Slots 1 and 2 get
// gaits 0 and 1.
void Copper_Companions() {
    Load_Npc_Sprite_Cmd("N1 E1 S0 A0 FSpr\\SEASITE\\ZHIRAM.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S1 A1 FSpr\\SEASITE\\ZHIRAM.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S0 A0 FSpr\\SEASITE\\rita.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S1 A1 FSpr\\SEASITE\\rita.SPR");
}

// The same line that Sprite(30, 233, 0, "heart.SPR") would build.
void Copper_Heart() { Load_Npc_Sprite_Cmd("N30 E233 S0 A0 FSpr\\copper\\heart.SPR"); }
