// Copper's story scenes, step by step: the first battle, Jelros taking the
// hero in, the grandpa, the gang and the centipede cave, the mining clothes,
// the long night and the years that follow; later the way to Lei. Each scene
// runs at its own step and ends by raising it.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "field/still_to_come.h"
#include "scripts/copper.h"
#include "scripts/copper_shared.h"
#include "scripts/lei.h"
#include "scripts/lei.h"
#include "scripts/seasite.h"

namespace {

// Jelros hands the hero something: his arm held out for one turn.
void Jelros_Hands_Over() {
    // The handing pose overwrites S0 of Jelros's own entry, so 111.SPR has to be loaded back over
    // it. 111.SPR is his indoor look, which limits this helper to scenes inside a house; in the
    // village it would leave him with the wrong sprite.
    Load_Npc_Sprite_Cmd("N18 E18 S0 A0 FSpr\\COPPER\\197.SPR");
    Copper_Walk("C18 e18 sr1");
    Load_Npc_Sprite_Cmd("N18 E18 S0 A0 FSpr\\COPPER\\111.SPR");
    Copper_Walk("C18 e18 sr1");
}

// Step 9, part 1: the walk off behind Jelros, by the side the hero faced him.
void Follow_Jelros() {
    // The hero starts on a different side of Jelros for each g_talk_dir; a value other than 1, 2
    // or 3 keeps this default. The s steps are turns spent on the spot and pad the shorter ways:
    // direction 1 counts 4+2+2+3+4 = 15, directions 2 and 3 also make 15, and Jelros walks
    // 2+2+6+2+3 = 15. The default comes to 16. When changing one path, recount it against the
    // other.
    const char* hero = "C0 e0 sL3 d3 l3 sl3 l4";
    if (g_talk_dir == 2) hero = "C0 e0 u1 sd1 d4 l2 sl3 l4";
    if (g_talk_dir == 3) hero = "C0 e0 sd2 d4 l2 sl3 l4";
    if (g_talk_dir == 1) hero = "C0 e0 sL4 d2 l2 sl3 l4";
    Copper_Walk_Together(hero, "C18 e18 l2 d2 l6 d2 l3");
}

// Step 9: Jelros's room, the night, the morning, the village and the mine.
void Play_Taken_In(bool second_offer) {
    // The walk plays on the map where the two met, so it has to come before the interiors are
    // loaded. Where it ends does not matter, since both are placed afresh in the room.
    Follow_Jelros();
    // Jelros's room.
    Copper_Interiors_Triple();
    Setup_Copper_Map();
    Place_Cast("C18 E18 D3 X55 Y137");
    Place_Cast("C0  E0  D1 X57 Y138");
    Copper_Walk("C0 e0 sL1");
    // The number that opens a line does not stand for one person. Jelros speaks as 35 here and in
    // the mine, as 16 in the village and as 15 in the overseer's house; the hero is 32, 33 and,
    // once, 1.
    Say(second_offer ? "35,/B0/C255　你又回來啦？先吃點麵包吧。"
                     : "35,/B0/C255　餓了吧？先吃點麵包。");
    Jelros_Hands_Over();
    Say("35,/B0/C255　對了，你叫什麼名字？");
    Say("32,/B0/C255　……我叫希安。");
    Say("35,/B0/C255　……");
    Fade_Out_Map_Pal();
    Fade_In_Map_Pal();
    Say("35,/B0/C255　希安，我會幫你打聽你媽媽的消息。/N今天你先在這裡好好休息吧。");
    Copper_Walk_Together("C0 E0 sl1", "C18 E18 d1 wr1 d1");
    Play_Wave_Cmd("wav\\000.WAV");
    // Placing someone at X0 Y0 is how these scenes take him off the stage. It follows the walk to
    // the door and the door's sound, so that he seems to leave by it.
    Place_Cast("C18 E18 X0 Y0");
    Say("32,/B0/C255　唉……媽媽，妳到底在哪裡？");

    // Night in the village.
    Set_Hero_Visible(0);
    Copper_Village_Triple();
    Fade_Out_Map_Pal();
    // Jelros still has his indoor sprite from the room, so the village one is loaded before he is
    // placed.
    Load_Npc_Sprite_Cmd("N18 E18 S0 A0 FSpr\\COPPER\\132.SPR");
    // The villagers are cleared away for the night. C alone does not name an entry: C1 goes with
    // E17 here and also with E19 in Night_Village, and C20 is E20 in the village but E110 in the
    // mine. Keep each pair together.
    Place_Cast("C1 E17 X0 Y0");
    Place_Cast("C3 E186 X0 Y0");
    Place_Cast("C12 E185 X0 Y0");
    Place_Cast("C2 E2 X0 Y0");
    Place_Cast("C11 E11 X0 Y0");
    Place_Cast("C18 E18 X56 Y92");
    // A slot number without steps leaves the slot no route, unlike "N9 WU8 WD8" at the end of step
    // 13. Without this his own rounds could run against the walk scripted for him below.
    Set_Npc_Path("N20");
    Place_Cast("C20 E20 D2 X49 Y99");
    Place_Cast("C0 E0 X53 Y91");
    Copper_Track("100");
    // The dark fade-in is what makes it night; the day scenes use Fade_In_Map_Pal on the same
    // maps.
    Fade_In_Map_Pal_Dark();
    // Jelros stands for 10 turns while the other walks 6 and waits 4, so both paths end together.
    Copper_Walk_Together("C18 E18 SR10", "C20 E20 WU6 SU4");
    Say("22,/B0/C255　傑爾羅斯，你帶回來的那個小鬼是誰啊？");
    Say("16,/B0/C255　一個從愛爾蘭逃過來的小孩，一個人在外面亂晃。");
    Say("22,/B0/C255　嘿嘿，新來的啊……那可要好好招呼一下。");
    Say("16,/B0/C255　別急，他明天就要到礦坑去工作了。");
    Say("22,/B0/C255　那明天叫他到我們的老地方來打個招呼吧。");
    Say("16,/B0/C255　好啊，我會帶他過去的。");
    Say("22,/B0/C255　嘿嘿，我等不及了。");

    // Morning in the room: the clothes, and the overseer.
    Copper_Interiors_Triple();
    Set_Hero_Visible(1);
    Copper_Track("20");
    Place_Cast("C0 E0 X63 Y134");
    Play_Wave_Cmd("wav\\000.WAV");
    Place_Cast("C18 E18 X53 Y139");
    Copper_Walk("C18 E18 WU2 SR1");
    Say("35,/B0/C255　希安，起來了！過來一下。");
    Copper_Walk("C0 E0 D5 L1 SL1");
    Say("35,/B0/C255　這是工作的衣服，穿上吧。");
    Jelros_Hands_Over();
    // The change of clothes is hidden behind the fade: the gaits are swapped while the picture is
    // dark, and the field is redrawn before it comes back, so that the old sprite is not seen in
    // the first picture.
    Fade_Out_Map_Pal();
    Copper_Hero_Gaits("100.SPR");
    Redraw_Field();
    Fade_In_Map_Pal();
    Say("35,/B0/C255　礦坑裡有很多毒蜈蚣，/N一定要穿著皮衣和膠鞋，千萬別脫下來。");
    Say("33,/B0/C255　嗯，我知道了。");
    Play_Wave_Cmd("wav\\000.WAV");
    Place_Cast("c9 e9 X54 Y140");
    Set_Npc_Path("N9");
    Copper_Walk("C9 E9 WU1");
    Say("25,/B0/C255　傑爾羅斯，這個小鬼是誰？");
    Say("35,/B0/C255　所長，他是新來的，從今天起住在這裡。");
    Say("25,/B0/C255　新來的？能工作嗎？");
    Say("35,/B0/C255　他很能吃苦的，請讓他到礦坑工作吧。");
    Say("25,/B0/C255　哼，好吧。");
    Say("25,/B0/C255　等一下帶他到礦坑來。");
    Copper_Walk("C9 E9 WD1");
    Play_Wave_Cmd("wav\\000.WAV");
    Place_Cast("C9 E9 X0 Y0");
    Copper_Walk("C18 E18 WD2");
    Play_Wave_Cmd("wav\\000.WAV");
    Copper_Walk("C0 E0 WD2");
    Play_Wave_Cmd("wav\\000.WAV");

    // Through the village.
    Copper_Village_Triple();
    // The work clothes come in two files: 100.SPR in the room and the mine, 120.SPR in the
    // village. That is why the gaits change here and change back once the mine is loaded.
    Copper_Hero_Gaits("120.SPR");
    Copper_Jelros_Gaits("132.spr");
    Place_Cast("C18 E18 D3 X69 Y55");
    Place_Cast("C0  E0  D1 X71 Y56");
    // The helper brings slot 20 in with his usual route, and the bare N20 after it stops him
    // again, so he stands still while the two walk past.
    Copper_Gang_20_Walking();
    Set_Npc_Path("N20");
    Copper_Walk_Together("C18 E18 U7", "C0 E0 SU2 U7");
    Place_Cast("C18 E18 X0 Y0");
    Place_Cast("C20 E20 X0 Y0");

    // The mine: the overseer puts him to work.
    Copper_Mine_Triple();
    Copper_Hero_Gaits("100.SPR");
    Place_Cast("C18 E18 D4 X64 Y67");
    Place_Cast("C0 E0 X63 Y66");
    Copper_Walk_Together("C0 E0 SD2 D15 SR1", "C18 E18 D16 wR5 SL1");
    Say("35,/B0/C255　希安，這邊走，跟緊我。");
    // Both paths add up to 77 steps although the legs differ: the hero's 13+17+11+13+6+3+3+10+1
    // and Jelros's 7+17+12+13+5+3+3+11+6. The closing s steps make up the difference, so a change
    // to one leg needs the same number of steps taken from or added to another.
    Copper_Walk_Together("C0 E0 wr13 u17 wr11 d13 wr6 d3 wr3 d10 SD1",
                         "C18 E18 wr7 u17 wr12 d13 wr5 d3 wr3 d11 SD6");
    Set_Npc_Path("N9");
    Copper_Walk("C9 E9 U4 SU1");
    Say("35,/B0/C255　所長，就是這個孩子。");
    Say("25,/B0/C255　嗯。");
    Say("35,/B0/C255　麻煩您好好教他了。");
    Copper_Walk("C18 E18 wr1 u13");
    Place_Cast("C18 E18 X0 Y0");
    Say("25,/B0/C255　喂！那個藍頭髮的小鬼，過來！");
    Copper_Walk("C0 E0 D2");
    Say("25,/B0/C255　小小年紀就把頭髮染成這樣，像什麼話！");
    Say("25,/B0/C255　在這裡不工作就沒有晚飯吃，/N快給我去挖！");
    Copper_Walk("C0 E0 L1 D4 L2 D1 L1");
    // Only gait 0 is replaced by the working pose; the other gaits still hold 100.SPR from the
    // start of the mine scene. Putting 100.SPR back into gait 0 after the walk is therefore enough
    // to make him whole again.
    Copper_Hero_Pose("C8.SPR");
    // The hero keeps working on the spot for 24 turns, exactly as long as the overseer's rounds of
    // 4+4+4+4+8.
    Copper_Walk_Together("C0 E0 sl24", "C9 E9 d4 U4 su4 d4 u8");
    Place_Cast("C9 E9 X0 Y0");
    Place_Cast("C49 E49 X62 Y68");
    Copper_Hero_Pose("100.SPR");
    // Raises the step from 9 to 10, which is what Event_Copper_111 waits for. It stands last so
    // that the whole sequence has played before the next scene can start.
    Add_Story_Var("STORY00+1");
}

// Step 11 at the cave's mouth: the wall's warning and the boots.
void Play_Cave_Mouth() {
    // Uses the mine map that is already loaded and only moves the cast to its other end. The step
    // is left alone here; Event_Copper_108 raises it once this returns.
    Place_Cast("C20 E110 X33 Y194");
    Place_Cast("C22 E109 X33 Y196");
    Place_Cast("C19 E113 X31 Y194");
    Place_Cast("C0 E0 X32 Y197 d2");
    Copper_Walk_Together("C20 E110 sd1", "C0 E0 su1");
    Say("37,/B0/C255　喂，新來的，把牆上的字唸出來！");
    Copper_Walk("C0 E0 sd1");
    Say("17,/B0/C255　內有大量毒蜈蚣，禁止進入！");
    Say("36,/B0/C255　哈哈，怕了吧？");
    Say("19,/B0/C255　把皮衣和膠鞋脫下來，光著腳走進去！");
    // Without the leather and boots he wears 199.SPR, and he keeps it until the grandpa gives him
    // work clothes at step 13.
    Copper_Hero_Gaits("199.SPR");
    Say("37,/B0/C255　快進去啊！不進去就別想在這裡混下去！");
    Copper_Walk("C0 E0 l3");
}

// Step 14, part 2: the gang by day, and Jelros's plan for Catherine.
void Play_Gang_By_Day() {
    // The hero takes no part in this scene but is still placed on each of its two spots.
    // Play_Grandpa_Home makes him visible again.
    Set_Hero_Visible(0);
    Copper_Village_Triple();
    Copper_Jelros_Gaits("132.spr");
    Load_Npc_Sprite_Cmd("N19 E40 S0 A0 FSpr\\copper\\121.SPR");
    Load_Npc_Sprite_Cmd("N19 E40 S1 A1 FSpr\\copper\\121.SPR");
    Set_Npc_Path("N18");
    Place_Cast("C18 E18 X40 Y93 D4");
    Place_Cast("C19 E40 X56 Y97");
    Place_Cast("C0 E0 X45 Y84");
    Fade_In_Map_Pal();
    Copper_Track("20");
    Copper_Walk("C19 E40 L4 D1 L5 SD1");
    Say("21,/B0/C255　傑爾羅斯！凱瑟琳她們來了！");
    Copper_Walk("C18 E18 U3");
    Say("16,/B0/C255　哈哈哈，終於來了！");
    Copper_Walk_Together("C18 E18 WR2 U2 WR9", "C19 E40 SD2 SR3 WR8");
    Load_Npc_Sprite_Cmd("N41 E41 S0 A0 FSpr\\copper\\G1.SPR");
    Load_Npc_Sprite_Cmd("N42 E42 S0 A0 FSpr\\copper\\G0.SPR");
    // A cut to another corner of the same village: no triple is loaded, the cast is simply placed
    // some ninety rows further down.
    Place_Cast("C18 E18 X60 Y187 D3");
    Place_Cast("C19 E40 X59 Y188 D3");
    Set_Npc_Path("N20");
    Place_Cast("C20 E20 X59 Y190 D2");
    Place_Cast("C41 E41 X62 Y187");
    Place_Cast("C42 E42 X63 Y188");
    Place_Cast("C0 E0 X62 Y185");
    Say("21,/B0/C255　傑爾羅斯，那個藍頭髮的小鬼越來越囂張了。");
    Say("22,/B0/C255　老頭子一直護著他，我們都不能碰他。");
    Say("16,/B0/C255　急什麼，以後有的是機會。");
    Say("29,/B0/C255　傑爾羅斯，你們在說什麼？");
    Say("16,/B0/C255　沒什麼。凱瑟琳，我們去西撒伊特玩吧！");
    Say("29,/B0/C255　西撒伊特？");
    Say("16,/B0/C255　聽說那裡有遊覽船，可以坐船看海。");
    Say("9,/B0/C255　哇，好棒喔！我也要去！");
    Say("16,/B0/C255　好啊，大家一起去！");
    Say("21,/B0/C255　那個小鬼呢？");
    Say("16,/B0/C255　他啊，留到以後再說。");
    Say("29,/B0/C255　那我們走吧。");
    Say("16,/B0/C255　走吧！");
    Say("6,");
    Fade_Out_Map_Pal();
}

// Step 14, parts 3 and 4: the grandpa calls him home, and their talk.
void Play_Grandpa_Home() {
    Copper_Mine_Triple();
    Copper_Hero_Pose("C8.SPR");
    Set_Hero_Visible(1);
    Place_Cast("C23 E112 X64 Y145");
    // The previous scene ended in a fade-out. Place_Cast_Faded stands here where other scenes use
    // Place_Cast followed by a fade-in.
    Place_Cast_Faded("C0 e0 X50 Y155");
    Copper_Walk("C0 E0 sL33");
    Copper_Walk("C23 E112 D7");
    Say("34,/B0/C255　希安，今天就到這裡，回家吧。");
    Copper_Hero_Gaits("100.SPR");
    Copper_Walk("C0 E0 sr1 su1");
    Say("33,/B0/C255　好，爺爺。");
    Copper_Walk("C0 E0 rr1 ru2");

    Copper_Interiors_Triple();
    Copper_Hero_Pose("C6.SPR");
    Place_Cast("C23 E112 X28 Y73");
    Place_Cast("C105 E105 X0 Y0");
    Place_Cast("C0 e0 X29 Y78 d1");
    Copper_Track("100");
    // The hero sits for 13 turns while the grandpa potters about for 1+1+1+1+2+1+1+1+3+1 = 13, so
    // neither has to wait for the other.
    Copper_Walk_Together("C0 E0 sl13", "C23 E112 u1 l1 d1 wr1 sr2 u1 l1 d1 sd3 sr1");
    Say("34,/B0/C255　希安，你是不是想離開這裡，去找你媽媽？");
    Say("34,/B0/C255　我會幫你到處打聽的。");
    Say("34,/B0/C255　在這裡待下去，是你成為男子漢的考驗。");
    Say("34,/B0/C255　不要輸給自己啊。");
    Copper_Walk("C23 E112 wr1 d2 sr1");
    Load_Npc_Sprite_Cmd("N23 E112 S0 A0 FSpr\\copper\\OLD.SPR");
    Place_Cast("C23 E112 X26 Y76 d1");
    Fade_In_Map_Pal();
    Copper_Walk("C23 E112 sl1");
    Say("34,/B0/C255　……睡著了嗎？");
    Say("33,/B0/C255　……");
    // The outburst runs under E43, though the slot is still 23. Loading OLD.SPR again under E112
    // brings him back to the entry that the scene's other walks use.
    Load_Npc_Sprite_Cmd("N23 E43 S0 A0 FSpr\\copper\\OLDA.SPR");
    Copper_Walk("C23 E43 sl3");
    Wait_Seconds("1");
    Play_Wave_Cmd("wav\\02.WAV");
    Load_Npc_Sprite_Cmd("N23 E112 S0 A0 FSpr\\copper\\OLD.SPR");
    Copper_Walk("C23 E112 sl1");
    Say("34,/B0/C255　回答要大聲一點！");
    Say("33,/B0/C255　是！");
    Say("34,/B0/C255　好了，上去睡吧。");
    Copper_Walk("C0 E0 WR1 U2 L1 U1");
    Play_Wave_Cmd("wav\\003.WAV");
    // From here on the step is 15. The rest of the night does not test it; those scenes run
    // because Event_Copper_226 calls them one after another.
    Add_Story_Var("STORY00+1");
}

// Step 15 of the long night (the step has just been raised): Seasite by
// night, the broken window, the overseer's house and the morning after.
void Play_Seasite_Night() {
    Set_Hero_Visible(0);
    Fade_Out_Map_Pal();
    // Seasite's triple is set by hand here, without a Copper helper. The three files belong to one
    // map and have to be changed together.
    Set_Mi2_File("MAP\\SEASITE2.MI2");
    Set_Map_File("MAP\\SEASITE2.MAP");
    Set_Col_File("MAP\\SEASITE2.COL");
    Copper_Track("100");
    Place_Cast("C18 E18 X49 Y94 D4");
    Place_Cast("C41 E41 X48 Y93");
    Place_Cast("C42 E42 X50 Y95");
    Place_Cast("C64 E64 X0 Y0");
    Place_Cast("C0 E0 X51 Y92");
    Fade_In_Map_Pal_Dark();
    Say("16,/B0/C255　凱瑟琳，妳想要什麼禮物？我買給妳！");
    Say("38,/B0/C255　我想要一只戒指。");
    Say("39,/B0/C255　我想要一條項鍊！");
    Say("16,/B0/C255　沒問題，包在我身上。");
    Say("38,/B0/C255　你真的有錢嗎？");
    Say("39,/B0/C255　礦工的兒子哪來的錢啊？");
    Say("16,/B0/C255　妳們等著看吧。");
    Say("38,/B0/C255　那我們就等著囉。");
    Copper_Walk("C18 E18 D1 WR2");
    Say("16,/B0/C255　……錢，要到哪裡去弄呢？");
    Say("16,/B0/C255　對了，所長家……");
    Say("6,");
    Fade_Out_Map_Pal();
}

void Night_Village(const char* jelros) {
    // Common staging for the three village cuts of Play_Window. It hides the hero and leaves the
    // picture as it was, so the caller places C0 and then does the dark fade-in itself. The map
    // and cast change in plain view unless the picture was faded out beforehand.
    Set_Hero_Visible(0);
    Copper_Track("100");
    Copper_Village_Triple();
    // Also undoes the ZEL.SPR pose that Play_Window puts into the same S0 during its first cut.
    Load_Npc_Sprite_Cmd("N18 E18 S0 A0 FSpr\\copper\\132.SPR");
    Set_Npc_Path("N18");
    Place_Cast("C1 E17 X0 Y0");
    Place_Cast("C1 E19 X0 Y0");
    Place_Cast("C3 E186 X0 Y0");
    Place_Cast("C12 E185 X0 Y0");
    Place_Cast("C2 E2 X0 Y0");
    Place_Cast("C11 E11 X0 Y0");
    Place_Cast(jelros);
    Place_Cast("C41 E41 X53 Y92");
    Place_Cast("C42 E42 X52 Y91");
}

void Play_Window() {
    // The scene cuts between the street and the hero's room: village, room, village, room,
    // village. Each cut ends with a fade-out and the next loads its map in the dark. The last one
    // leaves the village loaded and dark, and Play_Break_In relies on both.
    Night_Village("C18 E18 X51 Y94 D2");
    Place_Cast("C0 E0 X53 Y84");
    Fade_In_Map_Pal_Dark();
    Say("16,/B0/C255　妳們在這裡等我一下。");
    // The hidden hero moves along with Jelros, 3+10 steps against 9+4, so he stays near him to the
    // end of the walk.
    Copper_Walk_Together("C0 E0 D3 WR10", "C18 E18 WR9 SU4");
    Load_Npc_Sprite_Cmd("N18 E18 S0 A0 FSpr\\copper\\ZEL.SPR");
    Copper_Walk("C18 E18 SL1 SU1");
    Wait_Seconds("3");
    Play_Wave_Cmd("wav\\m00106.WAV");
    Say("6,/B0/C255　傑爾羅斯用小石子打破了窗戶。");
    Say("6,");
    Fade_Out_Map_Pal();

    Set_Hero_Visible(1);
    Copper_Interiors_Triple();
    Copper_Hero_Gaits("199.SPR");
    Place_Cast("C0 E0 X90 Y75 D3");
    Fade_In_Map_Pal_Dark();
    Copper_Walk("C0 E0 U3 L1 U1");
    Fade_Out_Map_Pal();

    Night_Village("C18 E18 X60 Y103 D2");
    Place_Cast("C0 E0 X64 Y97 D4");
    Fade_In_Map_Pal_Dark();
    Say("16,/B0/C255　希安！出來一下！");
    Say("6,");
    Fade_Out_Map_Pal();
    Copper_Interiors_Triple();
    Place_Cast("C0 E0 X93 Y70 D2");
    Fade_In_Map_Pal_Dark();
    Copper_Walk("C0 E0 WR2");
    Play_Wave_Cmd("wav\\003.WAV");
    Fade_Out_Map_Pal();
    Night_Village("C18 E18 X60 Y103 D2");
    Copper_Hero_Gaits("199.SPR");
    Place_Cast("C0 E0 X64 Y97 D4");
    Fade_In_Map_Pal_Dark();
    // He comes to the house door while still hidden. Only after the wait and the door's sound is
    // he made visible, so he appears to step out of the house.
    Copper_Walk("C0 E0 D4 SD1");
    Wait_Seconds("3");
    Play_Wave_Cmd("wav\\000.WAV");
    Set_Hero_Visible(1);
    Say("16,/B0/C255　跟我來。");
    Copper_Walk("C18 E18 L3 SR1");
    Copper_Walk_Together("C18 E18 L3", "C0 E0 L3");
    Fade_Out_Map_Pal();
}

void Play_Break_In() {
    // No map is loaded here: the places are on the village map left by Play_Window, and the cast
    // is set before the fade-in while the picture is still dark.
    Place_Cast("C41 E41 X81 Y70");
    Place_Cast("C28 E28 X0 Y0");
    Place_Cast("C3 E10 X0 Y0");
    Place_Cast("C20 E20 X0 Y0");
    Place_Cast("C100 E100 X0 Y0");
    Place_Cast("C6 E29 X0 Y0");
    Place_Cast("C42 E42 X82 Y71");
    Place_Cast("C18 E18 X79 Y68 D3");
    Place_Cast("C0 E0 X80 Y69 D2");
    Fade_In_Map_Pal_Dark();
    Copper_Walk("C0 E0 SU1");
    Say("16,/B0/C255　用這個把門打開。");
    Play_Wave_Cmd("wav\\001.WAV");
    Say("6,/B0/C255　所長家的門打開了。");
    Say("16,/B0/C255　你到樓上的臥室去找值錢的東西，/N我們在這裡幫你把風。");
    Say("6,");
    Copper_Hero_Pose("198.SPR");
    Copper_Walk("C0 E0 SL1");
    Wait_Seconds("3");
    Say("33,/B0/C255　（這樣做……真的好嗎？）");
    Say("16,/B0/C255　（快點進去！）");
    Say("6,");
    Fade_Out_Map_Pal();

    Copper_Interiors_Triple();
    // Besides dressing him for the new map, this clears the 198.SPR pose out of gait 0; otherwise
    // he would show it whenever he stands.
    Copper_Hero_Gaits("199.SPR");
    Place_Cast("C0 E0 X24 Y135 D2");
    Fade_In_Map_Pal_Dark();
    Play_Wave_Cmd("wav\\000.WAV");
    Copper_Walk("C0 E0 U1 L1 U2 L3 U1");
    // 003.WAV goes with stairs and 000.WAV with doors. The upper floor lies on the same interiors
    // map, so after the fade he is only placed elsewhere, from around X24 to X89.
    Play_Wave_Cmd("wav\\003.WAV");
    Fade_Out_Map_Pal();
    Place_Cast("C0 E0 X89 Y136 D3");
    Fade_In_Map_Pal_Dark();
    Copper_Walk("C0 E0 U3 SR1 SL1 SU1 SD1 L1 U1 SL1");
    Copper_Hero_Pose("cy1.SPR");
    Copper_Walk("C0 E0 SL1");
    Copper_Hero_Pose("cy2.SPR");
    Copper_Walk("C0 E0 SL1");
    Wait_Seconds("7");
    // There is no fade-out before this one: the picture goes straight from the dark palette to the
    // normal one, as if the light were switched on over him.
    Fade_In_Map_Pal();
    // The cy1 and cy2 poses used up gait 0, so the full set is loaded again before he is seen
    // downstairs.
    Copper_Hero_Gaits("199.SPR");
    Copper_Jelros_Gaits("111.spr");
    Load_Npc_Sprite_Cmd("N33 E33 S0 A0 FSpr\\copper\\WIFE.SPR");
    Load_Npc_Sprite_Cmd("N37 E37 S0 A0 FSpr\\copper\\CP.SPR");
    Place_Cast("C33 E33 X94 Y131");
    Copper_Walk("C33 E33 SL3");
    Say("18,/B0/C255　啊——！小偷！有小偷啊！");
    Fade_Out_Map_Pal();
    Place_Cast("C33 E33 X26 Y131");
    Place_Cast("C37 E37 X25 Y130");
    // This turn is played while the picture is dark, so the couple already face left when the
    // fade-in shows them.
    Copper_Walk_Together("C33 E33 SL3", "C37 E37 SL3");
    Place_Cast("C18 E18 X24 Y133 D2");
    Place_Cast("C0 E0 X23 Y132 D2");
    Fade_In_Map_Pal();
    Say("26,/B0/C255　傑爾羅斯！是你們幹的好事吧！");
    Say("15,/B0/C255　不是我！我什麼都不知道！");
    Say("26,/B0/C255　哼，你給我滾出去！");
    Say("15,/B0/C255　……是。");
    Say("26,/B0/C255　新來的那個小鬼呢？");
    Say("26,/B0/C255　把他給我叫過來！");
    Copper_Walk("C18 E18 WR1 D2");
    Play_Wave_Cmd("wav\\000.WAV");
    Place_Cast("C18 E18 X0 Y0");
    Fade_Out_Map_Pal();
}

void Play_Next_Day() {
    // In the first half he is hidden and merely placed near the gang, while a stranger asks them
    // about him. He becomes visible only after the stranger has left and been taken off the stage,
    // and then walks in from elsewhere.
    Set_Hero_Visible(0);
    Copper_Village_Triple();
    Copper_Hero_Gaits("199.SPR");
    Copper_Jelros_Gaits("132.spr");
    Load_Npc_Sprite_Cmd("N20 E20 S0 A0 FSpr\\copper\\122.SPR");
    Load_Npc_Sprite_Cmd("N20 E20 S1 A1 FSpr\\copper\\122.SPR");
    Load_Npc_Sprite_Cmd("N19 E40 S0 A0 FSpr\\copper\\121.SPR");
    Load_Npc_Sprite_Cmd("N19 E40 S1 A1 FSpr\\copper\\121.SPR");
    Set_Npc_Path("N18");
    Set_Npc_Path("N20");
    Place_Cast("C18 E18 X67 Y60 D3");
    Place_Cast("C19 E40 X67 Y62 D2");
    Place_Cast("C20 E20 X68 Y59 D3");
    Place_Cast("C0 E0 X70 Y61");
    Fade_In_Map_Pal();
    Copper_Track("20");
    Load_Npc_Sprite_Cmd("N25 E25 S0 A0 FSpr\\copper\\126.SPR");
    Place_Cast("C25 E25 X79 Y48 D4");
    Copper_Walk("C25 E25 D7 WR1 D5 SL1");
    Say("27,/B0/C255　請問，你們有沒有見過畫上的這個孩子？");
    Say("16,/B0/C255　……沒見過。");
    Say("27,/B0/C255　他叫希安，是從愛爾蘭來的。");
    Say("16,/B0/C255　喔，我昨天在西撒伊特好像看到過他。");
    Say("27,/B0/C255　西撒伊特嗎？謝謝你。");
    // The way in went down 7+5 rows, so U12 leads back up to the row of arrival before the figure
    // is removed.
    Copper_Walk("C25 E25 U12");
    Place_Cast("C25 E25 X0 Y0");
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Place_Cast("C0 E0 X72 Y75 D4");
    Fade_In_Map_Pal();
    Copper_Walk("C0 E0 L7 SL1");
    Say("16,/B0/C255　喲，希安，早啊。");
    // All three take 8 turns: 3+1+2+2 twice, and 1+1+1+4+1 for C20. They reach their places around
    // the hero at the same moment.
    Copper_Walk_Together("C18 E18 D3 WR1 D2 SR2", "C19 E40 D3 WR1 D2 SU2",
                         "C20 E20 WR1 D1 WR1 D4 SD1");
    Say("21,/B0/C255　哈哈，你的臉怎麼腫成這樣？");
    Say("22,/B0/C255　被所長打的吧？活該！");
    Say("16,/B0/C255　誰叫你去偷東西呢？");
    Say("33,/B0/C255　……");
    // In the village the grandpa is C12 E12 and speaks as 20; in the mine and at home he is C23
    // E112 and speaks as 34. Changes to him have to cover both entries.
    Load_Npc_Sprite_Cmd("N12 E12 S0 A0 FSpr\\copper\\127.SPR");
    Place_Cast("C12 E12 X54 Y75 D2");
    Copper_Walk("C12 E12 U5");
    Say("20,/B0/C255　你們這群混帳！在做什麼！");
    Copper_Walk_Together("C18 E18 U13", "C19 E40 L1 U12", "C20 E20 U13");
    Place_Cast("C18 E18 X0 Y0");
    Place_Cast("C19 E40 X0 Y0");
    Place_Cast("C20 E20 X0 Y0");
    Copper_Walk("C12 E12 U1 WR1 U2");
    Say("20,/B0/C255　希安，發生什麼事了？");
    Say("1,/B0/C255　爺爺……嗚……");
}

// One string, joined from its pieces; /N ends a row, and the piece holding nothing else makes the
// empty row between the two halves.
constexpr const char* YEARS_CRAWL =
    "不久之後，礦坑發生了崩塌。/N"
    "爺爺為了救人，被壓斷了腿，/N"
    "從此再也不能工作，/N"
    "整天只能借酒澆愁。/N"
    "/N"
    "除此之外，什麼都沒有改變。/N"
    "戰爭依然持續著，/N"
    "爸爸媽媽的消息，/N"
    "也始終沒有傳來……";

void Play_Years_Pass() {
    // Next_Day ends with the picture lit, so the fade-out has to come first here. The hero stays
    // hidden through the film and is shown again only on the outskirts, in his new CYAN.SPR gaits.
    // The step remains 15.
    Fade_Out_Map_Pal();
    Scroll_Text(YEARS_CRAWL);
    Set_Hero_Visible(0);
    Place_Cast("C0 e0 X96 Y231");
    Copper_Track("100");
    Fade_In_Map_Pal();
    Play_Avi("AVI\\vk.AVI");
    Say("6,");
    Copper_Outskirts_Triple();
    Copper_Hero_Gaits("CYAN.SPR");
    Set_Hero_Visible(1);
    Place_Cast("C0 e0 X49 Y236 d2");
}

// Step 67 opened the tunnels: Rita tells where the new faith lies.
void Into_Lei(bool first_time) {
    Enter_Lei();
    Place_Cast_Faded("C0 e0 X24 Y227 d2");
    // Encounters and camping are set before the early return, so they apply on each way in, not
    // only on the first.
    Set_Encounters("33 34 34 35 35 33 33");
    Set_Camp_Allowed("1");
    if (!first_time) return;
    Copper_Walk("C0 E0 u7 su1");
    Place_Cast("C1 e1 X31 Y221 d2");
    Copper_Walk("C1 E1 u5 sl3 sr3 su3 sd3");
    Say("1,/B0/C255　新信仰的村子應該就在這附近了。");
    Copper_Walk("C1 E1 l1 d5");
    Place_Cast("C1 e1 X0 Y0");
    // Raises 68 to 69, so the next passage takes the short way without Rita's words.
    Add_Story_Var("STORY00+1");
}

}  // namespace

