// The state of the developer's overlay.
#include "field/debug_overlay.h"

int32_t g_debug_mode;
int32_t g_debug_layer;
