// Seasite's ways between places: the doors and stairs of the town and the
// interiors, the zoo grounds and the harbour, the wilderness and the path to
// the sanctuary, and the transfers toward Copper and Laconia.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/copper.h"
#include "scripts/laconia.h"
#include "scripts/seasite.h"
#include "scripts/seasite_shared.h"

namespace {

// Set on leaving the town and again at two entries to the sanctuary's approach, so these stretches
// share one list.
constexpr const char* WILD_ENCOUNTERS = "57 75 88 68 81 64 93";

// The common route of most transfers: sound, door, map, then hero, whose coordinates belong to the
// new map. A null sound is skipped. It sets neither encounters nor camping itself, so an event
// that needs a change there must make it.
void Go(const char* sound, bool door, const char* tiles, const char* layers, const char* palette,
        const char* hero) {
    if (sound) Play_Wave_Cmd(sound);
    if (door) Open_Door();
    Seasite_Triple(tiles, layers, palette);
    Place_Cast_Faded(hero);
}

// The one helper that asks for the door to open, which happens while the town map is still loaded.
void Into_House(const char* hero) {
    Go("wav\\000.WAV", true, "MAP\\SEASITE1.MI2", "MAP\\SEASITE1.MAP", "MAP\\SEASITE1.COL", hero);
}
// Tiles and layers are those of the houses; the café palette alone makes the difference. Entering
// through Into_House would give these rooms the wrong colours.
void Into_Cafe(const char* hero) {
    Go("wav\\000.WAV", false, "MAP\\SEASITE1.MI2", "MAP\\SEASITE1.MAP", "MAP\\CAFE01.COL", hero);
}
// Loads the same three files as Into_House, since the rooms lie on one interior map. What differs
// is the sound, the missing door and the landing spot.
void Other_Room(const char* hero) {
    Go("wav\\003.WAV", false, "MAP\\SEASITE1.MI2", "MAP\\SEASITE1.MAP", "MAP\\SEASITE1.COL", hero);
}
void Out_To_Town(const char* hero) {
    Go("wav\\000.WAV", false, "MAP\\SEASITE0.MI2", "MAP\\SEASITE0.MAP", "MAP\\SEASITE0.COL", hero);
}
void To_Town(const char* hero) {
    Go(nullptr, false, "MAP\\SEASITE0.MI2", "MAP\\SEASITE0.MAP", "MAP\\SEASITE0.COL", hero);
}
// Sound and palette are left to the caller: the ways in from buildings play a sound, the other two
// pass null.
void To_Sea(const char* sound, const char* palette, const char* hero) {
    Go(sound, false, "MAP\\SEA.MI2", "MAP\\SEA.MAP", palette, hero);
}
// The wilderness areas share tiles and palette, so the layer file alone selects the area.
void To_Wild(const char* layers, const char* hero) {
    Go(nullptr, false, "Map\\sw-4.MI2", layers, "Map\\SEASITE0.COL", hero);
}
void To_Path(const char* hero) {
    Go(nullptr, false, "MAP\\don0.MI2", "MAP\\don0.MAP", "MAP\\n1.COL", hero);
}
void To_Approach(const char* hero) {
    Go(nullptr, false, "MAP\\donx.MI2", "MAP\\dony.MAP", "MAP\\seasite2.COL", hero);
}

// A way the story does not take yet: the hero says why and steps back.
void Turn_Back(const char* line, const char* step) {
    Say(line);
    Seasite_Walk(step);
}

constexpr const char* SEE_SEASITE = "0,/B0/C255　先去西撒伊特看看吧。";
constexpr const char* NOT_TO_LACONIA = "0,/B0/C255　這不是往王都的路。";
constexpr const char* NOT_THIS_WAY = "0,/B0/C255　不是這個方向。";
constexpr const char* SANCTUARY_NORTH_EAST = "0,/B0/C255　保護區應該在東北方才對。";
constexpr const char* NOT_TO_SANCTUARY = "0,/B0/C255　這不是往保護區的路。";

}  // namespace

// Into the interiors through the town's doors.
void Event_Seasite_162() { Into_House("C0 E0 X53 Y120"); }
void Event_Seasite_163() { Into_House("C0 E0 X48 Y125"); }
void Event_Seasite_164() { Into_House("C0 E0 X110 Y87"); }
void Event_Seasite_165() { Into_House("C0 E0 X114 Y87"); }
void Event_Seasite_166() { Into_House("C0 E0 X25 Y172"); }
void Event_Seasite_167() { Into_House("C0 E0 X24 Y131"); }
void Event_Seasite_168() { Into_House("C0 E0 X81 Y124"); }
void Event_Seasite_170() { Into_House("C0 E0 X78 Y43"); }
void Event_Seasite_171() { Into_House("C0 X101 Y40"); }
void Event_Seasite_172() { Into_House("C0 X46 Y39"); }
void Event_Seasite_173() { Into_House("C0 X51 Y34"); }
void Event_Seasite_174() { Into_House("C0 X19 Y44"); }
void Event_Seasite_175() { Into_House("C0 X23 Y44"); }
void Event_Seasite_176() { Into_House("C0 X84 Y81"); }

