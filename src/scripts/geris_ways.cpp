// Geris's ways between places: the exits between the wilds, the village,
// its houses, the base grounds and the tents; the transfers to San and to
// Laconia; the carriage, the save point and the zone cells.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/geris.h"
#include "scripts/geris_shared.h"
#include "scripts/laconia.h"
#include "scripts/san.h"

namespace {

// Every exit handler works in two steps: Geris_Load names the tile image, layers and palette, then
// Place_Cast_Faded puts cast 0 on the arrival cell of that map. What outlasts a handler is set
// through Set_Encounters and Set_Camp_Allowed, and a handler that calls neither chooses no new
// value itself. The transfers to other regions change a story flag, call that region's enter
// function and place the hero last, since a cell means something only on the map it was measured
// on. The final handlers load no map: they open a menu or save point, or switch the encounter
// list.
constexpr const char* WILDS_ENCOUNTERS = "93 61 71 74 85";

// Every wilderness map shares one tile image and palette; the tents share
// one tile image.
constexpr const char* GW_MI2 = "Map\\GW-5.MI2";
// The village map Gs takes this palette as well as the wilds, so a change here recolours both.
constexpr const char* F1_COL = "Map\\F1.COL";
constexpr const char* GS_MI2 = "Map\\Gs.MI2";
constexpr const char* GS_MAP = "Map\\Gs.MAP";
constexpr const char* GSI_MI2 = "Map\\Gsi.MI2";
constexpr const char* GSI_MAP = "Map\\Gsi.MAP";
constexpr const char* GSI_COL = "Map\\in1-01.COL";
constexpr const char* HANG_MI2 = "Map\\HANG.MI2";
constexpr const char* HANG_MAP = "Map\\HANG.MAP";
constexpr const char* HANG_COL = "Map\\HANG.COL";
constexpr const char* HANI_MI2 = "Map\\HANI.MI2";
constexpr const char* HANI_MAP = "Map\\HANI.MAP";
// HANI.MAP and HANI2.MAP are separate layouts over the one tile image HANI_MI2, so a cell chosen
// for one does not carry over: X33 Y40 is an arrival on HANI2.MAP, X87 Y40 one on HANI.MAP.
constexpr const char* HANI2_MAP = "Map\\HANI2.MAP";

}  // namespace

// The layers file and the cell must be changed together. GW-3 has two arrivals, X109 Y74 here and
// X18 Y203 in Event_Geris_055, so the cell alone decides at which end of the map the party
// appears.
void Event_Geris_052() {
    Geris_Load(GW_MI2, "Map\\GW-3.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X109 Y74");
}

void Event_Geris_053() {
    Geris_Load(GW_MI2, "Map\\GW-4.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X20 Y159");
}

void Event_Geris_054() {
    Geris_Load(GW_MI2, "Map\\GW-5.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X109 Y60");
}

void Event_Geris_055() {
    Geris_Load(GW_MI2, "Map\\GW-3.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X18 Y203");
}

void Event_Geris_056() {
    Geris_Load(GW_MI2, "Map\\GW-2.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X20 Y87");
}

// Same three files as Event_Geris_054. Only Y differs, 152 against 60, which makes this the other
// arrival on GW-5.
void Event_Geris_057() {
    Geris_Load(GW_MI2, "Map\\GW-5.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X109 Y152");
}

// From here to Event_Geris_081, and again in 097, the interiors are rooms of one map under the HA2
// palette. The cell picks the room, so a wrong X or Y puts the party in another tent instead of
// failing.
void Event_Geris_067() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X58 Y37");
}

void Event_Geris_068() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X58 Y71");
}

void Event_Geris_069() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X82 Y77");
}

void Event_Geris_070() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X104 Y69");
}

void Event_Geris_071() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X106 Y103");
}

void Event_Geris_072() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X82 Y113");
}

void Event_Geris_073() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X58 Y107");
}

void Event_Geris_074() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X58 Y141");
}

void Event_Geris_075() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X82 Y149");
}

void Event_Geris_076() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X106 Y139");
}

void Event_Geris_077() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X52 Y175");
}

void Event_Geris_078() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X76 Y181");
}

