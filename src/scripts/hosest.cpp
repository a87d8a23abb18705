// Hosest: the enter function, the maps' set-up, the speakers and every
// handler that does something: the fortune teller, the scene at the camp's
// edge, the townsfolk, the ways in and out and the transfers.
#include "scripts/hosest.h"

#include "field/commands/commands.h"
#include "field/commands/travel_menu.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/dong.h"
#include "scripts/echion.h"

namespace {

// Both tables below are sized by this count, and Set_Hosest_Speakers passes it along with them, so
// a new speaker means raising it and extending names and portraits together.
constexpr int SPEAKER_COUNT = 18;  // speakers 0-17; 5-9 are empty here

// The index is the number that opens a Say line: "14,/B0/C255" speaks as entry 14. The blanks at 5
// to 9 hold their places so that the teller stays at 10.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安", "西嵐",   "麗塔",   "小姆", "娜米爾", "",     "",       "",     "",
    "",     "占卜師", "小孩子", "少女", "詩人",   "藝妓", "年輕人", "叔叔", "舞女",
};

// The choice box may rewrite a portrait's last character: each is a buffer
// of its own.
char g_hosest_portrait_hero[] = "SPR\\HOSEST\\cyan.bit";
char g_hosest_portrait_hiram[] = "SPR\\HOSEST\\HIRAM.bit";
char g_hosest_portrait_rita[] = "SPR\\HOSEST\\RITA.bit";
char g_hosest_portrait_teller[] = "SPR\\HOSEST\\jiphal.bit";

// These point at writable arrays, not at string literals, because writing into a literal is
// undefined behaviour. Eleven entries are written out and the language sets the other seven, 11 to
// 17, to null, so those speakers have a name but no portrait.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_hosest_portrait_hero,
    g_hosest_portrait_hiram,
    g_hosest_portrait_rita,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_hosest_portrait_teller,
};

constexpr const char* CAMP_TILES = "Map\\JS.MI2";
constexpr const char* LAND_TILES = "Map\\JS1.MI2";
constexpr const char* TENT_TILES = "Map\\JSI.MI2";
// The palette of the land and the camp. The tent interiors pass a palette of their own.
constexpr const char* PALETTE = "Map\\00.COL";
constexpr int TELLER_STEP = 51;
// The teller's scene at 51 ends by adding one to the story step, which opens the edge scene at 52;
// that scene adds one more and so closes itself at 53.
constexpr int EDGE_STEP = 52;
constexpr int LATE_TRACK_STEP = 64;

void Load_Map(const char* tile_image, const char* layers, const char* palette) {
    Set_Mi2_File(tile_image);
    Set_Map_File(layers);
    Set_Col_File(palette);
}

// Enter_Hosest and both map set-ups call this. In a load line N is the sprite slot and E the cast
// entry that wears it; the hero has three sprite sets, S0 to S2, the other two have two.
void Party_Lines() {
    Load_Npc_Sprite_Cmd("N0 E0 S0 A0 FSpr\\HOSEST\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S1 A1 FSpr\\HOSEST\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S2 A2 FSpr\\HOSEST\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S0 A0 FSpr\\HOSEST\\ZHIRAM.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S1 A1 FSpr\\HOSEST\\ZHIRAM.SPR");
    // In a path line N names the cast entry, not the sprite slot, as "N17" in Setup_Camp shows for
    // the figure loaded as N14 E17. Here entry 1 gets a path without steps.
    Set_Npc_Path("N1");
    Load_Npc_Sprite_Cmd("N2 E2 S0 A0 FSpr\\HOSEST\\rita.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S1 A1 FSpr\\HOSEST\\rita.SPR");
}

// The switch is inclusive: step 63 still plays track 42, step 64 plays 24.
void Track() { Play_Cd_Track(g_story[0] >= LATE_TRACK_STEP ? "24" : "42"); }

