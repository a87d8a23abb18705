// Files by game path. The game spells its paths with backslashes and in any
// case ("MAP\Elam0.col"); the data folder on disk has one spelling of each
// name. Every open and create goes through one resolver, relative to the
// working directory.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/host_common.h"

namespace host {

namespace {

// The game path each open handle was asked by, for the records.
std::vector<std::string> g_handle_paths;

// Changes only a to z, whatever the locale; other bytes must match exactly.
char fold(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool equal_no_case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (fold(*a) != fold(*b)) return false;
    // True only if both strings ended together, so "Elam" does not equal "Elam0".
    return *a == *b;
}

bool is_dir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// An empty dir stands for the working directory; a slash put before the name would make the path
// absolute.
std::string join(const std::string& dir, const std::string& name) {
    return dir.empty() ? name : dir + "/" + name;
}

// The entry of dir that spells name: the exact spelling first, then the
// first in byte order of those equal without regard to ASCII case.
bool match_component(const std::string& dir, const std::string& name, bool want_dir,
                     std::string* found) {
    std::string exact = join(dir, name);
    // An exact hit saves the directory scan and wins over other spellings.
    if (want_dir ? is_dir(exact) : exists(exact)) {
        *found = name;
        return true;
    }
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return false;
    bool any = false;
    while (struct dirent* e = readdir(d)) {
        if (!equal_no_case(e->d_name, name.c_str())) continue;
        // A plain file with the folder's name must not hide the folder.
        if (want_dir && !is_dir(join(dir, e->d_name))) continue;
        // readdir promises no order, so the smallest name is kept to give the same answer each
        // time: asked for "MAP" with "map" and "Map" on disk, it picks "Map".
        if (!any || std::strcmp(e->d_name, found->c_str()) < 0) *found = e->d_name;
        any = true;
    }
    closedir(d);
    return any;
}

// Appends to parts, which must come in empty. Doubled separators and "." vanish, so
// "MAP\\.\Elam0.col" gives "MAP" and "Elam0.col"; a ".." anywhere refuses the whole path, even one
// that would stay inside the folder.
bool split_game_path(const char* game_path, std::vector<std::string>* parts) {
    if (!game_path || !*game_path) return false;
    if (game_path[0] == '/' || game_path[0] == '\\') return false;
    if (game_path[1] == ':') return false;  // a drive letter
    std::string part;
    for (const char* p = game_path;; ++p) {
        // The terminator counts as a separator so that the last component is pushed too.
        if (*p == '/' || *p == '\\' || *p == 0) {
            if (part == "..") return false;
            if (!part.empty() && part != ".") parts->push_back(part);
            part.clear();
            if (*p == 0) break;
        } else {
            part += *p;
        }
    }
    // A path such as "." leaves no component; resolve relies on this refusal when it takes
    // parts.back().
    return !parts->empty();
}

// Walks down one component at a time, looking each up in the folder found so far, so
// "map\elam0.COL" can become "MAP/Elam0.col". The last component may turn out to be a folder;
// callers that mind check for it.
bool resolve(const char* game_path, bool for_create, std::string* real) {
    std::vector<std::string> parts;
    if (!split_game_path(game_path, &parts)) return false;
    std::string dir;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        std::string found;
        if (!match_component(dir, parts[i], true, &found)) return false;  // folders are never made
        dir = join(dir, found);
    }
    std::string found;
    if (!match_component(dir, parts.back(), false, &found)) {
        if (!for_create) return false;
        // Reached only when no spelling exists, so creating a file reuses an existing one's name
        // and otherwise takes the spelling asked for.
        found = parts.back();
    }
    *real = join(dir, found);
    return true;
}

// The default also serves the 3 that file_create passes, which is no FileMode value.
const char* mode_name(int mode) {
    switch (mode) {
        case FILE_READ:
            return "read";
        case FILE_WRITE:
            return "write";
        case FILE_READWRITE:
            return "readwrite";
        default:
            return "create";
    }
}

// A null real records that the open failed.
void record_open(const char* game_path, const std::string* real, int mode) {
    if (!recording()) return;
    std::string f;
    append_json_field(f, "path", game_path);
    append_json_field(f, "found", real ? real->c_str() : nullptr);
    append_json_field(f, "mode", mode_name(mode));
    record("file_open", f.c_str());
}

// The table is indexed by descriptor and grows to fit: descriptor 7 makes it at least 8 long. A
// failed open stores nothing.
int keep_handle(int fd, const char* game_path) {
    if (fd < 0) return FILE_ERROR;
    if ((size_t)fd >= g_handle_paths.size()) g_handle_paths.resize(fd + 1);
    g_handle_paths[fd] = game_path;
    return fd;
}

}  // namespace

