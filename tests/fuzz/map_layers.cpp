// The map layers over a fuzzed layer file: the file decoded into the layer
// buffer as a map change does, the tile image decoded from it too, the cell
// readers asked about any position, and a few field frames drawn from the
// cells (tile numbers, stack flags, sprite banks, NPC slots and heights all
// come from the file).
#include <cstdlib>
#include <cstring>

#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "field/renderer.h"
#include "fuzz_support.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"

namespace {

constexpr int CAMP_VILLAGE = 5;  // the camp map has no set-up function

void Set_Up_Once() {
    static bool done = false;
    if (done) return;
    done = true;
    g_tile_bank = static_cast<uint8_t*>(std::calloc(TILE_BANK_SIZE, 1));
    g_layer_buf = static_cast<uint8_t*>(std::calloc(LAYER_BUF_SIZE, 1));
    g_sprite_pool_base = g_sprite_pool = static_cast<uint8_t*>(std::calloc(SPRITE_POOL_SIZE, 1));
    if (Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 8) != 1) std::abort();
    if (Init_Input() != 1) std::abort();
    // One sprite bank with pictures, so actors on bank 1 are drawn.
    static uint8_t chunk[SPRITE_CHUNK_BYTES];
    std::memset(chunk, 7, sizeof chunk);
    fuzz::Write_Input_File("SPRITE.SPR", chunk, sizeof chunk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    Set_Up_Once();
    fuzz::Input in(data, size);
    // The hero anywhere in the world and a little outside it.
    const int hero_x = static_cast<int16_t>(in.U16()) % 4400 - 100;
    const int hero_y = static_cast<int16_t>(in.U16()) % 4400 - 100;
    const int frames = 1 + in.Byte() % 3;
    const uint8_t extras = in.Byte();
    fuzz::Write_Input_File("MAP/FUZZ.MA2", in.Rest(), in.Rest_Size());
    fuzz::Write_Input_File("MAP/FUZZ.MI2", in.Rest(), in.Rest_Size());

    std::memset(g_layer_buf, 0, LAYER_BUF_SIZE);
    Reset_Npc_Slots();
    if (extras & 1) Load_Npc_Sprite("SPRITE.SPR", 1, 1, 0, 0);
    g_village = CAMP_VILLAGE;
    char name[FILE_NAME_SIZE] = "MAP\\FUZZ.MAP";
    Load_Map_Layers(name, sizeof name);
    if (extras & 2) {
        char tiles[FILE_NAME_SIZE] = "MAP\\FUZZ.MIM";
        Load_Tile_Image(tiles, sizeof tiles);
    }

    // The readers at any position, inside the world or not.
    for (int layer = -1; layer <= LAYER_COUNT; ++layer) {
        Get_Layer_Cell(layer, hero_x, hero_y);
        Get_Layer_At(layer, hero_x >> 5, hero_y >> 4);
    }
    Get_High(hero_x, hero_y);
    Get_Sprite(hero_x, hero_y);
    Get_Event(hero_x, hero_y);
    Get_Wall(hero_x, hero_y);
    Get_Builder(hero_x, hero_y);

    NpcSlot& hero = g_npc[HERO_SLOT];
    hero.x = hero.prev_x = hero_x;
    hero.y = hero.prev_y = hero_y;
    for (int i = 0; i < frames; ++i) {
        if (extras & 4)
            Draw_Field_Cutscene(hero_x, hero_y, extras >> 3, i);
        else
            Draw_Field(hero_x, hero_y);
    }
    return 0;
}
