// What Ensier's handler files share: the map triples and the small sequences
// that several scenes repeat.
#pragma once

// Queues one cutscene path and plays it at once.
void Ensier_Walk(const char* path);
// Queues two paths and plays them together.
void Ensier_Walk_Together(const char* first, const char* second);
// The village's and the coast's track by story step.
void Ensier_Track();
// The map triples: the village, a coast map (its layers named), and the
// interiors with the palette of one room.
void Ensier_Village_Files();
void Ensier_Coast_Files(const char* layers);
void Ensier_Interior_Files(const char* palette);
