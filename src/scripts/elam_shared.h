// What Elam's handler files share: the small sequences that several scenes
// repeat.
#pragma once

// Queues one cutscene path and plays it at once.
void Elam_Walk(const char* path);
// Queues two paths and plays them together.
void Elam_Walk_Together(const char* first, const char* second);
// The view through the telescope: the hero hidden on the view's tile for
// three seconds, then shown again beside the telescope.
void Elam_Show_View(const char* view_tile);
// The music request of the scripts.
void Elam_Track(const char* track);