void Setup_Camp() {
    Track();
    Party_Lines();
    Load_Npc_Sprite_Cmd("N10 E10 S0 A0 FSpr\\HOSEST\\heart.SPR");
    Load_Npc_Sprite_Cmd("N11 E11 S0 A0 FSpr\\HOSEST\\boy.SPR");
    Load_Npc_Sprite_Cmd("N11 E11 S1 A1 FSpr\\HOSEST\\boy.SPR");
    Set_Npc_Path("N11 wu4 wr4 wd4 wl4");
    Load_Npc_Sprite_Cmd("N12 E12 S0 A0 FSpr\\HOSEST\\w0.SPR");
    Place_Cast("C12 e12 D4");
    Load_Npc_Sprite_Cmd("N13 E13 S0 A0 FSpr\\HOSEST\\si.SPR");
    Load_Npc_Sprite_Cmd("N14 E17 S0 A0 FSpr\\HOSEST\\SI1.SPR");
    Load_Npc_Sprite_Cmd("N14 E17 S1 A1 FSpr\\HOSEST\\SI1.SPR");
    // A patrol whose legs cancel out: two each right, down, left and up bring the figure back to
    // where it began, so repeating it does not make it drift.
    Set_Npc_Path("N17 wR2 wD2 wL2 wU2");
    Load_Npc_Sprite_Cmd("N15 E18 S0 A0 FSpr\\HOSEST\\DAN.SPR");
    Load_Npc_Sprite_Cmd("N15 E18 S1 A1 FSpr\\HOSEST\\DAN.SPR");
    Set_Npc_Path("N18 wU3 wL3 wD3 wR3");
    // One sprite slot serves two cast entries, 19 and 20, which are then told apart by their
    // facings, D3 and D4.
    Load_Npc_Sprite_Cmd("N16 E19 S0 A0 FSpr\\HOSEST\\MAN.SPR");
    Load_Npc_Sprite_Cmd("N16 E20 S0 A0 FSpr\\HOSEST\\MAN.SPR");
    Place_Cast("C16 e19 D3");
    Place_Cast("C16 e20 D4");
    Load_Npc_Sprite_Cmd("N31 E100 S0 A0 FSpr\\HOSEST\\JIP01.SPR");
    Load_Npc_Sprite_Cmd("N32 E100 S0 A0 FSpr\\HOSEST\\JIP02.SPR");
    // Both carriage pieces sit on entry 100 and are parked at 0,0 up to step 54. Event_Hosest_100
    // opens the travel menu from step 55, so the two limits must change together.
    if (g_story[0] <= 54) {
        Place_Cast("C31 e100 X0 Y0");
        Place_Cast("C32 e100 X0 Y0");
    }
}

// Sprite slots 10 to 14 are used again here with other images than in the camp, while the cast
// entries, 14 to 16, 21 and 22, do not overlap the camp's. Entry numbers reappear in the handler
// names: E21 here, Event_Hosest_021 below.
void Setup_Tents() {
    Track();
    Party_Lines();
    Load_Npc_Sprite_Cmd("N10 E14 S0 A0 FSpr\\HOSEST\\girl.SPR");
    Place_Cast("C10 e14 D3");
    Load_Npc_Sprite_Cmd("N11 E15 S0 A0 FSpr\\HOSEST\\w1.SPR");
    Place_Cast("C11 e15 D3");
    Load_Npc_Sprite_Cmd("N12 E16 S0 A0 FSpr\\HOSEST\\w2.SPR");
    Load_Npc_Sprite_Cmd("N13 E21 S0 A0 FSpr\\HOSEST\\HAL.SPR");
    Load_Npc_Sprite_Cmd("N14 E22 S0 A0 FSpr\\HOSEST\\SAL.SPR");
}

