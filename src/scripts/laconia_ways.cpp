// Laconia's ways between places: the roads, the city and the space in
// front of its walls, the palace's halls, rooms and temples.
#include "field/commands/commands.h"
#include "scripts/laconia.h"
#include "scripts/laconia_shared.h"

namespace {

constexpr const char* STAIRS = "wav\\003.WAV";
constexpr const char* DOOR = "wav\\006.WAV";

// Runs one change of place in a fixed order: sound, door, the map's three files, then the cast, so
// the files are named before anyone is placed on them. A null sound is skipped. The door flag is
// separate from the sound, so a door can be heard without Open_Door being called, as in
// Event_Laconia_198.
void Go(const char* sound, bool door, const char* tiles, const char* layers, const char* palette,
        const char* hero) {
    if (sound) Play_Wave_Cmd(sound);
    if (door) Open_Door();
    Laconia_Triple(tiles, layers, palette);
    Place_Cast_Faded(hero);
}

// Only the first character of the stem is read. It indexes both arrays without a check, so it must
// be '0', '1' or '2'. For "2", '2' - '0' gives 2, which selects LA-2.MI2 and LA-2.MAP. The palette
// is the same for all three roads.
void To_Road(const char* layers_and_tiles_stem, const char* hero) {
    const char* const tiles[] = {"Map\\LA-0.MI2", "Map\\LA-1.MI2", "Map\\LA-2.MI2"};
    const char* const layers[] = {"Map\\LA-0.MAP", "Map\\LA-1.MAP", "Map\\LA-2.MAP"};
    const int road = layers_and_tiles_stem[0] - '0';
    Go(nullptr, false, tiles[road], layers[road], "Map\\LACO.COL", hero);
}
// A null sound makes the arrival silent. The camp setting is left as it was, unlike in
// Event_Laconia_207.
void To_City(const char* sound, const char* hero) {
    Go(sound, false, "Map\\LAC0.MI2", "Map\\LAC0.MAP", "Map\\LACO.COL", hero);
}
// Every hall lies on the one LAI0 map, so the cell in hero decides which part the party sees. The
// palette has to be chosen to suit that cell, because nothing here derives one from the other.
void To_Halls(const char* palette, const char* sound, bool door, const char* hero) {
    Go(sound, door, "Map\\LAI0.MI2", "Map\\LAI0.MAP", palette, hero);
}
// The same pairing of cell and palette as in To_Halls, on the LAI1 map.
void To_Rooms(const char* palette, const char* sound, bool door, const char* hero) {
    Go(sound, door, "Map\\LAI1.MI2", "Map\\LAI1.MAP", palette, hero);
}

}  // namespace

// The roads.
void Event_Laconia_236() { To_Road("0", "C0 X98 Y189 D1"); }
void Event_Laconia_133() { To_Road("1", "C0 X105 Y24"); }
void Event_Laconia_234() { To_Road("1", "C0 X44 Y227"); }
void Event_Laconia_237() { To_Road("1", "C0 X16 Y105"); }
void Event_Laconia_208() { To_Road("2", "C0 X23 Y160 D2"); }
void Event_Laconia_235() { To_Road("2", "C0 X62 Y23"); }

// In front of the walls, from the road.
void Event_Laconia_209() {
    Go(nullptr, false, "Map\\LAC1.MI2", "Map\\LAC1.MAP", "Map\\LACO.COL", "C0 X84 Y231 D1");
}

// Into the city: no camping inside the walls.
void Event_Laconia_207() {
    // To_City has no step for the camp switch, so the sequence is written out here, with the
    // switch set after the map files and before the cast is placed.
    Laconia_Triple("Map\\LAC0.MI2", "Map\\LAC0.MAP", "Map\\LACO.COL");
    Set_Camp_Allowed("0");
    Place_Cast_Faded("C0 X24 Y209");
}
void Event_Laconia_159() { To_City(STAIRS, "C0 e0 X34 Y53"); }
void Event_Laconia_199() { To_City(STAIRS, "C0 E0 X52 Y33"); }
void Event_Laconia_204() { To_City(nullptr, "C0 X45 Y46"); }

