// The saved-game decoder and its checks: a fuzzed file read from a slot as
// the load screen reads it, and the same bytes decoded in memory. The two
// agree; a decoded record survives coding again (its names cut at their
// NUL) unchanged; a record that
// passes the checks and the clamps holds only what the world can take.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "menus/load_screen.h"
#include "menus/save_file.h"

namespace {

bool Name_Terminated(const char* name) { return strnlen(name, SAVE_NAME_SIZE) < SAVE_NAME_SIZE; }

void Check_Applicable(const SaveFile& s, int slot) {
    if (s.village < 0 || s.village > 12) std::abort();
    if (s.hero_x < 0 || s.hero_x > 4095 || s.hero_y < 0 || s.hero_y > 4095) std::abort();
    if (!Name_Terminated(s.mim_file) || !Name_Terminated(s.map_file) ||
        !Name_Terminated(s.pal_file))
        std::abort();
    if (s.war < 0 || s.war > 21) std::abort();
    for (int k = 1; k <= 2; ++k)
        if (s.party[k] < 0 || s.party[k] > 8) std::abort();
    if (s.chmon[SAVE_CHMON_ENTRIES - 1] != 255) std::abort();
    for (uint8_t id : s.chmon)
        if (id > 103 && id != 255) std::abort();
    for (const SaveMember& m : s.members)
        if (m.level < 0 || m.level > 99) std::abort();
    if (s.play_hours < 0 || s.play_minutes < 0 || s.play_minutes > 59) std::abort();
    if (slot < SAVE_SLOTS && s.in_camp != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    fuzz::Input in(data, size);
    const uint8_t pick = in.Byte();
    const int slot = pick % 2 ? CAMP_SLOT : pick / 2 % SAVE_SLOTS;
    const uint8_t* file = in.Rest();
    const size_t file_size = in.Rest_Size();

    static SaveFile first, again, from_slot;
    Decode_Save_File(file, file_size, &first);
    static uint8_t coded[SAVE_FILE_SIZE];
    Encode_Save_File(first, coded);
    Decode_Save_File(coded, SAVE_FILE_SIZE, &again);
    // Writing keeps a name up to its NUL: what followed it comes back 0.
    for (char* name : {first.mim_file, first.map_file, first.pal_file}) {
        const size_t n = strnlen(name, SAVE_NAME_SIZE);
        std::memset(name + n, 0, SAVE_NAME_SIZE - n);
    }
    if (std::memcmp(&first, &again, sizeof first) != 0) std::abort();

    const bool valid = Validate_Save_File(first, file_size) == SAVE_OK;
    if (valid) {
        Clamp_Save_File(&first, slot);
        Check_Applicable(first, slot);
    }

    char name[SAVE_SLOT_NAME_SIZE];
    Save_Slot_File_Name(slot, name, sizeof name);
    fuzz::Write_Input_File(name, file, file_size);
    size_t read = 0;
    const int loaded = Read_Save_Slot(slot, &from_slot, &read);
    // The slot reader looks at the first 6,496 bytes only.
    const size_t looked_at = file_size < SAVE_FILE_SIZE ? file_size : SAVE_FILE_SIZE;
    if (loaded != (Validate_Save_File(again, looked_at) == SAVE_OK ? 1 : 0)) std::abort();
    if (loaded) {
        if (read != looked_at) std::abort();
        Check_Applicable(from_slot, slot);
    }
    Peek_Save_Slot(slot);
    return 0;
}
