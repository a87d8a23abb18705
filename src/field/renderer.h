// The field renderer: one frame of the isometric field around a world
// position, drawn into the canvas and presented. Townspeople walk their
// routes one tick per frame while it draws.
#pragma once

#include <cstdint>

// Canvas geometry of a field frame, around the hero at screen (288, 192).
constexpr int FIELD_COLUMNS = 22;
constexpr int FIELD_FLOOR_ROWS = 33;   // every second one is drawn
constexpr int FIELD_OBJECT_ROWS = 37;  // stacks, actors and the hero
constexpr int FIELD_STACK_ROWS = 51;   // stacks only below the objects
constexpr int FIELD_TOP_ROWS = 33;

// Draws and presents the field around world pixel (x, y), the hero's.
void Draw_Field(int x, int y);
// The same for the cutscene player: actors in the path queue are drawn
// frame (0-7) of the step at byte index step of their rows; nobody wanders,
// BUILD5 does not animate, no mouse cursor.
void Draw_Field_Cutscene(int x, int y, int step, int frame);
// One building stack with its base tile on cell (column, row).
void Draw_Build_Stack(int layer, int column, int row, int sx, int sy);
// The same with the animated tiles: four pictures 32 tiles apart.
void Draw_Build_Stack_Animated(int layer, int column, int row, int sx, int sy);
// One overlay tile, colour 0 transparent.
void Draw_Top_Tile(uint32_t tile, int sx, int sy);
// One opaque floor tile at canvas (sx, sy).
void Blit_Board_Tile(uint32_t tile, int sx, int sy);
