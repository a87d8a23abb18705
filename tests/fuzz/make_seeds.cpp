// Writes the seed corpus of every fuzz target: a few small, well-formed
// inputs each, laid out as the target reads them (its parameter bytes
// first, then the file or text). Run it as `fuzz-make-seeds DIR`; the
// committed corpus is its output for tests/fuzz/seeds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "menus/save_file.h"
#include "platform/images/pcx.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Set once by main before a generator runs; Write puts each seed at g_root/target/name.
std::filesystem::path g_root;

// An existing seed of the same name is overwritten, but files that no generator names any more
// stay in the folder. A failure ends the program with status 1, so a partly written corpus is not
// reported as done.
void Write(const std::string& target, const std::string& name, const Bytes& bytes) {
    std::filesystem::path dir = g_root / target;
    std::filesystem::create_directories(dir);
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    // The size test comes first so that an empty seed is a valid result: it leaves an empty file
    // and skips fwrite.
    if (!f || (bytes.size() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())) {
        std::perror(name.c_str());
        std::exit(1);
    }
    std::fclose(f);
}

// The text is added without a terminating zero or a length, so a target has to take everything
// after the prefix as the text.
void Write_Text(const std::string& target, const std::string& name, const Bytes& prefix,
                const std::string& text) {
    Bytes b = prefix;
    b.insert(b.end(), text.begin(), text.end());
    Write(target, name, b);
}

// Low byte first, whatever the host's byte order. Bits above the 16th are dropped, which lets
// callers pass plain ints: 0x0821 becomes 21 08.
void Le16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Le32(Bytes& b, uint32_t v) {
    Le16(b, v & 0xFFFF);
    Le16(b, v >> 16);
}
// Takes its first argument by value, so a braced list of parameter bytes can be passed directly
// and no caller's buffer is changed.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --------------------------------------------------------------- PCX
// A run-length coded 8-bit PCX file; bytes_per_line above the width adds
// the two padding bytes after every row.
Bytes Pcx(uint32_t width, uint32_t height, const Bytes& pixels, uint32_t bytes_per_line = 0) {
    // The header starts as zeros, so the picture's first corner is (0, 0) and only the fields the
    // seeds need are filled in below.
    Bytes b(PCX_HEADER_SIZE, 0);
    b[0] = PCX_MANUFACTURER;
    b[1] = 5;
    b[2] = 1;
    b[3] = 8;
    // The header holds the last column and row, not the sizes. A width of 65,536 therefore still
    // fits in 16 bits, as 65,535; a width or height of 0 would wrap to the same value.
    b[8] = static_cast<uint8_t>(width - 1);
    b[9] = static_cast<uint8_t>((width - 1) >> 8);
    b[10] = static_cast<uint8_t>(height - 1);
    b[11] = static_cast<uint8_t>((height - 1) >> 8);
    b[65] = 1;
    const uint32_t line = bytes_per_line ? bytes_per_line : width;
    b[66] = static_cast<uint8_t>(line);
    b[67] = static_cast<uint8_t>(line >> 8);
    // No pixels: a file of header and palette only.
    for (uint32_t y = 0; y < height && !pixels.empty(); ++y) {
        const uint8_t* row = pixels.data() + static_cast<size_t>(y) * width;
        for (uint32_t x = 0; x < width;) {
            uint32_t run = 1;
            while (run < 63 && x + run < width && row[x + run] == row[x]) ++run;
            // The top two bits mark a count byte and the low six hold the count, hence the limit
            // of 63. Nine bytes of 1 become C9 01. A lone pixel of 0xC0 or more would itself read
            // as a count, so it gets a count of one: C5 becomes C1 C5.
            if (run > 1 || row[x] >= 0xC0) b.push_back(static_cast<uint8_t>(0xC0 | run));
            b.push_back(row[x]);
            // The run search stops at the row's end, so no run spans two rows.
            x += run;
        }
        if (line > width) {
            b.push_back(0);
            b.push_back(0);
        }
    }
    b.push_back(PCX_PALETTE_MARKER);
    // Three bytes per entry, all equal: entry k is the gray (k, k, k).
    for (int i = 0; i < PCX_PALETTE_SIZE; ++i) b.push_back(static_cast<uint8_t>(i / 3));
    return b;
}

