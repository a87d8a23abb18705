// What San's handler files share: the small sequences that several scenes
// repeat, and the party's sprite lines.
#pragma once

// Queues one cutscene path and plays it at once.
void San_Walk(const char* path);
// Queues two paths and plays them together.
void San_Walk_Together(const char* first, const char* second);
// The party's sprite lines (the hero, Hiram and Rita) and Hiram's route
// stopped.
void San_Party_Lines();
// A map triple of the scripts, then the hero placed with a fade.
void San_Exit(const char* mi2, const char* map, const char* col, const char* hero);

// The encounter list of the wild ground around the camp.
constexpr const char* SAN_WILD_ENCOUNTERS = "41 42 73 43 34 63";
