// Elam: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/elam.h"

#include <iterator>

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/elam_shared.h"

namespace {

// Brings the party into region 0 and keeps its cast in step with the story. Enter_Elam clears the
// slots, then sends the speakers, the map triple and the sprite lines; Setup_Elam_Map runs for a
// given map and uses g_story[0] to decide who stands where. The townspeople's sprites are sent by
// Enter_Elam alone, so the set-up relies on entry having come first. The Elam_ helpers at the end
// wrap the queue-then-play pattern, the telescope view and the music request for the event
// handlers.
constexpr int SPEAKER_COUNT = 51;  // speakers 0-50; 19-50 are empty here

// Speaker 4 speaks the system lines and the signs: no name, no portrait.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",         "羅加貝爾", "哈根", "魯波斯", "",         "叔叔",     "爺爺",
    "叔叔",         "太太",     "修女", "牧師",   "見習騎士", "守門士兵", "騎士團長",
    "魯波斯的媽媽", "媽媽",     "傷兵", "叫聲",   "見習騎士",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_elam_portrait_hero[] = "SPR\\Elam\\000.F00";
char g_elam_portrait_rogabel[] = "SPR\\Elam\\001.F00";
char g_elam_portrait_hagen[] = "SPR\\Elam\\002.F00";
char g_elam_portrait_lubos[] = "SPR\\Elam\\003.F00";
char g_elam_portrait_priest[] = "SPR\\Elam\\010.F00";
char g_elam_portrait_mother[] = "SPR\\Elam\\015.F00";
char g_elam_portrait_knight[] = "SPR\\Elam\\ha.bit";

// Indexed by speaker number, like the names: Say("15,...") takes entry 15 of both tables. The
// pointers are fixed but the text they point to stays writable, which the palette rewrite needs.
// The 19 values given fill 0 to 18, and the language sets the rest to null.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_elam_portrait_hero,
    g_elam_portrait_rogabel,
    g_elam_portrait_hagen,
    g_elam_portrait_lubos,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_elam_portrait_priest,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_elam_portrait_mother,
    nullptr,
    nullptr,
    g_elam_portrait_knight,
};

// The hero in his four gaits, then Rogabel, Hagen and Lubos in three.
constexpr const char* PARTY_SPRITE_LINES[] = {
    "N0 E0 S0 A0 FSpr\\ELAM\\000.SPR", "N0 E0 S1 A1 FSpr\\ELAM\\000.SPR",
    "N0 E0 S2 A2 FSpr\\ELAM\\000.SPR", "N0 E0 S3 A3 FSpr\\ELAM\\000.SPR",
    "N1 E1 S0 A0 FSpr\\ELAM\\001.SPR", "N1 E1 S1 A1 FSpr\\ELAM\\001.SPR",
    "N1 E1 S2 A2 FSpr\\ELAM\\001.SPR", "N2 E2 S0 A0 FSpr\\ELAM\\002.SPR",
    "N2 E2 S1 A1 FSpr\\ELAM\\002.SPR", "N2 E2 S2 A2 FSpr\\ELAM\\002.SPR",
    "N3 E3 S0 A0 FSpr\\ELAM\\003.SPR", "N3 E3 S1 A1 FSpr\\ELAM\\003.SPR",
    "N3 E3 S2 A2 FSpr\\ELAM\\003.SPR",
};
// Four hero lines plus three for Rogabel. Enter_Elam splits the table here to send her route
// between the two parts, so a line added for either of them must raise this number.
constexpr int HERO_AND_ROGABEL_LINES = 7;

// The townspeople, after the party.
constexpr const char* TOWNSPEOPLE_SPRITE_LINES[] = {
    "N4 E18 S0 A0 FSpr\\ELAM\\018.SPR",  "N5 E8 S0 A0 FSpr\\ELAM\\008.SPR",
    "N6 E24 S0 A0 FSpr\\ELAM\\024.SPR",  "N6 E25 S0 A0 FSpr\\ELAM\\024.SPR",
    "N7 E7 S0 A0 FSpr\\ELAM\\014.SPR",   "N8 E19 S0 A0 FSpr\\ELAM\\019.SPR",
    "N8 E20 S0 A0 FSpr\\ELAM\\019.SPR",  "N9 E21 S0 A0 FSpr\\ELAM\\022.SPR",
    "N9 E22 S0 A0 FSpr\\ELAM\\022.SPR",  "N9 E23 S1 A1 FSpr\\ELAM\\22.SPR",
    "N10 E10 S0 A0 FSpr\\ELAM\\015.SPR", "N11 E12 S0 A0 FSpr\\ELAM\\012.SPR",
    "N11 E14 S0 A0 FSpr\\ELAM\\012.SPR", "N12 E13 S0 A0 FSpr\\ELAM\\013.SPR",
    "N13 E40 S0 A0 FSpr\\ELAM\\040.SPR", "N14 E11 S0 A0 FSpr\\ELAM\\14.SPR",
    "N15 E15 S0 A0 FSpr\\ELAM\\017.SPR", "N16 E36 S0 A0 FSpr\\ELAM\\088.SPR",
    "N17 E17 S0 A0 FSpr\\ELAM\\090.SPR", "N17 E33 S0 A0 FSpr\\ELAM\\090.SPR",
    "N18 E34 S0 A0 FSpr\\ELAM\\091.SPR", "N19 E32 S0 A0 FSpr\\ELAM\\089.SPR",
    "N29 E29 S0 A0 FSpr\\ELAM\\25.SPR",  "N30 E30 S0 A0 FSpr\\ELAM\\26.SPR",
};

