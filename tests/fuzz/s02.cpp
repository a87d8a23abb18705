// The fighters' sprite sheets: a fuzzed .s02 file loaded into a slot (its
// reservation sized by the file's own size unit), then one of its sets, a
// skill set or a frame table looked up by the offsets the file gives. The
// pools are exactly as large as the battle makes them.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "platform/images/s02.h"

namespace {

void Set_Up_Once() {
    static bool done = false;
    if (done) return;
    done = true;
    g_fighter_pixel_pool = static_cast<uint8_t*>(std::malloc(FIGHTER_PIXEL_POOL_BYTES));
    g_fighter_mask_pool = static_cast<uint8_t*>(std::malloc(FIGHTER_MASK_LIMIT));
}

uint32_t U32(const uint8_t* b) {
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    Set_Up_Once();
    fuzz::Input in(data, size);
    const uint8_t which = in.Byte();
    const int slot = in.Byte() % (FIGHTER_SLOTS + 1);  // one past the slots too
    const int set = static_cast<int8_t>(in.Byte());
    const int cast_id = in.Byte() % 20;
    const uint8_t* file = in.Rest();
    const size_t file_size = in.Rest_Size();
    // A size unit beyond the pools ends the game with "Not Enough Memory",
    // as it should: such a sheet is not followed further.
    uint8_t head[4] = {};  // as the loader reads a short file
    std::memcpy(head, file, file_size < 4 ? file_size : 4);
    const uint32_t unit = U32(head);
    if (cast_id != CAST_BIG_SHEET && 8LL * unit > FIGHTER_MASK_LIMIT) return 0;

    fuzz::Write_Input_File("BATTLE/FUZZ.S02", file, file_size);
    const char* path = "Battle\\Fuzz.s02";
    g_fighter_pixel_used = 0;
    g_fighter_mask_used = 0;
    std::memset(g_fighter_sprites, 0, sizeof g_fighter_sprites);
    uint16_t w = 0, h = 0;
    Load_Fighter_Sprite(path, slot, cast_id, which & 0x80 ? 1 : 0, path, &w, &h);
    switch (which % 4) {
        case 0:
            Load_Fighter_Anim(path, slot, set);
            break;
        case 1:
            Load_Fighter_Skill_Anim(path, slot, set, cast_id);
            break;
        case 2:
            Read_Anim_Frame_Table(path, slot, set);
            break;
        default:
            Reload_Fighter_Sprite(path, slot, &w, &h);
            break;
    }
    return 0;
}
