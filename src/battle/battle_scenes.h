// Two story moments staged on the battle screen without a fight: the
// fighters placed, one action played, the screen faded out.
#pragma once

void Play_Toy_Strike_Scene();
void Play_Enemy_Skill_Scene();