// Gives runs of period equal bytes, each run 37 above the last, modulo 256. With period 9 that is
// nine 1s, nine 38s, nine 75s. Neighbouring runs always differ, so period sets the run length the
// PCX coder sees. It must not be 0.
Bytes Pattern(size_t n, int period) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i / period) * 37 + 1);
    return b;
}

// The first byte is the target's mode. Its value modulo 4 picks the capacity: 0 the exact size, 1
// half of it, 2 a little more, 3 the mode itself. Bit 0x80 asks for the palette and 0x40 also
// tries the encoder. So "high_values" offers 8 bytes for 16 pixels, and "padded_rows" offers 15 +
// 1 + 2 = 18.
void Pcx_Seeds() {
    Write("pcx", "small", Cat({0x80}, Pcx(4, 2, {1, 2, 3, 4, 5, 6, 7, 8})));
    Write("pcx", "runs", Cat({0xC0}, Pcx(32, 8, Pattern(256, 9))));
    Write("pcx", "high_values", Cat({0x01}, Pcx(8, 2, Bytes(16, 0xC5))));
    Write("pcx", "padded_rows", Cat({0x02}, Pcx(5, 3, Pattern(15, 2), 6)));
    Write("pcx", "no_coded_data", Cat({0x03}, Pcx(3, 3, {})));
}

// --------------------------------------------------------------- raw
void Raw_Seeds() {
    // Width, height and capacity come first. Here picture, file and capacity are all 16 bytes.
    Write("raw", "exact", Cat({4, 4, 16}, Pattern(16, 1)));
    // A picture of 100 bytes from a file of 40: the target expects 60 zeros after the file's bytes
    // and the other 100 bytes of the buffer untouched.
    Write("raw", "short", Cat({10, 10, 200}, Pattern(40, 3)));
    // Only the first 4 of the file's 64 bytes belong to the picture.
    Write("raw", "long", Cat({2, 2, 255}, Pattern(64, 5)));
}

// ----------------------------------------------------------- 16 bits
Bytes Spr(const uint16_t (&words)[6], const Bytes& body) {
    Bytes b;
    // Six words make a 12-byte header. Which of them hold the sizes differs between the loaders,
    // so callers pass all six.
    for (uint16_t w : words) Le16(b, w);
    return Cat(b, body);
}

Bytes Pixels16(size_t n) {
    Bytes b;
    // The step is odd, so no value repeats within 65,536 pixels, and a misplaced pixel shows:
    // 0x0821, 0x1062, 0x18A3.
    for (size_t i = 0; i < n; ++i) Le16(b, static_cast<uint32_t>(0x0821 + i * 0x0841));
    return b;
}

Bytes Frame_Table(const std::vector<std::pair<int, int>>& sizes, int entries) {
    Bytes b;
    for (int i = 0; i < entries; ++i) {
        // Entries beyond the given sizes are 0 by 0 and add no pixels. The table still has its
        // full length, 8 bytes an entry, because what follows it is found by that length.
        const auto size = i < static_cast<int>(sizes.size()) ? sizes[i] : std::pair{0, 0};
        Le16(b, size.first);
        Le16(b, size.second);
        Le16(b, i);
        Le16(b, 2 * i);
    }
    return b;
}

void Image16_Seeds() {
    Write("image16", "screen", Cat({0, 0}, Spr({0, 0, 0, 4, 2, 0}, Pixels16(8))));
    Write("image16", "screen_555", Cat({0x80, 0}, Spr({0, 0, 0, 4, 2, 0}, Pixels16(8))));
    // The argument 8 gives the target a capacity of 8 * 16 = 128 pixels, ample for these 3 * 5 =
    // 15.
    Write("image16", "sprite", Cat({1, 8}, Spr({0, 3, 0, 0, 5, 0}, Pixels16(15))));
    Write("image16", "icon", Cat({2, 1}, Spr({0, 2, 0, 0, 2, 2}, Pixels16(8))));
    // The argument is the frame count: 3 frames of 2 by 2 need the 12 pixels given.
    Write("image16", "effect_strip", Cat({3, 3}, Spr({0, 2, 2, 0, 0, 0}, Pixels16(12))));
    // Three frames are asked for, and their 4 + 3 + 3 pixels are the 10 in the body. The table is
    // written with all 128 entries, 1,024 bytes, ahead of them.
    Write("image16", "effect_frames",
          Cat({4, 3}, Spr({0, 4, 4, 0, 0, 0},
                          Cat(Frame_Table({{2, 2}, {1, 3}, {3, 1}}, 128), Pixels16(10)))));
}

