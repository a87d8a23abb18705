// Movies (.AVI) in the main window, at their own size at the top left on
// black, with a notification at their end. A movie that cannot be opened or
// played counts as ended at once.
#pragma once

extern int g_movie_device;  // the open movie, 0 none
extern int g_movie_done;    // set by the end notification (and by a failure)
extern int g_movie_open;
extern int g_movie_playing;
// The movie's own rectangle, where it is shown.
extern int g_movie_width;
extern int g_movie_height;

void Reset_Movie_State();
// Closes a movie still open, then opens path and places it. 1, or 0 with
// the device closed and g_movie_done set.
int Open_Movie(void* window, const char* path);
// The movie's own size at the window's top-left corner; 1, or 0 when no
// movie is open.
int Fit_Movie_Window();
// 1, or 0 with the device closed and g_movie_done set.
int Play_Movie(void* window);
void Close_Movie();
// What the window procedure does with any media notification: the movie
// is over.
void Mark_Movie_Done();
