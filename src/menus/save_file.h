// The saved-game file: its byte layout (6,496 bytes, little-endian, no
// header), read and written field by field, and the checks a file read from
// disk must pass before anything of it reaches the world. A save file is
// outside input: it is decoded into a record of its own, validated, then
// clamped, and only then applied.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SAVE_SLOTS = 10;      // the player's slots 0-9
constexpr int CAMP_SLOT = 11;       // the camp snapshot "VORNL.DAT"
constexpr int SAVE_MEMBERS = 33;    // cast rows 0-32
constexpr int SAVE_NAME_SIZE = 40;  // the three file names
constexpr int SAVE_SLOT_NAME_SIZE = 16;

constexpr size_t SAVE_FILE_SIZE = 6496;
// A file of this size or fewer is the older layout: no MON, no play time.
constexpr size_t SAVE_FILE_OLD_SIZE = 6476;

// Byte offsets of the fields.
constexpr size_t SAVE_MEMBER_BYTES = 52;  // 13 fields of i32
constexpr size_t SAVE_AT_MEMBERS = 0;
constexpr size_t SAVE_AT_HERO_X = 1716;
constexpr size_t SAVE_AT_HERO_Y = 1720;
constexpr size_t SAVE_AT_VILLAGE = 1724;
constexpr size_t SAVE_AT_MIM = 1728;
constexpr size_t SAVE_AT_MAP = 1768;
constexpr size_t SAVE_AT_PAL = 1808;
constexpr size_t SAVE_AT_FRIEND = 1848;
constexpr size_t SAVE_AT_FLAG = 1888;
constexpr size_t SAVE_AT_STORY = 2288;
constexpr size_t SAVE_AT_ITEMS = 2688;
constexpr size_t SAVE_AT_INV_ITEM = 3088;
constexpr size_t SAVE_AT_INV_COUNT = 4112;
constexpr size_t SAVE_AT_MONEY = 5136;
constexpr size_t SAVE_AT_IN_CAMP = 5140;
constexpr size_t SAVE_AT_CAMP_ALLOWED = 5144;
constexpr size_t SAVE_AT_BAT = 5148;
constexpr size_t SAVE_AT_CHMON = 5149;
constexpr size_t SAVE_AT_PARTY = 5408;
constexpr size_t SAVE_AT_WAR = 5448;
constexpr size_t SAVE_AT_MON = 5452;
constexpr size_t SAVE_AT_HOURS = 6476;
constexpr size_t SAVE_AT_MINUTES = 6480;
// The shortest file that holds everything up to WAR.
constexpr size_t SAVE_FILE_MIN_SIZE = SAVE_AT_WAR + 4;

constexpr int SAVE_FRIEND_ENTRIES = 10;
constexpr int SAVE_VAR_ENTRIES = 100;  // FLAG, STORY, ITEMS
constexpr int SAVE_INVENTORY_ENTRIES = 256;
constexpr int SAVE_CHMON_ENTRIES = 256;
constexpr int SAVE_PARTY_ENTRIES = 10;
constexpr int SAVE_MON_ENTRIES = 256;

// What a file says, as stored (every field a whole i32 before the low-byte
// and 16-bit cuts that applying it makes).
struct SaveMember {
    int32_t level;
    int32_t hp_max;
    int32_t hp;
    int32_t fp_max;
    int32_t fp;
    int32_t attack;
    int32_t power;
    int32_t exp;
    int32_t exp_next;
    int32_t down;
    int32_t tool_item;
    int32_t armour_item;
    int32_t ring_item;
};

struct SaveFile {
    SaveMember members[SAVE_MEMBERS];
    int32_t hero_x;
    int32_t hero_y;
    int32_t village;
    char mim_file[SAVE_NAME_SIZE];
    char map_file[SAVE_NAME_SIZE];
    char pal_file[SAVE_NAME_SIZE];
    int32_t friends[SAVE_FRIEND_ENTRIES];
    int32_t flag[SAVE_VAR_ENTRIES];
    int32_t story[SAVE_VAR_ENTRIES];
    int32_t items[SAVE_VAR_ENTRIES];
    int32_t inv_item[SAVE_INVENTORY_ENTRIES];
    int32_t inv_count[SAVE_INVENTORY_ENTRIES];
    int32_t money;
    int32_t in_camp;
    int32_t camp_allowed;
    uint8_t bat;
    uint8_t chmon[SAVE_CHMON_ENTRIES];
    int32_t party[SAVE_PARTY_ENTRIES];
    int32_t war;
    int32_t mon[SAVE_MON_ENTRIES];
    int32_t play_hours;
    int32_t play_minutes;
};

// Why a file is refused; SAVE_OK for one that may be applied.
enum SaveFault {
    SAVE_OK = 0,
    SAVE_TOO_SHORT,     // does not reach the end of WAR
    SAVE_BAD_VILLAGE,   // outside 0-12
    SAVE_BAD_POSITION,  // hero x or y outside 0-4095
    SAVE_BAD_NAME,      // a file name unterminated, without '.', absolute or with ".."
};

// The file of a slot: "VORN0.DAT" with '0' + slot (slots up to 10) or
// 'A' + slot (above 10) in place of the 0. out holds at least 16 bytes.
void Save_Slot_File_Name(int slot, char* out, size_t capacity);

// The record into 6,496 bytes; every byte not in the layout is 0.
void Encode_Save_File(const SaveFile& save, uint8_t out[SAVE_FILE_SIZE]);
// The first size bytes of a file (at most 6,496 are looked at) into a
// record; fields the file does not reach are 0. The names are copied whole,
// terminated or not: Validate_Save_File judges them.
void Decode_Save_File(const uint8_t* bytes, size_t size, SaveFile* save);
// Whether a file of that size holds the MON block and the play time.
bool Is_Extended_Save(size_t size);

// The checks a decoded file must pass before it changes anything.
SaveFault Validate_Save_File(const SaveFile& save, size_t size);
// A file name as a save may hold it: terminated within its 40 bytes, with a
// '.', relative and without "..".
bool Is_Save_Name_Sound(const char name[SAVE_NAME_SIZE]);
// Brings into range what a genuine file never holds outside it: the
// companion, toy and pet slots, WAR, encounter ids, levels, the play time
// and (for the player's slots 0-9) the in-camp flag.
void Clamp_Save_File(SaveFile* save, int slot);

// Little-endian i32 at an offset of a 6,496-byte buffer.
int32_t Get_Save_Int(const uint8_t* bytes, size_t offset);
void Put_Save_Int(uint8_t* bytes, size_t offset, int32_t value);
