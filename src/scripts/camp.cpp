// The camp scene: the snapshot, the camp map, the talk of each story step
// at the fire, the save point and the return to where the party made camp.
#include "scripts/camp.h"

#include <iterator>

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/npc.h"
#include "field/run_log.h"
#include "menus/load_screen.h"
#include "menus/save_file.h"
#include "menus/save_screen.h"

namespace {

// Runs one night at the camp in two halves. Enter_Camp_Map saves the party's place to a slot and
// loads the camp map; Run_Camp_Script then looks up the step in g_story[0] among the rows of
// CAMP_SCENES, and Play_Scene seats the row's actors and runs its talk. Rest, the save point and
// the load of that slot follow. Talks are plain sequences of field commands, and one that closes
// its story step adds 1 to STORY00, so the next camp finds another row. Slot numbers tie the
// command strings, CAMP_ACTORS and the rows together.
constexpr int SPEAKER_COUNT = 21;  // speakers 0-20; 20 speaks the narration

// Indexed by the number that opens a Say line: "1,/B0..." speaks under entry 1. Ten entries are
// given, so 10 to 20 are null pointers and the narration of speaker 20 has no name.
const char* const SPEAKER_NAMES[SPEAKER_COUNT] = {
    "希安", "西嵐", "麗塔", "小姆", "娜米爾", "", "無名氏少女", "羅米", "……", "茱莉",
};

// The choice box rewrites a portrait's last character for the palette in
// use, so each portrait is a buffer of its own.
char g_camp_portrait_hero[] = "SPR\\Camp\\cyan.bit";
char g_camp_portrait_hiram[] = "SPR\\Camp\\hiram.bit";
char g_camp_portrait_rita[] = "SPR\\Camp\\rita.bit";
char g_camp_portrait_xiaomu[] = "SPR\\Camp\\tu.bit";
char g_camp_portrait_namir[] = "SPR\\Camp\\na.bit";
// Speaker 6 is the girl before she gives her name in Rita_Joins; the file is the one of speaker 2.
char g_camp_portrait_girl[] = "SPR\\Camp\\rita.bit";
char g_camp_portrait_romi[] = "SPR\\Camp\\romi.bit";
// Speaker 8 is the creature before it gives its name in Xiaomu_Speaks; the file is the one of
// speaker 3.
char g_camp_portrait_creature[] = "SPR\\Camp\\tu.bit";
char g_camp_portrait_julie[] = "SPR\\Camp\\jul.bit";

// Runs parallel to SPEAKER_NAMES, so an entry must be added to both at the same index. The
// pointers are constant but the text behind them is writable. Entry 5 and entries 10 to 20 are
// null.
char* const SPEAKER_PORTRAITS[SPEAKER_COUNT] = {
    g_camp_portrait_hero,   g_camp_portrait_hiram, g_camp_portrait_rita,
    g_camp_portrait_xiaomu, g_camp_portrait_namir, nullptr,
    g_camp_portrait_girl,   g_camp_portrait_romi,  g_camp_portrait_creature,
    g_camp_portrait_julie,
};

// The camp actors: slot (and bank), sprite line and place at the fire.
struct CampActor {
    // The key Find_Actor searches by. The same number is written out in the three strings, and
    // nothing checks that they agree.
    int slot;
    // Loads gait 0 only; an actor who has to walk needs more, as in Hiram_Returns.
    const char* sprite;
    const char* place;
    // Cell 0,0, which is out of view; the actor keeps its sprite.
    const char* hidden;
};

// The order here is only the order of loading. The order of placing comes from the lists in
// CAMP_SCENES, which is why slot 9 can stand last here and first there.
constexpr CampActor CAMP_ACTORS[] = {
    {10, "N10 E10 S0 A0 FSpr\\CAMP\\CYAN1.SPR", "c10 e10 x72 y128", "c10 e10 x0 y0"},
    {11, "N11 E11 S0 A0 FSpr\\CAMP\\HIRAM1.SPR", "c11 e11 x76 y125", "c11 e11 x0 y0"},
    {12, "N12 E12 S0 A0 FSpr\\CAMP\\RITA1.SPR", "c12 e12 x73 y131", "c12 e12 x0 y0"},
    {13, "N13 E13 S0 A0 FSpr\\CAMP\\TUMO.SPR", "c13 e13 x75 y131", "c13 e13 x0 y0"},
    {14, "N14 E14 S0 A0 FSpr\\CAMP\\NARMIE1.SPR", "c14 e14 x78 y129", "c14 e14 x0 y0"},
    {9, "N9 E9 S0 A0 FSpr\\CAMP\\NANRO.SPR", "c9 e9 x75 y129", "c9 e9 x0 y0"},
};

// A narration line with its codes but no words, issued when a run of spoken lines is over and
// news, a pause, a fade or the story step follows.
void Narrate() { Say("20,/B0/C255"); }

// Queues one path and plays the queue at once. Callers in the scenes give it a path of slot 0
// while the hero is invisible, so time passes without a visible move.
void Pause(const char* path) {
    Queue_Cast_Path(path);
    Play_Cast_Paths("");
}

// Works exactly as Pause does; the scenes use this name for the paths of visible actors.
void Walk(const char* path) { Pause(path); }

// The news that ends a scene, told on the darkened camp.
void Announce(const char* line) {
    // Nothing here fades the map in again, so this belongs at the end of a talk, where Play_Scene
    // goes dark anyway. A scene that continues after its news, such as Hiram_Leaves, does its own
    // fades.
    Fade_Out_Map_Pal();
    Play_Wave_Cmd("wav\\002.WAV");
    Say(line);
}

// ---------------------------------------------------------------- scenes

void Rita_Joins() {
    Play_Cd_Track("100");
    Say("6,/B0/C255　那個……請問你們是旅行的人嗎？");
    Say("1,/B0/C255　是啊，妳是誰？怎麼一個人在這種地方？");
    Say("6,/B0/C255　我一直在等，等有人經過這裡。");
    Say("0,/B0/C255　等人？發生什麼事了嗎？");
    Say("6,/B0/C255　啊，對不起，我還沒有自我介紹。我叫麗塔。");
    // She has just given her name, so from this line on the same girl speaks as 2 instead of 6.
    Say("2,/B0/C255　我本來在訓練師的共同體蓋里斯照顧動物。");
    Say("2,/B0/C255　可是布魯塞拉抗爭軍佔領了蓋里斯，大家都被抓起來了。");
    Say("1,/B0/C255　抗爭軍？那些傢伙竟然跑到那裡去了。");
    Say("2,/B0/C255　只有我一個人逃了出來……");
    Say("2,/B0/C255　求求你們，請幫我解救蓋里斯！");
    Say("0,/B0/C255　……西嵐，我們去吧。");
    Say("1,/B0/C255　唉，真拿你沒辦法。好吧，我們就去看看。");
    Say("2,/B0/C255　真的嗎？謝謝你們！");
    Say("0,/B0/C255　那今晚先好好休息，明天一早出發。");
    Narrate();
    Announce("20,/B0/C255　/n                           <<麗塔加入隊伍>>");
    // Takes the step from 25 to 26, so the next camp falls into the row 26-28, which has no talk.
    // The running scene is not affected, because its row was chosen before.
    Add_Story_Var("STORY00+1");
}

// Step 29 seats only slots 9, 10 and 12, since Hiram is away from the fire until he walks in near
// the end.
void Hiram_Returns() {
    Play_Cd_Track("100");
    Say("2,/B0/C255　希安，你為什麼要旅行呢？");
    Say("0,/B0/C255　為了找爸爸媽媽…");
    Say("2,/B0/C255　是嗎……一定能找到的。");
    Say("0,/B0/C255　嗯，謝謝妳。");
    Narrate();
    Pause("C0 E0 Sd7");
    // Camp actor 11 has no walking gait, so he enters through slot 1 with gaits 0 and 1 loaded for
    // it. The loads must come before the placing and the walk.
    Load_Npc_Sprite_Cmd("N1 E1 S0 A0 FSpr\\SEASITE\\ZHIRAM.SPR");
    Load_Npc_Sprite_Cmd("N1 E1 S1 A1 FSpr\\SEASITE\\ZHIRAM.SPR");
    Place_Cast_Faded("c1 e1 x65 y121 d3");
    Walk("C1 E1 wr1");
    Say("1,/B0/C255　都好了！快一點走吧！！！");
    Walk("C1 E1 l3");
    Add_Story_Var("STORY00+1");
}

// The creature speaks as 8 until it says its name and as 3 afterwards. The step goes from 39 to
// 40, and from 40 on the rows put its slot 13 out of view.
void Xiaomu_Speaks() {
    Play_Cd_Track("100");
    Say("8,/B0/C255　……");
    Say("0,/B0/C255　咦？牠好像想說什麼。");
    Say("8,/B0/C255　……謝……謝……");
    Say("1,/B0/C255　哇！牠、牠會說話！？");
    Say("2,/B0/C255　好厲害……你聽得懂我們說話嗎？");
    Say("8,/B0/C255　……嗯。");
    Say("0,/B0/C255　你叫什麼名字？");
    Say("8,/B0/C255　名字……小……姆……");
    Say("3,/B0/C255　小姆。");
    Say("2,/B0/C255　小姆？好可愛的名字。");
    Say("1,/B0/C255　小姆，你到底是什麼生物啊？");
    Say("3,/B0/C255　小姆……是……魔族。");
    Say("1,/B0/C255　魔族！？");
    Say("2,/B0/C255　魔族不是只有傳說裡才有嗎？");
    Say("3,/B0/C255　小姆……話……說不好……");
    Say("0,/B0/C255　沒關係，慢慢說就好。");
    Say("3,/B0/C255　土匪……抓了小姆……好可怕……");
    Say("2,/B0/C255　已經沒事了，那個壞人被我們打倒了。");
    Say("3,/B0/C255　小姆……想跟……你們……一起。");
    Say("1,/B0/C255　帶著魔族一起旅行？這……");
    Say("0,/B0/C255　有什麼關係，小姆又不是壞孩子。");
    Say("1,/B0/C255　……說的也是。好吧，小姆，以後請多指教。");
    Say("3,/B0/C255　小姆……高興。");
    Announce("20,/B0/C255　/n                           <<小姆變成同伴。>>");
    Add_Story_Var("STORY00+1");
}

// Leaves the story step alone, so this line is told again at each camp made while the step is
// still 40.
void Xiaomu_Hunting() { Say("20,/B0/C255　/n                           <<小姆出去打獵了。>>"); }

// Far away, in the dark: Romi on the plain, then Julie in the forest.
void Far_Away(const char* mi2, const char* map, const char* col) {
    // Goes dark first, so that the change of map is not seen, and leaves the map dark with the
    // hero hidden. The caller has to place its cast and then fade in.
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Set_Mi2_File(mi2);
    Set_Map_File(map);
    Set_Col_File(col);
}

// Three shots, each in the same order: Far_Away, sprites where needed, placing, fade in, action.
// Slot 0 stays invisible but gets a new cell on each map, since a cell of the previous map means
// nothing on the next.
void Romi_And_Julie() {
    Far_Away("Map\\SAN0.MI2", "Map\\NON.MAP", "Map\\N1.COL");
    Load_Npc_Sprite_Cmd("N22 E22 S0 A0 FSpr\\ZALTIS\\RO.SPR");
    Load_Npc_Sprite_Cmd("N22 E22 S1 A1 FSpr\\ZALTIS\\RO.SPR");
    Load_Npc_Sprite_Cmd("N22 E22 S2 A2 FSpr\\ZALTIS\\RO.SPR");
    Place_Cast("C22 e22 X47 Y156 D3");
    Place_Cast("C0 e0 X52 Y153");
    Fade_In_Map_Pal_Dark();
    Walk("C22 E22 WR3 D1");
    Say("7,/B0/C255　茱莉…");
    Walk("C22 E22 RU5 RL9");

    Far_Away("Map\\SAN0.MI2", "Map\\NW4.MAP", "Map\\N1.COL");
    // Slot 22 is not loaded again; this shot relies on the sprites loaded for the one before.
    Place_Cast("C22 e22 X66 Y126 D3");
    Place_Cast("C0 e0 X68 Y123");
    Fade_In_Map_Pal_Dark();
    Say("7,/B0/C255　遲了一點。");

    Far_Away("Map\\MW-02.MI2", "Map\\MW7.MAP", "Map\\M-DOOR.COL");
    // Borrows slot and bank 13 from the camp actor, who is hidden at step 41. The next
    // Run_Camp_Script loads that actor's own sprite again.
    Load_Npc_Sprite_Cmd("N13 E13 S0 A0 FSpr\\echion\\JULI.SPR");
    Load_Npc_Sprite_Cmd("N13 E13 S1 A1 FSpr\\echion\\JULI.SPR");
    Load_Npc_Sprite_Cmd("N13 E13 S2 A2 FSpr\\echion\\JULI.SPR");
    Place_Cast("C13 e13 X48 Y211");
    Place_Cast("C0 e0 X43 Y200");
    Fade_In_Map_Pal_Dark();
    Walk("C13 E13 L7");
    Say("9,/B0/C255　哦！這是什麼？");
    // Both paths are queued before the one play call, so the invisible hero moves along with slot
    // 13. Two calls of Walk would play them one after the other.
    Queue_Cast_Path("C13 E13 L3");
    Queue_Cast_Path("C0 E0 L3");
    Play_Cast_Paths("");
    Say("9,/B0/C255　哇！！！");
    Walk("C13 E13 RR7");
}

void To_Zaltis() {
    Play_Cd_Track("100");
    Say("2,/B0/C255　接下來要去哪裡呢？");
    Say("1,/B0/C255　往北走就是農民的村子嘉爾提斯了。");
    Say("0,/B0/C255　嘉爾提斯……聽說那裡有個叫羅米的人。");
    Say("2,/B0/C255　羅米？是什麼樣的人？");
    Say("1,/B0/C255　據說是個很有膽量的年輕人，村裡的人都很信賴他。");
    Say("0,/B0/C255　說不定他知道些什麼。");
    Say("2,/B0/C255　那就去找他談談吧。");
    Say("1,/B0/C255　嗯，順便補充一下糧食。");
    Say("0,/B0/C255　小姆呢？");
    Say("2,/B0/C255　牠去打獵了，應該很快就會回來。");
    Say("1,/B0/C255　那傢伙的食量真是驚人啊。");
    Say("0,/B0/C255　哈哈，說的也是。");
    Say("2,/B0/C255　那就這麼決定了，明天出發去嘉爾提斯。");
    // Ends on a foreign map in the dark and does not go back to the camp map; the rest of the
    // night runs from there until the snapshot is loaded.
    Romi_And_Julie();
    Add_Story_Var("STORY00+1");
}

// Sets no track, so the one started by Run_Camp_Script stays, as in the other talks that open
// without Play_Cd_Track.
void The_Tree() {
    Say("1,/B0/C255　聽說東北方有一棵很大的樹。");
    Say("2,/B0/C255　大樹？那裡有什麼嗎？");
    Say("1,/B0/C255　村裡的人說，那棵樹附近最近常有怪事發生。");
    Say("0,/B0/C255　說不定跟我們要找的事情有關。");
    Say("2,/B0/C255　那我們先去看看那棵樹吧。");
    Say("1,/B0/C255　好，明天一早就出發。");
    Narrate();
    Add_Story_Var("STORY00+1");
}

// Only speakers 0 and 2 talk, because the row of step 46 hides slots 11 and 13. A change of
// speakers here needs a matching change in that row.
void To_The_Gypsies() {
    Play_Cd_Track("100");
    Say("0,/B0/C255　西嵐呢？");
    Say("2,/B0/C255　他跟小姆一起出去打獵了。");
    Say("0,/B0/C255　是嗎……那我們兩個先商量一下接下來的事吧。");
    Say("2,/B0/C255　嗯。大家都在找茱莉，可是一點消息也沒有。");
    Say("0,/B0/C255　會不會已經離開這一帶了？");
    Say("2,/B0/C255　我聽說南邊的森林裡有吉普賽人的共同體。");
    Say("0,/B0/C255　吉普賽人？他們也許看過茱莉。");
    Say("2,/B0/C255　他們四處旅行，消息應該很靈通。");
    Say("0,/B0/C255　好，那我們先去吉普賽人的共同體吧。");
    Say("2,/B0/C255　等西嵐他們回來再告訴他們。");
    Narrate();
    Add_Story_Var("STORY00+1");
}

void Xiaomu_Stays_Away() {
    Play_Cd_Track("100");
    Say("2,/B0/C255　小姆還沒回來……");
    Say("1,/B0/C255　已經這麼晚了，那傢伙跑到哪裡去了？");
    Say("0,/B0/C255　該不會出了什麼事吧？");
    Say("1,/B0/C255　別擔心，小姆那麼強，不會有事的。");
    Narrate();
    // Said directly and not through Announce, so this news is told without a fade.
    Say("20,/B0/C255　/n                      <<小姆沒有回到隊伍。>>");
    Add_Story_Var("STORY00+1");
}

void Hiram_Searches() {
    Say("1,/B0/C255　我再去找一次小姆。");
    Say("0,/B0/C255　我也一起去。");
    Say("1,/B0/C255　不，你們留在這裡休息。萬一牠回來了，沒人在可不行。");
    Say("2,/B0/C255　西嵐，你要小心喔。");
    Narrate();
    Add_Story_Var("STORY00+1");
}

// Needs slot 14 at the fire, which the row of step 58 seats. She is not seated at 59 and 60 and
// comes back at 61 for Namir_Joins.
void Namir_Tells() {
    Say("0,/B0/C255　娜米爾，旅店老闆娘為什麼那麼討厭妳？");
    Say("4,/B0/C255　……我來到這個村子的時候，她的兒子剛過世不久。");
    Say("4,/B0/C255　聽說是盪鞦韆的時候繩子斷了。");
    Say("4,/B0/C255　可是我來了以後，大家都只看著我，/N再也沒有人記得她的傷心。");
    Say("2,/B0/C255　怎麼會這樣……那又不是妳的錯。");
    Say("1,/B0/C255　我去跟老闆娘談談吧，把事情說清楚。");
    Say("4,/B0/C255　西嵐……謝謝你。");
    Say("0,/B0/C255　明天早上我也會去旅店一趟。");
    Say("4,/B0/C255　嗯……");
    Narrate();
    Add_Story_Var("STORY00+1");
}

void Namir_Joins() {
    Say("4,/B0/C255　我決定了，我要跟你們一起旅行。");
    Say("0,/B0/C255　真的嗎？太好了！");
    Say("2,/B0/C255　娜米爾，以後請多指教。");
    Narrate();
    Announce("20,/B0/C255　/n                         <<娜米爾變成同伴>>");
    Add_Story_Var("STORY00+1");
}

// Hiram's farewell: each line after a pause of the invisible hero.
struct PausedLine {
    // Played once the line has been said: Hiram_Leaves calls Say first and Pause second.
    const char* pause_after;
    const char* line;
};

constexpr PausedLine FAREWELL[] = {
    {"C0 E0 Sd4", "1,/B0/C255　……大家，我有話要說。"},
    {"C0 E0 Sd14", "0,/B0/C255　怎麼了，西嵐？"},
    {"C0 E0 Sd4", "1,/B0/C255　我……要回去了。"},
    {"C0 E0 Sd4", "2,/B0/C255　回去？回哪裡？"},
    {"C0 E0 Sd4", "1,/B0/C255　回我的工房。我還有沒做完的發明。"},
    {"C0 E0 Sd24", "0,/B0/C255　可是……"},
    {"C0 E0 Sd4", "1,/B0/C255　希安，你已經不是以前那個小鬼了。"},
    {"C0 E0 Sd2", "1,/B0/C255　有麗塔和娜米爾在，你們一定沒問題的。"},
    {"C0 E0 Sd4", "4,/B0/C255　西嵐……"},
    {"C0 E0 Sd4", "1,/B0/C255　別露出那種表情嘛，又不是永遠見不到了。"},
    {"C0 E0 Sd14", "0,/B0/C255　……嗯。西嵐，謝謝你一路陪著我。"},
    {"C0 E0 Sd10", "1,/B0/C255　哈哈，保重了，大家。"},
};

// Two parts: the farewell at the fire, then a talk on another map by day's companions 0 and 2. The
// step goes from 63 to 64, and from there on the rows hide slot 11.
void Hiram_Leaves() {
    Play_Cd_Track("22");
    for (const PausedLine& p : FAREWELL) {
        Say(p.line);
        Pause(p.pause_after);
    }
    Narrate();
    Fade_Out_Map_Pal();
    // The same line as the hidden entry of actor 11. It is issued between fade-out and fade-in, so
    // he is simply gone when the fire is seen again.
    Place_Cast_Faded("c11 e11 x0 y0");
    Say("20,/B0/C255　/n                           <<西嵐離開隊伍了>>");
    Fade_In_Map_Pal();
    Pause("C0 E0 Sd63");
    Say("2,/B0/C255　……西嵐走了呢。");
    Pause("C0 E0 Sd4");
    Say("0,/B0/C255　嗯……");
    Pause("C0 E0 Sd4");
    Say("4,/B0/C255　他一定會再回來看我們的。");
    Pause("C0 E0 Sd27");
    Fade_Out_Map_Pal();
    Set_Mi2_File("Map\\HE1.MI2");
    Set_Map_File("Map\\HE1.MAP");
    Set_Col_File("Map\\BADA.COL");
    Play_Cd_Track("100");
    // The new map shows the hero himself, so slot 0 gets three gaits of another sprite here and is
    // made visible again below, after Play_Scene had hidden it.
    Load_Npc_Sprite_Cmd("N2 E2 S0 A0 FSpr\\huge\\rita.SPR");
    Load_Npc_Sprite_Cmd("N2 E2 S1 A1 FSpr\\huge\\rita.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S0 A0 FSpr\\huge\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S1 A1 FSpr\\huge\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S2 A2 FSpr\\huge\\CYAN.SPR");
    Set_Hero_Visible(1);
    Place_Cast("C2 e2 X78 Y190 d3");
    Place_Cast("C0 e0 X80 Y191 d1");
    Fade_In_Map_Pal();
    Say("2,/B0/C255　希安，接下來怎麼辦？");
    Say("0,/B0/C255　我想在恩西艾樂待一陣子。");
    Say("2,/B0/C255　這個海邊的村子很安靜，是個好地方。");
    Say("0,/B0/C255　嗯，先在這裡好好想想以後的事。");
    Say("2,/B0/C255　那我去跟娜米爾說一聲。");
    Say("0,/B0/C255　麻煩妳了。");
    Narrate();
    Add_Story_Var("STORY00+1");
}

void Rita_Dreams() {
    Say("2,/B0/C255　希安，等一切都結束了，我想重建信仰的共同體。");
    Say("0,/B0/C255　重建愛爾蘭？");
    Say("2,/B0/C255　嗯。還有，我想去看看你出生的村子。");
    Say("0,/B0/C255　……好，到時候我帶妳去。");
    Say("2,/B0/C255　說好了喔。");
    Narrate();
    Add_Story_Var("STORY00+1");
}

// Which actors sit at the fire, which are hidden, the pause of the invisible
// hero and the talk, for a span of story steps.
struct CampScene {
    // Both bounds are inclusive; a single step has first equal to last.
    int first, last;
    const char* shown;   // slots, in the order they are placed
    const char* hidden;  // slots put out of view
    const char* pause;
    // Null for a night without talk: the actors are shown for the length of the pause only.
    void (*talk)();
};

// The lowest int. It is written as a subtraction because 2147483648 does not fit an int, so its
// negation would not be an int constant.
constexpr int NO_LOWER = -2147483647 - 1;

// The spans adjoin without gap or overlap from the lowest int up to 70, and a new row must keep it
// so, because Scene_For takes the first match. Past 70 there is no scene.
constexpr CampScene CAMP_SCENES[] = {
    {NO_LOWER, 24, "9 10 11", "", "C0 E0 Sr13", nullptr},
    {25, 25, "9 10 11 12", "", "C0 E0 Sd13", Rita_Joins},
    {26, 28, "9 10 11 12", "", "C0 E0 Sr13", nullptr},
    {29, 29, "9 10 12", "", "C0 E0 Sr13", Hiram_Returns},
    {30, 30, "9 10 11 12", "", "C0 E0 SD13", nullptr},
    {31, 37, "9 10 11 12", "", "C0 E0 Sr13", nullptr},
    {38, 38, "9 10 11 12", "", "C0 E0 SL13", nullptr},
    {39, 39, "9 10 11 12 13", "", "C0 E0 Sr13", Xiaomu_Speaks},
    {40, 40, "9 10 11 12", "13", "C0 E0 SR13", Xiaomu_Hunting},
    {41, 41, "9 10 11 12", "13", "C0 E0 SR13", To_Zaltis},
    {42, 42, "9 10 11 12", "13", "C0 E0 SR13", nullptr},
    {43, 43, "9 10 11 12", "13", "C0 E0 SR13", The_Tree},
    {44, 45, "9 10 11 12", "13", "C0 E0 SR13", nullptr},
    {46, 46, "9 10 12", "11 13", "C0 E0 SR13", To_The_Gypsies},
    {47, 47, "9 10 11 12", "13", "C0 E0 SR13", nullptr},
    {48, 48, "9 10 11 12", "13", "C0 E0 SU13", Xiaomu_Stays_Away},
    {49, 49, "9 10 11 12", "13", "C0 E0 SR13", nullptr},
    {50, 50, "9 10 11 12", "13", "C0 E0 SU13", Hiram_Searches},
    {51, 57, "9 10 11 12", "13", "C0 E0 SR13", nullptr},
    {58, 58, "9 10 11 12 14", "13", "C0 E0 SR13", Namir_Tells},
    {59, 60, "9 10 11 12", "13", "C0 E0 SR13", nullptr},
    {61, 61, "9 10 11 12 14", "13", "C0 E0 Su13", Namir_Joins},
    {62, 62, "9 10 11 12 14", "13", "C0 E0 SR13", nullptr},
    {63, 63, "9 10 11 12 14", "13", "C0 E0 Sd93", Hiram_Leaves},
    {64, 65, "9 10 12", "11 13 14", "C0 E0 Sd13", nullptr},
    {66, 66, "9 10 12", "11 13 14", "C0 E0 Su13", Rita_Dreams},
    {67, 70, "9 10 12", "11 13 14", "C0 E0 Sr13", nullptr},
};

// Null when the slot is not a camp actor; Place_Actors then skips it.
const CampActor* Find_Actor(int slot) {
    for (const CampActor& a : CAMP_ACTORS)
        if (a.slot == slot) return &a;
    return nullptr;
}

// Places each slot of a list such as "9 10 11": on its seat, or out of view.
void Place_Actors(const char* slots, bool shown) {
    const char* p = slots;
    // The list may hold only digits and spaces, since neither inner loop steps over another
    // character. For "10 11" the first round computes 1, then 1 * 10 + 0 = 10, skips the space and
    // places actor 10; the second does the same for 11. An empty list places nobody.
    while (*p) {
        int slot = 0;
        while (*p >= '0' && *p <= '9') slot = slot * 10 + (*p++ - '0');
        while (*p == ' ') ++p;
        const CampActor* actor = Find_Actor(slot);
        if (actor) Place_Cast_Faded(shown ? actor->place : actor->hidden);
    }
}

void Play_Scene(const CampScene& scene) {
    // All placing happens in the dark, between this fade and the fade-in below.
    Fade_Out_Map_Pal();
    // The seated actor 10 stands for the hero at the fire, so the walking hero must not be drawn
    // as well.
    Set_Hero_Visible(0);
    Place_Actors(scene.shown, true);
    Place_Actors(scene.hidden, false);
    // Even while invisible the hero gets a cell among the actors, and the row's pause is a path of
    // this slot.
    Place_Cast("c0 e0 x76 y127");
    Fade_In_Map_Pal();
    Pause(scene.pause);
    if (scene.talk) scene.talk();
    // Also runs after a talk that already ended dark, so the caller can count on a dark map in
    // either case.
    Fade_Out_Map_Pal();
}

// Step 27 gives the row 26-28; step 71 gives null, and the night then goes on without a scene.
const CampScene* Scene_For(int step) {
    for (const CampScene& scene : CAMP_SCENES)
        if (step >= scene.first && step <= scene.last) return &scene;
    return nullptr;
}

}  // namespace

