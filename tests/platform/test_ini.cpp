#include "platform/files/ini.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display_fixture.h"

namespace {

IniFile Text_Ini(const std::string& text) {
    return {reinterpret_cast<uint8_t*>(const_cast<char*>(text.data())), text.size()};
}

std::string Get(const std::string& text, const char* section, const char* key,
                const char* fallback = "NONE", size_t capacity = 30) {
    IniFile ini = Text_Ini(text);
    char out[64];
    std::memset(out, 'x', sizeof out);
    size_t n = Ini_Get_String(ini, section, key, fallback, out, capacity);
    EXPECT_EQ(n, std::strlen(out));
    EXPECT_LT(n, capacity);
    return out;
}

// One sound table with the shapes the game's files and hand edits take.
const std::string TABLE =
    "; the battle sounds\r\n"
    "W00=before any section\r\n"
    "[33]\r\n"
    "W00=wav\\m000.wav\r\n"
    "  w01 =   wav\\m001.wav  \r\n"
    "W010\t=\twav\\ten.wav\r\n"
    "W02=\r\n"
    "no equals sign here\r\n"
    "W00=wav\\second.wav\r\n"
    "[ Party ]\n"
    "Name=\xA7\xC6\xA6\x77\n"
    "[33]\n"
    "W03=wav\\later_section.wav\n"
    "[-1]\n"
    "name=nobody\n"
    "[long]\n"
    "W00=wav\\a_name_of_exactly_thirty_chars\n"
    "[open\n"
    "W00=wav\\unclosed.wav";

TEST(IniReader, ValuesByCaseFreeNamesWithBlanksTrimmed) {
    struct Case {
        const char* section;
        const char* key;
        const char* want;
    };
    const Case cases[] = {
        {"33", "W00", "wav\\m000.wav"},         // the first key of a name counts
        {"33", "W01", "wav\\m001.wav"},         // blanks around key and value
        {"33", "w010", "wav\\ten.wav"},         // tabs, either case
        {"33", "W02", ""},                      // an empty value is a value
        {"33", "W03", "NONE"},                  // a later section of the name is not read
        {"33", "no equals sign here", "NONE"},  // a line without '=' is no key
        {"PARTY", "name", "\xA7\xC6\xA6\x77"},  // Big5 bytes pass through
        {"-1", "NAME", "nobody"},
        {"open", "W00", "wav\\unclosed.wav"},  // no closing bracket, no last newline
        {"34", "W00", "NONE"},                 // a missing section
        {"33", "W04", "NONE"},                 // a missing key
        {"3", "W00", "NONE"},                  // names match whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(TABLE, c.section, c.key), c.want) << c.section << " " << c.key;
}

TEST(IniReader, ValuesAndDefaultsAreCutToTheBuffer) {
    // A 30-byte buffer takes 29 bytes and the NUL.
    const std::string whole = "wav\\a_name_of_exactly_thirty_chars";
    EXPECT_EQ(Get(TABLE, "long", "W00"), whole.substr(0, 29));
    EXPECT_EQ(Get(TABLE, "33", "W00", "NONE", 4), "wav");
    EXPECT_EQ(Get(TABLE, "33", "W99", "a default far longer than four", 4), "a d");
    EXPECT_EQ(Get(TABLE, "33", "W99", nullptr), "");
    EXPECT_EQ(Get(TABLE, "33", "W00", "NONE", 1), "");
}

TEST(IniReader, AnEmptyOrMissingFileGivesEveryDefault) {
    EXPECT_EQ(Get("", "33", "W00"), "NONE");
    EXPECT_EQ(Get("[33]", "33", "W00"), "NONE");
    IniFile none = {nullptr, 0};
    char out[30];
    Ini_Get_String(none, "33", "W00", "NONE", out, sizeof out);
    EXPECT_STREQ(out, "NONE");
}

class IniFileTest : public NullMachineTest {};

TEST_F(IniFileTest, TheFileIsFoundWithoutRegardToCase) {
    std::string text = "[1]\nW05=wav\\five.wav\n";
    Put("INI/War1.DAT", std::vector<uint8_t>(text.begin(), text.end()));
    IniFile ini;
    Open_Ini("ini\\war1.dat", &ini);
    char out[30];
    Ini_Get_String(ini, "1", "W05", "NONE", out, sizeof out);
    EXPECT_STREQ(out, "wav\\five.wav");
    Close_Ini(&ini);
    EXPECT_EQ(ini.text, nullptr);

    Open_Ini("ini\\missing.dat", &ini);
    EXPECT_EQ(ini.text, nullptr);
    Ini_Get_String(ini, "1", "W05", "NONE", out, sizeof out);
    EXPECT_STREQ(out, "NONE");
    Close_Ini(&ini);
}

}  // namespace
