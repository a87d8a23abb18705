// What Geris's handler files share: the small sequences that several scenes
// repeat, and the base soldiers' table.
#pragma once

// Queues one cutscene path and plays it at once.
void Geris_Walk(const char* path);
// Queues two paths and plays them together.
void Geris_Walk_Together(const char* first, const char* second);
// The tile image, the layers and the palette of a map, in that order.
void Geris_Load(const char* mi2, const char* map, const char* col);
// A scripted battle with the enemies' cast ids; false when the party was
// wiped out and the handler must stop at once.
bool Geris_Battle(const char* cast);
// The camp: the camp map, then the camp scene of the story step, which
// brings the party back where it was.
void Geris_Camp();
// The track of the village, the wilds, the base and its tents: their own
// until step 63, the calm one from 64.
void Geris_Track(const char* own);

// A base soldier the party can fight: his slot, his sprite bank and the
// FLAG entry that records him beaten.
struct GerisSoldier {
    int slot;
    int bank;
    int flag;
};
// The soldiers of the base grounds and of the tents.
extern const GerisSoldier GERIS_GROUND_SOLDIERS[];
extern const int GERIS_GROUND_SOLDIER_COUNT;
extern const GerisSoldier GERIS_TENT_SOLDIERS[];
extern const int GERIS_TENT_SOLDIER_COUNT;
// Parks an actor of a bank out of sight ("C11 e145 X0 Y0").
void Geris_Park(int bank, int slot);
