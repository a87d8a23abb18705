// Placing actors and the hero on map cells, and the townspeople's wandering
// routes.
#pragma once

#include <cstdint>

// Step codes: speed + direction. Speed 0 turns, 4 walks, 8 runs; direction
// 1 up-right, 2 down-right, 3 down-left, 4 up-left. Codes 32 + n are frame
// steps of a cutscene path; 0 ends a path.
constexpr int STEP_TURN = 0;
constexpr int STEP_WALK = 4;
constexpr int STEP_RUN = 8;
constexpr int STEP_UP_RIGHT = 1;
constexpr int STEP_DOWN_RIGHT = 2;
constexpr int STEP_DOWN_LEFT = 3;
constexpr int STEP_UP_LEFT = 4;
constexpr int STEP_FRAME = 32;

// The speed of a speed letter (S, W, R, either case), -1 for any other
// character; the direction of a direction letter (U, R, D, L), 0 for any
// other.
int Step_Speed_Letter(char c);
int Step_Direction_Letter(char c);
// One step of a route at *p: a speed letter (or none, and plain_speed), a
// direction letter and a count. Returns the step code and sets *count, with
// *p left on the direction letter's place; 0 where no direction letter
// follows; -1 when the text ends after the speed letter.
int Read_Route_Step(const char** p, int plain_speed, uint32_t* count);

// "C<bank> E<slot> X<column> Y<row> D<facing + 1>", any order, any case.
// D turns slot E. X or Y places: an actor (C not 0) on cells (X, Y) and
// (X + 1, Y), or the hero (C 0) at (32X, 16Y) with the field drawn. A line
// placing an actor without E is refused (it would clear every cell without
// an event).
void Place_Cast(const char* text);
// The same with the field cursor hidden, and the palette faded out and in
// around a move of the hero.
void Place_Cast_Faded(const char* text);
// "N<slot>" and steps: [S|W|R] U|R|D|L count. Without a speed letter a step
// turns. At most 128 steps; the route plays from its start.
void Set_Npc_Path(const char* text);

// The cells an actor's placement writes: every cell of the actor's event
// cleared (SPRITE 0 on it, EVENT and WALL 0 on it and the cell to its
// right), then SPRITE bank on (column, row) and the event and a wall on it
// and the cell to its right. Returns false, changing nothing, for slot 0.
bool Set_Actor_Cells(int bank, int slot, int column, int row);
// Clears the actor's cells as above; returns the last cell found scanning
// column by column, each column row by row ((0, 0) when there is none).
void Clear_Actor_Cells(int slot, int* column, int* row);
// Every SPRITE 255 cell (the cell under the hero) becomes 0.
void Clear_Hero_Cells();
