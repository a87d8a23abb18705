// What Zaltis's handler files share.
#pragma once

// Queues one cutscene path and plays it at once.
void Zaltis_Walk(const char* path);
// Queues two paths and plays them together.
void Zaltis_Walk_Together(const char* first, const char* second);
// The camp scene of the current story step, which brings the party back to
// where it was.
void Zaltis_Camp();
// The party's sprite lines from the San folder: the hero, Hiram with his
// route stopped, and Rita.
void Zaltis_Party_Lines();
// The ten treasure boxes' lines (the sprite command passes over bank 200;
// the field loop draws the boxes itself).
void Zaltis_Box_Lines();
