// World commands the field loop and the scripts share: the hero's
// visibility, the encounter count and the treasure item.
#pragma once

// The hero drawn and the field cursor shown (1), or neither (0).
void Set_Hero_Visible(int on);
// Seeds the generator with the time and sets BAT to 30-89 steps.
void Reset_Battle_Count();
// One more of the item, the pick-up sounds and a second's wait on the
// redrawn field, then the line naming the item.
void Give_Item(int item_id);
