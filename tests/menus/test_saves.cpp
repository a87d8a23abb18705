// Save_Game and Load_Game against the world: what a save holds, what a load
// puts back, the older layout, damaged files, the camp snapshot.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "field/field_loop.h"
#include "field/npc.h"
#include "menus/load_screen.h"
#include "menus/play_clock.h"
#include "menus/save_screen.h"
#include "menus/status_menu.h"
#include "save_fixture.h"

namespace {

using save_test::SaveWorld;

// Gives the tests a known world and a way to spoil it. The usual order is Set_World, Save_Game,
// Scramble_World, Load_Game, so a field the load forgets keeps its spoiled value and fails the
// check. Scramble_World does not touch g_in_camp, so a test that entered the camp has to reset
// that itself.
class Saves : public SaveWorld {
  protected:
    // A world with a value of its own in every saved field.
    void Set_World() {
        CastRecord& hero = g_cast[0];
        hero.level = 12;
        hero.hp_max = 120;
        // HP and FP are set below their maxima, so a save that copied the current values would
        // show 30 and 5 where 120 and 50 are expected.
        hero.hp = 30;
        hero.fp_max = 50;
        hero.fp = 5;
        // As an unsigned 16-bit number -2 is 65534, which is what the file must hold.
        hero.attack = -2;
        hero.power = 300;
        hero.exp = 98765;
        hero.exp_next = -3;
        hero.down = 1;
        hero.tool_item = 100;  // the first form's own items, outside 110-126
        hero.armour_item = 111;
        hero.ring_item = 126;
        // The last of the saved members, so a save loop that stops one short is noticed.
        g_cast[32].level = 40;
        g_npc[HERO_SLOT].x = 1234;
        g_npc[HERO_SLOT].y = 2345;
        for (int i = 0; i < 100; ++i) {
            g_flag[i] = i + 1;
            g_story[i] = 2 * i;
            g_items[i] = i % 2;
        }
        // The loop left 0 here, which a zeroed world would match by chance.
        g_story[0] = 30;
        for (int i = 0; i < 10; ++i) g_friend[i] = i % 3;
        for (int i = 0; i < 256; ++i) {
            // Item and count run in opposite directions, so swapping them shows: entry 200 holds
            // item 200 with a count of 55.
            g_inventory[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i)};
            g_chmon[i] = 255;
            g_mon[i] = i % 2;
        }
        g_chmon[6] = 38;
        g_money = 4321;
        g_camp_allowed = 1;
        g_bat = 44;
        g_party[1] = 2;
        g_party[2] = 5;
        g_party[3] = 11;
        g_party[4] = 16;
        g_war = 9;
        // 1 h 59 min carried from an earlier load.
        Reset_Play_Clock();
        // Must come after Reset_Play_Clock, which sets the carried time back to zero.
        g_saved_hours = 1;
        g_saved_minutes = 59;
    }
    // Everything the load must put back, changed.
    void Scramble_World() {
        // Spoils the monster rows as well as the party, so the load has to refill rows that no
        // save file holds.
        std::memset(g_cast, 0x33, sizeof g_cast);
        std::memset(g_flag, 0, sizeof g_flag);
        std::memset(g_story, 0, sizeof g_story);
        std::memset(g_items, 0, sizeof g_items);
        std::memset(g_friend, 0, sizeof g_friend);
        std::memset(g_inventory, 0, sizeof g_inventory);
        std::memset(g_chmon, 0, sizeof g_chmon);
        std::memset(g_mon, 0, sizeof g_mon);
        std::memset(g_party, 0, sizeof g_party);
        g_npc[HERO_SLOT].x = g_npc[HERO_SLOT].y = 0;
        g_village = 3;
        g_money = g_war = g_bat = g_camp_allowed = 0;
        g_saved_hours = g_saved_minutes = 0;
        Copy_String("Map\\Other.MI2", g_mim_file, sizeof g_mim_file);
        Copy_String("Map\\Other.MA2", g_map_file, sizeof g_map_file);
        Copy_String("Map\\Other.COL", g_pal_file, sizeof g_pal_file);
    }
};

