// The saved-game layout, field by field. Only ASCII here: the fuzz targets
// build this module on its own.
#include "menus/save_file.h"

#include <cstring>

namespace {

// Translates between the fixed byte layout of a saved game and the SaveFile record, and judges
// which files may be used. Encode_Save_File and Decode_Save_File share the offsets and the
// Member_Field table, so a field added to one must be added to the other. After decoding,
// Validate_Save_File has to refuse what cannot be repaired before Clamp_Save_File brings party,
// list, level and time values into range. The module works on buffers passed in and touches
// neither files nor the game's globals.
constexpr int VILLAGE_LAST = 12;
constexpr int32_t WORLD_LAST = 4095;
constexpr int32_t COMPANION_LAST = 8;  // member 7 + 1
constexpr int32_t TOY_FIRST = 10, TOY_LAST = 14;
constexpr int32_t PET_FIRST = 15, PET_LAST = 19;
constexpr int32_t WAR_LAST = 21;
constexpr int32_t LEVEL_LAST = 99;
constexpr int32_t MINUTES_LAST = 59;
constexpr uint8_t MONSTER_ID_END = 103;  // the last cast id
constexpr uint8_t LIST_END = 255;

// Offsets of a member's fields inside its 52 bytes.
enum MemberField {
    M_LEVEL,
    M_HP_MAX,
    M_HP,
    M_FP_MAX,
    M_FP,
    M_ATTACK,
    M_POWER,
    M_EXP,
    M_EXP_NEXT,
    M_DOWN,
    M_TOOL,
    M_ARMOUR,
    M_RING,
    MEMBER_FIELDS
};
// 13 fields of 4 bytes make 52. A field added to the enum without widening the layout stops the
// build here.
static_assert(MEMBER_FIELDS * 4 == SAVE_MEMBER_BYTES);

// Maps a field number to its place in the record. The initialisers must stand in the order of
// MemberField; a swapped pair would still compile but exchange two values in the file.
int32_t* Member_Field(SaveMember& m, int field) {
    int32_t* fields[MEMBER_FIELDS] = {
        &m.level, &m.hp_max,   &m.hp,   &m.fp_max,    &m.fp,          &m.attack,   &m.power,
        &m.exp,   &m.exp_next, &m.down, &m.tool_item, &m.armour_item, &m.ring_item};
    return fields[field];
}

// The reader sees a zero-filled copy of the whole layout, so no field can
// reach past what was read.
struct Reader {
    uint8_t bytes[SAVE_FILE_SIZE];
    int32_t Int(size_t at) const { return Get_Save_Int(bytes, at); }
    void Ints(size_t at, int32_t* out, int n) const {
        for (int i = 0; i < n; ++i) out[i] = Int(at + 4 * static_cast<size_t>(i));
    }
};

void Put_Ints(uint8_t* out, size_t at, const int32_t* values, int n) {
    for (int i = 0; i < n; ++i) Put_Save_Int(out, at + 4 * static_cast<size_t>(i), values[i]);
}

// A name into its 40 bytes: the text up to its NUL, zeros after it.
void Put_Name(uint8_t* out, size_t at, const char* name) {
    // Copies the text alone: the zeros behind it come from the memset in Encode_Save_File. A name
    // that fills all 40 bytes is written without a NUL, and Is_Save_Name_Sound refuses it on
    // loading.
    size_t n = strnlen(name, SAVE_NAME_SIZE);
    std::memcpy(out + at, name, n);
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

int32_t Get_Save_Int(const uint8_t* bytes, size_t at) {
    // Lowest byte first, put together byte by byte, so neither alignment nor the host's byte order
    // matters: 44, 1, 0, 0 gives 44 + 256 = 300. The caller must make sure that at + 3 is inside
    // the buffer.
    uint32_t v = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                 static_cast<uint32_t>(bytes[at + 2]) << 16 |
                 static_cast<uint32_t>(bytes[at + 3]) << 24;
    return static_cast<int32_t>(v);
}

void Put_Save_Int(uint8_t* bytes, size_t at, int32_t value) {
    // Shifting an unsigned value keeps negatives exact: -1 becomes four bytes of 255, which
    // Get_Save_Int turns back into -1.
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void Save_Slot_File_Name(int slot, char* out, size_t capacity) {
    if (capacity == 0) return;
    char name[] = "VORN0.DAT";
    // Replaces the character at index 4: slot 3 gives VORN3.DAT, slot 11 gives VORNL.DAT.
    name[4] = static_cast<char>(slot > 10 ? 'A' + slot : '0' + slot);
    // sizeof counts the NUL, so the full name needs 10 bytes; a smaller buffer gets a shortened
    // but terminated name.
    size_t n = sizeof name < capacity ? sizeof name : capacity;
    std::memcpy(out, name, n);
    out[n - 1] = '\0';
}

// The byte count alone tells the layouts apart. A file longer than the old size but not complete
// counts as extended, and its missing fields decode as 0.
bool Is_Extended_Save(size_t size) { return size > SAVE_FILE_OLD_SIZE; }

void Encode_Save_File(const SaveFile& save, uint8_t out[SAVE_FILE_SIZE]) {
    // Bytes between fields and behind names then have a fixed value, so equal records give equal
    // files.
    std::memset(out, 0, SAVE_FILE_SIZE);
    for (int i = 0; i < SAVE_MEMBERS; ++i) {
        // A copy, because Member_Field needs a record it may hand out writable pointers into.
        SaveMember m = save.members[i];
        size_t base = SAVE_AT_MEMBERS + SAVE_MEMBER_BYTES * static_cast<size_t>(i);
        for (int f = 0; f < MEMBER_FIELDS; ++f)
            Put_Save_Int(out, base + 4 * f, *Member_Field(m, f));
    }
    Put_Save_Int(out, SAVE_AT_HERO_X, save.hero_x);
    Put_Save_Int(out, SAVE_AT_HERO_Y, save.hero_y);
    Put_Save_Int(out, SAVE_AT_VILLAGE, save.village);
    Put_Name(out, SAVE_AT_MIM, save.mim_file);
    Put_Name(out, SAVE_AT_MAP, save.map_file);
    Put_Name(out, SAVE_AT_PAL, save.pal_file);
    Put_Ints(out, SAVE_AT_FRIEND, save.friends, SAVE_FRIEND_ENTRIES);
    Put_Ints(out, SAVE_AT_FLAG, save.flag, SAVE_VAR_ENTRIES);
    Put_Ints(out, SAVE_AT_STORY, save.story, SAVE_VAR_ENTRIES);
    Put_Ints(out, SAVE_AT_ITEMS, save.items, SAVE_VAR_ENTRIES);
    Put_Ints(out, SAVE_AT_INV_ITEM, save.inv_item, SAVE_INVENTORY_ENTRIES);
    Put_Ints(out, SAVE_AT_INV_COUNT, save.inv_count, SAVE_INVENTORY_ENTRIES);
    Put_Save_Int(out, SAVE_AT_MONEY, save.money);
    Put_Save_Int(out, SAVE_AT_IN_CAMP, save.in_camp);
    Put_Save_Int(out, SAVE_AT_CAMP_ALLOWED, save.camp_allowed);
    out[SAVE_AT_BAT] = save.bat;
    std::memcpy(out + SAVE_AT_CHMON, save.chmon, SAVE_CHMON_ENTRIES);
    Put_Ints(out, SAVE_AT_PARTY, save.party, SAVE_PARTY_ENTRIES);
    Put_Save_Int(out, SAVE_AT_WAR, save.war);
    Put_Ints(out, SAVE_AT_MON, save.mon, SAVE_MON_ENTRIES);
    Put_Save_Int(out, SAVE_AT_HOURS, save.play_hours);
    Put_Save_Int(out, SAVE_AT_MINUTES, save.play_minutes);
}

void Decode_Save_File(const uint8_t* bytes, size_t size, SaveFile* save) {
    Reader r = {};
    // Null bytes decode as an all-zero file, and anything past the layout's end is ignored.
    if (bytes) std::memcpy(r.bytes, bytes, size < SAVE_FILE_SIZE ? size : SAVE_FILE_SIZE);
    // This leaves the MON flags and the play time at 0 when the older layout skips them below.
    std::memset(save, 0, sizeof *save);
    for (int i = 0; i < SAVE_MEMBERS; ++i) {
        size_t base = SAVE_AT_MEMBERS + SAVE_MEMBER_BYTES * static_cast<size_t>(i);
        for (int f = 0; f < MEMBER_FIELDS; ++f)
            *Member_Field(save->members[i], f) = r.Int(base + 4 * f);
    }
    save->hero_x = r.Int(SAVE_AT_HERO_X);
    save->hero_y = r.Int(SAVE_AT_HERO_Y);
    save->village = r.Int(SAVE_AT_VILLAGE);
    std::memcpy(save->mim_file, r.bytes + SAVE_AT_MIM, SAVE_NAME_SIZE);
    std::memcpy(save->map_file, r.bytes + SAVE_AT_MAP, SAVE_NAME_SIZE);
    std::memcpy(save->pal_file, r.bytes + SAVE_AT_PAL, SAVE_NAME_SIZE);
    r.Ints(SAVE_AT_FRIEND, save->friends, SAVE_FRIEND_ENTRIES);
    r.Ints(SAVE_AT_FLAG, save->flag, SAVE_VAR_ENTRIES);
    r.Ints(SAVE_AT_STORY, save->story, SAVE_VAR_ENTRIES);
    r.Ints(SAVE_AT_ITEMS, save->items, SAVE_VAR_ENTRIES);
    r.Ints(SAVE_AT_INV_ITEM, save->inv_item, SAVE_INVENTORY_ENTRIES);
    r.Ints(SAVE_AT_INV_COUNT, save->inv_count, SAVE_INVENTORY_ENTRIES);
    save->money = r.Int(SAVE_AT_MONEY);
    save->in_camp = r.Int(SAVE_AT_IN_CAMP);
    save->camp_allowed = r.Int(SAVE_AT_CAMP_ALLOWED);
    save->bat = r.bytes[SAVE_AT_BAT];
    std::memcpy(save->chmon, r.bytes + SAVE_AT_CHMON, SAVE_CHMON_ENTRIES);
    r.Ints(SAVE_AT_PARTY, save->party, SAVE_PARTY_ENTRIES);
    save->war = r.Int(SAVE_AT_WAR);
    // The older layout ends before MON: what lies there is not read.
    if (Is_Extended_Save(size)) {
        r.Ints(SAVE_AT_MON, save->mon, SAVE_MON_ENTRIES);
        save->play_hours = r.Int(SAVE_AT_HOURS);
        save->play_minutes = r.Int(SAVE_AT_MINUTES);
    }
}

// Accepts a relative path that has a dot in it. Separators inside the name are allowed; a leading
// one, a colon or two dots in a row are not, so a name cannot choose a drive or climb to a parent
// folder.
bool Is_Save_Name_Sound(const char name[SAVE_NAME_SIZE]) {
    size_t n = strnlen(name, SAVE_NAME_SIZE);
    if (n == SAVE_NAME_SIZE) return false;  // unterminated
    // This also refuses the empty name, so name[0] below is a real character.
    if (!std::memchr(name, '.', n)) return false;
    if (name[0] == '\\' || name[0] == '/' || std::memchr(name, ':', n)) return false;
    for (size_t i = 0; i + 1 < n; ++i)
        if (name[i] == '.' && name[i + 1] == '.') return false;
    return true;
}

SaveFault Validate_Save_File(const SaveFile& save, size_t size) {
    // The size has to be tested by itself: fields missing from a short file decode as 0, and a
    // village or position of 0 would pass the range tests.
    if (size < SAVE_FILE_MIN_SIZE) return SAVE_TOO_SHORT;
    if (save.village < 0 || save.village > VILLAGE_LAST) return SAVE_BAD_VILLAGE;
    if (save.hero_x < 0 || save.hero_x > WORLD_LAST || save.hero_y < 0 || save.hero_y > WORLD_LAST)
        return SAVE_BAD_POSITION;
    if (!Is_Save_Name_Sound(save.mim_file) || !Is_Save_Name_Sound(save.map_file) ||
        !Is_Save_Name_Sound(save.pal_file))
        return SAVE_BAD_NAME;
    return SAVE_OK;
}

void Clamp_Save_File(SaveFile* save, int slot) {
    // Entries 1 and 2 hold a member number plus 1, with 0 for none; anything outside 0-8 empties
    // the place.
    for (int k = 1; k <= 2; ++k)
        if (save->party[k] < 0 || save->party[k] > COMPANION_LAST) save->party[k] = 0;
    int32_t& toy = save->party[3];
    // Toys are 10-14: 12 stays, while 15, which is a pet, becomes 0 here. The pet entry is treated
    // alike with 15-19.
    if (toy != 0 && (toy < TOY_FIRST || toy > TOY_LAST)) toy = 0;
    int32_t& pet = save->party[4];
    if (pet != 0 && (pet < PET_FIRST || pet > PET_LAST)) pet = 0;
    save->war = Clamp(save->war, 0, WAR_LAST);
    // An id past the monsters would index past the cast table: it ends the
    // list there, and the list always ends.
    for (uint8_t& id : save->chmon)
        if (id > MONSTER_ID_END) id = LIST_END;
    // Id 103 is kept, while 104 to 254 have just become 255. Setting the last entry too ends a
    // list that was full.
    save->chmon[SAVE_CHMON_ENTRIES - 1] = LIST_END;
    // Load_Game stores the level in one byte, where 256 would turn into 0; held here it becomes
    // 99.
    for (SaveMember& m : save->members) m.level = Clamp(m.level, 0, LEVEL_LAST);
    // Hours need no upper limit, as Update_Play_Time computes in 64 bits and caps the result.
    if (save->play_hours < 0) save->play_hours = 0;
    save->play_minutes = Clamp(save->play_minutes, 0, MINUTES_LAST);
    // A player's slot is never written in camp (the camp's saves copy the
    // snapshot, which holds 0).
    if (slot >= 0 && slot < SAVE_SLOTS) save->in_camp = 0;
}
