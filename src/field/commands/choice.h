// The choice box: a question and up to three choices under it; the choice
// taken goes to g_sel.
#pragma once

constexpr int CHOICES_MAX = 3;
constexpr int CHOICE_Y = 426;
constexpr int CHOICE_HIT_WIDTH = 100;
constexpr char CHOICE_MARKER = 0x11;

// "s,question/Nfirst/Nsecond/Nthird": the question on the first line, the
// choices below it, chosen by Up and Down and Enter, or by the mouse
// hovering over a choice and the left button. Escape and the right button
// do nothing here.
void Ask(const char* line);
// The choice box's portrait variant: the last character of a portrait name
// ending in ".F0" and one more character becomes the character just before
// the first "." of the palette name. Other names are left as they are.
void Pick_Portrait_Variant(char* portrait, const char* palette_name);
