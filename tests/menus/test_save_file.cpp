// The saved-game layout: offsets, the older layout, the checks and clamps.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "menus/save_file.h"

namespace {

// A record whose every field holds a value of its own, so a field written
// at the wrong offset or read from the wrong one shows.
SaveFile Distinct_Save() {
    SaveFile s;
    // Clears the bytes behind each name's NUL as well, which the test of the gaps expects to be
    // zero in the file.
    std::memset(&s, 0, sizeof s);
    for (int i = 0; i < SAVE_MEMBERS; ++i) {
        SaveMember& m = s.members[i];
        // Member 0 gets 1001 to 1013 and the last one, index 32, gets 33001 to 33013, so no two
        // members share a value.
        int32_t b = 1000 * (i + 1);
        m = {b + 1, b + 2, b + 3,  b + 4,  b + 5,  b + 6, b + 7,
             b + 8, b + 9, b + 10, b + 11, b + 12, b + 13};
    }
    s.hero_x = 2112;
    s.hero_y = 2128;
    s.village = 7;
    std::strcpy(s.mim_file, "Map\\Echion1.MI2");
    std::strcpy(s.map_file, "Map\\Echion1.MA2");
    std::strcpy(s.pal_file, "Map\\Echion1.COL");
    for (int i = 0; i < SAVE_FRIEND_ENTRIES; ++i) s.friends[i] = 50 + i;
    for (int i = 0; i < SAVE_VAR_ENTRIES; ++i) {
        s.flag[i] = 100000 + i;
        s.story[i] = 200000 + i;
        s.items[i] = 300000 + i;
    }
    // One count serves four arrays here, so chmon and mon must have at least as many entries as
    // the inventory.
    for (int i = 0; i < SAVE_INVENTORY_ENTRIES; ++i) {
        s.inv_item[i] = 400000 + i;
        s.inv_count[i] = 500000 + i;
        // The XOR gives each index below 256 a different byte, so a shift by one byte in the list
        // shows.
        s.chmon[i] = static_cast<uint8_t>(i ^ 0x5A);
        s.mon[i] = 600000 + i;
    }
    s.money = -123456;
    s.in_camp = 1;
    s.camp_allowed = 1;
    s.bat = 77;
    for (int i = 0; i < SAVE_PARTY_ENTRIES; ++i) s.party[i] = 700 + i;
    s.war = 13;
    s.play_hours = 123;
    s.play_minutes = 45;
    return s;
}

std::vector<uint8_t> Encode(const SaveFile& s) {
    // Filled with 0xEE so that a byte the encoder leaves unwritten shows, where a zeroed buffer
    // would hide it.
    std::vector<uint8_t> bytes(SAVE_FILE_SIZE, 0xEE);
    Encode_Save_File(s, bytes.data());
    return bytes;
}

int32_t At(const std::vector<uint8_t>& bytes, size_t offset) {
    return Get_Save_Int(bytes.data(), offset);
}

TEST(SaveFile, FieldsLieAtTheirOffsetsLittleEndian) {
    std::vector<uint8_t> b = Encode(Distinct_Save());
    ASSERT_EQ(b.size(), 6496u);
    // Member 0 and the last member, field by field.
    for (int f = 0; f < 13; ++f) {
        EXPECT_EQ(At(b, 4 * f), 1000 + f + 1) << f;
        // A member is 13 ints of four bytes, 52 in all. The last one starts at 32 * 52 = 1664 and
        // ends at 1716, where hero_x begins.
        EXPECT_EQ(At(b, 32 * 52 + 4 * f), 33000 + f + 1) << f;
    }
    // Arrays are checked at their first and last entry, which fixes both start and length. The
    // flags run from 1888 to 1888 + 4 * 99 = 2284, and the story follows at 2288.
    const struct {
        size_t offset;
        int32_t value;
    } fields[] = {
        {1716, 2112},    {1720, 2128},   {1724, 7},      {1848, 50},     {1884, 59},
        {1888, 100000},  {2284, 100099}, {2288, 200000}, {2684, 200099}, {2688, 300000},
        {3084, 300099},  {3088, 400000}, {4108, 400255}, {4112, 500000}, {5132, 500255},
        {5136, -123456}, {5140, 1},      {5144, 1},      {5408, 700},    {5444, 709},
        {5448, 13},      {5452, 600000}, {6472, 600255}, {6476, 123},    {6480, 45},
    };
    for (const auto& f : fields) EXPECT_EQ(At(b, f.offset), f.value) << f.offset;
    // Little-endian bytes of one value.
    EXPECT_EQ(b[1716], 0x40);
    // 2112 is 0x0840, so the low byte 0x40 comes first and 0x08 second.
    EXPECT_EQ(b[1717], 0x08);
    EXPECT_EQ(b[5148], 77);                                       // BAT, one byte
    EXPECT_EQ(b[5149], 0x5A);                                     // CHMON[0]
    EXPECT_EQ(b[5149 + 255], 255 ^ 0x5A);                         // CHMON[255]
    EXPECT_EQ(std::memcmp(&b[1728], "Map\\Echion1.MI2", 16), 0);  // with its NUL
    EXPECT_EQ(std::memcmp(&b[1768], "Map\\Echion1.MA2", 16), 0);
    EXPECT_EQ(std::memcmp(&b[1808], "Map\\Echion1.COL", 16), 0);
}

TEST(SaveFile, GapsAndTheRestOfTheNamesAreZero) {
    std::vector<uint8_t> b = Encode(Distinct_Save());
    // CHMON starts at 5149 and takes 256 bytes, so it ends at 5405. Three bytes of padding bring
    // the party ints to 5408.
    for (size_t i = 5405; i < 5408; ++i) EXPECT_EQ(b[i], 0) << i;
    // The play minutes at 6480 end at 6484, which leaves 12 bytes up to the file size of 6496.
    for (size_t i = 6484; i < 6496; ++i) EXPECT_EQ(b[i], 0) << i;
    for (size_t i = 1728 + 16; i < 1768; ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(SaveFile, DecodeGivesBackWhatWasEncoded) {
    SaveFile s = Distinct_Save();
    std::vector<uint8_t> b = Encode(s);
    SaveFile d;
    Decode_Save_File(b.data(), b.size(), &d);
    // Encoding the decoded record again must give the same bytes, which covers every encoded field
    // without naming each one.
    EXPECT_EQ(Encode(d), b);
    EXPECT_EQ(d.members[12].exp_next, 13009);
    EXPECT_STREQ(d.map_file, "Map\\Echion1.MA2");
    EXPECT_EQ(d.bat, 77);
    EXPECT_EQ(d.play_hours, 123);
    EXPECT_TRUE(Is_Extended_Save(b.size()));
}

TEST(SaveFile, TheOlderLayoutHasNoMonsterBookAndNoPlayTime) {
    std::vector<uint8_t> b = Encode(Distinct_Save());
    // MON fills 5452 to 6475, so a file of 6476 bytes does contain it, with values from 600000 on.
    // The decoder must still return zeros, because the size alone marks the older layout. The
    // smaller size ends right after WAR.
    for (size_t size : {size_t{6476}, size_t{5452}}) {
        SaveFile d;
        Decode_Save_File(b.data(), size, &d);
        EXPECT_FALSE(Is_Extended_Save(size));
        for (int i = 0; i < SAVE_MON_ENTRIES; ++i) ASSERT_EQ(d.mon[i], 0) << i;
        EXPECT_EQ(d.play_hours, 0);
        EXPECT_EQ(d.play_minutes, 0);
        EXPECT_EQ(d.war, 13);  // WAR is the older layout's last field
    }
    // One byte more than 6476 is enough to count as the extended layout.
    EXPECT_TRUE(Is_Extended_Save(6477));
}

TEST(SaveFile, AShortFileReadsZeroBeyondItsEnd) {
    std::vector<uint8_t> b = Encode(Distinct_Save());
    SaveFile d;
    Decode_Save_File(b.data(), 1724, &d);  // ends before VILLAGE
    EXPECT_EQ(d.hero_y, 2128);
    EXPECT_EQ(d.village, 0);
    EXPECT_EQ(d.mim_file[0], '\0');
    EXPECT_EQ(d.war, 0);
    // With length 0 there is nothing to read, so a null pointer is accepted. The record still
    // holds level 1001 from the decode above, so the 0 shows that old contents are overwritten.
    Decode_Save_File(nullptr, 0, &d);
    EXPECT_EQ(d.members[0].level, 0);
}

TEST(SaveFile, DamagedFilesAreRefused) {
    struct Case {
        const char* what;
        void (*damage)(SaveFile*);
        size_t size;
        SaveFault fault;
    };
    // The damage is done to the record before it is encoded, and the size then limits how much of
    // the encoded file the decoder sees. WAR occupies 5448 to 5451, so 5452 bytes is the shortest
    // size accepted and 5451 is refused.
    const Case cases[] = {
        {"sound", [](SaveFile*) {}, 6496, SAVE_OK},
        {"older layout", [](SaveFile*) {}, 6476, SAVE_OK},
        {"just holds WAR", [](SaveFile*) {}, 5452, SAVE_OK},
        {"village 200", [](SaveFile* s) { s->village = 200; }, 6496, SAVE_BAD_VILLAGE},
        {"village -1", [](SaveFile* s) { s->village = -1; }, 6496, SAVE_BAD_VILLAGE},
        {"village 13", [](SaveFile* s) { s->village = 13; }, 6496, SAVE_BAD_VILLAGE},
        {"x 9999", [](SaveFile* s) { s->hero_x = 9999; }, 6496, SAVE_BAD_POSITION},
        {"x -1", [](SaveFile* s) { s->hero_x = -1; }, 6496, SAVE_BAD_POSITION},
        {"y 4096", [](SaveFile* s) { s->hero_y = 4096; }, 6496, SAVE_BAD_POSITION},
        {"unterminated name", [](SaveFile* s) { std::memset(s->mim_file, 'A', SAVE_NAME_SIZE); },
         6496, SAVE_BAD_NAME},
        {"name with ..", [](SaveFile* s) { std::strcpy(s->map_file, "Map\\..\\..\\x.MAP"); }, 6496,
         SAVE_BAD_NAME},
        {"absolute name", [](SaveFile* s) { std::strcpy(s->pal_file, "\\etc\\x.COL"); }, 6496,
         SAVE_BAD_NAME},
        {"absolute name /", [](SaveFile* s) { std::strcpy(s->pal_file, "/etc/x.COL"); }, 6496,
         SAVE_BAD_NAME},
        {"name without a dot", [](SaveFile* s) { std::strcpy(s->pal_file, "Map\\COL"); }, 6496,
         SAVE_BAD_NAME},
        {"empty name", [](SaveFile* s) { s->mim_file[0] = '\0'; }, 6496, SAVE_BAD_NAME},
        {"0 bytes", [](SaveFile*) {}, 0, SAVE_TOO_SHORT},
        {"100 bytes", [](SaveFile*) {}, 100, SAVE_TOO_SHORT},
        {"ends inside WAR", [](SaveFile*) {}, 5451, SAVE_TOO_SHORT},
    };
    for (const Case& c : cases) {
        SaveFile s = Distinct_Save();
        c.damage(&s);
        std::vector<uint8_t> b = Encode(s);
        SaveFile d;
        Decode_Save_File(b.data(), c.size, &d);
        // The size fault has to win over the others: a file of 100 bytes also decodes to empty
        // names, which would be SAVE_BAD_NAME by themselves.
        EXPECT_EQ(Validate_Save_File(d, c.size), c.fault) << c.what;
    }
}

TEST(SaveFile, WhatAGenuineFileNeverHoldsIsBroughtIntoRange) {
    SaveFile s = Distinct_Save();
    s.party[1] = 9;
    s.party[2] = -1;
    s.party[3] = 15;  // a pet's value in the toy slot
    s.party[4] = 14;
    s.war = 22;
    s.members[0].level = 100;
    s.members[1].level = -5;
    s.members[2].level = 99;
    s.play_hours = -3;
    s.play_minutes = 60;
    // Zeroed so that the 255 expected in the last entry below can only come from the clamp.
    for (int i = 0; i < SAVE_CHMON_ENTRIES; ++i) s.chmon[i] = 0;
    s.chmon[6] = 200;  // an encounter id past the monsters
    s.chmon[7] = 103;
    s.chmon[8] = 104;
    s.chmon[9] = 254;
    Clamp_Save_File(&s, 4);
    // A party value out of range becomes 0 and not the nearest limit. The limits differ by slot:
    // 15 is cleared in slot 3 but stays in slot 4, and 14 the other way round.
    EXPECT_EQ(s.party[1], 0);
    EXPECT_EQ(s.party[2], 0);
    EXPECT_EQ(s.party[3], 0);
    EXPECT_EQ(s.party[4], 0);
    // WAR, levels and play time go to the nearest limit instead: 22 becomes 21, level 100 becomes
    // 99 and -5 becomes 0.
    EXPECT_EQ(s.war, 21);
    EXPECT_EQ(s.members[0].level, 99);
    EXPECT_EQ(s.members[1].level, 0);
    EXPECT_EQ(s.members[2].level, 99);
    EXPECT_EQ(s.play_hours, 0);
    EXPECT_EQ(s.play_minutes, 59);
    EXPECT_EQ(s.chmon[6], 255);
    EXPECT_EQ(s.chmon[7], 103);
    // 103 is the highest id kept. From 104 on, 254 included, an entry turns into the end mark 255.
    EXPECT_EQ(s.chmon[8], 255);
    EXPECT_EQ(s.chmon[9], 255);
    EXPECT_EQ(s.chmon[255], 255);  // the list always ends
    EXPECT_EQ(s.in_camp, 0);       // a player's slot is never in camp

    // Values a genuine file holds stay.
    SaveFile genuine = Distinct_Save();
    genuine.party[1] = 8;
    genuine.party[2] = 3;
    genuine.party[3] = 14;
    genuine.party[4] = 15;
    genuine.war = 0;
    genuine.in_camp = 1;
    SaveFile before = genuine;
    // The slot number matters for in_camp only in this test: the camp slot keeps its 1, while slot
    // 4 above had it cleared.
    Clamp_Save_File(&genuine, CAMP_SLOT);
    EXPECT_EQ(genuine.party[1], 8);
    EXPECT_EQ(genuine.party[2], 3);
    EXPECT_EQ(genuine.party[3], 14);
    EXPECT_EQ(genuine.party[4], 15);
    EXPECT_EQ(genuine.war, 0);
    EXPECT_EQ(genuine.in_camp, 1);
    // The amount is -123456, so negative money passes through unchanged.
    EXPECT_EQ(genuine.money, before.money);
}

TEST(SaveFile, SlotFileNames) {
    // The character is '0' plus the slot, so slot 10 gives ':', which follows '9' in ASCII. Slot
    // 11 has an L instead.
    const struct {
        int slot;
        const char* name;
    } cases[] = {{0, "VORN0.DAT"}, {9, "VORN9.DAT"}, {10, "VORN:.DAT"}, {11, "VORNL.DAT"}};
    for (const auto& c : cases) {
        char name[SAVE_SLOT_NAME_SIZE];
        Save_Slot_File_Name(c.slot, name, sizeof name);
        EXPECT_STREQ(name, c.name) << c.slot;
    }
    // Room for four characters and the NUL: the name is cut but still terminated.
    char small[5];
    Save_Slot_File_Name(3, small, sizeof small);
    EXPECT_STREQ(small, "VORN");
}

}  // namespace
