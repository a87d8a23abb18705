// Ensier: the enter function, the maps' set-up, the speakers and what the
// handler files share.
#include "scripts/ensier.h"

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "scripts/ensier_shared.h"

namespace {

// Enters the Ensier region and dresses its three maps: village, interiors and coast. Enter_Ensier
// clears the slots and sends the speakers, a first map triple, the party and the boxes;
// Setup_Ensier_Map then picks the set-up for g_map_no, which loads that map's sprites before
// placing, turning or removing characters. Thresholds on g_story[0] decide who is present and
// which track plays. The remaining functions are short sequences for the handlers: walks, music
// and the file triples of each map.
constexpr int SPEAKER_COUNT = 31;  // speakers 0-30

// Speakers 5-9 and 27-30 have no name box: 27 and 30 speak the locked doors
// and the narration.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安",       "西嵐",     "麗塔",   "小姆",       "娜米爾",   "",           "",
    "",           "",         "",       "村莊的青年", "餐廳老闆", "旅館老闆",   "…",
    "年輕小姐",   "少年",     "少女",   "太太",       "叔叔",     "冰淇淋小妹", "年輕男子",
    "餐廳服務生", "餐廳店長", "胖女人", "胖女人",     "旅館小開", "旅館小開",   "",
    "",           "",         "",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_ensier_portrait_hero[] = "SPR\\ensier\\cyan.bit";
char g_ensier_portrait_hiram[] = "SPR\\ensier\\hiram.bit";
char g_ensier_portrait_rita[] = "SPR\\ensier\\rita.bit";
char g_ensier_portrait_namir[] = "SPR\\ensier\\na.bit";
// Speaker 13, named only by dots, shows the same picture file as speaker 23 below. They still need
// two buffers, because a palette rewrite for one would otherwise change the other.
char g_ensier_portrait_watching[] = "SPR\\ensier\\bdd1.bit";
char g_ensier_portrait_fat_woman[] = "SPR\\ensier\\bdd1.bit";
char g_ensier_portrait_landlady[] = "SPR\\ensier\\bdd.bit";
char g_ensier_portrait_son[] = "SPR\\ensier\\bb.bit";
// Speakers 25 and 26 carry the same name but different portraits, so the number used in a line of
// talk chooses the picture.
char g_ensier_portrait_son_home[] = "SPR\\ensier\\bbi.bit";

// Position is the speaker number and must match the names table: 13 is the watching portrait, 23
// to 26 the fat woman, the landlady and the son's two. Inserting an entry shifts every later
// speaker, so both tables and the count have to change together.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_ensier_portrait_hero,
    g_ensier_portrait_hiram,
    g_ensier_portrait_rita,
    nullptr,
    g_ensier_portrait_namir,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_ensier_portrait_watching,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    g_ensier_portrait_fat_woman,
    g_ensier_portrait_landlady,
    g_ensier_portrait_son,
    g_ensier_portrait_son_home,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The hero in three gaits, Hiram and Rita in two.
constexpr const char* PARTY_SPRITE_LINES[] = {
    "N0 E0 S0 A0 FSpr\\ensier\\CYAN.SPR",   "N0 E0 S1 A1 FSpr\\ensier\\CYAN.SPR",
    "N0 E0 S2 A2 FSpr\\ensier\\CYAN.SPR",   "N1 E1 S0 A0 FSpr\\ensier\\ZHIRAM.SPR",
    "N1 E1 S1 A1 FSpr\\ensier\\ZHIRAM.SPR", "N2 E2 S0 A0 FSpr\\ensier\\rita.SPR",
    "N2 E2 S1 A1 FSpr\\ensier\\rita.SPR",
};

// The sprite loader passes over the box bank: the boxes are drawn from the
// common box picture.
constexpr const char* BOX_LINES[] = {
    "N200 E81 S0 A0 FSpr\\ensier\\bx.SPR", "N200 E82 S0 A0 FSpr\\ensier\\bx.SPR",
    "N200 E83 S0 A0 FSpr\\ensier\\bx.SPR", "N200 E84 S0 A0 FSpr\\ensier\\bx.SPR",
    "N200 E85 S0 A0 FSpr\\ensier\\bx.SPR", "N200 E86 S0 A0 FSpr\\ensier\\bx.SPR",
    "N200 E87 S0 A0 FSpr\\ensier\\bx.SPR", "N200 E88 S0 A0 FSpr\\ensier\\bx.SPR",
    "N200 E89 S0 A0 FSpr\\ensier\\bx.SPR", "N200 E90 S0 A0 FSpr\\ensier\\bx.SPR",
};

// One N number can serve several characters: E24, E25, E29 and E30 are all N24 with the same
// picture. Place_Cast lines therefore give both numbers, as in C24 e25.
constexpr const char* VILLAGE_SPRITE_LINES[] = {
    "N4 E4 S0 A0 FSpr\\ensier\\nar.SPR",    "N10 E10 S0 A0 FSpr\\ensier\\heart.SPR",
    "N11 E11 S0 A0 FSpr\\ensier\\BA.SPR",   "N11 E11 S1 A1 FSpr\\ensier\\BA.SPR",
    "N11 E26 S0 A0 FSpr\\ensier\\BA.SPR",   "N12 E12 S0 A0 FSpr\\ensier\\BGO.SPR",
    "N13 E13 S0 A0 FSpr\\ensier\\SGO.SPR",  "N14 E14 S0 A0 FSpr\\ensier\\BDD.SPR",
    "N14 E14 S1 A1 FSpr\\ensier\\BDD.SPR",  "N15 E15 S0 A0 FSpr\\ensier\\SDD.SPR",
    "N15 E15 S1 A1 FSpr\\ensier\\SDD.SPR",  "N16 E16 S0 A0 FSpr\\ensier\\RA.SPR",
    "N16 E16 S1 A1 FSpr\\ensier\\RA.SPR",   "N16 E27 S0 A0 FSpr\\ensier\\RA.SPR",
    "N17 E17 S0 A0 FSpr\\ensier\\GIRL.SPR", "N17 E33 S0 A0 FSpr\\ensier\\GIRL.SPR",
    "N18 E18 S0 A0 FSpr\\ensier\\BOY.SPR",  "N19 E19 S0 A0 FSpr\\ensier\\NAM.SPR",
    "N20 E20 S0 A0 FSpr\\ensier\\WO.SPR",   "N20 E28 S0 A0 FSpr\\ensier\\WO.SPR",
    "N21 E21 S0 A0 FSpr\\ensier\\WO1.SPR",  "N21 E32 S0 A0 FSpr\\ensier\\WO1.SPR",
    "N22 E22 S0 A0 FSpr\\ensier\\GO.SPR",   "N22 E31 S0 A0 FSpr\\ensier\\GO.SPR",
    "N23 E23 S0 A0 FSpr\\ensier\\ICE.SPR",  "N24 E24 S0 A0 FSpr\\ensier\\MAN.SPR",
    "N24 E25 S0 A0 FSpr\\ensier\\MAN.SPR",  "N24 E29 S0 A0 FSpr\\ensier\\MAN.SPR",
    "N24 E30 S0 A0 FSpr\\ensier\\MAN.SPR",
};

// Here the E number is shared and the N number differs, so the two pictures are told apart by C31
// and C32 when they are placed.
constexpr const char* CARRIAGE_SPRITE_LINES[] = {
    "N31 E100 S0 A0 FSpr\\ENSIER\\ENSI01.SPR",
    "N32 E100 S0 A0 FSpr\\ENSIER\\ENSI02.SPR",
};

// N10 to N19 are used again with other pictures than in the village: N11 is BA.SPR there and
// bd.SPR here. The E numbers do not overlap between the two lists, so a scene must use the pair
// that belongs to its own map.
constexpr const char* INTERIOR_SPRITE_LINES[] = {
    "N10 E34 S0 A0 FSpr\\ensier\\sd.SPR",   "N11 E35 S0 A0 FSpr\\ensier\\bd.SPR",
    "N12 E36 S0 A0 FSpr\\ensier\\asi.SPR",  "N12 E37 S0 A0 FSpr\\ensier\\asi.SPR",
    "N13 E45 S0 A0 FSpr\\ensier\\boy1.SPR", "N15 E39 S0 A0 FSpr\\ensier\\nam1.SPR",
    "N16 E40 S0 A0 FSpr\\ensier\\w3.SPR",   "N17 E41 S0 A0 FSpr\\ensier\\man1.SPR",
    "N18 E42 S0 A0 FSpr\\ensier\\ju.SPR",   "N19 E43 S0 A0 FSpr\\ensier\\w4.SPR",
    "N19 E44 S0 A0 FSpr\\ensier\\w4.SPR",
};

void Lines(const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) Load_Npc_Sprite_Cmd(lines[i]);
}