TEST_F(Saves, ASaveHoldsTheWorldAsTheLayoutSays) {
    Set_World();
    Save_Game(2);
    std::vector<uint8_t> b = Slot_Bytes(2);
    ASSERT_EQ(b.size(), 6496u);
    auto at = [&](size_t offset) { return Get_Save_Int(b.data(), offset); };
    // Member 0: current HP and FP written from the maxima, attack unsigned,
    // the next level's experience sign-extended, the down flag as it is.
    const int32_t member0[13] = {12, 120, 120, 50, 50, 65534, 300, 98765, -3, 1, 100, 111, 126};
    for (int f = 0; f < 13; ++f) EXPECT_EQ(at(4 * f), member0[f]) << f;
    EXPECT_EQ(at(32 * 52), 40);
    EXPECT_EQ(at(1716), 1234);
    EXPECT_EQ(at(1720), 2345);
    EXPECT_EQ(at(1724), 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[1728]), "Map\\Echion1.MI2");
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[1768]), "Map\\Echion1.MA2");
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[1808]), "Map\\Echion1.COL");
    EXPECT_EQ(at(1848 + 4 * 2), 2);
    EXPECT_EQ(at(1888 + 4 * 99), 100);
    EXPECT_EQ(at(2288), 30);
    EXPECT_EQ(at(2688 + 4), 1);
    EXPECT_EQ(at(3088 + 4 * 200), 200);
    EXPECT_EQ(at(4112 + 4 * 200), 55);
    EXPECT_EQ(at(5136), 4321);
    EXPECT_EQ(at(5140), 0);
    EXPECT_EQ(at(5144), 1);
    EXPECT_EQ(b[5148], 44);
    EXPECT_EQ(b[5149 + 6], 38);
    EXPECT_EQ(at(5408 + 4), 2);
    EXPECT_EQ(at(5408 + 16), 16);
    EXPECT_EQ(at(5448), 9);
    EXPECT_EQ(at(5452 + 4), 1);
    EXPECT_EQ(at(6476), 1);  // the play time brought up to date
    EXPECT_EQ(at(6480), 59);
    for (size_t i : {5405u, 5406u, 5407u}) EXPECT_EQ(b[i], 0) << i;
    for (size_t i = 6484; i < 6496; ++i) EXPECT_EQ(b[i], 0) << i;
    // The save is written through a temporary file, and none may be left behind once it has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists("VORN2.TMP"));
}

TEST_F(Saves, ALoadPutsTheWorldBackWithEveryoneUpAndFull) {
    Set_World();
    Save_Game(2);
    // Taken before the scramble. The file holds only cast 0 to 32, so row 50 can only get this
    // value back from the monster refill.
    const int16_t monster_hp = g_cast[50].hp_max;
    Scramble_World();
    // Each of these three starts at the opposite of what a successful load leaves: menu stopped,
    // cursor on, game loaded.
    g_menu_running = 1;
    g_cursor_on = 0;
    g_game_loaded = 0;
    ASSERT_EQ(Load_Game(2), 1);
    const CastRecord& hero = g_cast[0];
    EXPECT_EQ(hero.level, 12);
    EXPECT_EQ(hero.hp_max, 120);
    EXPECT_EQ(hero.hp, 120);
    EXPECT_EQ(hero.fp, 50);
    // The file's 65534 has to come back as -2.
    EXPECT_EQ(hero.attack, -2);
    EXPECT_EQ(hero.power, 300);
    EXPECT_EQ(hero.exp, 98765);
    EXPECT_EQ(hero.exp_next, -3);
    // The file does hold a 1 here; the load clears it so that everyone stands.
    EXPECT_EQ(hero.down, 0);
    EXPECT_EQ(hero.tool_item, 0);  // 100 is outside 110-126
    EXPECT_EQ(hero.armour_item, 111);
    EXPECT_EQ(hero.ring_item, 126);
    EXPECT_EQ(g_cast[32].level, 40);
    EXPECT_EQ(g_cast[50].hp_max, monster_hp);  // the monsters refilled
    EXPECT_EQ(g_npc[HERO_SLOT].x, 1234);
    EXPECT_EQ(g_npc[HERO_SLOT].y, 2345);
    EXPECT_EQ(g_village, 7);
    EXPECT_EQ(g_story[0], 30);
    EXPECT_EQ(g_flag[99], 100);
    EXPECT_EQ(g_items[1], 1);
    EXPECT_EQ(g_friend[2], 2);
    EXPECT_EQ(g_inventory[200].item_id, 200);
    EXPECT_EQ(g_inventory[200].count, 55);
    EXPECT_EQ(g_chmon[6], 38);
    EXPECT_EQ(g_mon[1], 1);
    EXPECT_EQ(g_money, 4321);
    EXPECT_EQ(g_camp_allowed, 1);
    EXPECT_EQ(g_bat, 44);
    EXPECT_EQ(g_party[2], 5);
    EXPECT_EQ(g_party[4], 16);
    EXPECT_STREQ(g_pal_file, "Map\\Echion1.COL");
    EXPECT_EQ(g_menu_running, 0);
    EXPECT_EQ(g_cursor_on, 1);
    EXPECT_EQ(g_game_loaded, 1);
    // The clock carries 1 h 59 min and shows 02:00 a minute later.
    Update_Play_Time();
    EXPECT_EQ(g_play_hours, 1);
    EXPECT_EQ(g_play_minutes, 59);
    host::sleep_ms(60 * 1000);
    Update_Play_Time();
    EXPECT_EQ(g_play_hours, 2);
    EXPECT_EQ(g_play_minutes, 0);
}