// The first battle, on the outskirts.
void Event_Copper_056() {
    if (g_story[0] != 8) return;
    g_war = 2;
    Start_Battle_Still_To_Come("37");
    // If the field is no longer running after the battle, the step stays at 8 and nothing of the
    // story moves on.
    if (g_field_run == 0) return;
    Add_Story_Var("STORY00+1");
}

// Jelros: the offer at step 9, his line at step 14.
void Event_Copper_018() {
    const int step = g_story[0];
    if (step == 9) {
        // FLAG00 remembers a refusal. It goes from 0 to 1 the first time he is turned down; after
        // that the shorter offer is made, and further refusals leave the flag as it is.
        const bool second_offer = g_flag[0] != 0;
        if (!second_offer) {
            Say("16,/B0/C255　喂，你不是這裡的人吧？");
            Ask("16,/B0/C255　你在找人嗎？跟我來吧！我幫你。/N跟著他。/N不相信他。");
        } else {
            Ask("16,/B0/C255　跟我來吧，我會幫你。/N跟著他/N不跟著他");
        }
        // 1 is the first choice, going with him. Whatever else g_sel holds counts as a refusal,
        // and the step stays at 9 so that he can be asked again.
        if (g_sel == 1) {
            Play_Taken_In(second_offer);
        } else {
            Say("16,/B0/C255　好吧，想通了隨時可以來找我。");
            if (!second_offer) Add_Story_Var("FLAG00+1");
        }
    } else if (step == 14) {
        Say("16,/B0/C255　聽說老頭子現在在照顧你啊。");
    }
}

