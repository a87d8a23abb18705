// The modal boxes of the 8-bit screens: a confirm box with two buttons and
// a message box with one, centred on the canvas below the mouse. They poll
// the input devices only and pump no window message.
#pragma once

constexpr int BOX_MIN_WIDTH = 150;
constexpr int BOX_HEIGHT = 47;

// The box width for a text: 10 + 8 per byte, at least 150.
int Box_Width(const char* text);

// 1 or 2 for the button clicked, 0 when Escape or the right button ended
// the box. Returns once the buttons, Escape and Enter are released.
int Confirm_Box(const char* text, const char* left_label, const char* right_label);
// 1 when the button was clicked, 0 otherwise.
int Message_Box(const char* text, const char* label);