void Event_Geris_079() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X76 Y215");
}

void Event_Geris_080() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X52 Y209");
}

void Event_Geris_081() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X28 Y205");
}

// The handlers from here to Event_Geris_096, and 098, load the outdoor map HANG. They number
// sixteen, as many as the HA2 interiors, and none of them touches encounters or camping.
void Event_Geris_082() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X72 Y117");
}

void Event_Geris_083() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X62 Y107");
}

void Event_Geris_084() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X50 Y97");
}

void Event_Geris_085() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X60 Y93");
}

void Event_Geris_086() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X72 Y97");
}

void Event_Geris_087() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X80 Y89");
}

void Event_Geris_088() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X86 Y83");
}

void Event_Geris_089() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X88 Y75");
}

void Event_Geris_090() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X86 Y69");
}

void Event_Geris_091() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X78 Y79");
}

void Event_Geris_092() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X76 Y67");
}

void Event_Geris_093() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X88 Y59");
}

void Event_Geris_094() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X70 Y55");
}

void Event_Geris_095() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X68 Y45");
}

void Event_Geris_096() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X38 Y107");
}

void Event_Geris_097() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA2.COL");
    Place_Cast_Faded("C0 e0 X28 Y171");
}

void Event_Geris_098() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X64 Y81");
}

// HA1 recolours the same HANI layout that the earlier interiors show with HA2. The palette is
// therefore part of which place this is, and cannot be swapped for theirs.
void Event_Geris_099() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA1.COL");
    Place_Cast_Faded("C0 e0 X27 Y46");
    // The list "0" turns encounters off. The grounds outside use "77 78", and that choice would
    // otherwise carry on in here.
    Set_Encounters("0");
}

void Event_Geris_100() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA1.COL");
    Place_Cast_Faded("C0 e0 X27 Y92");
    Set_Encounters("0");
}

void Event_Geris_101() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA1.COL");
    Place_Cast_Faded("C0 e0 X27 Y136");
}

void Event_Geris_102() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X57 Y122");
    // Puts the encounters of the base grounds back after an interior that set "0". Without this
    // call the party would walk outside under the indoor setting.
    Set_Encounters("77 78");
}

void Event_Geris_103() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X77 Y52");
    Set_Encounters("77 78");
}

void Event_Geris_104() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X49 Y54");
    Set_Encounters("77 78");
}

// The HA3 interiors are spread over two layouts: Event_Geris_105 to 107 use HANI.MAP and 108 to
// 111 use HANI2.MAP. Check which one a handler loads before moving its cell.
void Event_Geris_105() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA3.COL");
    Place_Cast_Faded("C0 e0 X87 Y40");
}

void Event_Geris_106() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA3.COL");
    Place_Cast_Faded("C0 e0 X109 Y180");
}

void Event_Geris_107() {
    Geris_Load(HANI_MI2, HANI_MAP, "Map\\HA3.COL");
    Place_Cast_Faded("C0 e0 X109 Y222");
}

void Event_Geris_108() {
    Geris_Load(HANI_MI2, HANI2_MAP, "Map\\HA3.COL");
    Place_Cast_Faded("C0 e0 X33 Y40");
}

void Event_Geris_109() {
    Geris_Load(HANI_MI2, HANI2_MAP, "Map\\HA3.COL");
    Place_Cast_Faded("C0 e0 X33 Y90");
}

void Event_Geris_110() {
    Geris_Load(HANI_MI2, HANI2_MAP, "Map\\HA3.COL");
    Place_Cast_Faded("C0 e0 X33 Y138");
    Set_Encounters("0");
}

void Event_Geris_111() {
    Geris_Load(HANI_MI2, HANI2_MAP, "Map\\HA3.COL");
    Place_Cast_Faded("C0 e0 X33 Y178");
}

void Event_Geris_112() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X52 Y111");
}

void Event_Geris_113() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X38 Y89");
}

void Event_Geris_114() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X50 Y81");
}

void Event_Geris_115() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X38 Y75");
}

void Event_Geris_116() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X46 Y45");
}

