// Lei's townspeople: one line each, the same at every story step.
#include "field/commands/commands.h"
#include "scripts/lei.h"

// The village.
void Event_Lei_010() { Say("8,/B0/C255　舊村子被燒掉三年之後，/N　大家才把這裡重建起來。"); }
// The number before the first comma is an index into the speaker tables in lei.cpp, so 13 speaks
// as 騎士團長. Reordering those tables would change who says these lines. /N starts a new line of
// text.
void Event_Lei_011() { Say("13,/B0/C255　以前有位將軍來過這裡，/N　現在沒有人知道他去了哪裡。"); }
void Event_Lei_012() { Say("7,/B0/C255　你說的那個人？我不認識耶。"); }
void Event_Lei_013() { Say("9,/B0/C255　我們重建這個村子，/N　是為了祈求和平。"); }
void Event_Lei_014() { Say("6,/B0/C255　新的村子比舊的大了兩倍呢。"); }
void Event_Lei_015() { Say("7,/B0/C255　住在這裡比外面安全多了。"); }
void Event_Lei_016() { Say("12,/B0/C255　歡迎來到比爾。"); }
void Event_Lei_017() { Say("12,/B0/C255　不管是誰，比爾都歡迎。"); }
// Speaker 18 has the same name as speaker 11 but also a portrait; the other speakers used here
// have a null portrait entry.
void Event_Lei_018() { Say("18,/B0/C255　聽說戰爭就快要結束了。"); }
void Event_Lei_019() { Say("13,/B0/C255　啊，抱歉，我把你認成別人了。"); }
void Event_Lei_020() { Say("8,/B0/C255　到這裡來的路很辛苦吧。"); }
void Event_Lei_022() { Say("9,/B0/C255　最近附近有盜賊和盜獵者出沒，/N　要小心喔。"); }
void Event_Lei_023() { Say("9,/B0/C255　我是這個村子的修女。"); }
void Event_Lei_024() { Say("11,/B0/C255　你長得跟那位老爺爺好像啊。"); }

// The interiors.
void Event_Lei_028() { Say("6,/B0/C255　你在找你媽媽嗎？/N　去問問教會的牧師吧。"); }
// This hint and the next can be heard at any step, though Event_Lei_228 lets the party through
// that door only at step 71.
void Event_Lei_029() { Say("7,/B0/C255　村子後面有一條路。"); }
void Event_Lei_030() { Say("8,/B0/C255　村長家裡的那扇門，/N　可以通到村子後面。"); }
void Event_Lei_031() { Say("8,/B0/C255　村子重建以後，很多人都搬來了。"); }
void Event_Lei_032() { Say("9,/B0/C255　教會馬上就要做禮拜了。"); }
void Event_Lei_033() { Say("9,/B0/C255　希望每天都能這麼平靜。"); }
void Event_Lei_034() { Say("9,/B0/C255　禮拜快要開始了。"); }
void Event_Lei_035() { Say("10,/B0/C255　以前的牧師帶著他的女兒，/N　搬到別的村子去了。"); }
void Event_Lei_036() { Say("16,/B0/C255　盜賊們襲擊了王國的軍隊……"); }
void Event_Lei_037() { Say("7,/B0/C255　這個村子實在太安靜了。"); }
void Event_Lei_038() { Say("9,/B0/C255　這裡不可以進來喔。"); }
void Event_Lei_039() { Say("7,/B0/C255　請安靜一點。"); }
void Event_Lei_040() { Say("7,/B0/C255　我們大老遠來參加禮拜的。"); }
void Event_Lei_041() { Say("6,/B0/C255　呼……呼……"); }
void Event_Lei_042() { Say("8,/B0/C255　來，坐到我旁邊吧。"); }
// The handler numbers match the E fields of the interior sprite lines in lei.cpp, 28 to 43, so a
// new figure needs both.
void Event_Lei_043() { Say("9,/B0/C255　願神幫助迷途的人。"); }
