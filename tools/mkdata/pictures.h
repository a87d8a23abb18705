// The 8-bit pictures of the menus and screens (raw .BIT files), the cursor
// and prompt sheets, and the 16-bit full-screen pictures. Every button is
// drawn where the game tests for it, with its name written on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

// A raw picture by its role: "title", "loading N", "menu", "menu_lit",
// "quit", "quit_lit", "book N" (N 1-9, the nine status-book pictures),
// "save", "save_lit", "load", "load_lit", "shop", "pbox N CAST". Empty
// when the role is unknown.
std::vector<uint8_t> Make_Picture(const std::string& role);
// "Status\Cursor.Bit": five cursors of two 32 x 32 frames.
std::vector<uint8_t> Make_Cursor_Sheet();
// "Status\Button.Bit": the eight frames of the dialogue prompt.
std::vector<uint8_t> Make_Prompt_Sheet();
// A 640 x 480 16-bit screen with its role written large.
Canvas16 Make_Screen16(const std::string& title, const std::string& subtitle, int hue);
