// The movie and music commands of the scripts.
#pragma once

// Plays a movie file ("AVI\RUN.AVI") in 16 bits with the music and the
// sound device stopped around it; Escape ends it early. Afterwards the
// display is 8-bit again and the track that played before is requested
// again. The field is not redrawn.
void Play_Avi(const char* path);
// "33": game track 33 from now on. Asking for the current track does
// nothing; "100" is silence (the disc has no such track).
void Play_Cd_Track(const char* text);