void Set_Camp_Speakers() {
    Set_Speaker_Row(CAMP_VILLAGE, SPEAKER_NAMES, SPEAKER_PORTRAITS, SPEAKER_COUNT);
}

void Enter_Camp_Map() {
    // The snapshot is written outside the camp, so loading it clears the
    // camp mark again.
    g_in_camp = 0;
    // Must come before the village and map are changed, or the snapshot would hold the camp
    // instead of the place to return to.
    Save_Game(CAMP_SLOT);
    g_in_camp = 1;
    Set_Village(CAMP_VILLAGE);
    Set_Camp_Speakers();
    Set_Mi2_File("Map\\Camp\\Camp.MI2");
    Set_Map_File("Map\\Camp\\Camp.MAP");
    Set_Col_File("Map\\Camp\\Camp.COL");
    // Drops the sprites of the place left behind before the camp's are loaded.
    Reset_Npc_Slots();
    Load_Npc_Sprite_Cmd("N0 E0 S0 A0 FSpr\\GERIS\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S1 A1 FSpr\\GERIS\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S2 A2 FSpr\\GERIS\\CYAN.SPR");
}

void Run_Camp_Script() {
    Log_Phase("camp", "start", "step", g_story[0]);
    Play_Cd_Track("45");
    Set_Encounters("0");
    Load_Npc_Sprite_Cmd("N0 E0 S0 A0 FSpr\\CAMP\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S1 A1 FSpr\\CAMP\\CYAN.SPR");
    Load_Npc_Sprite_Cmd("N0 E0 S2 A2 FSpr\\CAMP\\CYAN.SPR");
    // Loads all six actors whatever the step; the scene's row decides who is placed.
    for (const CampActor& actor : CAMP_ACTORS) Load_Npc_Sprite_Cmd(actor.sprite);
    // One scene per camp, chosen by the step at the start.
    if (const CampScene* scene = Scene_For(g_story[0])) Play_Scene(*scene);
    // From here on the night is the same for every step, with or without a scene.
    Play_Wave_Cmd("wav\\004.WAV");
    Restore_All_Fp("");
    Say("20,/B0/C255　/n                            <<回復HP、FP>>");
    // Comes after the talk, so the story step has already moved when the player can save, and
    // before the snapshot replaces the camp.
    Open_Save_Point("");
    // Undoes the hiding in Play_Scene before the party is back on its own map.
    Set_Hero_Visible(1);
    // The snapshot holds each member's maxima as current HP and FP, so the
    // whole party comes back rested.
    Load_Game(CAMP_SLOT);
    g_in_camp = 0;
    // The step is logged at both ends, so a talk that advanced the story shows as, for example, 25
    // at the start and 26 here.
    Log_Phase("camp", "end", "step", g_story[0]);
}
