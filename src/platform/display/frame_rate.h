// Presenting a 16-bit frame, held to about 30 frames per second.
#pragma once

// The rate each frame is held for: 40 at start, moved by 2 once a second
// toward a measured 30; never reset.
extern int g_fps_target;

// Shows the back buffer, holds the frame for 1000 / g_fps_target ms and
// pumps one message. A lost surface is restored and the frame skipped (the
// message is still pumped).
void Present_Frame16();
