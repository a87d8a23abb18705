// What the field calls that is still to come (see still_to_come.h).
#include "field/still_to_come.h"

void Start_Random_Battle_Still_To_Come(int war) {}
void Run_Battle_Still_To_Come() {}
void Start_Battle_Still_To_Come(const char* ids) {}
