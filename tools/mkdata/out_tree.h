// The data folder being written: every file goes in by its game path
// ('\' or '/' separated, any case), and lands under one case-folded name.
// The first spelling of a folder is the one the tree keeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct OutTree {
    std::string root;
    // Case-folded folder path -> the spelling on disk.
    std::vector<std::pair<std::string, std::string>> folders;
    // Case-folded file paths already written.
    std::vector<std::string> files;
};

// ASCII letters folded to lower case, '\' turned into '/'.
std::string Fold_Game_Path(const std::string& game_path);

// Starts a tree under root (made when missing). False when it cannot be made.
bool Open_Out_Tree(OutTree* tree, const std::string& root);
// Makes a folder under the spelling given, so later names in other cases
// land in it (the game spells "Map" also "MAP", "wav" also "WAV").
bool Add_Out_Folder(OutTree* tree, const std::string& game_path);
// True when a file of that case-folded name was written already.
bool Out_Tree_Has(const OutTree& tree, const std::string& game_path);
// Writes the bytes as the file; folders are made on the way. False on an
// I/O failure or a path with an empty or ".." component.
bool Write_Out_File(OutTree* tree, const std::string& game_path, const std::vector<uint8_t>& bytes);
