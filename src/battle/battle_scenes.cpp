// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_scenes.h"

void Play_Toy_Strike_Scene() {}
void Play_Enemy_Skill_Scene() {}