// Takes the length from the array's type, so a table can grow without a count to update. The call
// inside passes two arguments and so reaches the overload above, not this one again.
template <int N>
void Lines(const char* const (&lines)[N]) {
    Lines(lines, N);
}

// The party, with Hiram's wandering stopped.
void Party_Lines() {
    Lines(PARTY_SPRITE_LINES);
    // Follows the party's sprite lines in every set-up, so reloading them does not set Hiram
    // walking again.
    Set_Npc_Path("N1");
}

// The carriage waits only once the party has come into the village.
void Carriage() {
    Lines(CARRIAGE_SPRITE_LINES);
    // The sprites are loaded at any step and then taken away up to step 55. At 56 the removal is
    // skipped and both pictures stay where the map has them.
    if (g_story[0] <= 55) {
        Place_Cast("C31 e100 X0 Y0");
        Place_Cast("C32 e100 X0 Y0");
    }
}

void Setup_Village() {
    // The track is requested again at each village set-up, so a story step reached elsewhere takes
    // effect on the music here.
    Ensier_Track();
    Party_Lines();
    Lines(VILLAGE_SPRITE_LINES);
    Carriage();
    // A square of four tiles a side that ends where it began: down, right, up, left. N16 below
    // walks a square too, but starts to the right and goes up next.
    Set_Npc_Path("N11 wD4 wR4 wU4 wL4");
    Set_Npc_Path("N16 wR4 wU4 wL4 wD4");
    // With no X or Y, the line only turns the character and leaves the place as it is.
    Place_Cast("C16 e27 D1");
    Place_Cast("C23 e23 D2");
    Place_Cast("C24 e25 D2");
    Place_Cast("C24 e30 D2");
    // From step 59 E14 is gone from the village, the same step at which e35 begins to appear in
    // the interiors.
    if (g_story[0] >= 59) Place_Cast("C14 e14 X0 Y0");
    Lines(BOX_LINES);
}