// The route closes on itself: right 6 against left 3 + 3, up 3 + 2 against down 3 + 2. An edit
// that breaks this balance leaves her on another tile at the end of the round.
constexpr const char* ROGABEL_FIRST_ROUTE = "N1 E1 WR6 WU3 WD3 WL3 WD2 WL3 WU2";
constexpr const char* ROGABEL_STEP0_ROUTE = "N1 WR6 WU3 WD3 WL3 WD2 WL3 WU2";
// Also a closed loop: up 1 + 2 against down 3, left 4 against right 4.
constexpr const char* ROGABEL_STEP1_ROUTE = "N1 WU1 WL4 WD3 WR4 WU2";
// A route with no steps, which ends her wandering. Scenes send the same text before they move her
// themselves.
constexpr const char* ROGABEL_STOPPED = "N1";

void Party_Sprite_Lines() {
    for (const char* line : PARTY_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
}

// The village: Rogabel's walks, who has gone to church or left with the
// party, and the music by story step.
void Setup_Village() {
    Party_Sprite_Lines();
    // Each branch describes the whole cast for its step and does not build on the one before, so a
    // character who stays away over several steps must be named in each of them.
    const int step = g_story[0];
    if (step == 0) {
        Set_Npc_Path(ROGABEL_STEP0_ROUTE);
        Elam_Track("8");
    } else if (step == 1) {
        Set_Npc_Path(ROGABEL_STEP1_ROUTE);
        // The invitation to church is made at this step, so she waits at a set place and walks the
        // shorter step 1 loop.
        Place_Cast("C1 E1 X58 Y142");
        Place_Cast("C9 E22 X0 Y0");
        Place_Cast("C4 E18 X0 Y0");
        Elam_Track("8");
    } else if (step == 2) {
        Set_Npc_Path(ROGABEL_STOPPED);
        // X0 Y0 takes a character off the scene, as Hide_Companions does. Rogabel has joined the
        // party by step 2, and her figure on the map would otherwise be there as well.
        Place_Cast("C1 E1 X0 Y0");
        Place_Cast("C9 E22 X0 Y0");
        Place_Cast("C4 E18 X0 Y0");
        Elam_Track("8");
    } else if (step == 3) {
        Set_Npc_Path(ROGABEL_STOPPED);
        Place_Cast("C1 E1 X0 Y0");
        Place_Cast("C9 E22 X0 Y0");
        Place_Cast("C4 E18 X0 Y0");
        // Lubos is put in the village for the joining scenes, which run only at step 3.
        // Setup_Interiors removes him from the other map at the same step.
        Place_Cast("C3 E3 X40 Y152");
        Elam_Track("8");
    } else if (step == 4) {
        Set_Npc_Path(ROGABEL_STOPPED);
        Place_Cast("C1 E1 X0 Y0");
        Place_Cast("C9 E22 X0 Y0");
        Place_Cast("C4 E18 X0 Y0");
        // Hagen and Lubos joined when step 3 ended, so their map figures go too.
        Place_Cast("C2 E2 X0 Y0");
        Place_Cast("C3 E3 X0 Y0");
        Elam_Track("8");
    } else if (step == 5) {
        // The service is over: E22 and E18 are no longer removed, and only the three companions
        // are kept off the map.
        Set_Npc_Path(ROGABEL_STOPPED);
        Place_Cast("C1 E1 X0 Y0");
        Place_Cast("C2 E2 X0 Y0");
        Place_Cast("C3 E3 X0 Y0");
        Elam_Track("8");
    } else if (step == 6) {
        Elam_Track("13");
    } else {
        // Reached from step 7 on. These five are the ones Play_Fire_Scene removes when it starts
        // from the zone cell, so setting up the map again keeps them away.
        Set_Npc_Path(ROGABEL_STOPPED);
        Place_Cast("C11 E14 X0 Y0");
        Place_Cast("C6 E24 X0 Y0");
        Place_Cast("C6 E25 X0 Y0");
        Place_Cast("C29 E29 X0 Y0");
        Place_Cast("C30 E30 X0 Y0");
        Elam_Track("31");
    }
}

// The congregation at the service, steps 1 to 4.
void Seat_Congregation() {
    // e37 and e38 are in neither sprite table, so they are loaded here before Place_Cast gives
    // them seats. They share picture number 9 with E21 and E23, which are taken away below.
    Load_Npc_Sprite_Cmd("N9 e37 S0 A3 FSpr\\ELAM\\022.SPR");
    Load_Npc_Sprite_Cmd("N9 e38 S0 A3 FSpr\\ELAM\\022.SPR");
    Place_Cast("C9 E21 X0 Y0");
    Place_Cast("C9 E37 X74 Y80");
    Place_Cast("C9 E38 X78 Y76");
    Place_Cast("C8 E19 X0 Y0");
    Place_Cast("C17 E17 X0 Y0");
    Place_Cast("C16 E36 X74 Y70");
    Place_Cast("C19 E34 X82 Y80");
    Place_Cast("C18 E32 X80 Y86");
    Place_Cast("C17 E33 X78 Y84");
    Place_Cast("C9 E23 X0 Y0");
}

// The interiors request no track of their own.
void Setup_Interiors() {
    Load_Npc_Sprite_Cmd("N20 E254 S0 A0 FSpr\\ELAM\\heart.SPR");
    Party_Sprite_Lines();
    const int step = g_story[0];
    // The same range in which Enter_Church asks for the service music. Event_Elam_034 raises the
    // step from 2 to 3 during the service, and the seats stay filled until step 5.
    if (step >= 1 && step <= 4) Seat_Congregation();
    if (step == 3) {
        // Lubos stands in the village at this step.
        Place_Cast("C3 E3 X0 Y0");
    } else if (step == 4) {
        Set_Npc_Path(ROGABEL_STOPPED);
        Place_Cast("C3 E3 X0 Y0");
        Place_Cast("C2 E2 X0 Y0");
    } else if (step == 5) {
        Place_Cast("C3 E3 X0 Y0");
        Place_Cast("C2 E2 X0 Y0");
    }
}

}  // namespace