// The palace halls.
void Event_Laconia_141() { To_Halls("Map\\01.COL", STAIRS, false, "C0 X98 Y29"); }
void Event_Laconia_142() { To_Halls("Map\\01.COL", STAIRS, false, "C0 X93 Y24 d4"); }
void Event_Laconia_143() { To_Halls("Map\\01.COL", STAIRS, false, "C0 X87 Y40 d2"); }
void Event_Laconia_144() { To_Halls("Map\\01.COL", STAIRS, false, "C0 X82 Y35 d2"); }
void Event_Laconia_155() { To_Halls("Map\\01.COL", STAIRS, false, "C0 X98 Y33 d1"); }
void Event_Laconia_161() { To_Halls("Map\\01.COL", STAIRS, false, "C0 X91 Y40 d1"); }
void Event_Laconia_151() { To_Halls("Map\\01.COL", DOOR, true, "C0 X83 Y22 d3"); }
void Event_Laconia_145() { To_Halls("Map\\holl-01.COL", STAIRS, false, "C0 X32 Y41"); }
void Event_Laconia_153() { To_Halls("Map\\holl-01.COL", STAIRS, false, "C0 X45 Y38 d4"); }
void Event_Laconia_154() { To_Halls("Map\\holl-01.COL", STAIRS, false, "C0 X28 Y55 d2"); }
void Event_Laconia_160() { To_Halls("Map\\holl-01.COL", STAIRS, false, "C0 X35 Y62 d2"); }
// Windows ignores case in file names, so this is the same palette file as holl-01.COL above.
void Event_Laconia_202() { To_Halls("Map\\HOLL-01.COL", STAIRS, false, "C0 E0 X52 Y45"); }
void Event_Laconia_205() { To_Halls("Map\\HOLL-01.COL", nullptr, false, "C0 X48 Y57"); }
void Event_Laconia_152() { To_Halls("Map\\topf01.COL", STAIRS, false, "C0 X67 Y180 d3"); }
void Event_Laconia_156() { To_Halls("Map\\train01.COL", STAIRS, false, "C0 X25 Y122"); }
void Event_Laconia_158() { To_Halls("Map\\train01.COL", DOOR, true, "C0 X31 Y130"); }
void Event_Laconia_162() { To_Halls("Map\\TRAIN01.COL", STAIRS, false, "C0 X34 Y113 D3"); }
void Event_Laconia_157() { To_Halls("Map\\prison01.COL", STAIRS, false, "C0 X77 Y98"); }

// The throne room, the dining hall, the kitchen and the temples.
void Event_Laconia_140() { To_Rooms("Map\\dining1.COL", DOOR, true, "C0 X28 Y101"); }
void Event_Laconia_201() { To_Rooms("Map\\dining1.COL", STAIRS, false, "C0 E0 X42 Y87"); }
void Event_Laconia_198() { To_Rooms("Map\\COOK01.COL", DOOR, false, "C0 E0 X85 Y222"); }
void Event_Laconia_200() { To_Rooms("Map\\COOK01.COL", DOOR, true, "C0 E0 X78 Y219"); }
void Event_Laconia_203() { To_Rooms("Map\\COOK01.COL", STAIRS, false, "C0 E0 X82 Y223"); }
// The four temples differ by palette and cell alone: X77 Y84 goes with earth01, X71 Y148 with
// fire01. Moving a cell to another temple means changing its palette too.
void Event_Laconia_146() { To_Rooms("Map\\earth01.COL", STAIRS, false, "C0 X77 Y84 d2"); }
void Event_Laconia_147() { To_Rooms("Map\\wind01.COL", STAIRS, false, "C0 X89 Y40 d1"); }
void Event_Laconia_148() { To_Rooms("Map\\fire01.COL", STAIRS, false, "C0 X71 Y148 d1"); }
void Event_Laconia_149() { To_Rooms("Map\\wat01.COL", STAIRS, false, "C0 X31 Y214"); }
