// INI text files, read as the system's profile reader reads them: sections
// "[name]", then "key=value" lines. Section and key names are matched
// without regard to ASCII case, blanks (spaces and tabs) around names and
// values are trimmed, the first section of a name and the first key of a
// name in it count, and a missing file, section or key gives the default.
// Bytes of 0x80 and above pass through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

// A longer file is read up to this size.
constexpr size_t INI_FILE_LIMIT = 1024 * 1024;

// The whole file in memory; text is null when it could not be read (every
// lookup then gives its default).
struct IniFile {
    uint8_t* text;
    size_t size;
};

void Open_Ini(const char* path, IniFile* ini);
void Close_Ini(IniFile* ini);

// The value of key in section, or fallback when either is missing, into out
// (capacity bytes, always terminated: the text is cut to capacity - 1
// bytes). Returns the length written.
size_t Ini_Get_String(const IniFile& ini, const char* section, const char* key,
                      const char* fallback, char* out, size_t capacity);
