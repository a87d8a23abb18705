// The field world with the display and input open, a map palette to fade,
// and helpers to read and write slot files, for the saves and the menu
// screens.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "field/commands/command_fixture.h"
#include "field/game_state.h"
#include "menus/items.h"
#include "menus/save_file.h"
#include "platform/display/palette.h"
#include "platform/util/strings.h"

namespace save_test {

// Slot files are reached only through the names Save_Slot_File_Name gives, so the helpers and the
// code under test meet at the same path.
class SaveWorld : public command_test::CommandWorld {
  protected:
    void SetUp() override {
        CommandWorld::SetUp();
        std::vector<uint8_t> col(COL_FILE_SIZE, 0x20);
        // The folder must exist before the write, and the file before Load_Palette can read it.
        // The colours are one flat value, 0x20 in every byte; only the size has to be right.
        Make_Parent("Map\\Echion1.COL");
        ASSERT_EQ(Write_File("Map\\Echion1.COL", col.data(), COL_FILE_SIZE), 1);
        ASSERT_EQ(Load_Palette("Map\\Echion1.COL"), 1);
        Init_Party_Cast();
        Init_Monster_Cast();
        g_village = 7;  // a region whose enter function changes nothing here
        Copy_String("Map\\Echion1.MI2", g_mim_file, sizeof g_mim_file);
        Copy_String("Map\\Echion1.MA2", g_map_file, sizeof g_map_file);
        Copy_String("Map\\Echion1.COL", g_pal_file, sizeof g_pal_file);
        g_in_camp = 0;
        g_field_run = 1;
    }

    static std::string Slot_Path(int slot) {
        char name[SAVE_SLOT_NAME_SIZE];
        Save_Slot_File_Name(slot, name, sizeof name);
        return name;
    }
    static bool Slot_File_Exists(int slot) { return std::filesystem::exists(Slot_Path(slot)); }
    static std::vector<uint8_t> Slot_Bytes(int slot) {
        std::ifstream in(Slot_Path(slot), std::ios::binary);
        // A slot file that cannot be opened gives an empty vector, because the iterator starts out
        // equal to the end one.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void Write_Slot_Bytes(int slot, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary: it closes at the end of the statement, so the bytes are on
        // disk when a test goes on to load them. Opening also cuts an old file to nothing, so a
        // shorter record leaves no tail.
        std::ofstream(Slot_Path(slot), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    static SaveFile Slot_Record(int slot) {
        std::vector<uint8_t> bytes = Slot_Bytes(slot);
        SaveFile save;
        Decode_Save_File(bytes.data(), bytes.size(), &save);
        return save;
    }

    // What a load may change, taken whole, to show that a refused load
    // changed nothing.
    struct WorldCopy {
        std::vector<uint8_t> cast, inventory, flag, story, items, mon, chmon, party, friends;
        int32_t village, war, money, in_camp, loaded, x, y, hours;
        std::string mim, map, pal;
        // The defaulted comparison takes in a new field by itself, but Copy_World has to fill it.
        bool operator==(const WorldCopy&) const = default;
    };
    // Copies the raw bytes, so later changes to the globals do not reach the snapshot.
    static std::vector<uint8_t> Bytes_Of(const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        return std::vector<uint8_t>(b, b + n);
    }
    static WorldCopy Copy_World() {
        // The values are matched to WorldCopy by position. Two neighbouring int32_t fields in the
        // wrong order would still compile, so keep this list in the order of the declaration.
        return {Bytes_Of(g_cast, sizeof g_cast),
                Bytes_Of(g_inventory, sizeof g_inventory),
                Bytes_Of(g_flag, sizeof g_flag),
                Bytes_Of(g_story, sizeof g_story),
                Bytes_Of(g_items, sizeof g_items),
                Bytes_Of(g_mon, sizeof g_mon),
                Bytes_Of(g_chmon, sizeof g_chmon),
                Bytes_Of(g_party, sizeof g_party),
                Bytes_Of(g_friend, sizeof g_friend),
                g_village,
                g_war,
                g_money,
                g_in_camp,
                g_game_loaded,
                g_npc[HERO_SLOT].x,
                g_npc[HERO_SLOT].y,
                g_saved_hours,
                g_mim_file,
                g_map_file,
                g_pal_file};
    }
};

}  // namespace save_test
