// What Seasite's handler files share: the small sequences that several
// scenes repeat.
#pragma once

// Queues one cutscene path and plays it at once.
void Seasite_Walk(const char* path);
// Queues two paths and plays them together.
void Seasite_Walk_Together(const char* first, const char* second);
// The music request of the scripts.
void Seasite_Track(const char* track);
// A map change: tile image, layers and palette, in that order.
void Seasite_Triple(const char* tiles, const char* layers, const char* palette);
// The party's sprite lines: the hero in three gaits, Hiram and Rita in two.
void Seasite_Party_Lines();
// The eleven sanctuary actors of the ambush night, registered and placed.
void Seasite_Sanctuary_Actors();
// The townsfolk's three phases of talk: up to step 19, at 20, from 21 on.
// A phase's lines are said in order; a null ends them.
void Seasite_Phase_Talk(const char* const* early, const char* const* at_20,
                        const char* const* later);
// The same with one line a phase.
void Seasite_Phase_Lines(const char* early, const char* at_20, const char* later);
