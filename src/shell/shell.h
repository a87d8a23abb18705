// The program's entry, its window procedure and the one-message pump.
#pragma once

#include <cstdint>

int WinMain(void* instance, void* previous_instance, char* command_line, int show_command);
