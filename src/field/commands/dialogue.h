// The dialogue box: a speech line in the band at the bottom of the screen
// with the speaker's portrait and name, drawn on the packed canvas; and the
// speaker tables that every box reads.
#pragma once

#include <cstdint>

// Rows by g_village, columns by speaker number; speakers 0-50 are used.
constexpr int SPEAKER_ROWS = 32;
constexpr int SPEAKER_COLUMNS = 64;
constexpr int SPEAKERS_USED = 51;
// Text lines of the boxes: 255 bytes and the NUL.
constexpr int SPEECH_LINE_SIZE = 256;
// The text of a box as the runner's log shows it.
constexpr int SHOWN_TEXT_SIZE = 1024;
// The band the boxes dim, and where their text starts.
constexpr int MESSAGE_BAND_TOP = 380;
constexpr int PORTRAIT_X = 0;
constexpr int PORTRAIT_Y = 180;
constexpr int TEXT_X_PORTRAIT = 200;
constexpr int TEXT_X_PLAIN = 10;
constexpr int SPEECH_FIRST_Y = 410;
constexpr int SPEECH_LINE_STEP = 16;
constexpr int NAME_Y = 390;
constexpr int PROMPT_X = 608;
constexpr int PROMPT_Y = 448;
// Colours of the boxes.
constexpr int TEXT_SHADOW_COLOUR = 0;
constexpr int TEXT_COLOUR = 8;
constexpr int NAME_COLOUR = 9;
constexpr int HIGHLIGHT_COLOUR = 255;

// The speaker's name (null or empty: no name box) and portrait file (null,
// empty or a text that names no file: no portrait). A region's module puts
// its row in with Set_Speaker_Row; the portrait texts are the module's own
// writable buffers, since the choice box rewrites their last character for
// the rest of the run.
extern const char* g_speaker_names[SPEAKER_ROWS][SPEAKER_COLUMNS];
extern char* g_speaker_portraits[SPEAKER_ROWS][SPEAKER_COLUMNS];

// Points row `village` at count speakers (at most 64; a row outside the
// tables is ignored); a null portraits array leaves every portrait absent.
void Set_Speaker_Row(int village, const char* const* names, char* const* portraits, int count);
// The name and portrait of speaker s of row v; null outside the tables or
// where the entry is absent.
const char* Speaker_Name(int v, int s);
char* Speaker_Portrait(int v, int s);

// "s,text": the line of speaker s, with "/N" line breaks; returns when the
// player has pressed and released Enter, Escape or a mouse button.
void Say(const char* line);
// Copies the 640 x 480 view at canvas (32, 32) to the start of the canvas as
// a packed picture of pitch 640, row by row in place.
void Pack_Back_Buffer();
// Every second pixel of screen rows 380-479 of the packed picture, in a
// checkerboard.
void Dim_Message_Band(int colour);

// Pieces the choice box shares.
// The speaker number at the start of the line (as atoi reads it) and the
// text after the first comma (the end of the line when there is none).
int Speech_Speaker(const char* line);
const char* Speech_Text(const char* line);
// Reads one line of speech text from p up to a "/N" or the end, with the
// "/B" and "/C" codes applied, into out (capacity bytes, always terminated,
// longer text cut); returns where reading stopped: after the "/N", or at
// the end.
const char* Read_Speech_Line(const char* p, char* out, int capacity);
// The portrait (300 x 300, padded with 0 when the file is short) drawn at
// (0, 180) with colour 0 transparent, and the name box; returns the text
// column, 200 with a portrait and 10 without.
int Draw_Speaker(int v, int s);
// Text with its shadow at (x, y) of the packed picture.
void Draw_Shadowed_Packed(int x, int y, int colour, const char* text);
// One pass of the boxes' waits: keyboard, mouse, one message.
void Poll_Box_Input();
// The box's lines as shown, one after another with a line break between,
// into the text (capacity bytes, always terminated, cut when full).
void Add_Shown_Line(char* shown, int capacity, const char* line);
// The runner's log when a box is up and waits for the player: its kind
// ("say", "ask"), the region's row, the speaker and the shown text; a choice
// box also its number of choices.
void Log_Speech_Box(const char* kind, int speaker, const char* shown, int choices);