// A fighter sheet: unit, body size, 20 set offsets, set 0 at byte 88 and
// set 1 after it. A set: 8 frame records, the masks, the pixels.
Bytes Anim_Set(const std::vector<std::pair<int, int>>& sizes) {
    Bytes b = Frame_Table(sizes, 8);
    size_t total = 0;
    // One total serves both parts below, a mask byte and a 16-bit pixel for each point, so they
    // cannot disagree. Sizes 2 by 2 and 3 by 1 give 7 points and a set of 64 + 7 + 14 = 85 bytes.
    for (auto [w, h] : sizes) total += static_cast<size_t>(w) * h;
    for (size_t i = 0; i < total; ++i) b.push_back(static_cast<uint8_t>(i & 1));
    return Cat(b, Pixels16(total));
}

Bytes S02(uint32_t unit, int sets_in_table) {
    const Bytes set0 = Anim_Set({{2, 2}, {3, 1}}), set1 = Anim_Set({{1, 1}});
    Bytes b;
    Le32(b, unit);
    Le16(b, 30);
    Le16(b, 40);
    // The offsets count from the start of the file. With 20 entries set 0 is at 8 + 80 = 88 and
    // set 1 at 88 + 85 = 173; with 32 entries they move to 136 and 221. Other entries stay 0.
    const uint32_t at0 = 8 + 4 * sets_in_table;
    for (int i = 0; i < sets_in_table; ++i)
        Le32(b, i == 0 ? at0 : i == 1 ? at0 + static_cast<uint32_t>(set0.size()) : 0);
    return Cat(Cat(b, set0), set1);
}

void S02_Seeds() {
    // which, slot, set, cast id.
    Write("s02", "anim", Cat({0, 0, 1, 40}, S02(64, 20)));
    // The low two bits of the first byte choose the lookup, here the skill set, and 0x80 turns on
    // the loader's flag. Only sets 0 and 1 have an offset in these sheets.
    Write("s02", "skill_many", Cat({0x81, 2, 1, 11}, S02(64, 32)));
    Write("s02", "frame_table", Cat({2, 9, 0, 3}, S02(16, 20)));
    Write("s02", "big_sheet", Cat({3, 4, 1, 16}, S02(4, 20)));
}

// --------------------------------------------------------------- WAV
Bytes Chunk(const char* id, const Bytes& body) {
    // The id must have at least four characters; its terminator is not copied.
    Bytes b(id, id + 4);
    Le32(b, static_cast<uint32_t>(body.size()));
    b = Cat(b, body);
    // Chunks start on even offsets. The pad byte is not counted in the size written above: 21
    // bytes of data are stored with size 21 and followed by one zero.
    if (body.size() & 1) b.push_back(0);
    return b;
}

Bytes Format(int channels, int rate, int bits, bool extra) {
    Bytes f;
    Le16(f, 1);
    Le16(f, channels);
    Le32(f, rate);
    // Bytes per second, then bytes per sample frame: 22,050 Hz stereo at 16 bits gives 88,200 and
    // 4.
    Le32(f, rate * channels * bits / 8);
    Le16(f, channels * bits / 8);
    Le16(f, bits);
    // An extension size of 0 makes the chunk 18 bytes instead of 16, so a reader has to go by the
    // chunk's size to find the next one.
    if (extra) Le16(f, 0);
    return f;
}

Bytes Riff(const Bytes& inner) {
    Bytes body = {'W', 'A', 'V', 'E'};
    // The outer size covers the WAVE tag and the chunks with their padding. For "mono8" that is 4
    // + 24 + 30 = 58.
    return Chunk("RIFF", Cat(body, inner));
}

