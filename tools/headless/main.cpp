// vorn-headless: the game, from its entry to its exit, on the null backend.
#include "host/null/null_host.h"
#include "shell/shell.h"
#include "state_dump.h"

int main(int argc, char** argv) {
    host::null::set_state_writer(Write_State_Dump);
    host::null::run_headless(argc, argv, WinMain);
}
