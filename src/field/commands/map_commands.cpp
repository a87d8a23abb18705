// The map commands.
#include "field/commands/map_commands.h"

#include "field/commands/command_text.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "platform/display/palette.h"
#include "platform/util/strings.h"

namespace {

// The loaders change the extension of the name they are given; they get a
// copy so that the stored name keeps the script's spelling.
constexpr int SCRATCH_NAME_SIZE = 256;

}  // namespace

void Set_Mi2_File(const char* path) {
    Copy_String(path, g_mim_file, sizeof g_mim_file);
    char name[SCRATCH_NAME_SIZE];
    Copy_String(path, name, sizeof name);
    Load_Tile_Image(name, sizeof name);
}

void Set_Map_File(const char* path) {
    Copy_String(path, g_map_file, sizeof g_map_file);
    char name[SCRATCH_NAME_SIZE];
    Copy_String(path, name, sizeof name);
    Load_Map_Layers(name, sizeof name);
}

void Set_Col_File(const char* path) { Copy_String(path, g_pal_file, sizeof g_pal_file); }

void Load_Npc_Sprite_Cmd(const char* text) {
    // A line without a path, or without any of its four numbers, names no
    // sprite: nothing is loaded.
    const char* f = Find_Path_Field(text);
    if (!f) return;
    uint32_t bank = 0, slot = 0, gait = 0, chunk = 0;
    if (!Find_Key_Field(text, f, 'N', &bank) || !Find_Key_Field(text, f, 'E', &slot) ||
        !Find_Key_Field(text, f, 'S', &gait) || !Find_Key_Field(text, f, 'A', &chunk))
        return;
    // Numbers too large for the tables are refused by the loader.
    auto narrow = [](uint32_t v) { return v > 0x7FFFFFFFu ? -1 : static_cast<int>(v); };
    Load_Npc_Sprite(f + 1, narrow(bank), narrow(slot), narrow(gait), narrow(chunk));
}

void Fade_In_Map_Pal() { Fade_In_Map_Col(); }
void Fade_In_Map_Pal_Dark() { Fade_In_Map_Col_Dark(); }
void Fade_In_Map_Pal_Grey() { Fade_In_Map_Col_Grey(); }
void Fade_Out_Map_Pal() { Fade_Out_Palette(); }
