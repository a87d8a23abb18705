// The small scene commands of the scripts: doors, waits, sounds, the
// party's restoration and the field redraw.
#pragma once

// Opens the door in front of the hero (only when he faces up-left or
// up-right), redraws and waits one second.
void Open_Door();
// Whole seconds of sleep with the field cursor hidden; nothing is pumped.
void Wait_Seconds(const char* text);
// Does nothing: the scripts put a number before some lines.
void Ignore_Command(const char* text);
// Plays the WAV effect at the path.
void Play_Wave_Cmd(const char* path);
// Current HP (FP) := maximum for cast records 0-29; the text is ignored.
void Restore_All_Hp(const char* text);
void Restore_All_Fp(const char* text);
// Draws the field once at the hero's position.
void Redraw_Field();
