// The keyword commands, the encounter list and the camp flag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/cast_table.h"
#include "field/commands/story_commands.h"
#include "field/game_state.h"
#include "host/host.h"
#include "host/null/null_host.h"
#include "platform/util/random.h"
#include "support/headless.h"

namespace {

// Feeds literal command texts to Add_Story_Var, Set_Story_Var, Set_Encounters and
// Set_Camp_Allowed, then compares the global arrays they write with a table of wanted values. The
// keyword in the text selects the array, and the number after it selects the entry. These globals
// outlive a test, so SetUp clears the arrays and the two tool items first, and the tests that
// touch several arrays per case call it again inside their loop. g_bat and g_camp_allowed are not
// cleared here, so tests of those two set them before reading them.
class StoryCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(g_story, 0, sizeof g_story);
        std::memset(g_flag, 0, sizeof g_flag);
        std::memset(g_friend, 0, sizeof g_friend);
        std::memset(g_party, 0, sizeof g_party);
        std::memset(g_chmon, 0, sizeof g_chmon);
        // Only the tool items of these two cast rows are cleared, because a FRIEND command can
        // write them; the rest of g_cast stays as it was.
        g_cast[TOY_OWNER_CAST].tool_item = 0;
        g_cast[PET_OWNER_CAST].tool_item = 0;
    }
};

// In FLAG03-5 the index stands at positions 4 and 5, the operator at 6 and the value from 7 on: 3
// - 5 gives -2, which is stored as 0.
TEST_F(StoryCommands, FlagsAddOrSubtractAndNeverFallBelowZero) {
    struct Case {
        int before;
        const char* text;
        int index, after;
    } cases[] = {
        {0, "FLAG03-1", 3, 0},  // never below 0
        {3, "FLAG03-5", 3, 0},
        {3, "FLAG03-1", 3, 2},
        {3, "FLAG03+2", 3, 5},
        {3, "FLAG03=1", 3, 4},  // every operator but '-' adds
        {3, "FLAG03*1", 3, 4},
        {3, "flag03+1", 3, 4},  // the keyword in either case
        {1, "FLAG98-1", 98, 0},
        {1, "FLAG99+12", 99, 13},
        // One digit shifts the fixed positions: '1' stands where the
        // operator belongs and the value is read past the text's end.
        {3, "FLAG3-1", 3, 3},
        // The sum wraps in 32 bits before the floor of 0.
        {2147483647, "FLAG03+1", 3, 0},
        {1, "FLAG03-2147483648", 3, 0},
    };
    for (const Case& c : cases) {
        // The whole array is cleared for each case, so a value left by one row cannot carry into a
        // later row that uses the same index.
        std::memset(g_flag, 0, sizeof g_flag);
        g_flag[c.index] = c.before;
        Add_Story_Var(c.text);
        EXPECT_EQ(g_flag[c.index], c.after) << c.text;
    }
}

// Add_Story_Var adds to the old value and Set_Story_Var replaces it: from 1, story07+3 gives 4 by
// adding, STORY07=4 by storing. Unlike a flag, a story variable has no floor at 0, so 2147483647 +
// 2 stays at -2147483647 after the wrap.
TEST_F(StoryCommands, StoryVariablesAddWhateverTheOperator) {
    struct Case {
        void (*command)(const char*);
        const char* text;
        int index, before, after;
    } cases[] = {
        {Add_Story_Var, "STORY00+1", 0, 6, 7},
        {Add_Story_Var, "STORY00-1", 0, 6, 7},  // the operator is not read
        {Add_Story_Var, "story07+3", 7, 1, 4},
        {Set_Story_Var, "STORY07=4", 7, 1, 4},
        {Set_Story_Var, "STORY99x0", 99, 5, 0},
        {Add_Story_Var, "STORY", 0, 6, 6},  // a short text adds 0
        // The sums wrap in 32 bits, as the words do.
        {Add_Story_Var, "STORY05+2", 5, 2147483647, -2147483647},
        {Add_Story_Var, "STORY05+4294967295", 5, 3, 2},
    };
    for (const Case& c : cases) {
        std::memset(g_story, 0, sizeof g_story);
        g_story[c.index] = c.before;
        c.command(c.text);
        EXPECT_EQ(g_story[c.index], c.after) << c.text;
    }
}