// A townsperson's two phases: exactly step 51, then 52 and later.
void Two_Phases(const char* at_51, const char* later) {
    // Below step 51 neither branch holds and the figure says nothing: 50 is silent, 51 gives the
    // first line, 52 the second.
    if (g_story[0] == TELLER_STEP) {
        Say(at_51);
    } else if (g_story[0] > TELLER_STEP) {
        Say(later);
    }
}

// Hiram and Rita catch up at the camp's edge: Rita wants news of Julie first.
void Edge_Scene(const char* hiram, const char* rita, const char* hiram_off) {
    // Three handlers lead here. The step raised at the end makes this test fail for all of them
    // afterwards, so the scene plays once whichever is reached first.
    if (g_story[0] != EDGE_STEP) return;
    Place_Cast(hiram);
    Place_Cast(rita);
    Place_Cast("C0 e0 d4");
    Say("2,/B0/C255　先去村落打聽一下，茱莉的消息。");
    Say("1,/B0/C255　……");
    Say("0,/B0/C255　嗯，好吧。");
    // Both paths are queued before the single play call, so the two companions walk off together.
    // Only Hiram's path differs between the callers.
    Queue_Cast_Path(hiram_off);
    Queue_Cast_Path("C2 E2 Wu1");
    Play_Cast_Paths("");
    // Once the walk is over both are parked at 0,0, which leaves the hero alone on the map again.
    Place_Cast("C1 e1 x0 y0");
    Place_Cast("C2 e2 x0 y0");
    Add_Story_Var("STORY00+1");
}

// Changes the map first and then fades the hero in on it. Encounters are left to the caller, as in
// Event_Hosest_173, which turns to the list "0" for the camp.
void Exit_To(const char* tile_image, const char* layers, const char* palette, const char* hero) {
    Load_Map(tile_image, layers, palette);
    Place_Cast_Faded(hero);
}

}  // namespace

