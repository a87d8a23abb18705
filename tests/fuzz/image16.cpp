// The 16-bit picture loaders (.spr screens, sprites, cursor strips, effect
// strips and effect frame tables): the header's sizes come from the file,
// the destinations are exactly as large as the game makes them, so a size
// the loader trusts shows as a write past one of them.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/images/image16.h"

namespace {

constexpr long SPRITE_CAPACITY_MAX = 4096;

void Set_Up_Once() {
    static bool done = false;
    if (done) return;
    done = true;
    g_background16 = static_cast<uint16_t*>(std::malloc(SCREEN_WIDTH * SCREEN_HEIGHT * 2));
    g_effect_pool = static_cast<uint16_t*>(std::malloc(EFFECT_POOL_BYTES));
    for (int kind = 1; kind < CURSOR_STRIPS; ++kind)
        g_cursor_frames[kind] = static_cast<uint16_t*>(std::malloc(CURSOR_STRIP_PIXELS * 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    Set_Up_Once();
    fuzz::Input in(data, size);
    const uint8_t which = in.Byte();
    const uint8_t arg = in.Byte();
    g_rgb555 = which & 0x80 ? 1 : 0;
    g_green_mask = g_rgb555 ? 0x03E0 : 0x07E0;
    g_blue_mask = 0x001F;
    fuzz::Write_Input_File("BATTLE/FUZZ.SPR", in.Rest(), in.Rest_Size());
    const char* path = "Battle\\Fuzz.spr";

    switch (which % 5) {
        case 0:
            Load_Screen16(path);
            break;
        case 1: {
            const long capacity = arg * (SPRITE_CAPACITY_MAX / 256);
            uint16_t* sprite = static_cast<uint16_t*>(std::malloc(capacity ? capacity * 2 : 1));
            Load_Spr16(path, sprite, capacity);
            std::free(sprite);
            break;
        }
        case 2:
            Load_Icon16(path, static_cast<int8_t>(arg) % 6);
            break;
        case 3:
            Load_Effect_Strip(path, static_cast<int8_t>(arg));
            break;
        default: {
            if (!Load_Effect_Frames(path, static_cast<int8_t>(arg))) break;
            // Every frame the table made drawable lies inside the pool.
            const int n = static_cast<int8_t>(arg);
            const uint16_t* end = g_effect_pool + EFFECT_POOL_BYTES / 2;
            for (int i = 0; i < n; ++i) {
                const long pixels =
                    static_cast<long>(g_effect_frames[i].width) * g_effect_frames[i].height;
                if (g_effect_images[i] < g_effect_pool || g_effect_images[i] + pixels > end)
                    std::abort();
            }
        }
    }
    return 0;
}