// The grandpa notices him in the mine.
void Event_Copper_111() {
    if (g_story[0] != 10) return;
    Place_Cast("C23 E112 X53 Y78");
    // 7+1 turns for the grandpa and 3+5 for the hero, 8 each, so they stand facing the talk
    // together.
    Copper_Walk_Together("C23 E112 D7 sd1", "C0 E0 d3 sd5");
    Say("34,/B0/C255　孩子，你叫什麼名字？");
    Copper_Walk("C0 E0 sr3 sd3 SU1");
    Wait_Seconds("3");
    Say("34,/B0/C255　你……你就是那個從愛爾蘭來的孩子吧。");
    Say("33,/B0/C255　……我叫希安。");
    Say("34,/B0/C255　希安啊，礦坑裡很危險，要小心一點。");
    Copper_Walk("C23 E112 u2 WR6");
    Place_Cast("C23 E112 X0 Y0");
    Add_Story_Var("STORY00+1");
}

// The gang calls him to their den and sends him into the centipede cave.
void Event_Copper_108() {
    if (g_story[0] != 11) return;
    Place_Cast("C20 E110 X30 Y77");
    Place_Cast("C18 E18 X37 Y54 d4");
    Place_Cast("C21 E114 X36 Y53 d4");
    Place_Cast("C19 E113 X34 Y53 d3");
    Place_Cast("C22 E109 X37 Y56");
    Copper_Walk_Together("C20 E110 U7 wr3", "C0 E0 wr3 sd7");
    Say("37,/B0/C255　喂！新來的，過來一下！");
    Copper_Walk("C0 E0 sl3");
    Say("37,/B0/C255　我們老大要見你，跟我來。");
    Copper_Walk("C20 E110 l4 u1 l6 u5 l3 sd1");
    Copper_Walk("C0 E0 sl1 l3");
    // The hero walks only the first few steps after the other boy and is then set down at the den,
    // which spares him the long path.
    Place_Cast("C0 E0 X33 Y58 d2");
    Copper_Walk("C0 E0 su1");
    Copper_Walk("C19 E113 sd1");
    Copper_Walk("C20 E110 sr1");
    Copper_Walk("C18 E18 sd1");
    Copper_Walk("C21 E114 sd1");
    Say("19,/B0/C255　你就是新來的？叫什麼名字？");
    Say("33,/B0/C255　……希安。");
    Say("23,/B0/C255　聽說你爸爸是拉可尼亞軍的士兵？");
    Say("23,/B0/C255　哈哈，拉可尼亞軍的兒子跑來挖煤啦！");
    Say("19,/B0/C255　新來的要跟大家打招呼，這是規矩。");
    Say("19,/B0/C255　傑爾羅斯，你來告訴他怎麼做。");
    Copper_Walk("C18 E18 d1 sd1");
    Say("35,/B0/C255　希安，過來。");
    Copper_Walk("C0 E0 u2 su1");
    Say("35,/B0/C255　別怕，只是一個簡單的遊戲而已。");
    Play_Cave_Mouth();
    Add_Story_Var("STORY00+1");
}

