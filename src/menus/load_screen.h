// Loading: Load_Game puts a slot file back into the world after it passed
// its checks; the slot queries; the load screen of the title and the menu.
#pragma once

#include <cstddef>
#include <cstdint>

#include "menus/save_file.h"

// Reads the slot's file (at most 6,496 bytes, into a zeroed buffer),
// decodes, validates and clamps it. 1 and the record (and the bytes read)
// for a file that may be applied; 0 for one that cannot be opened or is
// refused, with nothing changed. The camp slot falls back on the snapshot
// kept in memory when its file cannot be read whole or is refused.
int Read_Save_Slot(int slot, SaveFile* save, size_t* size);
// 1 when the game was loaded; 0, the world untouched, when the file cannot
// be opened or is refused.
int Load_Game(int slot);
// 255 when the slot's file cannot be opened, else its stored VILLAGE; also
// sets the carried play time to the file's (0 and 0 for the older layout).
int Peek_Save_Slot(int slot);
// 1 when the slot's file can be opened.
int Save_Slot_Exists(int slot);
// Modal over a 640 x 480 background; a loaded game shows in g_game_loaded.
void Run_Load_Screen(const uint8_t* background);
