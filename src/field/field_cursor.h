// The interface pictures of the field and the title: the cursor sheet
// (loaded twice: the first copy is the field's working cursor, image 0; the
// second holds images 1-5) and the dialogue prompt's frames.
#pragma once

#include <cstdint>

#include "platform/display/cursor.h"

constexpr int BUTTON_POINTERS = 8;

// The frames of the dialogue prompt icon.
extern uint8_t* g_button_images[BUTTON_POINTERS];

// Loads "Status\Cursor.Bit" twice and "Status\Button.Bit" once into
// zero-filled sheets and sets the pointers.
void Load_Interface_Pictures();
// Copies both frames of cursor image 1-5 into the working image 0.
void Set_Field_Cursor(int image);
