// Copper's ways between places: the exits between the village, the
// interiors, the mine, the outskirts and the outer roads, the doors and
// stairs, the old tunnels, the transfer to Seasite, the travel vehicle, the
// save point and the cells where the story turns the hero back.
#include "field/commands/commands.h"
#include "field/commands/travel_menu.h"
#include "field/game_state.h"
#include "scripts/copper.h"
#include "scripts/copper_shared.h"
#include "scripts/seasite.h"

namespace {

// These lists go to Set_Encounters as one string of numbers with spaces between them. A number may
// stand more than once, as 36 does three times here, so repeats should not be tidied away.
constexpr const char* OUTSKIRTS_ENCOUNTERS = "36 36 36 35 35 37 37";
constexpr const char* ROAD_ENCOUNTERS = "57 75 88 68 81 64 93";
constexpr const char* TUNNEL_ENCOUNTERS = "38 41 42 43 36";

// A door of the village into the interiors.
void Door_In(const char* sound, const char* hero) {
    // The interiors are set up before the hero is placed, because his cell is given in their
    // coordinates. The sound is a parameter since Event_Copper_176 needs another one than the
    // rest.
    Play_Wave_Cmd(sound);
    Open_Door();
    Copper_Interiors_Triple();
    Place_Cast_Faded(hero);
}

// A door that opens only from one side.
void Door_In_Facing(int facing, const char* hero) {
    // The test comes before any sound or map change, so talking to the door from another side
    // leaves everything as it was.
    if (g_talk_dir != facing) return;
    Door_In("wav\\000.WAV", hero);
}

// Works like Door_In_Facing, with a fixed sound of its own and no Open_Door, as there is no door
// to move.
void Stairs(int facing, const char* hero) {
    if (g_talk_dir != facing) return;
    Play_Wave_Cmd("wav\\003.WAV");
    Copper_Interiors_Triple();
    Place_Cast_Faded(hero);
}

// Out of a room, back to the village.
void Out_To_Village(const char* hero) {
    // Rooms return through Copper_Village_Door_Triple, while the outdoor exits 051, 057 and 248
    // use Copper_Village_Triple. The two calls are not interchangeable by name alone.
    Play_Wave_Cmd("wav\\000.WAV");
    Copper_Village_Door_Triple();
    Place_Cast_Faded(hero);
}

// The caller names the map file, so one helper serves Co-0 to Co-6. It sets no encounters itself;
// Event_Copper_197 does that on the way in and Event_Copper_196 on the way out.
void Into_Tunnels(const char* layers, const char* hero) {
    Copper_Tunnels_Triple(layers);
    Place_Cast_Faded(hero);
}

// Shared by events 255 and 252, which reach the field at different cells and make their own story
// checks first.
void Into_Far_Field(const char* hero) {
    Copper_Far_Field_Triple();
    Place_Cast_Faded(hero);
}

}  // namespace

// ---------------------------------------------------------------- exits

void Event_Copper_051() {
    Set_Encounters("0");
    Copper_Village_Triple();
    Place_Cast_Faded("C0 X115 Y174");
}

// Onto the prologue's map; the region stays Copper.
void Event_Copper_052() {
    Set_Mi2_File("Map\\Elam0.MI2");
    Set_Map_File("Map\\Elam0.MAP");
    Set_Col_File("Map\\Elam0.COL");
    Place_Cast_Faded("C0 X95 Y92");
}

// The track and the encounter list are set after the hero has been placed. Event_Copper_254 enters
// the same outskirts at another cell and sets neither.
void Event_Copper_053() {
    Copper_Outskirts_Triple();
    Place_Cast_Faded("C0 X50 Y235");
    Copper_Track("0");
    Set_Encounters(OUTSKIRTS_ENCOUNTERS);
}

// The gate from the outskirts into the village. The outskirts' monster list
// is dropped here, as on the way in from the mine: nothing inside is an
// encounter area, and the long walks of the boy's years (the village, then
// the mine) would otherwise meet the road's monsters.
void Event_Copper_057() {
    Set_Encounters("0");
    Copper_Village_Triple();
    Place_Cast("C7 E32 X54 Y200");
    if (g_story[0] == 14) Copper_Hero_Gaits("120.SPR");
    Copper_Gang_20_Walking();
    Place_Cast_Faded("C0 X57 Y182 d4");
}