TEST_F(Saves, AnOlderFileLoadsWithNoPlayTimeAndTheDefaultMonsterBook) {
    Set_World();
    Save_Game(1);
    std::vector<uint8_t> b = Slot_Bytes(1);
    // Cuts off the play time but leaves the MON bytes in place. Set_World flagged the 128 odd ids,
    // so the 15 flags expected below show that the defaults replace what the file says.
    b.resize(6476);
    Write_Slot_Bytes(1, b);
    Scramble_World();
    // With every flag set beforehand, a load that only added the defaults would end with 256 flags
    // and not 15.
    std::fill(std::begin(g_mon), std::end(g_mon), 1);
    ASSERT_EQ(Load_Game(1), 1);
    EXPECT_EQ(g_saved_hours, 0);
    EXPECT_EQ(g_saved_minutes, 0);
    const int defaults[] = {33, 34, 35, 36, 37, 41, 42, 43, 57, 64, 68, 75, 81, 88, 93};
    int set = 0;
    for (int i = 0; i < 256; ++i) set += g_mon[i] != 0;
    EXPECT_EQ(set, 15);
    for (int id : defaults) EXPECT_EQ(g_mon[id], 1) << id;
    EXPECT_EQ(g_war, 9);
}

TEST_F(Saves, ADamagedFileIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>*);
    };
    // Here the damage goes straight into the file's bytes: 1716 is hero x, 1724 the village, 1768
    // the map name with its 40 bytes, and 1808 the palette name.
    const Case cases[] = {
        {"village 200", [](std::vector<uint8_t>* b) { Put_Save_Int(b->data(), 1724, 200); }},
        {"village -1", [](std::vector<uint8_t>* b) { Put_Save_Int(b->data(), 1724, -1); }},
        {"x 9999", [](std::vector<uint8_t>* b) { Put_Save_Int(b->data(), 1716, 9999); }},
        {"unterminated name",
         [](std::vector<uint8_t>* b) { std::memset(b->data() + 1768, 'M', 40); }},
        {"name with ..",
         [](std::vector<uint8_t>* b) {
             std::strcpy(reinterpret_cast<char*>(&(*b)[1808]), "..\\x.COL");
         }},
        {"0 bytes", [](std::vector<uint8_t>* b) { b->clear(); }},
        {"100 bytes", [](std::vector<uint8_t>* b) { b->resize(100); }},
    };
    Set_World();
    Save_Game(4);
    const std::vector<uint8_t> genuine = Slot_Bytes(4);
    // Makes the world differ from the file, so that even a partly applied load changes something
    // the comparison can see.
    Scramble_World();
    g_game_loaded = 0;
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = genuine;
        c.damage(&bytes);
        Write_Slot_Bytes(4, bytes);
        // Copied anew for each case, so a change made by one case cannot be blamed on the next.
        const WorldCopy before = Copy_World();
        const int presents = Presents();
        g_menu_running = 1;
        EXPECT_EQ(Load_Game(4), 0) << c.what;
        EXPECT_TRUE(Copy_World() == before) << c.what;
        // A refused load must not present a frame either, and the menu that asked for it keeps
        // running.
        EXPECT_EQ(Presents(), presents) << c.what;
        EXPECT_EQ(g_menu_running, 1) << c.what;
    }
    EXPECT_EQ(Load_Game(6), 0);  // no file at all
}

