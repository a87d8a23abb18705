/*
 * Writes files below one root folder while treating names that differ only in case or slash
 * direction as the same. The tree keeps the folded names of files written and, for each folded
 * folder path, its spelling on disk. Open_Out_Tree must come first, as it sets the root and
 * empties both lists.
 */
#include "out_tree.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

// Folds only ASCII letters and leaves other bytes alone: Map\TOWN.MA2 becomes map/town.ma2.
std::string Fold_Game_Path(const std::string& game_path) {
    std::string folded = game_path;
    for (char& c : folded) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Keeps empty parts, so a leading, doubled or trailing slash shows up as "" and the callers can
// refuse it.
static std::vector<std::string> Split_Path(const std::string& game_path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : game_path) {
        if (c == '\\' || c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

bool Open_Out_Tree(OutTree* tree, const std::string& root) {
    tree->root = root;
    tree->folders.clear();
    tree->files.clear();
    std::error_code ec;
    fs::create_directories(root, ec);
    // Asks for the result, since create_directories also returns false for a folder that was
    // already there.
    return fs::is_directory(root, ec);
}

// Knows only files written through this tree, not what an earlier run left on disk.
bool Out_Tree_Has(const OutTree& tree, const std::string& game_path) {
    const std::string folded = Fold_Game_Path(game_path);
    for (const std::string& f : tree.files) {
        if (f == folded) return true;
    }
    return false;
}

// The folder's spelling on disk, made when it is new.
static bool Resolve_Folder(OutTree* tree, const std::vector<std::string>& parts, size_t count,
                           std::string* disk) {
    // Both strings grow one part at a time: folded is the key to look up, spelled the real path so
    // far. Once Map exists, MAP\x and map/x both land in it.
    std::string folded;
    std::string spelled;
    for (size_t i = 0; i < count; ++i) {
        folded += (i ? "/" : "") + Fold_Game_Path(parts[i]);
        std::string found;
        for (const auto& [key, value] : tree->folders) {
            if (key == folded) found = value;
        }
        if (found.empty()) {
            found = spelled + (i ? "/" : "") + parts[i];
            tree->folders.emplace_back(folded, found);
            std::error_code ec;
            fs::create_directory(tree->root + "/" + found, ec);
            if (!fs::is_directory(tree->root + "/" + found, ec)) return false;
        }
        spelled = found;
    }
    *disk = spelled;
    return true;
}

bool Add_Out_Folder(OutTree* tree, const std::string& game_path) {
    const std::vector<std::string> parts = Split_Path(game_path);
    for (const std::string& p : parts) {
        // Refused before anything is made, since such parts would change which folder the path
        // means.
        if (p.empty() || p == "." || p == "..") return false;
    }
    std::string folder;
    return Resolve_Folder(tree, parts, parts.size(), &folder);
}

bool Write_Out_File(OutTree* tree, const std::string& game_path,
                    const std::vector<uint8_t>& bytes) {
    const std::vector<std::string> parts = Split_Path(game_path);
    for (const std::string& p : parts) {
        if (p.empty() || p == "." || p == "..") return false;
    }
    std::string folder;
    if (!Resolve_Folder(tree, parts, parts.size() - 1, &folder)) return false;
    const std::string disk = tree->root + "/" + (folder.empty() ? "" : folder + "/") + parts.back();
    std::FILE* f = std::fopen(disk.c_str(), "wb");
    if (!f) return false;
    // An empty file skips fwrite, as data() may be null then.
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes the buffer, so a full disk may show up only here.
    const bool closed = std::fclose(f) == 0;
    const std::string folded = Fold_Game_Path(game_path);
    if (!Out_Tree_Has(*tree, game_path)) tree->files.push_back(folded);
    return ok && closed;
}
