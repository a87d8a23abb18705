// The INI reader of the battle sound table: lookups in a fuzzed text held in
// a buffer of exactly its size, and the same text read back as the table
// file. The first bytes give the capacity and a section and a key of their
// own; the fixed lookups are those a battle makes.
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/files/ini.h"

namespace {

// Looks key up and checks the answer fits its buffer and is terminated.
void Look_Up(const IniFile& ini, const char* section, const char* key, size_t capacity) {
    char* out = static_cast<char*>(std::malloc(capacity ? capacity : 1));
    size_t n = Ini_Get_String(ini, section, key, "NONE", out, capacity);
    if (capacity && (n >= capacity || out[n] != 0 || std::strlen(out) > n)) std::abort();
    if (!capacity && n) std::abort();
    std::free(out);
}

std::string Name(fuzz::Input& in) {
    std::string name;
    for (int n = in.Byte() % 8; n > 0; --n) name += static_cast<char>(in.Byte());
    return name;
}

void Look_Up_All(const IniFile& ini, const std::string& section, const std::string& key,
                 size_t capacity) {
    const char* sections[] = {"33", "-1", "0", "103", section.c_str()};
    const char* keys[] = {"W00", "W09", "W010", "W014", "name", key.c_str()};
    for (const char* s : sections)
        for (const char* k : keys) Look_Up(ini, s, k, capacity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Enter_Scratch_Folder();
    fuzz::Input in(data, size);
    const size_t capacity = in.Byte() % 48;
    const std::string section = Name(in);
    const std::string key = Name(in);
    const size_t text_size = in.Rest_Size();
    uint8_t* text = static_cast<uint8_t*>(std::malloc(text_size ? text_size : 1));
    if (text_size) std::memcpy(text, in.Rest(), text_size);
    Look_Up_All({text, text_size}, section, key, capacity);
    std::free(text);

    fuzz::Write_Input_File("INI/WAR1.DAT", in.Rest(), text_size);
    IniFile file;
    Open_Ini("ini\\war1.dat", &file);
    Look_Up_All(file, section, key, capacity);
    Close_Ini(&file);
    return 0;
}