void Event_Copper_167() { Into_Tunnels("MAP\\Co-4.MAP", "C0 X106 Y59"); }
void Event_Copper_168() { Into_Tunnels("MAP\\Co-6.MAP", "C0 X23 Y224"); }
void Event_Copper_169() { Into_Tunnels("MAP\\Co-4.MAP", "C0 X105 Y192"); }
void Event_Copper_187() { Into_Tunnels("MAP\\Co-5.MAP", "C0 X23 Y72"); }
void Event_Copper_188() { Into_Tunnels("MAP\\Co-3.MAP", "C0 X22 Y71"); }
void Event_Copper_189() { Into_Tunnels("MAP\\Co-4.MAP", "C0 X59 Y232"); }
void Event_Copper_190() { Into_Tunnels("MAP\\Co-2.MAP", "C0 X23 Y184"); }
void Event_Copper_191() { Into_Tunnels("MAP\\Co-3.MAP", "C0 X60 Y231"); }
void Event_Copper_192() { Into_Tunnels("MAP\\Co-1.MAP", "C0 X102 Y155"); }
void Event_Copper_193() { Into_Tunnels("MAP\\Co-2.MAP", "C0 X25 Y40"); }
void Event_Copper_194() { Into_Tunnels("MAP\\Co-0.MAP", "C0 X72 Y233"); }
void Event_Copper_195() { Into_Tunnels("MAP\\Co-1.MAP", "C0 X24 Y43"); }

// The counterpart of Event_Copper_197: this one leads from the tunnels to the mine and passes "0",
// that one leads into Co-0 and passes the tunnel list.
void Event_Copper_196() {
    Copper_Mine_Triple();
    Place_Cast_Faded("C0 X105 Y124 d4");
    Set_Encounters("0");
}

void Event_Copper_197() {
    Into_Tunnels("MAP\\Co-0.MAP", "C0 X33 Y178 d4");
    Set_Encounters(TUNNEL_ENCOUNTERS);
}

// From here to 231 the exits differ only in the cell where the hero comes out, so a shifted
// village door needs a change to that cell alone.
void Event_Copper_210() { Out_To_Village("C0 X80 Y69"); }
void Event_Copper_212() { Out_To_Village("C0 X44 Y103"); }
void Event_Copper_213() { Out_To_Village("C0 X62 Y89"); }
void Event_Copper_214() { Out_To_Village("C0 X47 Y110"); }
void Event_Copper_215() { Out_To_Village("C0 X53 Y110"); }
void Event_Copper_217() { Out_To_Village("C0 X60 Y101"); }
void Event_Copper_219() { Out_To_Village("C0 X31 Y102"); }
void Event_Copper_220() { Out_To_Village("C0 X37 Y102"); }
void Event_Copper_222() { Out_To_Village("C0 X48 Y81"); }
void Event_Copper_223() { Out_To_Village("C0 X46 Y99"); }
void Event_Copper_229() { Out_To_Village("C0 X46 Y69"); }
void Event_Copper_230() { Out_To_Village("C0 X31 Y78"); }
void Event_Copper_231() { Out_To_Village("C0 X25 Y72"); }

void Event_Copper_248() {
    Copper_Village_Triple();
    Place_Cast_Faded("C0 X76 Y49");
}

void Event_Copper_253() {
    Copper_Road_Triple();
    Set_Encounters(ROAD_ENCOUNTERS);
    Place_Cast_Faded("C0 X24 Y29");
    // Before step 24 the camp setting is not touched, so whatever held earlier stays in force on
    // the road.
    if (g_story[0] >= 24) Set_Camp_Allowed("1");
}

void Event_Copper_254() {
    Copper_Outskirts_Triple();
    Place_Cast_Faded("C0 X101 Y168");
}

// ------------------------------------------------- the ways the story shuts

// The road back west: not while there is someone to find.
void Event_Copper_054() {
    // Both branches end in the same walk, so no step lets him through; the step merely picks the
    // words, with 14 still on the first line and 15 on the second.
    if (g_story[0] <= 14) {
        Say("31,/B0/C255　不能再回頭了……");
    } else {
        Say("40,/B0/C255　該往西撒伊特去了。");
    }
    Copper_Walk("C0 WR1");
}

// The far field, not the way while he is a boy.
void Event_Copper_255() {
    if (g_story[0] <= 13) {
        Say("31,/B0/C255　不是這邊。");
        Copper_Walk("C0 E0 l1");
        return;
    }
    Into_Far_Field("C0 X22 Y61");
}

void Event_Copper_252() {
    const int step = g_story[0];
    // Both ends are included: 23 and 55 pass, 24 and 54 are turned back. Step 55 is also where
    // Event_Copper_118 starts to open the travel menu. The return keeps the map and encounters
    // unchanged.
    if (step >= 24 && step <= 54) {
        Say("40,/B0/C255　現在不能往這邊走。");
        Copper_Walk("C0 E0 wR1");
        return;
    }
    Into_Far_Field("C0 X100 Y113");
    // This is the outskirts list without its two 37s, written out because the constant would bring
    // them in.
    Set_Encounters("36 36 36 35 35");
    Set_Camp_Allowed("0");
}

