/*
 * Drives one movie at a time through the host and keeps its progress in global flags. Open_Movie
 * comes before Play_Movie, and a failure in either closes the device and sets g_movie_done, the
 * flag that also marks a normal end.
 */
#include "platform/movie/movie.h"

#include "host/host.h"

int g_movie_device;
int g_movie_done;
int g_movie_open;
int g_movie_playing;
int g_movie_width;
int g_movie_height;

// The size the host reported when it opened the file.
static int g_source_width;
static int g_source_height;

// Clears flags without calling the host; an open movie must be closed first, because Close_Movie
// skips the host once g_movie_device is 0.
void Reset_Movie_State() {
    g_movie_done = 0;
    g_movie_device = 0;
    g_movie_open = 0;
    g_movie_playing = 0;
}

void Close_Movie() {
    // g_movie_done is left alone, so closing does not hide that a movie ended.
    if (g_movie_device) host::movie_close();
    g_movie_device = 0;
    g_movie_open = 0;
    g_movie_playing = 0;
}

// A movie that cannot go on ends at once, so its wait never hangs.
static int Fail_Movie() {
    Close_Movie();
    g_movie_done = 1;
    return 0;
}

int Fit_Movie_Window() {
    if (!g_movie_device) return 0;
    g_movie_width = g_source_width;
    g_movie_height = g_source_height;
    return 1;
}

int Open_Movie(void* window, const char* path) {
    if (g_movie_device) Close_Movie();
    int w = 0, h = 0;
    if (!path || !host::movie_open(path, &w, &h)) return Fail_Movie();
    g_movie_device = 1;
    g_movie_open = 1;
    g_source_width = w;
    g_source_height = h;
    if (!Fit_Movie_Window()) return Fail_Movie();
    return 1;
}

int Play_Movie(void* window) {
    if (!g_movie_device || !host::movie_play()) return Fail_Movie();
    g_movie_playing = 1;
    return 1;
}

void Mark_Movie_Done() {
    // The device flag stays set, so Close_Movie still has to release the host's movie.
    g_movie_open = 0;
    g_movie_playing = 0;
    g_movie_done = 1;
}
