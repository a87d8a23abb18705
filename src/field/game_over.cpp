// The game-over screen.
#include "field/game_over.h"

#include <cstring>

#include "field/commands/media_commands.h"
#include "field/commands/scene_commands.h"
#include "field/game_state.h"
#include "field/run_log.h"
#include "host/host.h"
#include "platform/display/draw16.h"
#include "platform/display/draw16_fade.h"
#include "platform/display/palette.h"
#include "platform/display/screen.h"
#include "platform/images/image16.h"
#include "platform/util/strings.h"
#include "shell/shell.h"

namespace {

constexpr int GAME_OVER_PICTURES = 4;
// Counted from 0, this is the position of the "0" in the file name; a change to the name has to
// move it along.
constexpr int GAME_OVER_DIGIT = 11;  // "Status\Over0.SPR"
constexpr int CLOSING_PUMPS = 10;
// The closing picture borrows the layer buffer at two bytes a pixel, so a whole picture has to fit
// there.
static_assert(LAYER_BUF_SIZE >= BACK16_PIXELS * 2);

}  // namespace

void Game_Over_Picture(uint32_t ms, char* name, size_t capacity) {
    char picture[] = "Status\\Over0.SPR";
    // The remainder is 0 to 3: at 1003 ms it is 3, which gives "Status\Over3.SPR".
    picture[GAME_OVER_DIGIT] = static_cast<char>('0' + ms % GAME_OVER_PICTURES);
    Copy_String(picture, name, capacity);
}

void Begin_Closing_Screen() {
    Fade_Out_Palette();
    Set_Video_Mode(SCREEN_WIDTH, SCREEN_HEIGHT, 16);
    for (int i = 0; i < CLOSING_PUMPS; ++i) Pump_Message();
    // From here on g_layers still points into memory that now holds pixels, so the cell getters
    // would read picture data until a map is loaded again.
    g_background16 = reinterpret_cast<uint16_t*>(g_layer_buf);
    if (g_background16) std::memset(g_background16, 0, BACK16_PIXELS * sizeof(uint16_t));
}

void Load_Closing_Picture(const char* path) {
    if (!g_background16) return;
    // A picture that cannot be read is reported by the loader; the screen
    // goes on with black.
    Load_Screen16(path);
}

void Show_Game_Over() {
    Log_Phase("game_over", "start");
    char picture[sizeof "Status\\Over0.SPR"];
    Game_Over_Picture(host::ticks_ms(), picture, sizeof picture);
    Begin_Closing_Screen();
    Load_Closing_Picture(picture);
    // Without a layer buffer nothing is faded in, but the wait, the track change and the end of
    // the field still follow.
    if (g_background16) Fade_In16(g_background16);
    Wait_Seconds("2");
    g_mci_notified = 0;
    Play_Cd_Track("0");
    g_field_run = 0;
}
