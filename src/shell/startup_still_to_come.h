// The start-up still to come: until the field engine lands, a stand-in for
// its three phases shows that the window, the display, the palette and the
// presents work. Delete this header and startup_still_to_come.cpp when
// field/startup.h exists (they compile to nothing then).
#pragma once

#if !__has_include("field/startup.h")
int Init_Game();
void Run_Title_Screen();
void Run_Field_Loop();
#endif
