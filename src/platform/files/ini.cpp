#include "platform/files/ini.h"

#include <cstdlib>
#include <cstring>

#include "platform/files/files.h"

namespace {

// A run of bytes inside the file's text.
struct Span {
    const uint8_t* at;
    size_t size;
};

bool Is_Blank(uint8_t c) { return c == ' ' || c == '\t'; }

Span Trim(Span s) {
    while (s.size && Is_Blank(s.at[0])) ++s.at, --s.size;
    while (s.size && (Is_Blank(s.at[s.size - 1]) || s.at[s.size - 1] == '\r')) --s.size;
    return s;
}

uint8_t Fold(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c; }

bool Same_Name(Span s, const char* name) {
    size_t n = std::strlen(name);
    if (n != s.size) return false;
    for (size_t i = 0; i < n; ++i)
        if (Fold(s.at[i]) != Fold(static_cast<uint8_t>(name[i]))) return false;
    return true;
}

// Walks the text line by line.
class Lines {
  public:
    Lines(const uint8_t* text, size_t size) : at_(text), end_(text + (text ? size : 0)) {}
    bool Next(Span* line) {
        if (at_ >= end_) return false;
        const uint8_t* start = at_;
        while (at_ < end_ && *at_ != '\n') ++at_;
        *line = Trim({start, static_cast<size_t>(at_ - start)});
        if (at_ < end_) ++at_;  // the newline
        return true;
    }

  private:
    const uint8_t* at_;
    const uint8_t* end_;
};

// The name of a section line ("[name]", the bracket closing it optional),
// false for any other line.
bool Section_Name(Span line, Span* name) {
    if (!line.size || line.at[0] != '[') return false;
    const uint8_t* close = static_cast<const uint8_t*>(std::memchr(line.at, ']', line.size));
    size_t n = close ? static_cast<size_t>(close - line.at) : line.size;
    *name = Trim({line.at + 1, n - 1});
    return true;
}

// The key and value of a "key=value" line; false without an '='.
bool Key_Value(Span line, Span* key, Span* value) {
    const uint8_t* eq = static_cast<const uint8_t*>(std::memchr(line.at, '=', line.size));
    if (!eq) return false;
    size_t n = static_cast<size_t>(eq - line.at);
    *key = Trim({line.at, n});
    *value = Trim({eq + 1, line.size - n - 1});
    return true;
}

// The value of the first key of that name in the first section of that
// name.
bool Find_Value(const IniFile& ini, const char* section, const char* key, Span* value) {
    Lines lines(ini.text, ini.size);
    Span line, name, k;
    bool inside = false;
    while (lines.Next(&line)) {
        if (Section_Name(line, &name)) {
            if (inside) return false;  // only the first section of the name counts
            inside = Same_Name(name, section);
            continue;
        }
        if (inside && Key_Value(line, &k, value) && Same_Name(k, key)) return true;
    }
    return false;
}

size_t Copy_Cut(const uint8_t* text, size_t size, char* out, size_t capacity) {
    if (!out || capacity == 0) return 0;
    size_t n = size < capacity - 1 ? size : capacity - 1;
    if (n) std::memcpy(out, text, n);
    out[n] = 0;
    return n;
}

}  // namespace

void Open_Ini(const char* path, IniFile* ini) {
    size_t size = 0;
    ini->text = Load_File(path, INI_FILE_LIMIT, &size);
    ini->size = ini->text ? size : 0;
}

void Close_Ini(IniFile* ini) {
    std::free(ini->text);
    ini->text = nullptr;
    ini->size = 0;
}

size_t Ini_Get_String(const IniFile& ini, const char* section, const char* key,
                      const char* fallback, char* out, size_t capacity) {
    Span value;
    if (section && key && Find_Value(ini, section, key, &value))
        return Copy_Cut(value.at, value.size, out, capacity);
    const char* text = fallback ? fallback : "";
    return Copy_Cut(reinterpret_cast<const uint8_t*>(text), std::strlen(text), out, capacity);
}
