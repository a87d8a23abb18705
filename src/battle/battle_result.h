// The end of every battle: the experience screen, level-ups and milestones,
// the drop and the money after a victory, one line after a flight or a
// wipe-out; then the party written back into the cast table and the monster
// book marked.
#pragma once

void Show_Battle_Result(int won);
void Show_Battle_Experience(int sum);
