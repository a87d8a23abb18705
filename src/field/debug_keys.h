// The debug keys of the field: F9 the overlay mode, F7 and F8 page, A and Z
// move the cursor, X and C change the value under it, P switches frame
// capture and F3 the camp permission.
#pragma once

// One pass of key handling; the field loop calls it once per pass. Each
// key flag is cleared once handled, whatever the mode.
void Handle_Debug_Keys();
