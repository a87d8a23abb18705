// The world as one JSON object, for the runner's --state and "dump" lines.
#pragma once

#include <string>

void Write_State_Dump(std::string& json);
