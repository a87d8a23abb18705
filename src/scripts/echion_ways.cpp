// Echion's ways between places: the exits between the village and the
// wilds, the doors and entrances of the houses, the ways out, the transfers
// to Zaltis and Hosest, the signposts and the shut doors.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/echion.h"
#include "scripts/echion_shared.h"
#include "scripts/hosest.h"
#include "scripts/zaltis.h"

namespace {

constexpr const char* PALETTE = "Map\\M-DOOR.COL";
constexpr const char* VILLAGE_TILES = "Map\\MOK.MI2";
constexpr const char* WILD_TILES = "Map\\MW-02.MI2";
constexpr const char* INTERIOR_TILES = "Map\\MOKI.MI2";
constexpr const char* INTERIOR_LAYERS = "Map\\MOKI.MAP";
constexpr const char* MW2_ENCOUNTERS = "87 87 94 72 72 47 47";
constexpr const char* MW3_ENCOUNTERS = "86 86 94 72 72 47 47";

// Out to a wild map on the village's tile image (MW2 and MW3).
void To_Near_Wilds(const char* layers, const char* hero) {
    Echion_Load_Map(VILLAGE_TILES, layers, PALETTE);
    Place_Cast_Faded(hero);
}

void To_Wilds(const char* layers, const char* hero) {
    Echion_Load_Map(WILD_TILES, layers, PALETTE);
    Place_Cast_Faded(hero);
}

void To_Village(const char* hero) {
    Echion_Load_Map(VILLAGE_TILES, "Map\\MOK.MAP", PALETTE);
    Place_Cast_Faded(hero);
    Set_Encounters("0");
    Set_Camp_Allowed("0");
}

// Into a house: the door opens first where there is one.
void Into_House(bool door, const char* palette, const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    if (door) Open_Door();
    Echion_Load_Map(INTERIOR_TILES, INTERIOR_LAYERS, palette);
    Place_Cast_Faded(hero);
}

void Out_Of_House(const char* hero) {
    Play_Wave_Cmd("wav\\000.WAV");
    Echion_Load_Map(VILLAGE_TILES, "Map\\MOK.MAP", PALETTE);
    Place_Cast_Faded(hero);
}

}  // namespace

// A doorway that leads nowhere yet.
void Event_Echion_040() {
    Say("20,/B0/C255　這裡不能進去。");
    Echion_Walk("C0 E0 WU1 SU1");
}

void Event_Echion_041() { Say("34,/B0/C255　東南：石頭山"); }
void Event_Echion_042() { Say("34,/B0/C255　西南：往艾可恩"); }
void Event_Echion_043() { Say("34,/B0/C255　南：往艾可恩/N西北：往嘉爾提斯"); }
void Event_Echion_044() { Say("34,/B0/C255　西南：往艾可恩/N西北：往嘉爾提斯"); }
void Event_Echion_045() { Say("34,/B0/C255　南：往艾可恩/N北：湖"); }

void Event_Echion_170() { Say("20,/B0/C255　門鎖住了。"); }

// Over to Zaltis. Its arrival flag is set afresh from the story on.
void Event_Echion_171() {
    Add_Story_Var("FLAG94-1");
    Add_Story_Var("FLAG98-1");
    if (g_story[0] >= ECHION_FIRST_STEP && g_flag[98] == 0) Add_Story_Var("FLAG98+1");
    Enter_Zaltis();
    Place_Cast_Faded("C0 e0 X51 Y158");
    Set_Encounters("92 84 55");
}

void Event_Echion_172() {
    To_Near_Wilds("Map\\MW2.MAP", "C0 e0 X104 Y229 D1");
    Set_Encounters(MW2_ENCOUNTERS);
}
void Event_Echion_173() { To_Near_Wilds("Map\\MW3.MAP", "C0 e0 X71 Y228 D2"); }
void Event_Echion_174() { To_Near_Wilds("Map\\MW2.MAP", "C0 e0 X104 Y229 D1"); }
void Event_Echion_175() {
    To_Near_Wilds("Map\\MW3.MAP", "C0 e0 X71 Y228 D2");
    Set_Encounters(MW3_ENCOUNTERS);
}
void Event_Echion_176() { To_Wilds("Map\\MW5.MAP", "C0 e0 X109 Y92"); }
void Event_Echion_177() { To_Near_Wilds("Map\\MW2.MAP", "C0 e0 X27 Y224"); }
void Event_Echion_178() { To_Village("C0 e0 X25 Y122 D2"); }

