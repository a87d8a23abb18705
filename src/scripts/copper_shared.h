// What Copper's handler files share: the maps' triples, the hero's looks
// and the small sequences that several scenes repeat.
#pragma once

// Queues one cutscene path and plays it at once.
void Copper_Walk(const char* path);
// Queues two (or three) paths and plays them together.
void Copper_Walk_Together(const char* first, const char* second);
void Copper_Walk_Together(const char* first, const char* second, const char* third);
// The music request of the scripts.
void Copper_Track(const char* track);

// The maps' triples as the scripts spell them.
void Copper_Village_Triple();
void Copper_Village_Door_Triple();  // the doors spell it in capitals
void Copper_Interiors_Triple();
void Copper_Mine_Triple();
void Copper_Outskirts_Triple();
void Copper_Far_Field_Triple();
void Copper_Road_Triple();
void Copper_Tunnels_Triple(const char* layers);

// The hero's three gaits from one of Copper's sprite files ("199.SPR").
void Copper_Hero_Gaits(const char* file);
// Gait 0 alone: a single pose ("C8.SPR").
void Copper_Hero_Pose(const char* file);
// Jelros's two gaits from "132.spr" (village) or "111.spr" (indoors).
void Copper_Jelros_Gaits(const char* file);
// The gang member of slot 20 with his route (village), and with it stopped.
void Copper_Gang_20_Walking();
// Hiram and Rita, with the party from step 15.
void Copper_Companions();
// The save point's heart.
void Copper_Heart();
