// The key-letter fields of the command strings.
#include "field/commands/command_text.h"

#include "platform/util/strings.h"

// Scans command strings byte by byte, stepping over double-byte pairs so that a trail byte that
// looks like a letter is not taken for a key. Read_Key_Field builds on Find_Key_Field and drops
// the found flag, so there a missing key and a zero look alike.
bool Find_Key_Field(const char* text, const char* end, char letter, uint32_t* value) {
    bool found = false;
    uint32_t v = 0;
    char key = Upper_Char(letter);
    for (const char* p = text; p && *p && (!end || p < end); ++p) {
        if (static_cast<unsigned char>(*p) > 0x80) {
            if (p[1]) ++p;  // the trail byte is no key letter
            continue;
        }
        if (Upper_Char(*p) == key) {
            // No early exit: in "N1 N2" the second number replaces the first.
            v = Text_To_Int(p + 1);
            found = true;
        }
    }
    if (value) *value = v;
    return found;
}

uint32_t Read_Key_Field(const char* text, const char* end, char letter) {
    uint32_t value = 0;
    Find_Key_Field(text, end, letter, &value);
    return value;
}

const char* Find_Path_Field(const char* text) {
    for (const char* p = text; p && *p; ++p) {
        if (static_cast<unsigned char>(*p) > 0x80) {
            if (p[1]) ++p;
            continue;
        }
        if (*p == 'F' || *p == 'f') return p;
    }
    return nullptr;
}

bool Is_Digit_Char(char c) { return c >= '0' && c <= '9'; }

char Upper_Char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