bool resolve_path(const char* game_path, bool for_create, char* out, size_t cap) {
    std::string real;
    // The extra byte is the terminator. On failure out is left untouched.
    if (!resolve(game_path, for_create, &real) || real.size() + 1 > cap) return false;
    std::memcpy(out, real.c_str(), real.size() + 1);
    return true;
}

int file_open(const char* game_path, FileMode mode) {
    std::string real;
    // Opening for writing does not create: the file must already exist, and no mode here truncates
    // it.
    bool ok = resolve(game_path, false, &real);
    int flags = mode == FILE_WRITE ? O_WRONLY : mode == FILE_READWRITE ? O_RDWR : O_RDONLY;
    int fd = ok ? open(real.c_str(), flags | O_CLOEXEC) : -1;
    // The system lets a folder be opened for reading, so it is closed again and reported as a
    // failure.
    if (fd >= 0 && is_dir(real)) {
        close(fd);
        fd = -1;
    }
    record_open(game_path, fd >= 0 ? &real : nullptr, mode);
    return keep_handle(fd, game_path);
}

int file_create(const char* game_path) {
    std::string real;
    bool ok = resolve(game_path, true, &real);
    // No folder check is needed, as opening a folder for writing fails by itself.
    int fd = ok ? open(real.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    record_open(game_path, fd >= 0 ? &real : nullptr, 3);
    return keep_handle(fd, game_path);
}

// Repeats short reads until bytes are in or the file ends. A count below bytes means the end, or
// an error after some data; -1 means that nothing was read, and 0 is the plain end of file.
long file_read(int handle, void* buffer, long bytes) {
    if (handle < 0 || bytes < 0 || (bytes > 0 && !buffer)) return -1;
    long total = 0;
    while (total < bytes) {
        ssize_t n = read(handle, (char*)buffer + total, bytes - total);
        if (n < 0) return total ? total : -1;
        if (n == 0) break;
        total += n;
    }
    return total;
}

long file_write(int handle, const void* buffer, long bytes) {
    if (handle < 0 || bytes < 0 || (bytes > 0 && !buffer)) return -1;
    long total = 0;
    while (total < bytes) {
        ssize_t n = write(handle, (const char*)buffer + total, bytes - total);
        if (n <= 0) break;
        total += n;
    }
    if (recording()) {
        std::string f;
        const char* path =
            (size_t)handle < g_handle_paths.size() ? g_handle_paths[handle].c_str() : "";
        append_json_field(f, "path", path);
        append_json_field(f, "bytes", (long long)total);
        record("file_write", f.c_str());
    }
    // A write that stops part-way returns the smaller count, so callers must compare it with
    // bytes; -1 appears only when nothing was written.
    return (total == 0 && bytes > 0) ? -1 : total;
}

long file_seek(int handle, long offset, SeekOrigin origin) {
    if (handle < 0) return -1;
    int whence = origin == SEEK_FROM_CURRENT ? SEEK_CUR
                 : origin == SEEK_FROM_END   ? SEEK_END
                                             : SEEK_SET;
    off_t r = lseek(handle, offset, whence);
    return r < 0 ? -1 : (long)r;
}

void file_close(int handle) {
    if (handle < 0) return;
    // Cleared before the close because the system may give the same number to the next file
    // opened.
    if ((size_t)handle < g_handle_paths.size()) g_handle_paths[handle].clear();
    close(handle);
}

bool file_remove(const char* game_path) {
    std::string real;
    // Each test guards the next, so unlink runs only on a resolved path that is no folder. The
    // attempt is recorded either way.
    bool ok = resolve(game_path, false, &real) && !is_dir(real) && unlink(real.c_str()) == 0;
    if (recording()) {
        std::string f;
        append_json_field(f, "path", game_path);
        append_json_field(f, "found", ok ? real.c_str() : nullptr);
        record("file_remove", f.c_str());
    }
    return ok;
}

bool file_rename(const char* from_game_path, const char* to_game_path) {
    std::string from, to;
    // The target's last component may be new, but its folder must exist. A target file already
    // there in another case is replaced under the spelling on disk.
    bool ok = resolve(from_game_path, false, &from) && resolve(to_game_path, true, &to) &&
              !is_dir(from) && !is_dir(to) && rename(from.c_str(), to.c_str()) == 0;
    if (recording()) {
        std::string f;
        append_json_field(f, "from", from_game_path);
        append_json_field(f, "to", to_game_path);
        append_json_field(f, "found", ok ? to.c_str() : nullptr);
        record("file_rename", f.c_str());
    }
    return ok;
}

}  // namespace host
