#include "shell/shell.h"

// The entry is being written; this placeholder only lets the executables link.
int WinMain(void*, void*, char*, int) { return 0; }