// At the cave's mouth the gang pushes him in.
void Event_Copper_115() {
    if (g_story[0] != 12) return;
    // The step is not raised here, so the shove repeats each time this event fires during step 12.
    // Event_Copper_116 is the one that ends the step.
    Say("36,/B0/C255　還不快進去！");
    Copper_Walk("C0 E0 l1");
}

// The centipede, and the grandpa chasing the gang off.
void Event_Copper_116() {
    if (g_story[0] != 12) return;
    g_war = 3;
    // The centipede may win; the scene goes on either way.
    Start_Battle_Still_To_Come("38");
    // Three single poses follow one another in gait 0. They stay there through the hidden scene
    // with the caption, until the 199.SPR gaits are loaded for the morning.
    Copper_Hero_Pose("C13.SPR");
    Copper_Walk("C0 E0 SL1");
    Wait_Seconds("2");
    Copper_Hero_Pose("C14.SPR");
    Copper_Walk("C0 E0 SL1");
    Copper_Hero_Pose("C11.SPR");
    Copper_Walk("C0 E0 SL1");
    Say("34,/B0/C255　你們這群小鬼！在做什麼！");
    Say("23,/B0/C255　糟了，是老頭子！快逃啊！");
    Fade_Out_Map_Pal();
    Set_Hero_Visible(0);
    Copper_Interiors_Triple();
    Place_Cast("C0 E0 X44 Y97");
    Fade_In_Map_Pal();
    Copper_Track("20");
    Say("6,/B0/C255　第二天早上……");
    Fade_Out_Map_Pal();
    Set_Hero_Visible(1);
    Copper_Hero_Gaits("199.SPR");
    Place_Cast("C0 E0 X90 Y75 D3");
    Fade_In_Map_Pal();
    Add_Story_Var("STORY00+1");
}