// Out of the village toward the stone mountain; at step 53 the landowner
// has news to hear first.
void Event_Echion_179() {
    if (g_story[0] == 53) {
        Echion_Walk("C0 E0 WU1 su1");
        Say("1,/B0/C255　先去聽聽地主發生了什麼事吧。");
        return;
    }
    To_Wilds("Map\\MW5.MAP", "C0 e0 X110 Y167 D1");
    Set_Encounters(MW2_ENCOUNTERS);
    Set_Camp_Allowed("1");
}

void Event_Echion_180() { To_Wilds("Map\\HOSU.MAP", "C0 e0 X33 Y208 D2"); }
void Event_Echion_181() { To_Wilds("Map\\MW5.MAP", "C0 e0 X17 Y54 D3"); }

void Event_Echion_182() { Into_House(true, "Map\\6-01.COL", "C0 X61 Y114"); }
void Event_Echion_183() { Out_Of_House("C0 X73 Y120"); }
void Event_Echion_184() { Into_House(true, "Map\\5-01.COL", "C0 X67 Y52"); }
void Event_Echion_185() { Out_Of_House("C0 X70 Y147"); }
void Event_Echion_186() { Into_House(true, "Map\\7-01.COL", "C0 X35 Y42"); }
void Event_Echion_187() { Out_Of_House("C0 X58 Y123"); }
void Event_Echion_188() { Into_House(true, "Map\\5-01.COL", "C0 X80 Y55"); }
void Event_Echion_189() { Out_Of_House("C0 X78 Y149"); }
void Event_Echion_190() { Into_House(false, "Map\\3-01.COL", "C0 X26 Y149"); }
void Event_Echion_191() { Into_House(true, "Map\\5-01.COL", "C0 X67 Y40"); }
void Event_Echion_192() { Into_House(false, "Map\\4-01.COL", "C0 X32 Y193"); }
void Event_Echion_193() { Into_House(true, "Map\\5-01.COL", "C0 X83 Y50"); }
void Event_Echion_194() { Into_House(false, "Map\\1-01.COL", "C0 X25 Y72"); }
void Event_Echion_195() { Into_House(true, "Map\\6-01.COL", "C0 X63 Y106"); }
void Event_Echion_196() { Into_House(true, "Map\\2-01.COL", "C0 X31 Y116"); }
void Event_Echion_197() { Into_House(false, "Map\\6-01.COL", "C0 X58 Y107"); }

void Event_Echion_211() { To_Village("C0 e0 X111 Y186"); }
void Event_Echion_212() { To_Wilds("Map\\MW-0.MAP", "C0 e0 X19 Y88"); }
void Event_Echion_213() { To_Wilds("Map\\MW6.MAP", "C0 e0 X112 Y29"); }
void Event_Echion_215() { To_Village("C0 e0 X17 Y196"); }
void Event_Echion_216() { To_Wilds("Map\\MW-0.MAP", "C0 e0 X17 Y194"); }
void Event_Echion_217() { To_Wilds("Map\\MW7.MAP", "C0 e0 X112 Y93"); }
void Event_Echion_219() { To_Wilds("Map\\MW-0.MAP", "C0 e0 X109 Y192 D1"); }

// Over to Hosest, whose arrival flag leads to the land around the camp.
void Event_Echion_220() {
    Add_Story_Var("FLAG94-1");
    Enter_Hosest();
    Place_Cast_Faded("C0 e0 X39 Y82 D2");
    Set_Encounters("95 96 62");
    Set_Camp_Allowed("0");
}
