// Two story moments staged on the battle screen without a fight: the
// fighters placed, one action played, the screen faded out. The caller has
// filled the roster and opened the screen with Start_Scripted_Battle; each
// scene ends black in 16 bits with the interface sprites freed, for its
// caller to switch back.
#pragma once

constexpr int SCENE_FRAMES = 16;  // a pause: the scene redrawn and presented

// The toy in slot 5 runs to the enemy in slot 7, strikes and returns.
void Play_Toy_Strike_Scene();
// The enemy in slot 7 uses its first special move on slot 0.
void Play_Enemy_Skill_Scene();
