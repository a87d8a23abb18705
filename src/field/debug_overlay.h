// The state of the developer's overlay that the field renderer reads. The
// debug keys and the overlay's pages are still to come; until they land the
// mode stays 0 (off).
#pragma once

#include <cstdint>

extern int32_t g_debug_mode;   // 0 off, 1 layer viewer, 2 game data, 3 debug data
extern int32_t g_debug_layer;  // the layer shown in mode 1, 0-13
