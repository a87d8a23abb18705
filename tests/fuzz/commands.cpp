// The command strings of the scripts: the key-letter fields, the speech
// lines and their codes, the variable, encounter, route and path commands,
// and the actor placement on a blank map. The text is held in a buffer of
// exactly its length and its NUL, so a scanner that runs past the end of a
// string shows.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "field/commands/cast_placement.h"
#include "field/commands/choice.h"
#include "field/commands/command_text.h"
#include "field/commands/cutscene_paths.h"
#include "field/commands/dialogue.h"
#include "field/commands/map_commands.h"
#include "field/commands/media_commands.h"
#include "field/commands/scene_commands.h"
#include "field/commands/story_commands.h"
#include "field/commands/text_crawl.h"
#include "field/game_state.h"
#include "field/map_layers.h"
#include "field/npc.h"
#include "fuzz_support.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"

namespace {

// The field world the commands work on: the large buffers, the display and
// the input, the hero in the middle of a blank map.
void Set_Up_Once() {
    static bool done = false;
    if (done) return;
    done = true;
    g_tile_bank = static_cast<uint8_t*>(std::calloc(TILE_BANK_SIZE, 1));
    g_layer_buf = static_cast<uint8_t*>(std::calloc(LAYER_BUF_SIZE, 1));
    g_sprite_pool_base = g_sprite_pool = static_cast<uint8_t*>(std::calloc(SPRITE_POOL_SIZE, 1));
    Set_Layer_Pointers();
    if (Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, SCREEN_WIDTH, SCREEN_HEIGHT, 8) != 1) std::abort();
    if (Init_Input() != 1) std::abort();
}

void Reset_World() {
    std::memset(g_layer_buf, 0, LAYER_BUF_SIZE);
    // As a map change does: the slots, the frame table and the sprite pool.
    Reset_Npc_Slots();
    std::memset(g_npc, 0, sizeof g_npc);
    g_npc[HERO_SLOT].x = g_npc[HERO_SLOT].prev_x = 2112;
    g_npc[HERO_SLOT].y = g_npc[HERO_SLOT].prev_y = 2128;
    g_hero_visible = 1;
    g_cast_path_count = g_cast_path_max = 0;
    std::memset(g_cast_paths, 0, sizeof g_cast_paths);
}

// A copy of the text in memory of exactly its size.
char* Exact_Copy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void Scan_Fields(const char* text, uint8_t letter) {
    const size_t n = std::strlen(text);
    const char* end = letter & 1 ? nullptr : text + n / 2;
    uint32_t value = 0;
    Find_Key_Field(text, end, static_cast<char>(letter), &value);
    Read_Key_Field(text, nullptr, 'E');
    if (const char* f = Find_Path_Field(text))
        if (f < text || f >= text + n) std::abort();
    Step_Speed_Letter(static_cast<char>(letter));
    Step_Direction_Letter(static_cast<char>(letter));
}

void Read_Speech(const char* text, uint8_t capacity) {
    Speech_Speaker(text);
    const char* p = Speech_Text(text);
    if (p < text || p > text + std::strlen(text)) std::abort();
    std::vector<char> line(capacity ? capacity : 1);
    for (int guard = 0; *p && guard < 1000; ++guard) {
        const char* next = Read_Speech_Line(p, line.data(), capacity);
        if (next <= p && *p) std::abort();  // no progress
        if (capacity && strnlen(line.data(), capacity) >= capacity) std::abort();
        p = next;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    Set_Up_Once();
    fuzz::Input in(data, size);
    const uint8_t which = in.Byte();
    const uint8_t arg = in.Byte();
    char* text = Exact_Copy(in.Rest_As_Text());
    Reset_World();

    switch (which % 13) {
        case 0:
            Scan_Fields(text, arg);
            break;
        case 1:
            Read_Speech(text, arg);
            break;
        case 2:
            Set_Story_Var(text);
            break;
        case 3:
            Add_Story_Var(text);
            break;
        case 4:
            Set_Encounters(text);
            break;
        case 5:
            Set_Camp_Allowed(text);
            break;
        case 6:
            Set_Npc_Path(text);
            break;
        case 7:
            for (int i = 0; i <= arg % 40; ++i) Queue_Cast_Path(text);
            break;
        case 8:
            for (int i = 0; i <= arg % 40; ++i) Queue_Cast_Path_Frames(text);
            break;
        case 9:
            Place_Cast(text);
            break;
        case 10: {
            // The palette name comes from a command string too.
            char* portrait = Exact_Copy(std::string(text, strnlen(text, arg)));
            Pick_Portrait_Variant(portrait, text + strnlen(text, arg));
            std::free(portrait);
            break;
        }
        case 11:
            Play_Cd_Track(text);
            break;
        default:
            Load_Npc_Sprite_Cmd(text);
            break;
    }
    std::free(text);
    return 0;
}
