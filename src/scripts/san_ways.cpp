// San's ways between places: the tents, the side maps around the camp, the
// roads to Geris and Zaltis, the carriage and the zone cells at the edge of
// the camp.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/geris.h"
#include "scripts/san.h"
#include "scripts/san_shared.h"
#include "scripts/zaltis.h"
#include "scripts/zaltis.h"

namespace {

constexpr const char* SAN_TILES = "Map\\SAN.MI2";
constexpr const char* SAN1_TILES = "Map\\SAN1.MI2";
constexpr const char* SAN0_TILES = "Map\\SAN0.MI2";
constexpr const char* CAMP_MAP = "Map\\SAN.MAP";
constexpr const char* OUTDOORS = "Map\\SAN.COL";
constexpr const char* TENTS = "Map\\INB-3.COL";

void To_Camp(const char* hero) { San_Exit(SAN_TILES, CAMP_MAP, OUTDOORS, hero); }
void To_Tent(const char* hero) { San_Exit(SAN_TILES, CAMP_MAP, TENTS, hero); }

void Into_Camp() {
    Set_Encounters("0");
    Set_Camp_Allowed("0");
}

void Into_Wilds() {
    Set_Encounters(SAN_WILD_ENCOUNTERS);
    Set_Camp_Allowed("1");
}

}  // namespace

// The carriage: the travel menu once the roads are open.
void Event_San_100() {
    if (g_story[0] >= 55) Open_Travel_Menu("");
}

void Event_San_178() { To_Camp("C0 e0 X59 Y156"); }
void Event_San_179() { To_Tent("C0 e0 X89 Y40"); }
void Event_San_180() { To_Camp("C0 e0 X66 Y149"); }
void Event_San_182() { To_Camp("C0 e0 X70 Y159"); }
void Event_San_183() { To_Tent("C0 e0 X31 Y38"); }

// Toward Zaltis.
void Event_San_206() {
    Add_Story_Var("FLAG98-1");
    Enter_Zaltis();
    Place_Cast_Faded("C0 e0 X24 Y171 d3");
    Set_Encounters("92 84");
    Set_Camp_Allowed("1");
}

void Event_San_207() { San_Exit(SAN1_TILES, "Map\\SAN3.MAP", OUTDOORS, "C0 e0 X101 Y224"); }
void Event_San_208() { San_Exit(SAN0_TILES, "Map\\SAN0.MAP", "Map\\N1.COL", "C0 e0 X23 Y140"); }
void Event_San_209() { To_Camp("C0 e0 X106 Y93 D4"); }
void Event_San_210() { San_Exit(SAN_TILES, "Map\\SAN3.MAP", OUTDOORS, "C0 e0 X24 Y29 D3"); }
void Event_San_211() { To_Camp("C0 e0 X88 Y229"); }
void Event_San_212() { San_Exit(SAN_TILES, "Map\\SAN2.MAP", OUTDOORS, "C0 e0 X27 Y32"); }
void Event_San_213() { To_Camp("C0 e0 X20 Y101 D3"); }
void Event_San_214() { San_Exit(SAN1_TILES, "Map\\SANR1.MAP", OUTDOORS, "C0 e0 X70 Y223 D2"); }
void Event_San_215() { San_Exit(SAN1_TILES, "Map\\SAN1.MAP", OUTDOORS, "C0 e0 X99 Y22"); }
void Event_San_216() { To_Camp("C0 e0 X37 Y216"); }
void Event_San_217() { San_Exit(SAN1_TILES, "Map\\SANR.MAP", OUTDOORS, "C0 e0 X96 Y23"); }
void Event_San_218() { San_Exit(SAN1_TILES, "Map\\SAN1.MAP", OUTDOORS, "C0 e0 X21 Y216"); }

// Toward Geris: before the story reaches San only Zaltis's arrival side is
// lowered, and nobody moves.
void Event_San_219() {
    Add_Story_Var("FLAG98-1");
    if (g_story[0] < 37) return;
    const int side = g_flag[35];
    if (side == 0) Add_Story_Var("FLAG35+1");
    if (side != 0 && side != 1) return;
    Enter_Geris();
    Place_Cast_Faded("C0 e0 X110 Y197");
    Set_Encounters("93 61 71 74 85");
}

void Event_San_222() { Into_Camp(); }
void Event_San_223() { Into_Wilds(); }
void Event_San_224() { Into_Wilds(); }
void Event_San_225() { Into_Wilds(); }