void Set_Hosest_Speakers() {
    Set_Speaker_Row(HOSEST_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Hosest() {
    // The slots are cleared before Party_Lines fills them; the other way round the party's sprites
    // would be lost.
    Reset_Npc_Slots();
    Set_Village(HOSEST_VILLAGE);
    Set_Hosest_Speakers();
    // Below the first step no map is loaded here, though village, speakers and party sprites are
    // still set. Nor is the hero placed: that is left to whoever calls.
    if (g_story[0] >= HOSEST_FIRST_STEP) {
        // FLAG94 picks the side of arrival: 0 is the open land, 1 the camp. With another value
        // neither map is loaded.
        if (g_flag[94] == 0) Load_Map(LAND_TILES, "Map\\JW.MAP", PALETTE);
        if (g_flag[94] == 1) Load_Map(CAMP_TILES, "Map\\Js.MAP", PALETTE);
    }
    Party_Lines();
}

// Map numbers other than these two get no figures and no track from here.
void Setup_Hosest_Map() {
    if (g_map_no == HOSEST_CAMP_MAP) {
        Setup_Camp();
    } else if (g_map_no == HOSEST_INTERIORS_MAP) {
        Setup_Tents();
    }
}

void Event_Hosest_010() { Open_Save_Point(""); }

void Event_Hosest_011() {
    Two_Phases("11,/B0/C255　這裡是吉普賽人的村子喔！", "11,/B0/C255　我們很快就要離開這裡了。");
}
void Event_Hosest_012() {
    Two_Phases("14,/B0/C255　你們是因為有什麼煩惱才來的嗎？",
               "14,/B0/C255　有煩惱的話，就去找占卜的婆婆吧。");
}
void Event_Hosest_013() {
    Two_Phases("13,/B0/C255　世上還有什麼比音樂更美好的呢？", "13,/B0/C255　音樂能溫暖人心。");
}
void Event_Hosest_014() {
    // The same text stands for both phases, so the call only keeps her silent before step 51.
    Two_Phases("12,/B0/C255　我們很快就要出發了。", "12,/B0/C255　我們很快就要出發了。");
}
void Event_Hosest_017() {
    Two_Phases("13,/B0/C255　我什麼都想不出來，腦筋轉得太慢了。",
               "13,/B0/C255　都是魔族的事，害我太緊張了。");
}
void Event_Hosest_018() {
    Two_Phases("17,/B0/C255　她跳起舞來，輕得像一隻鳥。", "17,/B0/C255　要不要跟我一起跳舞？");
}
void Event_Hosest_019() {
    Two_Phases("15,/B0/C255　吉普賽人總是四處流浪。", "15,/B0/C255　下一個目的地是秘密喔。");
}
void Event_Hosest_020() {
    Two_Phases("15,/B0/C255　那個洞窟叫做「艾貝魯努斯」，是魔族的洞窟。",
               "15,/B0/C255　「艾貝魯努斯」這個名字是我們吉普賽人取的。");
}

// The fortune teller.
void Event_Hosest_021() {
    // Four cases: silent below 51, the long scene at 51, one line at 52, another from 53.
    const int step = g_story[0];
    if (step == TELLER_STEP) {
        static constexpr const char* DIALOGUE[] = {
            "10,/B0/C255　前些日子，有個叫羅米的年輕人來過這裡。",
            "10,/B0/C255　後來地主也來了，說是要找他的女兒。",
            "1,/B0/C255　我們也在找一個叫茱莉的女孩。",
            "2,/B0/C255　還有我們的朋友小姆。",
            "10,/B0/C255　小姆……那孩子是魔族之子吧。",
            "0,/B0/C255　……",
            "10,/B0/C255　魔族和人類能成為朋友嗎？我很懷疑。",
            "10,/B0/C255　那孩子是不是控制不住自己的感情了？",
            "2,/B0/C255　小姆他……",
            "10,/B0/C255　魔族都在夜裡狩獵。",
            "10,/B0/C255　這裡面有個洞窟，叫做「艾貝魯努斯」。",
            "10,/B0/C255　地主說不定已經進了洞窟。",
            "1,/B0/C255　那我們也要進去嗎？",
            "10,/B0/C255　別急。魔族怕的是魔法。",
            "10,/B0/C255　只有魔法才打得倒牠們，/N而且得比人類的魔法更強。",
            "2,/B0/C255　更強的魔法……",
            "10,/B0/C255　進洞窟之前，先去海邊的村子恩西艾樂吧。",
            "10,/B0/C255　運氣好的話，/N能在那裡找到一位精通魔法的女人。",
            "1,/B0/C255　精通魔法的女人？",
            "10,/B0/C255　沒錯，她一定能幫上你們。",
            "10,/B0/C255　魔族是力量的種族。",
            "10,/B0/C255　沒有力量，牠們什麼也做不了。",
            "0,/B0/C255　……",
            "10,/B0/C255　再見到小姆之前，",
            "10,/B0/C255　你們要先做好心理準備。",
            "1,/B0/C255　心理準備……",
            "2,/B0/C255　我知道了。",
            "10,/B0/C255　願星辰守護你們。",
            "2,/B0/C255　我們去恩西艾樂吧！",
            "1,/B0/C255　嗯。",
        };
        for (const char* line : DIALOGUE) Say(line);
        // Raised after the last line. Step 52 arms the edge scene and also moves the townsfolk to
        // their second lines.
        Add_Story_Var("STORY00+1");
    } else if (step == EDGE_STEP) {
        Say("10,/B0/C255　人類和魔族是不可能成為朋友的。");
    } else if (step > EDGE_STEP) {
        Say("10,/B0/C255　我已經沒辦法再幫你們什麼了。");
    }
}

void Event_Hosest_022() {
    Two_Phases("16,/B0/C255　你們也是來找人的嗎？", "16,/B0/C255　要找的人已經找到了。");
}

// The three handlers differ only in where the pair stands and how Hiram leaves. This one and the
// next use the same formation one tile apart; in the third he walks off to the right.
void Event_Hosest_023() { Edge_Scene("C1 e1 X52 Y68 d1", "C2 e2 X50 Y68 d2", "C1 E1 Wl1"); }
void Event_Hosest_024() { Edge_Scene("C1 e1 X53 Y69 d1", "C2 e2 X51 Y69 d2", "C1 E1 Wl1"); }
void Event_Hosest_025() { Edge_Scene("C1 e1 X52 Y68 d3", "C2 e2 X52 Y70 d2", "C1 E1 Wr1"); }

void Event_Hosest_100() {
    if (g_story[0] >= 55) Open_Travel_Menu("");
}

// Back toward Echion, whose arrival flag leads to the lake road.
void Event_Hosest_170() {
    if (g_story[0] < HOSEST_FIRST_STEP) return;
    // Another flag value cancels the whole transfer, before anything is changed.
    if (g_flag[97] != 0 && g_flag[97] != 1) return;
    // Raised only from 0, so the flag ends at 1 either way, and before Enter_Echion, which has to
    // find it set.
    if (g_flag[97] == 0) Add_Story_Var("FLAG97+1");
    Enter_Echion();
    Place_Cast_Faded("C0 e0 X112 Y39 D4");
    Set_Encounters("83 83 69 72 72 47 47 56 58");
    Set_Camp_Allowed("1");
}

void Event_Hosest_171() { Exit_To(LAND_TILES, "Map\\JW.MAP", PALETTE, "C0 e0 X29 Y182"); }
void Event_Hosest_172() { Exit_To(LAND_TILES, "Map\\JW.MAP", PALETTE, "C0 e0 X74 Y49"); }
void Event_Hosest_173() {
    Exit_To(CAMP_TILES, "Map\\JS.MAP", PALETTE, "C0 e0 X83 Y80 D4");
    Set_Encounters("0");
}
// Written out instead of using Exit_To so that the encounter list is set before the hero fades in.
void Event_Hosest_174() {
    Load_Map(LAND_TILES, "Map\\JW.MAP", PALETTE);
    Set_Encounters("95 96 62");
    Place_Cast_Faded("C0 e0 X93 Y144 D1");
}
// The tent entrance faces one way only.
void Event_Hosest_175() {
    // With any other facing nothing is loaded and the hero stays in the camp.
    if (g_talk_dir != 0) return;
    Exit_To(TENT_TILES, "Map\\JSI.MAP", "Map\\INB-1.COL", "C0 e0 X82 Y119");
}
void Event_Hosest_176() { Exit_To(CAMP_TILES, "Map\\JS.MAP", PALETTE, "C0 e0 X65 Y92"); }
void Event_Hosest_177() {
    // The tents share one tile image and one layer file; palette and hero position tell them
    // apart. Event_Hosest_175 uses INB-1, this handler and Event_Hosest_179 use INA-1.
    Exit_To(TENT_TILES, "Map\\JSI.MAP", "Map\\INA-1.COL", "C0 e0 X49 Y92 D2");
}
void Event_Hosest_178() { Exit_To(CAMP_TILES, "Map\\JS.MAP", PALETTE, "C0 e0 X61 Y108 D1"); }
void Event_Hosest_179() {
    Exit_To(TENT_TILES, "Map\\JSI.MAP", "Map\\INA-1.COL", "C0 e0 X47 Y138 D2");
}
void Event_Hosest_180() { Exit_To(CAMP_TILES, "Map\\JS.MAP", PALETTE, "C0 e0 X57 Y110 D2"); }

// Into the demons' cave.
void Event_Hosest_210() {
    // The cave's own enter function goes first, then the hero's place, the encounters and the ban
    // on camping.
    Enter_Dong();
    Place_Cast_Faded("C0 e0 X70 Y213 D2");
    Set_Encounters("39 44 49 50 51 52 53");
    Set_Camp_Allowed("0");
}
