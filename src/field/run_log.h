// Events of the game for the runner's log: what a test or a scripted run
// waits on and checks (screens opening and closing, scenes beginning and
// ending). They change nothing in the game; playing, the log is not kept.
#pragma once

// {"ev":kind,...,"phase":phase} and, with a name, the number value after it.
void Log_Phase(const char* kind, const char* phase, const char* name = nullptr, int value = 0);