void Event_Seasite_224() { Into_Cafe("C0 E0 X105 Y220 D1"); }
void Event_Seasite_225() { Into_Cafe("C0 E0 X107 Y178 D1"); }
void Event_Seasite_226() { Into_Cafe("C0 E0 X81 Y178 D1"); }

// Stairs and passages between the rooms of the interiors.
void Event_Seasite_152() { Other_Room("C0 E0 X16 Y127 D4"); }
void Event_Seasite_153() { Other_Room("C0 E0 X112 Y123 D1"); }
void Event_Seasite_154() { Other_Room("C0 E0 X52 Y71 D1"); }
void Event_Seasite_177() { Other_Room("C0 X24 Y75 d1"); }
void Event_Seasite_178() { Other_Room("C0 X52 Y71 d4"); }
void Event_Seasite_217() { Other_Room("C0 X77 Y76 D4"); }
void Event_Seasite_218() { Other_Room("C0 E0 X17 Y168 D4"); }

// Out of the buildings into the town.
void Event_Seasite_155() { Out_To_Town("C0 E0 X32 Y101"); }
void Event_Seasite_156() { Out_To_Town("C0 E0 X29 Y104"); }
void Event_Seasite_157() { Out_To_Town("C0 E0 X54 Y47"); }
void Event_Seasite_158() { Out_To_Town("C0 E0 X59 Y48"); }
void Event_Seasite_159() { Out_To_Town("C0 E0 X37 Y50"); }
void Event_Seasite_160() { Out_To_Town("C0 E0 X30 Y81"); }
void Event_Seasite_161() { Out_To_Town("C0 E0 X23 Y60"); }
void Event_Seasite_210() { Out_To_Town("C0 X45 Y132"); }
void Event_Seasite_211() { Out_To_Town("C0 X21 Y86"); }
void Event_Seasite_212() { Out_To_Town("C0 X34 Y111"); }
void Event_Seasite_213() { Out_To_Town("C0 X38 Y107"); }
void Event_Seasite_214() { Out_To_Town("C0 X46 Y55"); }
void Event_Seasite_215() { Out_To_Town("C0 X51 Y56"); }
void Event_Seasite_216() { Out_To_Town("C0 X35 Y142"); }

void Event_Seasite_248() { To_Town("C0 E0 X58 Y107"); }
void Event_Seasite_252() { To_Town("C0 E0 X99 Y62"); }
// Into the town from the wilderness: no battles and no camp inside.
void Event_Seasite_237() {
    // Written out instead of using To_Town so that encounters and camping are switched off between
    // loading the map and showing the hero. This undoes what Event_Seasite_255 set on the way out.
    Seasite_Triple("MAP\\SEASITE0.MI2", "MAP\\SEASITE0.MAP", "MAP\\SEASITE0.COL");
    Set_Encounters("0");
    Set_Camp_Allowed("0");
    Place_Cast_Faded("C0 E0 X78 Y33");
}

void Event_Seasite_221() {
    Go("wav\\000.WAV", false, "MAP\\SEASITE2.MI2", "MAP\\SEASITE2.MAP", "MAP\\SEASITE2.COL",
       "C0 E0 X70 Y75");
}
void Event_Seasite_247() {
    Go(nullptr, false, "MAP\\SEASITE2.MI2", "MAP\\SEASITE2.MAP", "MAP\\SeaSite2.COL",
       "C0 E0 X67 Y154");
}

void Event_Seasite_227() { To_Sea("wav\\000.WAV", "MAP\\SEASITE2.COL", "C0 E0 X53 Y124 D4"); }
void Event_Seasite_228() { To_Sea("wav\\000.WAV", "MAP\\SEASITE2.COL", "C0 E0 X51 Y154 D4"); }
void Event_Seasite_229() { To_Sea("wav\\000.WAV", "MAP\\SEASITE2.COL", "C0 E0 X69 Y136 D4"); }
void Event_Seasite_250() { To_Sea(nullptr, "MAP\\SeaSite2.COL", "C0 E0 X28 Y105"); }
void Event_Seasite_253() { To_Sea(nullptr, "MAP\\SeaSite2.COL", "C0 E0 X48 Y107"); }