// The grandpa's stairs: the mining clothes at step 13, else the way up.
void Event_Copper_218() {
    // The stairs work at other steps too, with just the sound and the placing. Only step 13 goes
    // on to the long scene, which raises the step and so cannot repeat.
    if (g_story[0] != 13) {
        Play_Wave_Cmd("wav\\003.WAV");
        Copper_Interiors_Triple();
        Place_Cast_Faded("C0 X32 Y75 d4");
        return;
    }
    Copper_Interiors_Triple();
    Copper_Hero_Gaits("199.SPR");
    Play_Wave_Cmd("wav\\003.WAV");
    // X32 is the foot of the stairs and X95 the room above, both on one map. He goes up in
    // 199.SPR, changes there and comes back down in 100.SPR.
    Place_Cast("C0 E0 X32 Y75 d4");
    Copper_Walk("C0 E0 d2 sl1");
    Say("34,/B0/C255　希安，把這件礦工的衣服穿上吧。");
    Copper_Walk("C0 E0 u2");
    Play_Wave_Cmd("wav\\003.WAV");
    Place_Cast("C0 E0 X95 Y75 d4");
    Copper_Walk("C0 E0 l2 d3 sl1");
    Copper_Hero_Gaits("100.SPR");
    Copper_Walk("C0 E0 u3 wr2 su1");
    Play_Wave_Cmd("wav\\003.WAV");
    Place_Cast("C0 E0 X32 Y75 d4");
    Copper_Walk("C0 E0 d2 sL1");
    Say("34,/B0/C255　從今天起由我來照顧你，/N我也會教你保護自己的方法。");
    Say("6,");
    Fade_Out_Map_Pal();
    Copper_Mine_Triple();
    Copper_Hero_Pose("C8.SPR");
    Place_Cast_Faded("C0 e0 X50 Y155");
    Copper_Walk("C0 E0 sL53");
    Copper_Hero_Gaits("100.SPR");
    Copper_Walk("C0 E0 sr1");
    Say("33,/B0/C255　爺爺說我可以到食堂去吃飯了。");
    Add_Story_Var("STORY00+1");
    Load_Npc_Sprite_Cmd("N9 E9 S0 A0 FSpr\\copper\\105.SPR");
    Load_Npc_Sprite_Cmd("N9 E9 S1 A1 FSpr\\copper\\105.SPR");
    // Gives the overseer his rounds back after the bare N9 of step 9: eight up and eight down,
    // which ends where it began.
    Set_Npc_Path("N9 WU8 WD8");
    Place_Cast("C22 E109 X93 Y93");
    Place_Cast("C19 E113 X92 Y94");
}