TEST_F(Saves, AnEncounterIdPastTheMonstersNeverReachesTheWorld) {
    Set_World();
    Save_Game(4);
    std::vector<uint8_t> b = Slot_Bytes(4);
    b[5149 + 7] = 200;
    b[5149 + 255] = 38;                    // and an unterminated list
    Put_Save_Int(b.data(), 5448, 500);     // WAR
    Put_Save_Int(b.data(), 5408 + 4, 77);  // a companion slot
    Write_Slot_Bytes(4, b);
    // Bad values of this kind do not refuse the file, they are clamped: encounter 200 becomes 255,
    // WAR 500 becomes 21 and companion 77 becomes 0.
    ASSERT_EQ(Load_Game(4), 1);
    EXPECT_EQ(g_chmon[6], 38);
    EXPECT_EQ(g_chmon[7], 255);
    EXPECT_EQ(g_chmon[255], 255);
    EXPECT_EQ(g_war, 21);
    EXPECT_EQ(g_party[1], 0);
}

TEST_F(Saves, ACampSaveIsTheSnapshotWithTheCampsStory) {
    Set_World();
    // The camp entry: the snapshot, then the camp map.
    g_in_camp = 0;
    // Has to run before g_in_camp is set, because a save made in camp is built from this snapshot.
    Save_Game(CAMP_SLOT);
    g_in_camp = 1;
    g_village = 5;
    g_npc[HERO_SLOT].x = 76 * 32;
    g_npc[HERO_SLOT].y = 127 * 16;
    g_money = 1;
    g_story[0] = 31;
    g_flag[5] = 77;
    g_items[7] = 1;
    // Of the values changed since the snapshot, only story, flags and items may reach the slot.
    // Money stays 4321 and not 1, and the village 7 and not 5.
    Save_Game(3);
    SaveFile slot = Slot_Record(3);
    EXPECT_EQ(slot.hero_x, 1234);
    EXPECT_EQ(slot.village, 7);
    EXPECT_EQ(slot.money, 4321);
    EXPECT_EQ(slot.in_camp, 0);
    EXPECT_EQ(slot.story[0], 31);
    EXPECT_EQ(slot.flag[5], 77);
    EXPECT_EQ(slot.items[7], 1);
    // The camp's return keeps the camp's story and puts the party back.
    g_cast[0].hp = 1;
    ASSERT_EQ(Load_Game(CAMP_SLOT), 1);
    EXPECT_EQ(g_npc[HERO_SLOT].x, 1234);
    EXPECT_EQ(g_village, 7);
    // The snapshot was taken with story 30, so 31 shows that the camp's progress survives the
    // return.
    EXPECT_EQ(g_story[0], 31);
    EXPECT_EQ(g_flag[5], 77);
    EXPECT_EQ(g_in_camp, 0);
    EXPECT_EQ(g_cast[0].hp, 120);
    // That slot, loaded later, puts the party where it made camp with the
    // camp's story.
    Scramble_World();
    g_in_camp = 0;
    ASSERT_EQ(Load_Game(3), 1);
    EXPECT_EQ(g_npc[HERO_SLOT].y, 2345);
    EXPECT_EQ(g_story[0], 31);
}

