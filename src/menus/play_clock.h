// The play clock: the time played since the new game or the last load, plus
// the time carried over from the loaded game. It is never paused. Its
// values are members of the game-state block (g_play_base and the rest).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int PLAY_TIME_X = 566;
constexpr int PLAY_TIME_Y = 457;
constexpr int PLAY_TIME_COLOUR = 239;
constexpr int PLAY_TIME_SHADOW_COLOUR = 0;
constexpr size_t PLAY_TIME_TEXT_SIZE = 24;

// The base := now; the computed and the carried time := 0.
void Reset_Play_Clock();
// g_play_hours and g_play_minutes from the base, now and the carried time,
// in 64 bits: a wrap of the millisecond counter since the reset and any
// carried hours come out right.
void Update_Play_Time();
// "hh:mm" (colon shown) or "hh mm" into out; hours take as many digits as
// they need.
void Format_Play_Time(char* out, size_t capacity, int32_t hours, int32_t minutes, bool colon);
// Updates the time and draws it in the lower right corner of a menu screen
// (view origin 0, 0); the colon blinks once a second.
void Draw_Play_Time();
