// Music from the disc: one track at a time, looping. Game track n is disc
// track n + 2, a ripped file CD/TrackNN of the data folder; when a track
// ends the window procedure starts the current track again unless the
// music was stopped.
#pragma once

#include <cstdint>

// Media error codes; 0 is success. No caller looks past zero or not.
constexpr uint32_t MCI_ERROR_INVALID_DEVICE = 257;
constexpr uint32_t MCI_ERROR_OUT_OF_RANGE = 282;  // the disc lacks the track

extern int g_cd_device;       // the open device, 0 none
extern uint8_t g_cd_track;    // the game track wanted; 0 after Cd_Stop
extern uint8_t g_cd_stopped;  // 1 after Cd_Stop: nothing restarts
extern int g_cd_playing;      // 1 while a track plays or its end is on its way

uint32_t Cd_Open();
uint32_t Cd_Set_Tmsf();
// Plays disc track n + 2 (in 8 bits) with a notification at its end.
uint32_t Cd_Play(void* window, int n);
// Stops the music and pumps 10 messages, so that a notification already on
// its way finds the music stopped.
void Cd_Stop();
void Cd_Close();
// 1 while some track can still end (and notify).
int Cd_Is_Playing();
// What the window procedure does with a media notification for the music:
// the current track again, unless the music was stopped.
void Cd_Restart_Track();