// The literal palette path differs from F1_COL only in letter case, which Windows file names
// ignore.
void Event_Geris_117() {
    Geris_Load(GS_MI2, GS_MAP, "Map\\f1.COL");
    Place_Cast_Faded("C0 e0 X93 Y66");
}

// The house interiors also share one map, Gsi, with the cell choosing the house: X76 Y95 here,
// X106 Y43 in the next handler.
void Event_Geris_118() {
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X76 Y95");
}

void Event_Geris_119() {
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X106 Y43");
}

void Event_Geris_120() {
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X72 Y99");
}

// The sound is started before the load, so it belongs to the door being used and not to the place
// of arrival.
void Event_Geris_121() {
    Play_Wave_Cmd("wav\\000.WAV");
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X68 Y61");
}

void Event_Geris_122() {
    Play_Wave_Cmd("wav\\000.WAV");
    // Has to come before Geris_Load, while the map with the door on it is still the current one.
    Open_Door();
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X32 Y37");
}

void Event_Geris_123() {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X36 Y141");
}

void Event_Geris_124() {
    Play_Wave_Cmd("wav\\000.WAV");
    Geris_Load(GS_MI2, GS_MAP, "Map\\f1.COL");
    Place_Cast_Faded("C0 e0 X63 Y72");
}

// Leads out to the village like Event_Geris_121 and 124, but opens a door on the way, which those
// two do not.
void Event_Geris_125() {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X84 Y53");
}

void Event_Geris_126() {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X34 Y185");
}

// Coming in from the wilds, so camping and encounters are both switched off. Event_Geris_128
// reverses both on the way out. The two settings are separate calls, and a new way between village
// and wilds needs the pair.
void Event_Geris_127() {
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Set_Camp_Allowed("0");
    Set_Encounters("0");
    Place_Cast_Faded("C0 e0 X25 Y120");
}

void Event_Geris_128() {
    Geris_Load(GW_MI2, "Map\\GW-4.MAP", F1_COL);
    Set_Camp_Allowed("1");
    // Restores the shared wilderness list that the village replaced with "0". Handlers between two
    // GW maps do not set it, so they depend on the party having entered the wilds through a
    // handler that does.
    Set_Encounters(WILDS_ENCOUNTERS);
    Place_Cast_Faded("C0 e0 X104 Y93");
}

void Event_Geris_129() {
    Play_Wave_Cmd("wav\\006.WAV");
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X79 Y56");
}

// Sound 006 takes the place of 000 for this door and the one in Event_Geris_132. The order stays
// the same: sound, door, load, placement.
void Event_Geris_130() {
    Play_Wave_Cmd("wav\\006.WAV");
    Open_Door();
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X43 Y92");
}

void Event_Geris_131() {
    Play_Wave_Cmd("wav\\006.WAV");
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X90 Y79");
}

void Event_Geris_132() {
    Play_Wave_Cmd("wav\\006.WAV");
    Open_Door();
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X99 Y144");
}

void Event_Geris_133() {
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X70 Y89");
}

void Event_Geris_134() {
    // Works only with facing 0. Any other facing returns before the load, so the party stays on
    // the village map and nothing has changed.
    if (g_talk_dir != 0) return;
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X60 Y117");
}

void Event_Geris_135() {
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X64 Y95");
}

void Event_Geris_136() {
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X62 Y151");
}

void Event_Geris_137() {
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Place_Cast_Faded("C0 e0 X77 Y90");
}

void Event_Geris_138() {
    Geris_Load(GSI_MI2, GSI_MAP, GSI_COL);
    Place_Cast_Faded("C0 e0 X66 Y47");
}

// This and the next handler return to HANG without setting encounters, as Event_Geris_112 to 116
// do.
void Event_Geris_139() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X64 Y65");
}

void Event_Geris_140() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X86 Y103");
}

// HANI2.MAP again, this time under a fifth palette file, HA5. Both of its arrivals, Y74 here and
// Y120 in the next handler, switch encounters off, and Event_Geris_143 and 144 set "77 78" again
// outside.
void Event_Geris_141() {
    Geris_Load(HANI_MI2, HANI2_MAP, "Map\\HA5.COL");
    Place_Cast_Faded("C0 e0 X59 Y74");
    Set_Encounters("0");
}

