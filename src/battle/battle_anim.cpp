// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_anim.h"

void Play_Fighter_Anim(int slot, int set, int keep) {}
void Play_Fighter_Anim_Set(int slot, int skill, int keep) {}
void Play_Fighter_Anim_Set_Mode3(int slot, int skill, int keep) {}
void Play_Fighter_Anim_Effect(int slot, int skill, int keep, int group) {}
void Load_Hit_Effect() {}
void Load_Fighter_Set(int slot, int set) {}
