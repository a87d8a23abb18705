// The dialogue box, the choice box and the text crawl, driven by scripted
// keys and mouse on the null machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "field/commands/choice.h"
#include "field/commands/dialogue.h"
#include "field/commands/text_crawl.h"
#include "support/headless.h"

namespace {

using command_test::CommandWorld;
// Checks how speech text is split, how portrait files and speaker rows are picked, and what the
// dialogue, choice and crawl screens draw, log and return. The box calls block until scripted
// input ends them, so a test loads its script first, makes the call, and then reads the canvas,
// the globals or the event log. Script times are delays from the virtual clock's present reading,
// and a new script replaces the one before. The text and table functions are tested without the
// machine; the rest share this fixture, whose Run_Ask keeps the order of script, Ask and then
// g_sel.
class Dialogue : public CommandWorld {
  protected:
    // Runs an Ask with the script lines given at the times given from now.
    static int Run_Ask(const char* line, const std::vector<std::pair<int, std::string>>& script) {
        Script_Lines(script);
        Ask(line);
        return g_sel;
    }
};

// The rows of a rectangle holding a colour, as (first, last) bands of
// consecutive rows.
std::vector<std::pair<int, int>> Bands(uint8_t colour, int x0, int y0, int x1, int y1) {
    std::vector<std::pair<int, int>> bands;
    for (int y = y0; y < y1; ++y) {
        bool ink = false;
        // The scan of a row stops at its first matching pixel, since one is enough to count the
        // row as inked.
        for (int x = x0; x < x1 && !ink; ++x) ink = g_canvas[y * SCREEN_WIDTH + x] == colour;
        if (!ink) continue;
        // An inked row directly under the last band extends it; a gap starts a new one. Ink in
        // rows 411-424 and 427-440 gives {411, 424} and {427, 440}, because row 427 does not
        // follow 424.
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

// Each case gives the lines that repeated reads must yield. /N and /n end a line, /B and /C with
// their digits vanish, and "AB/C12CD" shows that text before a /C is dropped from its line. An
// unknown code such as /x loses just its slash.
TEST(SpeechText, CodesBreakDiscardAndPassCharacters) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"/B0/C255 AB", {" AB"}},
        {" /c255   X", {"   X"}},  // the pick-up line: the blank before /c goes
        {"AB/NCD/nEF", {"AB", "CD", "EF"}},
        {"AB/C12CD", {"CD"}},
        {"A/xB", {"AxB"}},
        {"A//NB", {"A/NB"}},  // a slash before a slash is text
        {"AB/b7C", {"ABC"}},
        {"\xA5\x5C/NZ", {"\xA5\x5C", "Z"}},  // a trail byte of 0x5C is no code
        {"\xA4\x2F"
         "N",
         {"\xA4\x2F"
          "N"}},  // nor is a trail byte before N
        {"AB/", {"AB"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        const char* p = c.text;
        // Reading comes before the test for the end, so even an empty text would yield one line.
        // The returned pointer is where the next read starts.
        do {
            char line[SPEECH_LINE_SIZE];
            p = Read_Speech_Line(p, line, sizeof line);
            got.emplace_back(line);
        } while (*p);
        EXPECT_EQ(got, c.lines) << c.text;
    }
    // A line longer than the buffer is cut, not overrun: of 400 characters 255 are kept, which
    // with the terminator fill 256 bytes.
    std::string longer(400, 'x');
    char line[SPEECH_LINE_SIZE];
    Read_Speech_Line(longer.c_str(), line, sizeof line);
    EXPECT_EQ(std::string(line), std::string(255, 'x'));
}

TEST(SpeechText, SpeakerAndText) {
    EXPECT_EQ(Speech_Speaker("16,/B0/C255 A"), 16);
    EXPECT_STREQ(Speech_Text("16,/B0/C255 A"), "/B0/C255 A");
    // Without a comma there is no text part, and the result is an empty string rather than null.
    // The "Hi" case of the portrait test relies on this.
    EXPECT_STREQ(Speech_Text("no comma"), "");
}

// The digit before the palette name's dot replaces the last digit of an .F00 or .F01 name, in
// either direction: Copper1 turns F00 into F01, and Copper0 turns F01 back. Names with another
// extension or no dot stay as they are, as do all names when the palette has no dot or nothing
// before it.
TEST(PortraitVariant, OnlyFZeroNamesTakeThePaletteDigit) {
    struct Case {
        const char* portrait;
        const char* palette;
        const char* want;
    } cases[] = {
        {"SPR\\Copper\\116.F00", "MAP\\Copper1.COL", "SPR\\Copper\\116.F01"},
        {"SPR\\Copper\\116.F01", "MAP\\Copper0.COL", "SPR\\Copper\\116.F00"},
        {"spr\\x.f00", "MAP\\Night1.col", "spr\\x.f01"},
        {"SPR\\ECHION\\jul.bit", "MAP\\Copper1.COL", "SPR\\ECHION\\jul.bit"},
        {"", "MAP\\Copper1.COL", ""},
        {"SPR\\a.F00", "NODOT", "SPR\\a.F00"},
        {"SPR\\a.F00", ".COL", "SPR\\a.F00"},
        {"F00", "MAP\\Copper1.COL", "F00"},
    };
    for (const Case& c : cases) {
        std::string text = c.portrait;
        // The name is rewritten in place, so the literal is copied into a writable buffer with its
        // own terminator.
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        Pick_Portrait_Variant(buffer.data(), c.palette);
        EXPECT_STREQ(buffer.data(), c.want) << c.portrait << " with " << c.palette;
    }
}

TEST_F(Dialogue, APlainLineDrawsItsLinesDownTheBand) {
    Script_Later(300, "tap Enter");
    g_cursor_on = 1;
    Say("4,/B0/C255AB/NCD/nEF/NGH");
    EXPECT_EQ(g_cursor_on, 1);
    // Glyph ink covers rows 1-14 of each 16-row line.
    std::vector<std::pair<int, int>> want = {{411, 424}, {427, 440}, {443, 456}, {459, 472}};
    EXPECT_EQ(Bands(TEXT_COLOUR, 0, 380, 600, 480), want);
    Box text;
    ASSERT_TRUE(Find(TEXT_COLOUR, 0, 380, 600, 480, &text));
    EXPECT_GE(text.left, TEXT_X_PLAIN);
    EXPECT_LT(text.left, TEXT_X_PLAIN + 4);
    // Glyphs are 8 pixels wide per byte, so two bytes end before 16 pixels past the start.
    EXPECT_LT(text.right, TEXT_X_PLAIN + 16);  // two bytes a line
    EXPECT_TRUE(Bands(NAME_COLOUR, 0, 0, 640, 480).empty()) << "no name box";
}

TEST_F(Dialogue, APortraitMovesTheTextAndTheNameBoxRight) {
    Write_Portrait("SPR\\Elam\\001.F00", PORTRAIT_BYTES, 77);
    Speaker(0, 1, "Rogabel", "SPR\\Elam\\001.F00");
    Script_Later(300, "click left 100 100");
    Say("1,/B0/C255Hello");
    // The two corners checked, (0, 180) and (299, 479), show that the portrait fills 300 by 300
    // pixels at the lower left; x 300 is already outside it.
    EXPECT_EQ(Packed(0, 180), 77);
    EXPECT_EQ(Packed(299, 479), 77);
    EXPECT_NE(Packed(10, 200), 77) << "colour 0 of the portrait is transparent";
    EXPECT_NE(Packed(300, 200), 77);
    Box name, text;
    ASSERT_TRUE(Find(NAME_COLOUR, 0, 380, 600, 480, &name));
    EXPECT_GE(name.left, TEXT_X_PORTRAIT);
    EXPECT_LT(name.left, TEXT_X_PORTRAIT + 20);  // "[ " comes first
    EXPECT_EQ(name.top, NAME_Y + 1);
    ASSERT_TRUE(Find(TEXT_COLOUR, 0, 380, 600, 480, &text));
    EXPECT_GE(text.left, TEXT_X_PORTRAIT);
    EXPECT_LT(text.left, TEXT_X_PORTRAIT + 4);
    EXPECT_EQ(text.top, SPEECH_FIRST_Y + 1);
}

TEST_F(Dialogue, PortraitsThatAreShortMissingOrOutsideTheTables) {
    Write_Portrait("SPR\\short.bit", 3000, 77);  // ten rows
    Speaker(0, 2, "Hagen", "SPR\\short.bit");
    Speaker(0, 3, "Lubos", "SPR\\none.F00");
    struct Case {
        const char* line;
        int text_x;
        bool name;
    } cases[] = {
        {"2,Hi", TEXT_X_PORTRAIT, true},  // padded with transparent pixels
        {"3,Hi", TEXT_X_PLAIN, true},     // no file: no portrait
        {"70,Hi", TEXT_X_PLAIN, false},   // outside the tables
        {"-3,Hi", TEXT_X_PLAIN, false},
        {"Hi", TEXT_X_PLAIN, false},  // no comma: speaker 0, no text
    };
    for (const Case& c : cases) {
        // The script must be renewed for each case, as the tap that closed the last box is spent.
        Script_Later(200, "tap Escape");
        Say(c.line);
        Box text{}, name{};
        bool has_text = Find(TEXT_COLOUR, 0, 400, 600, 480, &text);
        // "Hi" has no comma, so its text is empty and there is no ink to place; its name box and
        // portrait are still checked.
        if (std::string(c.line) != "Hi") {
            ASSERT_TRUE(has_text) << c.line;
            EXPECT_GE(text.left, c.text_x) << c.line;
            EXPECT_LT(text.left, c.text_x + 4) << c.line;
        }
        EXPECT_EQ(Find(NAME_COLOUR, 0, 380, 600, 400, &name), c.name) << c.line;
        // The short file's ten rows cover y 180-189, so y 195 falls in the padding and must not
        // show the portrait's colour.
        EXPECT_NE(Packed(20, 195), 77) << c.line;
    }
    // Row 185 held the short portrait in the first case. Finding 0 there after the last one shows
    // that the old picture was drawn over.
    EXPECT_EQ(Packed(20, 185), 0) << "the band above 380 is the field";
}

TEST_F(Dialogue, AHeldKeyIsReleasedBeforeTheBoxShowsAndItsKeyAfter) {
    uint32_t start = host::null::run_ms();
    // All four key lines go in together, because a second script would replace the first. Enter is
    // down from the start, and Escape is held for a second so that its press and its release can
    // be told apart.
    Script_Lines({{0, "key down Enter"},
                  {500, "key up Enter"},
                  {1500, "key down Escape"},
                  {2500, "key up Escape"}});
    Read_Keyboard();  // as the field loop left it: Enter held
    // Presents are counted before the call, so index presents is the field's frame and presents +
    // 1 is the first frame of the box.
    size_t presents = Events("present").size();
    Say("4,Hello");
    uint32_t end = host::null::run_ms();
    std::vector<std::string> shown = Events("present");
    ASSERT_GT(shown.size(), presents + 2);
    // The field's frame first, then nothing until Enter is up.
    for (size_t i = presents + 1; i < shown.size(); ++i) {
        long t = Time_Of(shown[i]);
        EXPECT_GE(t, static_cast<long>(start) + 500) << shown[i];
        // Escape goes down at 1500; the extra 100 ms leave room for the frame under way. After
        // that nothing may be presented, though Say does not return until the release at 2500.
        EXPECT_LT(t, static_cast<long>(start) + 1600) << shown[i];
    }
    EXPECT_GE(end - start, 2500u) << "it waits for Escape's release";
}

TEST_F(Dialogue, ThePromptIconStepsEveryEighthFrame) {
    int before = Presents();
    Script_Later(1000, "tap Enter");
    Say("4,Hello");
    int frames = Presents() - before - 1;  // the field's frame first
    // More than 16 frames make sure the icon has stepped at least twice before its colour is read.
    ASSERT_GT(frames, 16);
    // The last frame's index is frames - 1; dividing by 8 gives the step and the mask wraps it
    // over eight images. With 30 frames, 29 >> 3 is 3, so the pixel is 103.
    EXPECT_EQ(Packed(PROMPT_X + 5, PROMPT_Y + 5), PROMPT_BASE + (((frames - 1) >> 3) & 7));
}

// The result counts from 1 and the first choice starts selected. Moving past either end stays
// there: Down, Up, Up, Enter gives 1.
TEST_F(Dialogue, ChoicesByKeyboard) {
    struct Case {
        const char* line;
        std::vector<std::pair<int, std::string>> script;
        int sel;
    } cases[] = {
        {"1,Q/NYes/NNo", {{300, "tap Enter"}}, 1},
        {"1,Q/NYes/NNo", {{300, "tap Down"}, {600, "tap Enter"}}, 2},
        // Down on the last choice stays there.
        {"1,Q/NYes/NNo", {{300, "tap Down"}, {600, "tap Down"}, {900, "tap Enter"}}, 2},
        {"1,Q/NA/NB/NC", {{300, "tap Down"}, {600, "tap Down"}, {900, "tap Enter"}}, 3},
        {"1,Q/NA/NB/NC",
         {{300, "tap Down"}, {600, "tap Up"}, {900, "tap Up"}, {1200, "tap Enter"}},
         1},
        // Escape and the right button do nothing here.
        {"1,Q/NYes/NNo",
         {{300, "tap Down"}, {600, "tap Escape"}, {900, "click right 10 10"}, {1200, "tap Enter"}},
         2},
    };
    for (const Case& c : cases) {
        g_cursor_on = 1;
        uint32_t start = host::null::run_ms();
        EXPECT_EQ(Run_Ask(c.line, c.script), c.sel) << c.line << " " << c.script.size();
        // Ask must still be waiting when the last scripted input arrives. An early return would
        // mean that some other key or button had closed the box.
        EXPECT_GE(host::null::run_ms() - start, static_cast<uint32_t>(c.script.back().first));
        EXPECT_EQ(g_cursor_on, 1);
    }
}

TEST_F(Dialogue, ChoicesByMouseHoverAndLeftButton) {
    // No portrait: the choices start at x 10, rows 426, 442, 458.
    struct Case {
        const char* line;
        int x, y;
        int sel;
    } cases[] = {
        {"1,Q/NA/NB/NC", 50, 450, 2},  {"1,Q/NA/NB/NC", 50, 465, 3}, {"1,Q/NA/NB/NC", 109, 430, 1},
        {"1,Q/NA/NB", 50, 465, 1},     // the third row is no choice: Enter takes 1
        {"1,Q/NA/NB/NC", 50, 442, 1},  // bounds are exclusive
        {"1,Q/NA/NB/NC", 110, 450, 1}, {"1,Q/NA/NB/NC", 10, 450, 1},
    };
    for (const Case& c : cases) {
        std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        // The click at 400 decides when it lands on a choice. When it misses, the pointer is moved
        // away and Enter takes the choice still selected, so a miss ends with 1 instead of waiting
        // forever. (50, 450) lies within the row from 442 and gives 2, while (50, 442) is on the
        // edge and misses.
        int sel = Run_Ask(c.line, {{200, "mouse move " + at},
                                   {400, "click left " + at},
                                   {900, "mouse move 600 100"},
                                   {1200, "tap Enter"}});
        EXPECT_EQ(sel, c.sel) << c.line << " at " << at;
    }
}

// The runner's log: each box once it waits for the player, with its region,
// speaker and text as shown (lines apart, codes applied, in UTF-8); a choice
// box with its number of choices, then the choice made.
TEST_F(Dialogue, TheLogShowsEachBoxAndTheChoiceMade) {
    g_village = 3;
    Script_Later(300, "tap Enter");
    Say("7,/B0/C255　甲乙/N丙");
    Run_Ask("12,/B0/C255問/n是/n否", {{300, "tap Down"}, {600, "tap Enter"}});
    const std::vector<std::string> say = Events("say"), ask = Events("ask");
    ASSERT_EQ(say.size(), 1u);
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_EQ(vorn_test::json_int(say[0], "speaker"), 7);
    EXPECT_EQ(vorn_test::json_int(say[0], "village"), 3);
    EXPECT_NE(say[0].find(vorn_test::utf8(u8"\"text\":\"　甲乙\\u000a丙\"")), std::string::npos)
        << say[0];
    // The key comes 300 ms after the script is set, so at 300 or later on the machine's clock. A
    // smaller time shows that the box was logged while still open.
    EXPECT_LT(Time_Of(say[0]), 300);  // before the key that closes it
    EXPECT_EQ(vorn_test::json_int(ask[0], "speaker"), 12);
    // The question is not counted: three lines make two choices.
    EXPECT_EQ(vorn_test::json_int(ask[0], "choices"), 2);
    EXPECT_NE(ask[0].find(vorn_test::utf8(u8"問\\u000a是\\u000a否")), std::string::npos) << ask[0];
    ASSERT_EQ(Events("choice").size(), 1u);
    EXPECT_EQ(vorn_test::json_int(Events("choice")[0], "sel"), 2);
}

TEST_F(Dialogue, TheChoiceBoxLaysOutQuestionChoicesAndMarker) {
    Script_Later(300, "tap Enter");
    Ask("1,/B0/C255Q/NAB/NCD");
    // Question at 410, choices at 426 and 442; the choices' text starts two
    // blanks in, the marker and the selected line in colour 255.
    // The selected line is drawn over in colour 255.
    std::vector<std::pair<int, int>> want = {{411, 424}, {443, 456}};
    EXPECT_EQ(Bands(TEXT_COLOUR, 0, 380, 600, 480), want);
    std::vector<std::pair<int, int>> high = {{427, 440}};
    EXPECT_EQ(Bands(HIGHLIGHT_COLOUR, 0, 380, 600, 480), high);
    Box marker, choice;
    // The search covers the first 8-pixel cell of the first choice's row, x 10-17, where the
    // marker stands apart from the text that begins 16 pixels in.
    ASSERT_TRUE(Find(HIGHLIGHT_COLOUR, 0, 426, 10 + 8, 442, &marker));
    EXPECT_LT(marker.left, TEXT_X_PLAIN + 4);
    ASSERT_TRUE(Find(TEXT_COLOUR, 0, 442, 600, 458, &choice));
    EXPECT_GE(choice.left, TEXT_X_PLAIN + 16);
    EXPECT_LT(choice.left, TEXT_X_PLAIN + 20);
}

TEST_F(Dialogue, AskRewritesThePortraitForTheRestOfTheRun) {
    Write_Portrait("SPR\\Copper\\116.F00", PORTRAIT_BYTES, 77);
    Write_Portrait("SPR\\Copper\\116.F01", PORTRAIT_BYTES, 88);
    // The village selects the row of the speaker tables, so the speaker is set in row 1 to match.
    g_village = 1;
    Speaker(1, 16, "Jelros", "SPR\\Copper\\116.F00");
    Script_Later(300, "tap Enter");
    // SetUp names MAP\Copper1.COL as the palette, so its digit 1 turns F00 into F01. The two files
    // have different colours, 77 and 88, to show which was loaded.
    Ask("16,Q/NA/NB");
    EXPECT_STREQ(g_speaker_portraits[1][16], "SPR\\Copper\\116.F01");
    EXPECT_EQ(Packed(0, 180), 88);
    Script_Later(300, "tap Enter");
    // The change was made to the name in the table itself, so Say finds the F01 name there without
    // picking a variant again.
    Say("16,Hello");
    EXPECT_EQ(Packed(0, 180), 88) << "a later line shows the variant";
}

// The frame counts fit 360 plus 16 for each line: 8 lines give 488, 1 gives 376, and "a/n/nb"
// gives 408 because its empty middle line counts too.
TEST_F(Dialogue, TheCrawlRunsItsFramesAndEndsBlank) {
    struct Case {
        const char* text;
        int frames;
    } cases[] = {
        {"1/N2/N3/N4/N5/N6/N7/N8", 488},
        {"one line", 376},
        {"a/n/nb", 408},
    };
    for (const Case& c : cases) {
        int before = Presents();
        g_cursor_on = 1;
        Scroll_Text(c.text);
        EXPECT_EQ(Presents() - before, c.frames) << c.text;
        EXPECT_EQ(g_cursor_on, 1);
        Box any;
        EXPECT_FALSE(Find(TEXT_COLOUR, 0, 0, 640, 480, &any)) << "the text has left the window";
    }
    std::string many;
    // Forty lines are more than the crawl's picture holds, so the run is as long as one of 30
    // lines.
    for (int i = 0; i < 40; ++i) many += "line/N";
    int before = Presents();
    Scroll_Text(many.c_str());
    EXPECT_EQ(Presents() - before, Crawl_Frame_Count(30)) << "it stops at the picture's end";
}

TEST_F(Dialogue, TheCrawlPumpsNothingUntilItsEndWaitsForRelease) {
    uint32_t start = host::null::run_ms();
    // At 33 ms a frame, eight lines take 488 * 33 = 16104 ms. Enter is released 2000 ms after
    // that, so the wait at the end shows clearly in the elapsed time.
    uint32_t crawl_ms = Crawl_Frame_Count(8) * 33;
    Script_Lines({{0, "key down Enter"}, {static_cast<int>(crawl_ms) + 2000, "key up Enter"}});
    // The held Enter is read into the input state before the crawl. The pump count is taken
    // afterwards, so this read cannot be mistaken for one made by the crawl.
    Read_Keyboard();
    size_t pumps = Events("pump").size();
    Scroll_Text("1/N2/N3/N4/N5/N6/N7/N8");
    EXPECT_GE(host::null::run_ms() - start, crawl_ms + 2000);
    // Every pump came after the last frame.
    std::vector<std::string> shown = Events("present");
    // The crawl's last frame is the newest present in the log, and nothing is presented during the
    // wait for the release.
    long last_frame = Time_Of(shown.back());
    std::vector<std::string> pumped = Events("pump");
    ASSERT_GT(pumped.size(), pumps);
    for (size_t i = pumps; i < pumped.size(); ++i) EXPECT_GE(Time_Of(pumped[i]), last_frame);
}

}  // namespace

namespace {

TEST(SpeakerRows, ARowTakesAtMostItsColumnsAndRowsOutsideAreIgnored) {
    const char* names[SPEAKER_COLUMNS];
    char files[SPEAKER_COLUMNS][8];
    char* portraits[SPEAKER_COLUMNS];
    for (int s = 0; s < SPEAKER_COLUMNS; ++s) {
        names[s] = "n";
        std::snprintf(files[s], sizeof files[s], "p%d", s);
        portraits[s] = files[s];
    }
    // The count of 1000 is cut to the row's width. The arrays have just SPEAKER_COLUMNS entries,
    // so reading further would run past them; the last one, "p63", must still arrive.
    Set_Speaker_Row(3, names, portraits, 1000);
    EXPECT_STREQ(Speaker_Portrait(3, SPEAKER_COLUMNS - 1), "p63");
    // A null portrait list is allowed and leaves the portraits null. A count of 2 fills columns 0
    // and 1, so column 2 has no name.
    Set_Speaker_Row(4, names, nullptr, 2);
    EXPECT_STREQ(Speaker_Name(4, 1), "n");
    EXPECT_EQ(Speaker_Name(4, 2), nullptr);
    EXPECT_EQ(Speaker_Portrait(4, 1), nullptr);
    // Rows just past either end are ignored when set, and the getters return null for a row or
    // column out of range, so callers must be ready for null.
    Set_Speaker_Row(SPEAKER_ROWS, names, portraits, 2);
    Set_Speaker_Row(-1, names, portraits, 2);
    EXPECT_EQ(Speaker_Name(SPEAKER_ROWS, 0), nullptr);
    EXPECT_EQ(Speaker_Name(0, SPEAKER_COLUMNS), nullptr);
    EXPECT_EQ(Speaker_Portrait(-1, 0), nullptr);
}

}  // namespace