// The mine: shut once he has grown up, until the tunnels reopen it.
void Event_Copper_251() {
    // Both conditions must hold to turn him back. Step 14 enters whatever the flag says, step 15
    // with the flag at 0 is refused, and step 15 with it set enters.
    if (g_story[0] >= 15 && g_flag[COPPER_ARRIVAL_FLAG] == 0) {
        Copper_Walk("C0 E0 D1");
        Say("40,/B0/C255　‘快走吧’");
        return;
    }
    Copper_Mine_Triple();
    Place_Cast_Faded("C0 X63 Y68 d4");
}

// ----------------------------------------------------- doors and stairs

void Event_Copper_170() { Say("44,/B0/C255　門鎖住了。"); }
void Event_Copper_172() { Door_In_Facing(0, "C0 X60 Y39"); }
void Event_Copper_173() { Door_In_Facing(1, "C0 X24 Y35"); }
void Event_Copper_174() { Door_In("wav\\000.WAV", "C0 X24 Y77"); }
void Event_Copper_175() { Door_In("wav\\000.WAV", "C0 X98 Y39"); }

void Event_Copper_176() {
    // The facing is tested here because Door_In_Facing always plays 000, and this door uses 003.
    if (g_talk_dir != 0) return;
    Door_In("wav\\003.WAV", "C0 X56 Y75");
}

void Event_Copper_177() { Door_In("wav\\000.WAV", "C0 X89 Y38"); }
void Event_Copper_178() { Stairs(1, "C0 X95 Y74 d4"); }
void Event_Copper_179() { Door_In("wav\\000.WAV", "C0 X59 Y220"); }
void Event_Copper_180() { Door_In("wav\\000.WAV", "C0 X68 Y221"); }
void Event_Copper_181() { Stairs(0, "C0 X88 Y217"); }
void Event_Copper_182() { Door_In_Facing(0, "C0 X94 Y177"); }
void Event_Copper_183() { Door_In_Facing(1, "C0 X62 Y181"); }
void Event_Copper_216() { Stairs(2, "C0 X91 Y40"); }
void Event_Copper_221() { Stairs(2, "C0 X61 Y222"); }
void Event_Copper_227() { Door_In("wav\\000.WAV", "C0 X56 Y139"); }
void Event_Copper_228() { Door_In("wav\\000.WAV", "C0 X24 Y225"); }

// ------------------------------------------------------ moves on the map

void Event_Copper_024() {
    Place_Cast("C7 E32 X54 Y200");
    Place_Cast_Faded("C0 X47 Y198");
}

// The lane to the square; from step 15 he has somewhere else to be.
void Event_Copper_055() {
    const int step = g_story[0];
    // The return comes before the cast and the track are touched, so a refused hero leaves the
    // scene and the music as they were.
    if (step >= 15) {
        Copper_Walk("C0 E0 U1");
        Say("40,/B0/C255　得快點出發才行。");
        return;
    }
    Place_Cast("C7 E32 X55 Y200");
    Copper_Track("20");
    if (step == 14) {
        // C18 is placed before it gets its path. The legs pair off, D3 with U3 and R1 with L1, so
        // the route closes on itself.
        Place_Cast("C18 E18 X42 Y90");
        Set_Npc_Path("N18 WD3 WR1 WU3 WL1");
    }
    Place_Cast_Faded("C0 X76 Y49");
}

void Event_Copper_171() { Place_Cast_Faded("C0 X89 Y136"); }
void Event_Copper_224() { Place_Cast_Faded("C0 X105 Y176"); }
void Event_Copper_225() { Place_Cast_Faded("C0 X23 Y126"); }

// A door sound without a change of map: the hero moves to another cell of the map already loaded.
void Event_Copper_211() {
    Play_Wave_Cmd("wav\\000.WAV");
    Place_Cast_Faded("C0 X24 Y127");
}

// ------------------------------------------- transfers, vehicle, save point

void Event_Copper_250() {
    Add_Story_Var("FLAG03-1");
    // Seasite is entered before the hero is placed, since the cell belongs to that side. The
    // encounter list is set last, the same one as on Copper's road.
    Enter_Seasite();
    Place_Cast_Faded("C0 e0 X17 Y50 d3");
    Set_Encounters(ROAD_ENCOUNTERS);
}

void Event_Copper_118() {
    if (g_story[0] < 55) return;
    Open_Travel_Menu("");
}

void Event_Copper_233() { Open_Save_Point(""); }

// Changes the encounters without moving the hero. One 37 ends this list, against two in
// OUTSKIRTS_ENCOUNTERS and none in Event_Copper_252.
void Event_Copper_249() { Set_Encounters("36 36 36 35 35 37"); }
