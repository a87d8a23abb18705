// Special moves in battle: the fighters' copies of the move table, cast 16's
// full set, the equipment bonuses, the Skill command's move menu and the
// effect of a move for both sides.
#pragma once

constexpr int FULL_SET_COUNT = 14;

void Copy_Special_Move(int slot, int move_number, int move_index);
void Give_Full_Special_Set(int slot);
void Apply_Equipment_Bonus();
void Fill_Special_List(int slot);
void Draw_Special_Header();
int Choose_Special_Move(int slot);
int Do_Skill(int slot);
void Enemy_Use_Skill(int enemy, int target);
