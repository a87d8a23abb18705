// What Echion's handler files share: the sequences several handlers repeat.
#pragma once

// Queues one cutscene path and plays it at once.
void Echion_Walk(const char* path);
// Queues two paths and plays them together.
void Echion_Walk_Together(const char* first, const char* second);
// A map triple: tile image, layers and palette.
void Echion_Load_Map(const char* tile_image, const char* layers, const char* palette);
// The camp scene of the current story step, and the party back where it was.
void Echion_Camp();

// One line of a talk chain: said at the story steps first to last.
struct EchionLine {
    int first;
    int last;
    const char* line;
};
constexpr int ECHION_LAST = 9999;  // "and every later step"

// Says the first line whose steps hold the current story step; a step
// without a line says nothing.
template <int N>
void Echion_Talk(const EchionLine (&lines)[N]);
void Echion_Talk_Lines(const EchionLine* lines, int count);

template <int N>
void Echion_Talk(const EchionLine (&lines)[N]) {
    Echion_Talk_Lines(lines, N);
}
