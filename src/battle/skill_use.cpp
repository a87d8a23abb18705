// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/skill_use.h"

void Copy_Special_Move(int slot, int move_number, int move_index) {}
void Give_Full_Special_Set(int slot) {}
void Apply_Equipment_Bonus() {}
void Fill_Special_List(int slot) {}
void Draw_Special_Header() {}
int Choose_Special_Move(int slot) { return {}; }
int Do_Skill(int slot) { return {}; }
void Enemy_Use_Skill(int enemy, int target) {}
