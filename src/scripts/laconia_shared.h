// What Laconia's handler files share: the small sequences that several
// scenes repeat.
#pragma once

// Queues one cutscene path and plays it at once.
void Laconia_Walk(const char* path);
// Queues two paths and plays them together.
void Laconia_Walk_Together(const char* first, const char* second);
// A map change: tile image, layers and palette, in that order.
void Laconia_Triple(const char* tiles, const char* layers, const char* palette);
// Says the lines in order; a null ends them.
void Laconia_Say_All(const char* const* lines);
// The line for the story step: the first up to step 21, the second from 22.
void Laconia_Two_Phases(const char* until_21, const char* from_22);
// The line for the story step: up to 21, at 22 and 23, from 24.
void Laconia_Three_Phases(const char* until_21, const char* at_22_23, const char* from_24);

// The two magic shows of the apprentices on the battle screen: the roster
// filled, the battle screen opened on the show's ground, the scene played,
// and the map brought back in 8 bits.
enum class LaconiaShow { ENEMY_SKILL, TOY_STRIKE };
void Run_Laconia_Show(LaconiaShow show);
