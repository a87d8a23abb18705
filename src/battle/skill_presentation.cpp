// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/skill_presentation.h"

void Play_Skill_Animation(int attacker, int target, int skill, int flag) {}
void Play_Item_Effect(int slot) {}
void Play_Effect_At_Skill_Point(int attacker, int skill, int group) {}
void Play_Effect_At_Skill_Point_Lighten(int attacker, int skill, int group) {}
void Play_Effect_Top(int target, int group) {}
void Play_Effect_Top_Keyed(int target, int group) {}
void Play_Effect_On_Target(int target, int group) {}
void Play_Effect_On_Target_Lighten(int target, int group) {}
void Play_Effect_At_Base_Keyed(int target, int group) {}
void Play_Effect_At_Base_Lighten(int target, int group) {}
void Play_Effect_Centred(int target, int group) {}
void Play_Item_Effect_At(int slot) {}