void Wave_Seeds() {
    Write("wave", "mono8",
          Riff(Cat(Chunk("fmt ", Format(1, 11025, 8, false)), Chunk("data", Pattern(21, 2)))));
    // The LIST chunk has an odd length and stands before the data, so a reader must skip both its
    // body and its pad byte.
    Write("wave", "stereo16_list",
          Riff(Cat(Cat(Chunk("fmt ", Format(2, 22050, 16, true)), Chunk("LIST", Pattern(5, 1))),
                   Chunk("data", Pattern(32, 4)))));
}

// -------------------------------------------------------------- saves
void Put_Int(Bytes& b, size_t at, int32_t value) {
    // Little-endian. The value is made unsigned before the shift, and the four bytes must already
    // exist in b.
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

void Put_Name(Bytes& b, size_t at, const char* name) {
    // The terminator is not copied: the name ends only because Save starts from a buffer of zeros.
    std::memcpy(b.data() + at, name, std::strlen(name));
}

// A save of the given size, as the game writes one on the first map.
Bytes Save(size_t size) {
    // Built at full size whatever size is asked for, so every fixed offset below lies inside the
    // buffer.
    Bytes b(SAVE_FILE_SIZE, 0);
    for (int i = 0; i < SAVE_MEMBERS; ++i) {
        const size_t m = SAVE_AT_MEMBERS + SAVE_MEMBER_BYTES * i;
        Put_Int(b, m, 1 + i % 5);         // level
        Put_Int(b, m + 4, 40 + i);        // HP max
        Put_Int(b, m + 8, 30 + i);        // HP
        Put_Int(b, m + 40, 110 + i % 3);  // tool item
    }
    Put_Int(b, SAVE_AT_HERO_X, 2112);
    Put_Int(b, SAVE_AT_HERO_Y, 2128);
    Put_Int(b, SAVE_AT_VILLAGE, 1);
    Put_Name(b, SAVE_AT_MIM, "MAP\\Elam1.MIM");
    Put_Name(b, SAVE_AT_MAP, "MAP\\Elam1.MAP");
    Put_Name(b, SAVE_AT_PAL, "MAP\\Elam1.COL");
    Put_Int(b, SAVE_AT_FRIEND + 4, 1);
    Put_Int(b, SAVE_AT_STORY, 3);
    Put_Int(b, SAVE_AT_INV_ITEM, 12);
    Put_Int(b, SAVE_AT_INV_COUNT, 2);
    Put_Int(b, SAVE_AT_MONEY, 500);
    b[SAVE_AT_BAT] = 40;
    // Gives 0 to 5, then 46 and 47; the ninth byte is set to 255 below.
    for (int i = 0; i < 8; ++i) b[SAVE_AT_CHMON + i] = static_cast<uint8_t>(i < 6 ? i : 40 + i);
    b[SAVE_AT_CHMON + 8] = 255;
    Put_Int(b, SAVE_AT_PARTY + 4, 2);
    Put_Int(b, SAVE_AT_PARTY + 12, 10);
    Put_Int(b, SAVE_AT_WAR, 3);
    Put_Int(b, SAVE_AT_MON + 4 * 40, 1);
    Put_Int(b, SAVE_AT_HOURS, 2);
    Put_Int(b, SAVE_AT_MINUTES, 17);
    // Resizing comes last, so an old-layout seed holds the same bytes up to its own size.
    b.resize(size);
    return b;
}

void Save_Seeds() {
    Write("save_file", "slot3", Cat({6}, Save(SAVE_FILE_SIZE)));
    Write("save_file", "camp", Cat({1}, Save(SAVE_FILE_SIZE)));
    Write("save_file", "old_layout", Cat({0}, Save(SAVE_FILE_OLD_SIZE)));
}

// ----------------------------------------------------------- commands
void Command_Seeds() {
    // which (the command), arg, then the text.
    const struct {
        const char* name;
        uint8_t which, arg;
        // A zero byte would end the text early. In "fields_big5" the literal is split because a
        // hex escape takes in every hex digit after it, and the E of E7 would join \x5C.
        const char* text;
    } lines[] = {
        {"fields", 0, 'x', "C3E5X10Y20D2"},
        {"fields_big5", 0, 'e',
         "\xA4\x40\xB3\x5C"
         "E7\xA4"},
        {"speech", 1, 64, "3,Hello there/Nsecond /C12line/B3/Nthird"},
        {"speech_short", 1, 5, "12,\xA4\x40\xA4\x41\xA4/x"},
        {"story_set", 2, 0, "STORY03?5"},
        {"friend_set", 2, 0, "FRIEND02=1"},
        {"story_add", 3, 0, "FLAG10-3"},
        {"friend_add", 3, 0, "FRIEND04+1"},
        {"encounters", 4, 0, "12 13 14 40"},
        {"no_encounters", 4, 0, "0"},
        {"camp", 5, 0, "1"},
        {"route", 6, 0, "N3 WU3 RR2 L1 SD4"},
        {"path", 7, 2, "C2E4 WU2 SR1 F3 D2"},
        {"path_frames", 8, 1, "C2E4 F3 WU1 F1"},
        {"place_actor", 9, 0, "C3E5X70Y130D2"},
        {"place_hero", 9, 0, "C0X66Y133D3"},
        {"portrait", 10, 12, "Face\\Hero.F00MAP\\Elam1.COL"},
        {"cd", 11, 0, "33"},
        {"npc_sprite", 12, 0, "N1E2S1A0FSprite\\Man.spr"},
    };
    for (const auto& line : lines)
        Write_Text("commands", line.name, {line.which, line.arg}, line.text);
}

// ------------------------------------------------------------ layers
// A layer file of sixteen rows of 65,536 bytes: row k is region k of the
// layer buffer. Around the hero's cell (66, 133): floor tiles, stacks with
// their drawing modes, an actor, a treasure box, heights, walls and
// overlay tiles.
void Map_Seeds() {
    constexpr uint32_t WIDTH = 65536, ROWS = 16;
    Bytes picture(static_cast<size_t>(WIDTH) * ROWS, 0);
    auto cell = [&](int region, int column, int row, uint16_t value) {
        // Two bytes a cell, 128 cells a row: cell (70, 130) is (70 + 16,640) * 2 = 33,420 bytes
        // into its region. Rows 0 to 255 fill a region of 65,536 bytes exactly.
        const size_t at = static_cast<size_t>(region) * WIDTH + (column + row * 128) * 2;
        picture[at] = static_cast<uint8_t>(value);
        picture[at + 1] = static_cast<uint8_t>(value >> 8);
    };
    for (int row = 110; row < 160; ++row)
        for (int column = 52; column < 80; ++column) {
            cell(0, column, row, 1 + (column + row) % 6);  // BOARD
            if (column % 5 == 0 && row % 4 == 0) {
                // Of the rows divisible by 4, those divisible by 8 get 0x42 here and 0xAAAA in
                // BUILDER, the others 0x02 and 0x5555, so both patterns occur.
                cell(15, column, row, 0x02 | (row % 8 == 0 ? 0x40 : 0));  // TMAP
                cell(1, column, row, 7);                                  // BUILD1
                cell(6, column, row, 9);                                  // DOOR
                cell(14, column, row, row % 8 ? 0x5555 : 0xAAAA);         // BUILDER
            }
            if (row % 7 == 0) cell(7, column, row, 5);     // TOP
            if (column % 9 == 0) cell(8, column, row, 1);  // HIGH
        }
    cell(10, 70, 130, 1);    // SPRITE: bank 1
    cell(9, 70, 130, 2);     // EVENT: slot 2
    cell(11, 70, 130, 255);  // WALL
    cell(10, 60, 140, 200);  // a treasure box
    cell(9, 60, 140, 3);
    // Mostly zeros, so it codes well: an empty row of 65,536 bytes takes 1,041 runs, or 2,082
    // bytes.
    const Bytes file = Pcx(WIDTH, ROWS, picture);
    Bytes prefix;
    // The target takes 100 off each coordinate, which puts the hero at (2012, 2028), cell (62,
    // 126), inside the filled area.
    Le16(prefix, 2112);
    Le16(prefix, 2128);
    // The first 1 makes two frames; the second sets the bit that loads a sprite into bank 1, which
    // the actor above uses.
    prefix.push_back(1);
    prefix.push_back(1);
    Write("map_layers", "elam_like", Cat(prefix, file));
    // The other seeds are small pictures: a whole layer file costs a
    // megabyte of decoding per input.
    Write("map_layers", "small", Cat(prefix, Pcx(128, 64, Pattern(128 * 64, 11))));
    // Replaces the extras byte, so it must follow the writes above. Bit 2 picks the cutscene
    // drawing, and the bits from 3 up pass it a 3. Bit 0 is now clear: no sprite bank is loaded.
    prefix[5] = 4 | (3 << 3);  // a cutscene frame
    Write("map_layers", "cutscene", Cat(prefix, Pcx(256, 32, Pattern(256 * 32, 5))));
}

// ------------------------------------------------------------- script
void Script_Seeds() {
    // The prefix is empty because the target takes its whole input as the script.
    Write_Text("input_script", "keys", {},
               "# the title, then a new game\n"
               "at 1500 tap Enter\n"
               "at +200 key down Up\n"
               "at +400 key up Up\n"
               "on cd_play 13\n"
               "at +10 tap Kp5\n");
    Write_Text("input_script", "mouse", {},
               "at 100 mouse move 320 240\n"
               "at +50 click left 100 200\n"
               "at +50 mouse down right\n"
               "at +50 mouse up right\n"
               "on file_open Elam1\n"
               "at +0 dump state.json\n");
    // The second line has an x where the other seeds have a time.
    Write_Text("input_script", "bad_line", {}, "at 10 tap Enter\nat x key down Q\n");
}

// -------------------------------------------------------------- files
void File_Seeds() {
    // capacity, n, offset, name capacity, then the path.
    Write_Text("files", "folded", {64, 0, 0, 40}, "map\\ELAM1.ma2");
    Write_Text("files", "slash", {8, 4, 2, 20}, "CD/Track03.wav");
    // This path climbs out of the working folder, and the next one starts at the root.
    Write_Text("files", "parent", {16, 0, 0, 12}, "..\\VORN0.DAT");
    Write_Text("files", "absolute", {16, 0, 0, 12}, "/etc/hostname");
    Write_Text("files", "no_dot", {255, 100, 5, 6}, "VORN0");
}

// ---------------------------------------------------------------- ini
void Ini_Seeds() {
    // capacity, section length and bytes, key length and bytes, then the text.
    Write_Text("ini", "sound_table", {30, 2, '3', '3', 3, 'W', '0', '3'},
               "[33]\r\nW00=wav\\m000.wav\r\n  w03 = wav\\m003.wav \r\nW010=wav\\ten.wav\r\n"
               "[-1]\r\nname=\xA8\x53\xA6\xB3\r\n");
    // Capacity 4 leaves room for three characters and the terminator, so neither the value nor the
    // target's default "NONE" fits whole.
    Write_Text("ini", "short_buffer", {4, 1, 'a', 1, 'k'}, "[A]\nk=a value longer than four\n");
    // Capacity 1 holds just a terminator, and both names are empty. The text breaks off in a key
    // with no equals sign, under a section left unclosed.
    Write_Text("ini", "no_newline", {1, 0, 0}, "[33\nW00");
    // The target takes the capacity modulo 48, so 47 is the largest it can use. The section comes
    // three times and the key twice in lower case and once in capitals, with blanks around some of
    // them.
    Write_Text("ini", "repeated", {47, 2, '-', '1', 4, 'n', 'a', 'm', 'e'},
               "[-1]\nname=first\n[-1]\nname=second\n[ -1 ]\n\tNAME\t=\tthird\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-make-seeds DIR\n");
        return 2;
    }
    // Must come before the generators, since Write builds its paths from it. They can run in any
    // order: each fills a folder of its own, with the same bytes on every run.
    g_root = argv[1];
    Pcx_Seeds();
    Raw_Seeds();
    Image16_Seeds();
    S02_Seeds();
    Wave_Seeds();
    Save_Seeds();
    Command_Seeds();
    Map_Seeds();
    Script_Seeds();
    File_Seeds();
    Ini_Seeds();
    return 0;
}