TEST_F(Saves, TheCampKeepsItsSnapshotInMemoryWhenTheFileIsGone) {
    Set_World();
    Save_Game(CAMP_SLOT);
    g_in_camp = 1;
    g_village = 5;
    g_story[0] = 40;
    std::filesystem::remove("VORNL.DAT");
    Save_Game(8);
    ASSERT_TRUE(Slot_File_Exists(8));
    // With the file removed, village 7 can only come from the copy in memory, while story 40 is
    // the camp's own.
    EXPECT_EQ(Slot_Record(8).village, 7);
    EXPECT_EQ(Slot_Record(8).story[0], 40);
    // A snapshot file cut short is not read whole either.
    Write_Slot_Bytes(CAMP_SLOT, std::vector<uint8_t>(3000, 0));
    // 3000 bytes end before WAR, too short for a save, so the load falls back on the copy in
    // memory and still returns 1.
    ASSERT_EQ(Load_Game(CAMP_SLOT), 1);
    EXPECT_EQ(g_village, 7);
    EXPECT_EQ(g_story[0], 40);
}

TEST_F(Saves, InCampWithoutAnySnapshotNoSlotIsWritten) {
    Set_World();
    // The test needs a start without any snapshot, so none from an earlier test may remain in
    // memory or on disk. Without one the save has no position outside the camp to write.
    g_in_camp = 1;
    Save_Game(3);
    EXPECT_FALSE(Slot_File_Exists(3));
    EXPECT_EQ(Load_Game(CAMP_SLOT), 0);
}

TEST_F(Saves, AFailedWriteLeavesTheOldSlotAsItWas) {
    Set_World();
    Save_Game(5);
    const std::vector<uint8_t> old = Slot_Bytes(5);
    // The temporary file cannot be made where a folder of its name stands.
    std::filesystem::create_directory("VORN5.TMP");
    g_money = 1;
    Save_Game(5);
    EXPECT_EQ(Slot_Bytes(5), old);
    std::filesystem::remove("VORN5.TMP");
    // The same call works once the folder is gone, so a failed write leaves nothing behind that
    // blocks the next one.
    Save_Game(5);
    EXPECT_EQ(Slot_Record(5).money, 1);
}

TEST_F(Saves, PeekAndTheSlotListLeaveTheCarriedClockAlone) {
    Set_World();
    Save_Game(2);
    std::vector<uint8_t> old = Slot_Bytes(2);
    old.resize(6476);
    Write_Slot_Bytes(6, old);
    g_saved_hours = 5;
    g_saved_minutes = 6;
    EXPECT_EQ(Save_Slot_Exists(2), 1);
    EXPECT_EQ(Save_Slot_Exists(3), 0);
    // Peek_Save_Slot returns the village stored in the slot, or 255 when there is no file.
    EXPECT_EQ(Peek_Save_Slot(3), 255);
    EXPECT_EQ(Peek_Save_Slot(2), 7);
    // Peeking also sets the carried time from the file it reads: 5:06 becomes slot 2's 1:59.
    EXPECT_EQ(g_saved_hours, 1);
    EXPECT_EQ(g_saved_minutes, 59);
    EXPECT_EQ(Peek_Save_Slot(6), 7);
    EXPECT_EQ(g_saved_hours, 0);  // an older file has no play time
    // Set again because the peeks changed it; drawing the list reads the slots too but must leave
    // 5:06 in place.
    g_saved_hours = 5;
    g_saved_minutes = 6;
    Draw_Save_Slot_List(170, 90, 2);
    for (int i = 0; i < SAVE_SLOTS; ++i) EXPECT_EQ(g_slot_used[i], i == 2 || i == 6) << i;
    EXPECT_EQ(g_saved_hours, 5);
    EXPECT_EQ(g_saved_minutes, 6);
}

TEST(SlotList, EveryVillageTextIsNineteenBytes) {
    // The range runs past both ends of the villages a save may name, 0 to 12, so ids without a
    // village must give 19 bytes too.
    for (int v = -1; v <= 25; ++v) EXPECT_EQ(std::strlen(Village_Slot_Text(v)), 19u) << v;
    EXPECT_STREQ(Village_Slot_Text(5), "                   ");
    EXPECT_STREQ(Village_Slot_Text(200), "                   ");
}

}  // namespace
