// Saving: Save_Game writes the world into a slot file; the slot list both
// screens show; the save screen that the save points open.
#pragma once

#include <cstdint>

#include "menus/save_file.h"

// The panel of both screens, and where its parts lie on the screen.
constexpr int SLOT_PANEL_X = 170;
constexpr int SLOT_PANEL_Y = 90;
constexpr int SLOT_PANEL_SIZE = 300;
constexpr int SLOT_PANEL_BYTES = SLOT_PANEL_SIZE * SLOT_PANEL_SIZE;
constexpr int SLOT_ROW_X = 189;  // row i's hit area: (189, 141 + 24i), 300 x 24
constexpr int SLOT_ROW_Y = 141;
constexpr int SLOT_ROW_STEP = 24;
constexpr int SLOT_ROW_WIDTH = 300;
constexpr int SLOT_CANCEL_X = 387;  // cancel (save) and back (load): 80 x 24
constexpr int SLOT_CANCEL_Y = 93;
constexpr int SLOT_CANCEL_WIDTH = 80;
constexpr int SLOT_CANCEL_HEIGHT = 24;
constexpr int SLOT_TEXT_COLOUR = 8;
constexpr int SLOT_LIT_COLOUR = 255;
constexpr int SLOT_SHADOW_COLOUR = 0;
constexpr int SLOT_OUTLINE_COLOUR = 255;
constexpr int SLOT_CANCEL_OUTLINE_COLOUR = 9;

// 1 for each slot the last drawing of the slot list found used.
extern uint8_t g_slot_used[SAVE_SLOTS];

// The camp snapshot as the camp entry last wrote it, kept in memory too:
// the camp's saves and its return use it when "VORNL.DAT" cannot be read.
extern uint8_t g_camp_snapshot[SAVE_FILE_SIZE];
extern int32_t g_camp_snapshot_kept;

// Fills a record from the world (current HP and FP from the maxima).
void Fill_Save_File(SaveFile* save);
// Writes the slot's file through a temporary file renamed over it, so a
// failed write leaves the old slot as it was (and says so on stderr). In
// camp a slot receives the snapshot with the current FLAG, STORY and ITEMS.
void Save_Game(int slot);
// The ten rows for a panel whose top-left corner is screen (x, y); row
// `highlighted` (or none, -1) in the lit colour. Fills g_slot_used; the
// carried play time is the same after the call as before.
void Draw_Save_Slot_List(int x, int y, int highlighted);
// The text of a stored VILLAGE in the slot list (19 blanks where there is
// none).
const char* Village_Slot_Text(int32_t village);
// The row (0-9) whose hit area holds the pointer, or -1; whether the
// pointer is over the cancel (back) button.
int Slot_Row_Under_Pointer();
bool Over_Slot_Cancel();
// With no button down: the outline of the row or the button under the
// pointer, on the screen at the view origin.
void Draw_Slot_Outlines();
// What a pass of both screens' loops shares. Remembers where the pointer is
// now in (*last_x, *last_y); true when it moved since the pass before.
bool Slot_Pointer_Moved(int* last_x, int* last_y);
// With the left button down: waits for its release, since a click acts
// where the button is released, and returns true. With it up: the outlines
// under the pointer, and false.
bool Slot_Click_Released();
// The mouse cursor at the pointer and a present: the end of a pass.
void Finish_Slot_Frame();
// Modal over a 640 x 480 background: a click on a row saves there without a
// question; cancel, Escape or the right button leave.
void Run_Save_Screen(const uint8_t* background);