// A door of the mine; at step 14 the long night follows.
void Event_Copper_226() {
    Play_Wave_Cmd("wav\\000.WAV");
    Open_Door();
    Copper_Interiors_Triple();
    Place_Cast_Faded("C0 X35 Y180");
    // Up to here this is an ordinary door that works at each step; only step 14 leads on into the
    // night.
    if (g_story[0] != 14) return;
    Copper_Walk("C0 E0 l1 u2 l7 u1");
    Place_Cast("C0 e0 X30 Y168 d1");
    Copper_Hero_Pose("C6.SPR");
    Copper_Walk_Together("C0 E0 sl10", "C19 E40 XL4 D1 L5");
    // The order is fixed, since each scene builds on the picture the last one leaves.
    // Seasite_Night, Window and Break_In end dark, and the scene after each sets its cast before
    // fading in. Grandpa_Home and Next_Day end lit, so their successors fade out themselves.
    Play_Gang_By_Day();
    Play_Grandpa_Home();
    // The step is 15 now; the night goes on in the same call.
    Play_Seasite_Night();
    Play_Window();
    Play_Break_In();
    Play_Next_Day();
    Play_Years_Pass();
}

// Step 67: the tunnels open.
void Event_Copper_234() {
    // Raising the step to 68 makes this test fail from then on, so FLAG70 goes up only once here.
    if (g_story[0] != 67) return;
    Add_Story_Var("FLAG70+1");
    Add_Story_Var("STORY00+1");
}

// On to Lei through the old tunnels.
void Event_Copper_166() {
    const int step = g_story[0];
    // Step 68 is the first passage; Into_Lei makes it 69, and from then on the second branch
    // applies. Below 68 the event does nothing, so the way stays shut until Event_Copper_234 has
    // run.
    if (step == 68) {
        Into_Lei(true);
    } else if (step >= 69) {
        Into_Lei(false);
    }
}