// The interiors request no track of their own.
void Setup_Interiors() {
    Party_Lines();
    Lines(INTERIOR_SPRITE_LINES);
    Place_Cast("C11 e35 D3");
    Place_Cast("C12 e36 D4");
    Place_Cast("C12 e37 D2");
    Place_Cast("C19 e44 D2");
    // Present only in steps 59 to 63: at 58 and at 64 the character is removed. This must stay
    // below the line that turns e35, and its upper end matches the change of music in
    // Ensier_Track.
    if (g_story[0] <= 58 || g_story[0] >= 64) Place_Cast("C11 e35 X0 Y0");
}

void Setup_Coast() {
    Ensier_Track();
    Party_Lines();
    // The coast does not load the village list, so the one picture it needs from there is sent by
    // itself, with the same numbers.
    Load_Npc_Sprite_Cmd("N10 E10 S0 A0 FSpr\\ensier\\heart.SPR");
    // Shares the village's step rule, so the carriage appears on both maps from the same step.
    Carriage();
}

}  // namespace

void Set_Ensier_Speakers() {
    Set_Speaker_Row(ENSIER_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Ensier() {
    // Comes first because the sprite lines below fill the slots that this empties.
    Reset_Npc_Slots();
    Set_Village(ENSIER_VILLAGE);
    Set_Ensier_Speakers();
    // The same tiles and palette as Ensier_Coast_Files, with the layer file fixed: the party
    // enters by way of a coast map, not the village.
    Set_Mi2_File("Map\\he1.MI2");
    Set_Map_File("Map\\he w.MAP");
    Set_Col_File("Map\\bada.COL");
    Party_Lines();
    Lines(BOX_LINES);
}

void Setup_Ensier_Map() {
    // The set-ups do not clear the slots; they add to what Enter_Ensier has loaded. Any other map
    // number is left as it is.
    if (g_map_no == ENSIER_VILLAGE_MAP) {
        Setup_Village();
    } else if (g_map_no == ENSIER_INTERIORS_MAP) {
        Setup_Interiors();
    } else if (g_map_no == ENSIER_COAST_MAP) {
        Setup_Coast();
    }
}

// ---------------------------------------------------------------- shared

void Ensier_Walk(const char* path) {
    // Plays at once, together with any path still waiting in the queue.
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

void Ensier_Walk_Together(const char* first, const char* second) {
    // Both must be queued before the one play call, or the second character would start only with
    // a later play.
    Queue_Cast_Path(first);
    Queue_Cast_Path(second);
    Play_Cast_Paths("");
}

// The music changes once the landlady is gone.
void Ensier_Track() { Play_Cd_Track(g_story[0] <= 63 ? "44" : "24"); }

// Replaces all three files together, since the coast and the interiors use other tiles. Characters
// are not touched here; placing them is left to the caller and the map's set-up.
void Ensier_Village_Files() {
    Set_Mi2_File("Map\\he.MI2");
    Set_Map_File("Map\\he.MAP");
    Set_Col_File("Map\\bada.COL");
}

// Coast maps share their tiles and palette and differ in the layer file, so the caller names only
// that one.
void Ensier_Coast_Files(const char* layers) {
    Set_Mi2_File("Map\\he1.MI2");
    Set_Map_File(layers);
    Set_Col_File("Map\\bada.COL");
}

// Here the layers are fixed and the palette varies, so the same rooms can be shown in other
// colours.
void Ensier_Interior_Files(const char* palette) {
    Set_Mi2_File("Map\\hei.MI2");
    Set_Map_File("Map\\hei.MAP");
    Set_Col_File(palette);
}
