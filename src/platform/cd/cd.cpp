#include "platform/cd/cd.h"

#include "host/host.h"
#include "shell/shell.h"

int g_cd_device;
uint8_t g_cd_track;
uint8_t g_cd_stopped;
int g_cd_playing;

static constexpr int STOP_PUMPS = 10;

uint32_t Cd_Open() {
    if (!host::disc_open()) return MCI_ERROR_INVALID_DEVICE;
    g_cd_device = 1;
    return 0;
}

uint32_t Cd_Set_Tmsf() {
    // The ripped tracks need no time format; only a device is needed.
    return g_cd_device ? 0 : MCI_ERROR_INVALID_DEVICE;
}

uint32_t Cd_Play(void* window, int n) {
    g_cd_stopped = 0;
    if (!g_cd_device) return MCI_ERROR_INVALID_DEVICE;
    uint8_t disc_track = static_cast<uint8_t>(n + 2);
    // A track the disc lacks leaves whatever played before playing.
    if (!host::disc_play(disc_track)) return MCI_ERROR_OUT_OF_RANGE;
    g_cd_playing = 1;
    return 0;
}

void Cd_Stop() {
    g_cd_stopped = 1;
    if (g_cd_device) host::disc_stop();
    g_cd_playing = 0;
    g_cd_track = 0;
    for (int i = 0; i < STOP_PUMPS; ++i) Pump_Message();
}

void Cd_Close() {
    if (g_cd_device) host::disc_close();
    g_cd_device = 0;
    g_cd_playing = 0;
}

int Cd_Is_Playing() { return g_cd_playing; }

void Cd_Restart_Track() {
    if (g_cd_stopped == 1) return;
    // The notification says the track is over; only a new play plays.
    g_cd_playing = 0;
    Cd_Play(g_main_window, g_cd_track);
}
