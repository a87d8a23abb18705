// Elam.
#include "scripts/elam.h"

#include "field/commands/map_commands.h"
#include "field/game_state.h"
#include "field/npc.h"

namespace {

// Past this story step the party has long left; a game saved later in Elam
// brings back no map of its own here.
constexpr int ELAM_LAST_STEP = 50;

// The hero in his four gaits, then Rogabel, Hagen and Lubos.
constexpr const char* PARTY_SPRITE_LINES[] = {
    "N0 E0 S0 A0 FSpr\\ELAM\\000.SPR", "N0 E0 S1 A1 FSpr\\ELAM\\000.SPR",
    "N0 E0 S2 A2 FSpr\\ELAM\\000.SPR", "N0 E0 S3 A3 FSpr\\ELAM\\000.SPR",
    "N1 E1 S0 A0 FSpr\\ELAM\\001.SPR", "N1 E1 S1 A1 FSpr\\ELAM\\001.SPR",
    "N1 E1 S2 A2 FSpr\\ELAM\\001.SPR", "N2 E2 S0 A0 FSpr\\ELAM\\002.SPR",
    "N2 E2 S1 A1 FSpr\\ELAM\\002.SPR", "N2 E2 S2 A2 FSpr\\ELAM\\002.SPR",
    "N3 E3 S0 A0 FSpr\\ELAM\\003.SPR", "N3 E3 S1 A1 FSpr\\ELAM\\003.SPR",
    "N3 E3 S2 A2 FSpr\\ELAM\\003.SPR",
};

}  // namespace

void Enter_Elam() {
    Reset_Npc_Slots();
    g_village = ELAM_VILLAGE;
    if (g_story[0] >= ELAM_LAST_STEP) return;
    Set_Mi2_File("Map\\Elam0.MI2");
    Set_Map_File("Map\\Elam0.MAP");
    Set_Col_File("Map\\Elam0.COL");
    for (const char* line : PARTY_SPRITE_LINES) Load_Npc_Sprite_Cmd(line);
}