// The wilderness maps.
void Event_Seasite_241() { To_Wild("Map\\sw-1.MAP", "C0 X69 Y232"); }
void Event_Seasite_243() { To_Wild("Map\\sw-1.MAP", "C0 X104 Y211"); }
void Event_Seasite_245() { To_Wild("Map\\sw-1.MAP", "C0 E0 X108 Y37 D4"); }
void Event_Seasite_135() { To_Wild("Map\\sw-2.MAP", "C0 X104 Y27 d4"); }
void Event_Seasite_240() { To_Wild("Map\\sw-3.MAP", "C0 X25 Y36"); }
void Event_Seasite_254() {
    Go(nullptr, false, "MAP\\SW-4.MI2", "MAP\\SW-3.MAP", "MAP\\SEASITE0.COL", "C0 E0 X16 Y141");
}
void Event_Seasite_249() { To_Wild("Map\\sw-4.MAP", "C0 E0 X106 Y39 D4"); }
// Out of the town into the wilderness: camping once Hiram travels along.
void Event_Seasite_255() {
    Seasite_Triple("MAP\\SW-4.MI2", "MAP\\SW-4.MAP", "MAP\\SEASITE0.COL");
    Set_Encounters(WILD_ENCOUNTERS);
    Place_Cast_Faded("C0 E0 X28 Y225");
    // Up to step 19 camping is refused, from step 20 it is allowed. Set on each departure, because
    // Event_Seasite_237 turns it off on the way back in.
    Set_Camp_Allowed(g_story[0] <= 19 ? "0" : "1");
}

// The path to the sanctuary and its approach.
void Event_Seasite_136() { To_Path("C0 X13 Y202 d2"); }
void Event_Seasite_223() { To_Path("C0 e0 X105 Y172"); }
void Event_Seasite_235() { To_Path("C0 e0 X34 Y33 d3"); }
void Event_Seasite_231() {
    To_Approach("C0 e0 X107 Y134 d4");
    // Sets the list afresh on arrival, so it doesn't matter which one was in force before.
    // Event_Seasite_236 leads to the same map without this call.
    Set_Encounters(WILD_ENCOUNTERS);
}
void Event_Seasite_232() {
    To_Approach("C0 e0 X21 Y160 d3");
    Set_Encounters(WILD_ENCOUNTERS);
}
void Event_Seasite_236() { To_Approach("C0 e0 X58 Y229"); }

// Toward sw-2, closed before the sanctuary's errand and on the way to
// Laconia.
void Event_Seasite_242() {
    const int step = g_story[0];
    // Open at steps 18, 19 and from 24. Steps up to 17 and step 20 are turned back with different
    // reasons, while 21 to 23 match no branch and nothing happens.
    if (step == 18 || step == 19 || step >= 24) {
        To_Wild("Map\\sw-2.MAP", "C0 E0 X23 Y52");
    } else if (step <= 17) {
        Turn_Back(SEE_SEASITE, "C0 E0 wL1");
    } else if (step == 20) {
        Turn_Back(NOT_TO_LACONIA, "C0 E0 wL1");
    }
}

void Event_Seasite_244() {
    const int step = g_story[0];
    // Nearly the reverse of Event_Seasite_242: open up to 17 and from 20, turned back at 19. At
    // step 18 no branch applies and the party simply stays.
    if (step <= 17 || step >= 20) {
        To_Wild("Map\\sw-2.MAP", "C0 X43 Y234 D1");
    } else if (step == 19) {
        Turn_Back(NOT_THIS_WAY, "C0 E0 wl1");
    }
}

// Toward Laconia. FLAG 3 ends at 1: the party comes back on the Laconia
// side. With the flag at 2 or more only the lowering happens.
void Event_Seasite_239() {
    // Runs before the step is looked at, so the flag is lowered even when the party is then turned
    // back. The tests below see the lowered value.
    Add_Story_Var("FLAG03-1");
    const int step = g_story[0];
    if (step >= 20) {
        // Starting at 1, the flag drops to 0 and is raised to 1 here, and the party enters.
        // Starting at 2, it drops to 1 and the party enters as well. Starting at 3, it stops at 2
        // and there is no transfer.
        if (g_flag[3] == 0) Add_Story_Var("FLAG03+1");
        if (g_flag[3] == 0 || g_flag[3] == 1) {
            Enter_Laconia();
            Place_Cast_Faded("C0 e0 X23 Y50 d3");
            // Replaces the wilderness list after arrival; without it the encounters of the Seasite
            // side would stay in force.
            Set_Encounters("70 54 46 68 64");
        }
    } else if (step <= 17) {
        Turn_Back(SEE_SEASITE, "C0 E0 wL1");
    } else if (step == 19) {
        Turn_Back(SANCTUARY_NORTH_EAST, "C0 E0 wl1");
    }
}

// Toward Copper, open again from step 24.
void Event_Seasite_246() {
    // Lowers the same flag as the way to Laconia, again before the step is tested and so also when
    // the way is closed.
    Add_Story_Var("FLAG03-1");
    const int step = g_story[0];
    if (step <= 17) {
        Turn_Back(SEE_SEASITE, "C0 E0 wR1");
    } else if (step == 19) {
        Turn_Back(NOT_TO_SANCTUARY, "C0 E0 wR1");
    } else if (step == 20) {
        Turn_Back(NOT_TO_LACONIA, "C0 E0 wR1");
    } else if (step >= 24) {
        // Read before entering Copper and acted on after the arrival, so the decision rests on the
        // flag as it stood at departure. The first visit raises it from 0 to 1; later visits leave
        // it alone.
        const bool first = g_flag[4] == 0;
        Enter_Copper();
        Place_Cast_Faded("C0 e0 X94 Y225");
        if (first) Add_Story_Var("FLAG04+1");
    }
}