// The index is read as a whole number, not as two digits. If FLAG123+1 were cut to index 12, the
// rest would add 1 to g_flag[12] and the scan below would find it.
TEST_F(StoryCommands, IndexesOutsideTheirArraysChangeNothing) {
    const char* texts[] = {"FLAG123+1", "FLAG100+1", "STORY100+1", "FRIEND10=1", "FRIEND99+1"};
    for (const char* text : texts) {
        // Each text goes through both commands, since each of them has to reject a bad index by
        // itself.
        Add_Story_Var(text);
        Set_Story_Var(text);
    }
    for (int i = 0; i < FLAG_ENTRIES; ++i) EXPECT_EQ(g_flag[i], 0) << i;
    for (int i = 0; i < STORY_ENTRIES; ++i) EXPECT_EQ(g_story[i], 0) << i;
    for (int i = 0; i < FRIEND_ENTRIES; ++i) EXPECT_EQ(g_friend[i], 0) << i;
    for (int i = 0; i < PARTY_ENTRIES; ++i) EXPECT_EQ(g_party[i], 0) << i;
}

// A companion slot holds the member number plus 1, so member 5 appears as 6 and 0 means an empty
// slot. Joining tries slot 2 before slot 1, and with both taken it still sets the FRIEND entry.
// Leaving frees the member's slot and offers it to another traveller who is not already in the
// other slot.
TEST_F(StoryCommands, FriendsJoinAndLeaveTheCompanionSlots) {
    struct Case {
        const char* name;
        int slot1, slot2;        // before
        std::string travelling;  // members with FRIEND set before
        const char* text;
        int want1, want2, want_friend_index, want_friend;
    } cases[] = {
        {"slot 2 first", 0, 0, "", "FRIEND05=1", 0, 6, 5, 1},
        {"then slot 1", 0, 4, "3", "FRIEND05=1", 6, 4, 5, 1},
        {"both taken", 3, 4, "23", "FRIEND05=1", 3, 4, 5, 1},
        // Member 6 leaves slot 2; 5 holds slot 1, so 7 (value 8) refills it.
        {"last match refills", 6, 7, "567", "FRIEND06=0", 6, 8, 6, 0},
        // Member 5 leaves slot 1; the only other traveller holds slot 2.
        {"refill skips the other slot", 6, 7, "56", "FRIEND05=0", 0, 7, 5, 0},
        {"leaving an unheld member", 3, 4, "23", "FRIEND07=0", 3, 4, 7, 0},
        {"add fills slot 2 first", 0, 0, "", "FRIEND03+1", 0, 4, 3, 1},
        {"add then slot 1", 0, 5, "4", "FRIEND03+2", 4, 5, 3, 2},
    };
    for (const Case& c : cases) {
        // Slots, FRIEND entries and tool items all carry over between cases, so the full reset is
        // repeated here.
        SetUp();
        g_party[PARTY_SLOT_1] = c.slot1;
        g_party[PARTY_SLOT_2] = c.slot2;
        // Each character is one member number: "567" marks entries 5, 6 and 7 as travelling.
        for (char m : c.travelling) g_friend[m - '0'] = 1;
        // The operator in the text decides which command runs: a plus sign means the adding form,
        // anything else the setting form.
        if (std::strchr(c.text, '+'))
            Add_Story_Var(c.text);
        else
            Set_Story_Var(c.text);
        EXPECT_EQ(g_party[PARTY_SLOT_1], c.want1) << c.name;
        EXPECT_EQ(g_party[PARTY_SLOT_2], c.want2) << c.name;
        EXPECT_EQ(g_friend[c.want_friend_index], c.want_friend) << c.name;
    }
}

// The unit goes to its own party entry and the tool to the owner's cast row, and both must change
// together or not at all. With 4 and 5 in the slots the owner finds no place, so all four values
// stay 0.
TEST_F(StoryCommands, TheToyAndPetOwnersBringTheirUnitsOnlyWhenASlotIsFilled) {
    struct Case {
        const char* text;
        int slot1, slot2;
        int toy, pet, toy_tool, pet_tool;
    } cases[] = {
        {"FRIEND01=1", 0, 0, TOY_UNIT, 0, TOY_TOOL_ITEM, 0},
        {"FRIEND02=1", 0, 0, 0, PET_UNIT, 0, PET_TOOL_ITEM},
        {"FRIEND01=1", 4, 5, 0, 0, 0, 0},  // both slots taken: neither
        {"FRIEND02=1", 4, 5, 0, 0, 0, 0},
        {"FRIEND01+1", 0, 0, 0, 0, 0, 0},  // the adding form never does it
    };
    for (const Case& c : cases) {
        SetUp();
        g_party[PARTY_SLOT_1] = c.slot1;
        g_party[PARTY_SLOT_2] = c.slot2;
        if (std::strchr(c.text, '+'))
            Add_Story_Var(c.text);
        else
            Set_Story_Var(c.text);
        EXPECT_EQ(g_party[PARTY_TOY], c.toy) << c.text;
        EXPECT_EQ(g_party[PARTY_PET], c.pet) << c.text;
        EXPECT_EQ(g_cast[TOY_OWNER_CAST].tool_item, c.toy_tool) << c.text;
        EXPECT_EQ(g_cast[PET_OWNER_CAST].tool_item, c.pet_tool) << c.text;
    }
}