void Event_Geris_142() {
    Geris_Load(HANI_MI2, HANI2_MAP, "Map\\HA5.COL");
    Place_Cast_Faded("C0 e0 X59 Y120");
    Set_Encounters("0");
}

void Event_Geris_143() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X89 Y94");
    Set_Encounters("77 78");
}

void Event_Geris_144() {
    Geris_Load(HANG_MI2, HANG_MAP, HANG_COL);
    Place_Cast_Faded("C0 e0 X75 Y124");
    Set_Encounters("77 78");
}

// The second way from village to wilds, arriving on GW-1. It sets the same camp and encounter
// values as Event_Geris_128, so both exits leave the party in the same state.
void Event_Geris_198() {
    Geris_Load(GW_MI2, "Map\\GW-1.MAP", F1_COL);
    Set_Camp_Allowed("1");
    Set_Encounters(WILDS_ENCOUNTERS);
    Place_Cast_Faded("C0 e0 X25 Y202");
}

// Counterpart of Event_Geris_198: it arrives at X101 Y38, where Event_Geris_127 arrives at X25
// Y120, and switches off the same two settings.
void Event_Geris_199() {
    Geris_Load(GS_MI2, GS_MAP, F1_COL);
    Set_Camp_Allowed("0");
    Set_Encounters("0");
    Place_Cast_Faded("C0 e0 X101 Y38");
}

// From here to Event_Geris_203 the moves stay within the wilds, so only the map and the cell
// change.
void Event_Geris_200() {
    Geris_Load(GW_MI2, "Map\\GW-1.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X103 Y116");
}

void Event_Geris_201() {
    Geris_Load(GW_MI2, "Map\\GW-2.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X24 Y91");
}

void Event_Geris_202() {
    Geris_Load(GW_MI2, "Map\\GW-0.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X24 Y201");
}

void Event_Geris_203() {
    Geris_Load(GW_MI2, "Map\\GW-1.MAP", F1_COL);
    Place_Cast_Faded("C0 e0 X47 Y24");
}

// To San, over the south-eastern mountains.
void Event_Geris_221() {
    // Add_Story_Var takes a name and a signed amount in one string, so this lowers flag 99 by one.
    // It is relative: running the handler twice lowers the flag twice.
    Add_Story_Var("FLAG99-1");
    // The enter function goes first because it prepares the region. The cell, encounters and
    // camping set after it are then the ones that hold on arrival.
    Enter_San();
    Place_Cast_Faded("C0 e0 X18 Y93 d3");
    Set_Encounters("41 42 73 43 34 63");
    Set_Camp_Allowed("1");
}

// Back to Laconia: its side of arrival becomes the east (2).
void Event_Geris_232() {
    Add_Story_Var("FLAG99-1");
    if (g_story[0] < 24) return;
    // Add_Story_Var can only add, so the target 2 is reached by the difference: 0 gets +2, 1 gets
    // +1, and a flag already at 2 is left alone. This is settled before Enter_Laconia because an
    // enter function may pick its map from such a flag, as Enter_Hosest does with flag 94.
    if (g_flag[3] == 0)
        Add_Story_Var("FLAG03+2");
    else if (g_flag[3] == 1)
        Add_Story_Var("FLAG03+1");
    Enter_Laconia();
    Place_Cast_Faded("C0 e0 X60 Y231 D2");
    Set_Encounters("70 54 46 68 64");
    Set_Camp_Allowed("1");
}

// The carriage.
void Event_Geris_204() {
    // Step 55 is the first at which the travel menu opens. Event_Hosest_100 tests the same limit,
    // so the two should change together.
    if (g_story[0] < 55) return;
    Open_Travel_Menu("");
}

// The heart at the base.
void Event_Geris_231() { Open_Save_Point(""); }

// The zone cells at the base's edge.
void Event_Geris_248() { Set_Encounters("78 77 65"); }
// Undoes the list set by Event_Geris_248. Neither cell loads a map or moves anyone, so walking
// over them switches encounters on and off within the same map.
void Event_Geris_249() { Set_Encounters("0"); }
