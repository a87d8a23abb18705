// Still to come: every function of this module returns at once until the
// module lands.
#include "battle/battle_result.h"

void Show_Battle_Result(int won) {}
void Show_Battle_Experience(int sum) {}
