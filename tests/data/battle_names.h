// The files a battle opens, by the names the game's tables give them (the
// cast table's sheets, the move table's effects and sounds, the sound
// table's sounds) and the names the battle screen uses for its grounds, its
// interface pictures, its sparks and its forms: what the demo tree holds
// beside the files of its name lists. Game paths, as the game spells them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vorn_test {

// An interface picture and the buffer the battle reads it into: pixels of
// one frame, and the frame count of an animated cursor strip (1 otherwise).
struct BattleUiFile {
    std::string path;
    long pixels;
    int frames;
};
std::vector<BattleUiFile> Battle_Ui_Files();

// The face a fighter of the cast id shows (the toy of cast 22 by its form).
std::string Face_File_Of(int cast_id, int toy_form);

std::vector<std::string> Ground_Files();  // grounds 1-21

// A sheet family: a filled cast row's main and skill sheets (skill empty
// when the row has none) and its second form's, where it changes form.
struct SheetFamily {
    int cast_id;
    std::string main, skill, second_main, second_skill;
};
// Fills the cast table.
std::vector<SheetFamily> Sheet_Families();

std::vector<std::string> Hit_Spark_Files();
extern const char* const ITEM_SPARKLE_FILE;
extern const char* const SOUND_TABLE_FILE;
extern const char* const COMMAND_SOUND_FILES[3];

// An INI text: sections by name, keys by name, values as written.
using IniText = std::map<std::string, std::map<std::string, std::string>>;
IniText Parse_Ini(const std::string& text);

// Every name above, the move table's effect and sound files, and the sound
// files the tree's own sound table names (read in the working folder).
std::vector<std::string> Battle_File_Names();

}  // namespace vorn_test
