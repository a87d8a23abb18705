// The fixture of the scenario tests that run the whole game on the demo
// data: a work folder with the data written into it, and runs of
// vorn-headless there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "menus/save_file.h"
#include "support/headless.h"

namespace vorn_test {

class DemoScenario : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(make_demo_data(work_ / "data")); }
    HeadlessResult Run(const std::string& script, int64_t until_ms) {
        HeadlessRun run;
        run.script = script;
        run.until_ms = until_ms;
        return run_headless(run, work_.path());
    }
    // A saved game in the slot's file of the data folder.
    void Write_Slot(int slot, const SaveFile& save) {
        std::string bytes(SAVE_FILE_SIZE, '\0');
        Encode_Save_File(save, reinterpret_cast<uint8_t*>(bytes.data()));
        char name[SAVE_SLOT_NAME_SIZE];
        Save_Slot_File_Name(slot, name, sizeof name);
        write_text(work_ / ("data/" + std::string(name)), bytes);
    }
    TempDir work_;
};

// The input of a load from the title: its load button, then a click on a
// row of the load screen. Each "on" line stands before the input that comes
// after its event: the title and the menu act while the button is down.
inline std::string Load_From_Title(int row) {
    return "at 3000 mouse move 300 250\n"
           "at +300 mouse down left\n"
           "on file_open Load01.BIT\n"
           "at +100 mouse up left\n"
           "at +1000 mouse move 300 " +
           std::to_string(141 + 24 * row + 12) +
           "\n"
           "at +100 mouse down left\n"
           "at +100 mouse up left\n";
}

}  // namespace vorn_test