// The runner's log: each change with the value before it; a command that
// changes nothing logs nothing; a companion with the slots after it.
TEST_F(StoryCommands, TheLogShowsEachChangeOfTheStoryFlagsAndCompanions) {
    // The reset starts a new log and sets the virtual clock to 0. Nothing sleeps afterwards, which
    // is why every wanted line has t 0.
    host::null::Config config;
    config.keep_log = true;
    host::null::reset(config);
    Add_Story_Var("STORY00+1");
    Add_Story_Var("FLAG03-1");  // already 0
    Add_Story_Var("FLAG70+1");
    Set_Story_Var("FRIEND05=1");
    std::vector<std::string> logged;
    // Cuts away what stands before the t field, so the kind of event is compared separately below.
    // If the field were absent, npos + 1 is 0 and the whole line would be kept, which fails the
    // comparison.
    for (const std::string& line : host::null::log_lines())
        logged.push_back(line.substr(line.find(",\"t\":") + 1));
    const std::vector<std::string> want = {
        R"("t":0,"entry":0,"value":1,"was":0})",
        R"("t":0,"entry":70,"value":1,"was":0})",
        R"("t":0,"entry":5,"value":1,"was":0,"slot1":0,"slot2":6})",
    };
    EXPECT_EQ(logged, want);
    std::vector<std::string> kinds;
    for (const std::string& line : host::null::log_lines())
        kinds.push_back(vorn_test::json_field(line, "ev"));
    EXPECT_EQ(kinds, (std::vector<std::string>{"story", "flag", "friend"}));
}

TEST_F(StoryCommands, EncounterListsFillTheMonsterBytesAndRollASteppingCount) {
    // Gives the bytes before the list the values 1 to 6, to show that a real list leaves them
    // alone.
    for (int i = 0; i < CHMON_LIST_START; ++i) g_chmon[i] = static_cast<uint8_t>(i + 1);
    Set_Encounters("33 34 34 35 33 33");
    const uint8_t want[] = {1, 2, 3, 4, 5, 6, 33, 34, 34, 35, 33, 33, 255};
    for (size_t i = 0; i < sizeof want; ++i) EXPECT_EQ(g_chmon[i], want[i]) << i;
    EXPECT_GE(g_bat, 30);
    EXPECT_LE(g_bat, 89);
    // The count is the first draw of the generator seeded with the time.
    uint8_t rolled = g_bat;
    // Repeats the roll from the same seed, which needs wall_time to return what it returned during
    // the command. The remainder of 60 plus 30 gives the range 30 to 89; a draw of 125, for
    // example, gives 5 + 30 = 35.
    Game_Srand(static_cast<uint32_t>(host::wall_time()));
    EXPECT_EQ(rolled, Game_Rand() % 60 + 30);

    // The text 0 means no encounters: the count becomes 0 and every byte turns to 255, including
    // the leading ones that a real list keeps.
    Set_Encounters("0");
    EXPECT_EQ(g_bat, 0);
    for (int i = 0; i < CHMON_ENTRIES; ++i) EXPECT_EQ(g_chmon[i], 255) << i;
}

// The ids run from 40 to 49 over and over, so an id stored one place off shows as a wrong value.
// Of the 300 ids, ENCOUNTER_IDS_MAX are kept, and the last byte of the array must still hold the
// end mark.
TEST_F(StoryCommands, ALongEncounterListStopsWhereItsEndMarkStillFits) {
    std::string ids;
    for (int i = 0; i < 300; ++i) ids += (i ? " " : "") + std::to_string(40 + i % 10);
    Set_Encounters(ids.c_str());
    EXPECT_EQ(g_chmon[CHMON_LIST_START + ENCOUNTER_IDS_MAX - 1], 40 + (ENCOUNTER_IDS_MAX - 1) % 10);
    EXPECT_EQ(g_chmon[CHMON_ENTRIES - 1], CHMON_END);
}

// The value 1 is set before 0, so the second check sees a real change and not a value that was 0
// already.
TEST_F(StoryCommands, TheCampFlagIsItsFirstDigit) {
    Set_Camp_Allowed("1");
    EXPECT_EQ(g_camp_allowed, 1);
    Set_Camp_Allowed("0");
    EXPECT_EQ(g_camp_allowed, 0);
}

}  // namespace