void Set_Elam_Speakers() {
    Set_Speaker_Row(ELAM_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Elam() {
    // Must come before any sprite line, since a reset afterwards would drop what had just been
    // loaded.
    Reset_Npc_Slots();
    Set_Village(ELAM_VILLAGE);
    // From the last step on, only the slots and the region number are set. Speakers, map files and
    // sprites are left alone, so a caller at that stage must not count on them.
    if (g_story[0] >= ELAM_LAST_STEP) return;
    Set_Elam_Speakers();
    Set_Mi2_File("Map\\Elam0.MI2");
    Set_Map_File("Map\\Elam0.MAP");
    Set_Col_File("Map\\Elam0.COL");
    for (int i = 0; i < HERO_AND_ROGABEL_LINES; ++i) Load_Npc_Sprite_Cmd(PARTY_SPRITE_LINES[i]);
    // Sent once Rogabel's own lines are in and before Hagen's and Lubos's follow.
    Set_Npc_Path(ROGABEL_FIRST_ROUTE);
    for (int i = HERO_AND_ROGABEL_LINES; i < int(std::size(PARTY_SPRITE_LINES)); ++i)
        Load_Npc_Sprite_Cmd(PARTY_SPRITE_LINES[i]);
    for (const char* line : TOWNSPEOPLE_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
}

void Setup_Elam_Map() {
    // A map number other than these two changes nothing.
    if (g_map_no == ELAM_VILLAGE_MAP) {
        Setup_Village();
    } else if (g_map_no == ELAM_INTERIORS_MAP) {
        Setup_Interiors();
    }
}

// ---------------------------------------------------------------- shared

void Elam_Walk(const char* path) {
    // Queueing alone moves nobody; the play call starts what is waiting. A path the caller queued
    // earlier and has not played would therefore start along with this one.
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

void Elam_Walk_Together(const char* first, const char* second) {
    // Both paths are queued before the single play call, which is what makes them run side by
    // side. Two Elam_Walk calls would give two separate plays, as when Lubos steps aside before
    // the hero takes his place.
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Play_Cast_Paths("");
}

void Elam_Show_View(const char* view_tile) {
    Play_Wave_Cmd("wav\\005.WAV");
    // Hidden before the move, so that he is not seen standing in the view he is looking at.
    Set_Hero_Visible(0);
    Place_Cast(view_tile);
    Wait_Seconds("3");
    Set_Hero_Visible(1);
    // The return tile is fixed beside the telescope, whatever view was shown, so this sequence
    // suits only scenes that start there.
    Place_Cast("C0 e0 X19 Y28");
}

void Elam_Track(const char* track) { Play_Cd_Track(track); }
