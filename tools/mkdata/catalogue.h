// The lists of every file name the game opens (data/names/*.txt, one region
// or part of the game a file): one name a line, then what to write there.
//
//   PATH KIND ARGS...   kinds: font double|single, palette, cursors, prompt,
//                       picture ROLE..., sprite CHUNKS LABEL LOOK,
//                       portrait SPEAKER LABEL LOOK, sound KIND, movie LABEL,
//                       track N, screen16 TITLE SUBTITLE (_ for a blank),
//                       tiles, layers DESCRIPTION (a path under data/)
//
// Names that fold to one file (the game spells some in several cases) are
// written once, under the first spelling.
#pragma once

#include <string>
#include <vector>

#include "out_tree.h"

struct NameEntry {
    std::string list;  // the list file it came from
    int line = 0;
    std::string path;                // the game path
    std::vector<std::string> words;  // kind and arguments
};

// Reads every *.txt of the folder, in name order. Errors go to errors.
std::vector<NameEntry> Read_Name_Lists(const std::string& folder, std::vector<std::string>* errors);
// Writes the file of one entry; data_root is the data/ folder (for map
// descriptions). False with a message on a bad entry or a failed write.
bool Write_Entry(OutTree* tree, const NameEntry& entry, const std::string& data_root,
                 std::string* error);
