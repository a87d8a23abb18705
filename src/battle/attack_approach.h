// The run-up of an attacker to its target, the strike and the target's
// reaction (hurt, guard or block), and the way home.
#pragma once

#include "platform/images/image16.h"

struct RunUpPoint {
    int x, y;
};

// Where a mover stands before a target: by frame 0 of the mover's set
// (read without loading it) and the target's frame 0 and last drawn place.
// flag 1 for a party mover (in front of the target, a third of its width
// in, or two thirds when wide), 0 for an enemy (behind it).
RunUpPoint Run_Up_Point(const SpriteFrame& mover, const SpriteFrame& target_frame0,
                        int target_drawn_x, int target_drawn_y, int flag, bool wide);
// The mover put there by frame 0 of its main-file set `set`; the draw order
// sorted again.
void Place_Before_Target(int mover, int target, int set, int flag, bool wide);
// Run-up placement by the peeked strike frame (wide for skill kinds 0 and
// 6), then the whole background restored.
void Place_For_Run_Up(int attacker, int target, int flag, bool wide);
void Play_Attack_Approach(int attacker, int target, int flag);
// Back to the home place, the draw order sorted again.
void Return_Home(int slot);
