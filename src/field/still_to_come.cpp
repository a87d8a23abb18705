// What the field calls that is still to come (see still_to_come.h).
#include "field/still_to_come.h"

void Handle_Debug_Keys_Still_To_Come() {}
void Draw_Debug_Overlay_Still_To_Come() {}
void Start_Random_Battle_Still_To_Come(int war) {}
void Run_Battle_Still_To_Come() {}
bool Battle_Was_Lost_Still_To_Come() { return false; }
void Show_Game_Over_Still_To_Come() {}
