// The movie and music commands.
#include "field/commands/media_commands.h"

#include <cstdint>

#include "host/host.h"
#include "platform/cd/cd.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/movie/movie.h"
#include "platform/sound/sound.h"
#include "platform/util/strings.h"
#include "shell/shell.h"

namespace {

// The track as the command text the scripts would have written.
void Request_Track(uint8_t track) {
    char text[INT_TEXT_SIZE];
    Int_To_Text(track, text, sizeof text);
    Play_Cd_Track(text);
}

}  // namespace

void Play_Avi(const char* path) {
    uint8_t track = g_cd_track;
    // Stopped first, so that the movie's own end notification restarts no track.
    Cd_Stop();
    host::show_system_cursor(false);
    // Without the 16-bit mode there is no movie, and the music stays stopped.
    if (Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 16) != 0) return;
    Close_Sound();
    Reset_Movie_State();
    // A movie that cannot be opened or played is marked done at once.
    if (Open_Movie(g_main_window, path)) Play_Movie(g_main_window);
    while (!g_movie_done) {
        Pump_Message();
        Read_Keyboard();
        if (g_key_escape) {
            Pump_Message();
            g_movie_done = 1;
        }
    }
    Close_Movie();
    Pump_Message();
    Init_Sound(g_main_window);
    // A display that will not go back to 8 bits is left as it is: the next
    // mode switch of the game tries again.
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    Request_Track(track);
}

void Play_Cd_Track(const char* text) {
    uint8_t track = static_cast<uint8_t>(text ? Text_To_Int(text) : 0);
    if (track == g_cd_track) return;
    Cd_Stop();
    g_cd_track = track;
    Cd_Play(g_main_window, track);
}
