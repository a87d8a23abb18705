#include "story/dong_story.h"

#include "story/ensier_story.h"

namespace story {

namespace {

constexpr const char* SECOND_LEVEL = "Map\\dong2.MAP";
constexpr const char* THIRD_LEVEL = "Map\\dong3.MAP";
constexpr const char* FIFTH_LEVEL = "Map\\dong5.MAP";
constexpr const char* DEPTHS = "Map\\dong7.MAP";
constexpr const char* ENSIER_SHORE = "Map\\HE1.MAP";

// The way down: each level's hole lies a few steps from where the party
// comes down onto it, so the walk stays within the encounter count.
constexpr Cell IN_THE_CAVE = {70, 213};
constexpr Cell FIRST_HOLE = {72, 211};
constexpr Cell DOWN_A_LEVEL = {63, 232};
constexpr Cell NEXT_HOLE = {65, 230};
constexpr Cell IN_THE_DEPTHS = {63, 234};
constexpr Cell HEART = {72, 235};
constexpr Cell BATTLE_LINE = {72, 231};
constexpr int FINAL_BOSS = 103;
constexpr int RITA = 2;
constexpr int NAMIR = 3;
constexpr Cell ON_ENSIERS_SHORE = {80, 191};

}  // namespace

RegionStart Dong_Start() {
    RegionStart start;
    start.village = 9;
    start.mi2 = "Map\\dong.MI2";
    start.map = "Map\\dong.MAP";
    start.col = "Map\\dong.COL";
    start.hero = IN_THE_CAVE;
    start.story = 62;
    start.flags = Late_Flags();
    start.friends = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};  // the bird, Hiram, Rita and Namir
    // Namir travels with them, but the two companions' slots hold Hiram
    // (with his toy) and Rita (with her pet).
    start.party = {0, 3, 2, 10, 15};
    start.money = Late_Money();
    start.inventory = Late_Inventory();
    start.encounters = {39, 44, 49, 50, 51, 52, 53};
    start.bat = 60;
    start.war = 21;
    start.members = Late_Party();
    return start;
}

void Play_Dong(StoryScript& s) {
    s.Dump("dong-start.json");

    // Down four levels to the depths.
    s.Walk_To(FIRST_HOLE);
    s.Arrive(SECOND_LEVEL, DOWN_A_LEVEL);
    s.Walk_To(NEXT_HOLE);
    s.Arrive(THIRD_LEVEL, DOWN_A_LEVEL);
    s.Walk_To(NEXT_HOLE);
    s.Arrive(FIFTH_LEVEL, DOWN_A_LEVEL);
    s.Walk_To(NEXT_HOLE);
    s.Arrive(DEPTHS, IN_THE_DEPTHS);

    // The heart: HP and FP back before the battle; its save point passed by.
    s.Examine_At(HEART);
    s.Talk(2);
    s.Skip_Save();
    s.Wait_Handler();
    s.Dump("dong-depths.json");
    // Namir, who joined at the coast, travels outside the two companion
    // places; for Xiaomu the party page takes her in and leaves Hiram out
    // (the pressed member goes to the bottom, the bottom one to the top):
    // Rita on top, Namir below, as Hiram and Namir leave after the battle.
    s.Choose_Companions({NAMIR, RITA, NAMIR});

    // Step 62: Hiram calls Xiaomu, the movie, the battle, fought with the
    // members' strongest moves (once her pet is down, Rita defends).
    s.Walk_To(BATTLE_LINE);
    s.Talk(1);
    s.Fight({FINAL_BOSS});
    s.Wait_Story(63);
    s.Dump("dong-battle.json");

    // Step 63: on Ensier's shore; the camp of Hiram's farewell.
    s.Talk_Until_Story(64);
    s.Leave_Camp();
    s.Wait_Handler();
    s.Now_On(ENSIER_SHORE, ON_ENSIERS_SHORE);
    s.Dump("dong-end.json");
}

}  // namespace story
