/*
 * Loads one animation set at a time from a sprite file into memory that a battle slot keeps for
 * the whole battle. Load_Fighter_Sprite must come first: it carves the slot's share out of the two
 * pools and stores the set offsets; the other loaders reuse both and overwrite the set held
 * before. All of them seek to a set and, except for the table-only read, hand over to Load_Set,
 * which checks the set against the slot's reservation before changing anything in the slot.
 */
#include "platform/images/s02.h"

#include <cstring>

#include "host/host.h"
#include "platform/files/files.h"
#include "shell/shell.h"

FighterSprite g_fighter_sprites[FIGHTER_SLOTS];
uint8_t* g_fighter_pixel_pool;
uint8_t* g_fighter_mask_pool;
long g_fighter_pixel_used;
long g_fighter_mask_used;
long g_fighter_pixel_room[FIGHTER_SLOTS];
long g_fighter_mask_room[FIGHTER_SLOTS];
SpriteFrame g_peek_frames[SET_FRAMES];

namespace {

// Closes the file on every return path, so the loaders can leave early; a handle that never opened
// is skipped.
struct S02File {
    int handle = FILE_HANDLE_ERROR;
    ~S02File() {
        if (handle != FILE_HANDLE_ERROR) Close_File(handle);
    }
};

// Each byte is widened before its shift, because a top byte of 0x80 or more shifted as an int
// would reach the sign bit. Bytes 58 00 00 00 (hex) give 88.
uint32_t U32(const uint8_t* b) {
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

bool Open_S02(const char* path, S02File* file) {
    file->handle = Open_File_Read(path);
    if (file->handle != FILE_HANDLE_ERROR) return true;
    Show_Open_Failure16();
    return false;
}

// Reads count u32 offsets from the file position.
void Read_Offsets(int handle, uint32_t* offsets, int count) {
    uint8_t bytes[SKILL_SETS * 4] = {};  // a short file reads as zero offsets
    Read_File_Data(handle, bytes, sizeof bytes, count * 4L);
    for (int i = 0; i < count; ++i) offsets[i] = U32(bytes + 4 * i);
}

// The main header: size unit, body size and the 20 set offsets.
void Read_Main_Header(int handle, FighterSprite& sprite, uint32_t* unit, uint16_t* drawn_w,
                      uint16_t* drawn_h) {
    uint8_t head[8] = {};  // a short file reads as a zero size
    Read_File_Data(handle, head, sizeof head, sizeof head);
    *unit = U32(head);
    uint16_t w = static_cast<uint16_t>(head[4] | head[5] << 8);
    uint16_t h = static_cast<uint16_t>(head[6] | head[7] << 8);
    Read_Offsets(handle, sprite.set_offsets, MAIN_SETS);
    // Rounds up to a multiple of 4: 61 becomes 64, while 64 stays 64.
    if (drawn_w) *drawn_w = static_cast<uint16_t>((w + 3) & ~3);
    if (drawn_h) *drawn_h = h;
}

// The set at the file position into the slot's memory. A set larger than
// the slot's reservation is refused and the slot keeps its set.
int Load_Set(int handle, int slot) {
    FighterSprite& sprite = g_fighter_sprites[slot];
    // Both pointers are null until Load_Fighter_Sprite has reserved memory for the slot, so a set
    // cannot be loaded before that.
    if (!sprite.pixels || !sprite.frame_masks[0]) return 0;
    uint8_t table[SET_TABLE_BYTES] = {};  // a short file reads as empty frames
    Read_File_Data(handle, table, sizeof table, sizeof table);
    SpriteFrame frames[SET_FRAMES];
    Read_Sprite_Frames(table, frames, SET_FRAMES);
    long total = 0;
    for (const SpriteFrame& f : frames) total += static_cast<long>(f.width) * f.height;
    // A pixel takes two bytes and its mask one. Eight 64 x 64 frames make 32,768 pixels, so they
    // need 65,536 pixel bytes and 32,768 mask bytes, which is exactly what a size unit of 4,096
    // reserves. The test stands before the first write to the slot, so a refused set leaves the
    // old frames usable.
    if (total * 2 > g_fighter_pixel_room[slot] || total > g_fighter_mask_room[slot]) return 0;
    std::memcpy(sprite.frames, frames, sizeof frames);
    uint16_t* pixels = sprite.pixels;
    uint8_t* masks = sprite.frame_masks[0];
    // Frames lie back to back in both planes, so one running pixel count serves as the index into
    // each. Entry 0 gets offset 0, which keeps frame_masks[0] pointing at the start of the slot's
    // mask memory for the next load.
    long at = 0;
    for (int i = 0; i < SET_FRAMES; ++i) {
        sprite.frame_pixels[i] = pixels + at;
        sprite.frame_masks[i] = masks + at;
        at += static_cast<long>(frames[i].width) * frames[i].height;
    }
    if (total == 0) return 1;
    // The masks come first in the file and the reads simply follow each other, so this order must
    // stay as it is.
    Read_File_Data(handle, masks, static_cast<size_t>(total), total);
    Read_File_Data(handle, pixels, static_cast<size_t>(total) * 2, total * 2);
    // The pixels must be in the host's byte order before the conversion can work on them as 16-bit
    // values.
    Pixels_From_Le16(pixels, total);
    Convert_Pixels16(pixels, total, false);
    return 1;
}

bool Slot_Ok(int slot) { return slot >= 0 && slot < FIGHTER_SLOTS; }

// The first u32 of the skill file, 0 when it cannot be opened.
uint32_t Skill_Unit(const char* skill_file) {
    // A missing skill file counts as 0, so the main file's unit alone sets the reservation, and no
    // open failure is shown.
    if (!skill_file) return 0;
    int handle = Open_File_Read(skill_file);
    if (handle == FILE_HANDLE_ERROR) return 0;
    uint8_t b[4] = {};
    Read_File_Data(handle, b, sizeof b, sizeof b);
    Close_File(handle);
    return U32(b);
}

}  // namespace

int Load_Fighter_Sprite(const char* path, int slot, int cast_id, int special_count,
                        const char* skill_file, uint16_t* drawn_w, uint16_t* drawn_h) {
    S02File file;
    if (!Open_S02(path, &file)) return 0;
    if (!Slot_Ok(slot) || !g_fighter_pixel_pool || !g_fighter_mask_pool) return 0;
    FighterSprite& sprite = g_fighter_sprites[slot];
    uint32_t unit = 0;
    Read_Main_Header(file.handle, sprite, &unit, drawn_w, drawn_h);
    // The slot later holds sets from either file, so the larger of the two units decides how much
    // it reserves.
    uint32_t reserve = unit;
    if (special_count != 0) {
        uint32_t skill = Skill_Unit(skill_file);
        if (skill > reserve) reserve = skill;
    }
    sprite.pixels = reinterpret_cast<uint16_t*>(g_fighter_pixel_pool + g_fighter_pixel_used);
    sprite.frame_masks[0] = g_fighter_mask_pool + g_fighter_mask_used;
    // The products are formed in 64 bits, since 16 times a large 32-bit unit would not fit in 32
    // bits and could slip past the pool check.
    long long pixel_bytes = 16LL * reserve;
    long long mask_bytes = 8LL * reserve;
    // This cast ignores the size units and takes fixed amounts, again two pixel bytes for each
    // mask byte.
    if (cast_id == CAST_BIG_SHEET) {
        pixel_bytes = BIG_SHEET_PIXEL_BYTES;
        mask_bytes = BIG_SHEET_MASK_BYTES;
    }
    long long pixel_used = g_fighter_pixel_used + pixel_bytes;
    long long mask_used = g_fighter_mask_used + mask_bytes;
    if (pixel_used > FIGHTER_PIXEL_POOL_BYTES || mask_used > FIGHTER_MASK_LIMIT) {
        Show_System_Message("Error", "Not Enough Memory");
        host::exit_program(0);
    }
    // The counters only grow here, so each call takes fresh pool memory even for a slot that
    // already has some; Reload_Fighter_Sprite is the way to change files without using more.
    g_fighter_pixel_used = static_cast<long>(pixel_used);
    g_fighter_mask_used = static_cast<long>(mask_used);
    g_fighter_pixel_room[slot] = static_cast<long>(pixel_bytes);
    g_fighter_mask_room[slot] = static_cast<long>(mask_bytes);
    Seek_File(file.handle, S02_FIRST_SET, 0);
    return Load_Set(file.handle, slot);
}

int Reload_Fighter_Sprite(const char* path, int slot, uint16_t* drawn_w, uint16_t* drawn_h) {
    S02File file;
    if (!Open_S02(path, &file)) return 0;
    if (!Slot_Ok(slot)) return 0;
    uint32_t unit = 0;
    // The new file's offsets replace the slot's, so later Load_Fighter_Anim calls must be given
    // this same path. The room stays as first reserved, and a larger set 0 is refused.
    Read_Main_Header(file.handle, g_fighter_sprites[slot], &unit, drawn_w, drawn_h);
    Seek_File(file.handle, S02_FIRST_SET, 0);
    return Load_Set(file.handle, slot);
}

int Load_Fighter_Anim(const char* path, int slot, int set) {
    S02File file;
    if (!Open_S02(path, &file)) return 0;
    if (!Slot_Ok(slot) || set < 0 || set >= MAIN_SETS) return 0;
    // The offset comes from the slot, not from the file just opened, so path must name the main
    // file whose header was read last for this slot.
    Seek_File(file.handle, static_cast<long>(g_fighter_sprites[slot].set_offsets[set]), 0);
    return Load_Set(file.handle, slot);
}

int Load_Fighter_Skill_Anim(const char* path, int slot, int set, int cast_id) {
    S02File file;
    if (!Open_S02(path, &file)) return 0;
    if (!Slot_Ok(slot)) return 0;
    int count = cast_id == CAST_MANY_SKILLS ? SKILL_SETS : MAIN_SETS;
    FighterSprite& sprite = g_fighter_sprites[slot];
    Seek_File(file.handle, S02_OFFSETS_AT, 0);
    // The table is read anew on each call, even when set turns out to be out of range. With a
    // count of 20, entries 20-31 keep their earlier values.
    Read_Offsets(file.handle, sprite.skill_set_offsets, count);
    if (set < 0 || set >= count) return 0;
    Seek_File(file.handle, static_cast<long>(sprite.skill_set_offsets[set]), 0);
    return Load_Set(file.handle, slot);
}

int Read_Anim_Frame_Table(const char* path, int slot, int set) {
    S02File file;
    if (!Open_S02(path, &file)) return 0;
    if (!Slot_Ok(slot) || set < 0 || set >= MAIN_SETS) return 0;
    Seek_File(file.handle, static_cast<long>(g_fighter_sprites[slot].set_offsets[set]), 0);
    uint8_t table[SET_TABLE_BYTES] = {};
    Read_File_Data(file.handle, table, sizeof table, sizeof table);
    // The result goes to one shared table, so the next call replaces it, while the slot's loaded
    // set stays as it was.
    Read_Sprite_Frames(table, g_peek_frames, SET_FRAMES);
    return 1;
}
