// Seasite's townsfolk, signs and signposts. The town talks in three phases:
// up to step 19, at step 20 (the poachers caught) and from step 21 on.
#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/seasite.h"
#include "scripts/seasite_shared.h"

// Gives Seasite's people and signs their words. The talk events hand their texts to a shared
// helper, Seasite_Phase_Lines for one text per phase or Seasite_Phase_Talk for an exchange of
// several, and the helper picks by story phase. The order of the arguments is the whole rule:
// early, step 20, later, and a swapped pair still compiles. Signs call Say directly, some after
// testing g_talk_dir. No event here writes the story step, a flag or money itself, so talking
// again is free of side effects in this code.
void Event_Seasite_028() {
    Seasite_Phase_Lines("14,/B0/C255　這個城鎮有動物園、有港口，什麼都有喔。",
                        "14,/B0/C255　到處逛逛，順便買點東西吧。",
                        "14,/B0/C255　希望戰爭不要波及到這裡。");
}
void Event_Seasite_029() {
    Seasite_Phase_Lines("14,/B0/C255　我從來沒看過藍色頭髮的人耶。",
                        "14,/B0/C255　要不要跟我一起去博物館？", "14,/B0/C255　你坐過船嗎？");
}
// The middle text sends the party down the road to the capital. It belongs to step 20 because that
// is the step from which Event_Seasite_239 lets the party through to Laconia.
void Event_Seasite_030() {
    Seasite_Phase_Lines("12,/B0/C255　你從哪裡來的？衣服怎麼這麼髒？",
                        "12,/B0/C255　王都就在這條路一直走下去。",
                        "12,/B0/C255　又多了一個朋友呢。");
}
void Event_Seasite_031() {
    Seasite_Phase_Lines("12,/B0/C255　我在這裡長大，可是這裡什麼好玩的都沒有。",
                        "12,/B0/C255　抓盜獵者的賞金一定很多吧。", "12,/B0/C255　還是一樣無聊啊。");
}
// The first text says the zoo director is looking for helpers, the second praises the party for a
// poacher already caught. Moving the phase border at step 20 would therefore make this talk
// contradict the story.
void Event_Seasite_032() {
    Seasite_Phase_Lines("25,/B0/C255　動物園園長正在找人幫忙抓盜獵者呢。",
                        "25,/B0/C255　這麼年輕就抓到了盜獵者，真了不起。",
                        "25,/B0/C255　我從來沒看過魔法是什麼樣子。");
}
void Event_Seasite_034() {
    Seasite_Phase_Lines("19,/B0/C255　年輕人，你身上帶著劍啊。",
                        "19,/B0/C255　可別用它傷害別人喔。", "19,/B0/C255　真希望戰爭快點結束。");
}
void Event_Seasite_035() {
    Seasite_Phase_Lines("19,/B0/C255　戰爭到底什麼時候才會結束呢？",
                        "19,/B0/C255　聽說反叛軍可能會打到這裡來。",
                        "19,/B0/C255　最近魔物也開始蠢蠢欲動了。");
}
void Event_Seasite_036() {
    Seasite_Phase_Lines("26,/B0/C255　你帶著劍要做什麼？", "26,/B0/C255　你會用劍砍人嗎？",
                        "26,/B0/C255　我偷聽到大人說，這個城鎮會變得很危險。");
}
// A merchant in words alone: in all three phases he talks about his goods, but no Open_Shop
// follows, unlike the shop events in seasite_trade.cpp.
void Event_Seasite_037() {
    Seasite_Phase_Lines("15,/B0/C255　我這裡都是最好的貨，所以貴了一點。",
                        "15,/B0/C255　在我這裡買，品質比較好喔。",
                        "15,/B0/C255　最近訂單少了很多。");
}
void Event_Seasite_038() {
    Seasite_Phase_Lines("24,/B0/C255　礦村的礦坑關了，東西可能要漲價了。",
                        "24,/B0/C255　政府會想辦法嗎？", "24,/B0/C255　東西果然都漲價了。");
}
// The ship's timetable exists here as text. This event tests no clock and no flag, so the midnight
// arrival and the later lack of ships depend on the phase alone.
void Event_Seasite_039() {
    Seasite_Phase_Lines("15,/B0/C255　船是從港口出發的。", "15,/B0/C255　船要過了半夜才會來。",
                        "15,/B0/C255　現在已經沒有船了。");
}
// The complaint about the ticket price, then the news that entry is free, follow the same border
// as the ticket booth in Event_Seasite_033, which sells up to step 19 and announces free entry at
// step 20. Change both together.
void Event_Seasite_040() {
    Seasite_Phase_Lines("14,/B0/C255　博物館的門票太貴了。", "14,/B0/C255　博物館現在免費了耶！",
                        "14,/B0/C255　博物館真讓人失望。");
}
// Uses Seasite_Phase_Talk because the last phase is an exchange between two speakers, which one
// text per phase can't hold. The lists may differ in length: one text, one text and three texts
// here.
void Event_Seasite_041() {
    // The closing nullptr marks the end of the list, since the call passes no count beside it. A
    // list without it would give a reader that looks for the end nowhere to stop.
    static const char* const EARLY[] = {"12,/B0/C255　魔物到底長什麼樣子啊？", nullptr};
    static const char* const AT_20[] = {"12,/B0/C255　真想看一次魔物。", nullptr};
    // The number before the first comma changes with the speaker: 12 for the townsperson, 1 for
    // the one who answers, then 12 again. Keep it right when lines are moved or added.
    static const char* const LATER[] = {"12,/B0/C255　老師說魔物只吃人。",
                                        "1,/B0/C255　那你就去參加義勇軍吧。",
                                        "12,/B0/C255　我才不要，我還不想死！", nullptr};
    Seasite_Phase_Talk(EARLY, AT_20, LATER);
}
void Event_Seasite_042() {
    Seasite_Phase_Lines("25,/B0/C255　這真是個美麗的城鎮。", "25,/B0/C255　下輩子我還想生在這裡。",
                        "25,/B0/C255　下輩子我也想生在這裡呢。");
}
// From step 21 the single remark becomes three texts, with the question in the middle spoken under
// prefix 1. The order of the entries is the order of the conversation.
void Event_Seasite_043() {
    static const char* const EARLY[] = {"24,/B0/C255　別的村子太危險了，所以我逃到這裡來。",
                                        nullptr};
    static const char* const AT_20[] = {"24,/B0/C255　你們為什麼會來這裡？", nullptr};
    static const char* const LATER[] = {"24,/B0/C255　魔物絕對不會來這裡的。",
                                        "1,/B0/C255　萬一來了呢？",
                                        "24,/B0/C255　那……那就會被吃掉吧。", nullptr};
    Seasite_Phase_Talk(EARLY, AT_20, LATER);
}
void Event_Seasite_044() {
    Seasite_Phase_Lines("19,/B0/C255　只有這裡還沒受到戰火波及。",
                        "19,/B0/C255　這裡也已經不安全了。",
                        "19,/B0/C255　反叛軍或魔物遲早會來的。");
}
void Event_Seasite_045() {
    Seasite_Phase_Lines("26,/B0/C255　我爸爸開旅館，你在找工作嗎？",
                        "26,/B0/C255　你們兩個都在找工作嗎？",
                        "26,/B0/C255　還是去別的地方找工作比較好喔。");
}
// The three texts follow the poachers through the story: many about, then caught, then replaced by
// robbers. The middle one fits step 20 alone, since it congratulates the party on the catch.
void Event_Seasite_046() {
    Seasite_Phase_Lines("27,/B0/C255　最近盜獵的人很多。", "27,/B0/C255　盜獵者被抓到了，幹得好！",
                        "27,/B0/C255　盜獵者少了，強盜卻變多了。");
}
void Event_Seasite_047() {
    Seasite_Phase_Lines("25,/B0/C255　王都靠的就是這個城鎮繳的稅。",
                        "25,/B0/C255　賞金的三分之一會被拿去繳稅喔。",
                        "25,/B0/C255　稅金到底都用到哪裡去了？");
}
void Event_Seasite_048() {
    Seasite_Phase_Lines("24,/B0/C255　你雖然年輕，看起來不像是來玩的。",
                        "24,/B0/C255　就是你們抓到盜獵者的吧。", "24,/B0/C255　錢越來越難賺了。");
}
// The hint about cheap and dear inns agrees with the three Inn records in seasite_trade.cpp,
// priced 30, 50 and 55. A change of those prices should keep the remark true.
void Event_Seasite_049() {
    Seasite_Phase_Lines("24,/B0/C255　旅館有便宜的也有貴的，比較看看吧。",
                        "24,/B0/C255　這裡的東西只有貴而已。",
                        "24,/B0/C255　大平原的吉普賽村有稀奇的東西喔。");
}
// The directions to the medicine house come in the step 20 text, the first step at which
// Event_Seasite_013 opens the pharmacy. Given earlier, they would lead the player to a counter
// that doesn't answer.
void Event_Seasite_050() {
    Seasite_Phase_Lines("25,/B0/C255　武器在入口旁邊的店裡買得到。",
                        "25,/B0/C255　藥品在最下面那間房子裡。", "25,/B0/C255　王都也有在賣武器。");
}
void Event_Seasite_053() {
    Seasite_Phase_Lines("24,/B0/C255　我想要一個好一點的旅行箱。",
                        "24,/B0/C255　有了旅行箱我就要去旅行。",
                        "24,/B0/C255　我太太想要更大的旅行箱。");
}
// The middle text again announces the free museum, so it must stay in step with Event_Seasite_033
// and Event_Seasite_093, where step 20 ends the need for a ticket.
void Event_Seasite_061() {
    Seasite_Phase_Lines("25,/B0/C255　我的孩子跑到哪裡去了？博物館嗎？",
                        "25,/B0/C255　博物館現在是免費的。", "25,/B0/C255　孩子也不在博物館裡。");
}
void Event_Seasite_062() {
    Seasite_Phase_Lines("11,/B0/C255　船在港口那邊。", "11,/B0/C255　觀光船要過了半夜才會到。",
                        "11,/B0/C255　船要三天後才會來。");
}
void Event_Seasite_063() {
    Seasite_Phase_Lines("10,/B0/C255　歡迎來到動物園！我是動物少年！",
                        "10,/B0/C255　什麼動物少年嘛，真是的……", "10,/B0/C255　歡迎光臨！");
}
// A guide whose first text gives directions, so it has to be changed if the museum, the sanctuary
// or the zoo move on the map.
void Event_Seasite_064() {
    Seasite_Phase_Lines("11,/B0/C255　往上是博物館和保育館，往右是動物園。",
                        "11,/B0/C255　館長準備了特別的節目喔。",
                        "11,/B0/C255　保育館有強壯的亨斯特，博物館可以用瓢蟲換東西。");
}
void Event_Seasite_065() {
    Seasite_Phase_Lines("11,/B0/C255　穿這種衣服好丟臉喔。", "11,/B0/C255　什麼動物少女嘛……",
                        "11,/B0/C255　我可愛嗎？");
}
void Event_Seasite_066() {
    Seasite_Phase_Lines("27,/B0/C255　有盜獵者在外面，牠們待在這裡比較安全。",
                        "27,/B0/C255　你們就是抓到盜獵者的人啊。",
                        "27,/B0/C255　這隻長大了不少呢。");
}
void Event_Seasite_067() {
    Seasite_Phase_Lines("27,/B0/C255　要不是在打仗，這裡一定擠滿了人。",
                        "27,/B0/C255　你們是士兵嗎？", "27,/B0/C255　大家都沒有閒工夫了。");
}
void Event_Seasite_068() {
    Seasite_Phase_Lines("27,/B0/C255　大平原上到處都是這種動物。",
                        "27,/B0/C255　這是貉子，那是小貉子。",
                        "27,/B0/C255　被盜獵的貉子會被做成枕頭。");
}
void Event_Seasite_069() {
    Seasite_Phase_Lines("9,/B0/C255　第一次來嗎？喝杯茶吧。", "9,/B0/C255　位子還很多喔。",
                        "9,/B0/C255　歡迎光臨。");
}
void Event_Seasite_070() {
    Seasite_Phase_Lines("9,/B0/C255　打仗之後，遠方來的客人變少了。",
                        "9,/B0/C255　等戰爭結束，客人就會回來了。", "9,/B0/C255　喝杯茶吧。");
}
void Event_Seasite_071() {
    Seasite_Phase_Lines("9,/B0/C255　先休息一下吧。", "9,/B0/C255　我們的咖啡廳也有供應餐點喔。",
                        "9,/B0/C255　先吃點東西吧。");
}
void Event_Seasite_072() {
    Seasite_Phase_Lines("9,/B0/C255　你們是士兵嗎？哪一邊的軍隊？", "9,/B0/C255　休息一下再走吧。",
                        "9,/B0/C255　我來說個故事給你聽吧。");
}
void Event_Seasite_073() {
    Seasite_Phase_Lines("9,/B0/C255　你們是從很遠的地方來的嗎？",
                        "9,/B0/C255　是誰抓到盜獵者的呀？", "9,/B0/C255　先喝杯茶吧。");
}
void Event_Seasite_074() {
    Seasite_Phase_Lines("9,/B0/C255　本地人也常來這裡喔。", "9,/B0/C255　我們的奶茶很有名喔。",
                        "9,/B0/C255　嚐嚐看我們的奶茶吧。");
}
void Event_Seasite_075() {
    Seasite_Phase_Lines("9,/B0/C255　礦坑關了以後，常有礦工經過這裡。", "9,/B0/C255　你是礦工嗎？",
                        "9,/B0/C255　請先付帳喔。");
}
void Event_Seasite_076() {
    Seasite_Phase_Lines("25,/B0/C255　累了就在這裡休息吧。", "25,/B0/C255　站了一整天，腳好痠。",
                        "25,/B0/C255　今天的風好涼。");
}
void Event_Seasite_077() {
    Seasite_Phase_Lines("25,/B0/C255　我在等我先生回來。", "25,/B0/C255　他還沒回來。",
                        "25,/B0/C255　他今晚就會回來了。");
}
// The three lists have one, two and two texts. The companion's remark under prefix 1 joins at step
// 20, so the early list must stay without it.
void Event_Seasite_078() {
    // The /N inside the string keeps both sentences in a single entry. Splitting them into two
    // entries would turn one message into two.
    static const char* const EARLY[] = {
        "25,/B0/C255　觀光船晚上才會來……/N老公，你什麼時候才回來？嗚嗚……", nullptr};
    static const char* const AT_20[] = {"25,/B0/C255　觀光船晚上才會來……老公……",
                                        "1,/B0/C255　她在說什麼啊？", nullptr};
    static const char* const LATER[] = {"25,/B0/C255　嗚嗚嗚……老公……", "1,/B0/C255　……好可怕。",
                                        nullptr};
    Seasite_Phase_Talk(EARLY, AT_20, LATER);
}
// The pharmacist's side of the handover: at step 20 he says his wife now minds the shop, and from
// that step Event_Seasite_013 has her greet and sell. The two borders have to match.
void Event_Seasite_079() {
    Seasite_Phase_Lines("20,/B0/C255　糟了，我忘了關藥局的門。",
                        "20,/B0/C255　藥局交給我太太顧了。",
                        "20,/B0/C255　以後就由她在藥局工作了。");
}
// The man's own words are the same in all three phases; the difference is the reply added from
// step 21. Because of that reply the event needs lists, and a new wording has to be entered three
// times.
void Event_Seasite_080() {
    static const char* const EARLY[] = {"27,/B0/C255　喂！你們幹嘛都擺著一張臭臉啊？", nullptr};
    static const char* const AT_20[] = {"27,/B0/C255　喂！你們幹嘛都擺著一張臭臉啊？", nullptr};
    static const char* const LATER[] = {"27,/B0/C255　喂！你們幹嘛都擺著一張臭臉啊？",
                                        "1,/B0/C255　……吵死了。", nullptr};
    Seasite_Phase_Talk(EARLY, AT_20, LATER);
}
void Event_Seasite_081() {
    Seasite_Phase_Lines("24,/B0/C255　王都會發賞金給抓到盜獵者的人。",
                        "24,/B0/C255　真羨慕你們可以去王都。", "24,/B0/C255　最近到處都是強盜。");
}
void Event_Seasite_082() {
    Seasite_Phase_Lines("19,/B0/C255　外面到處都亂成一團。",
                        "19,/B0/C255　反叛軍在招募強盜和訓練師。",
                        "19,/B0/C255　聽說有個只住著訓練師的地方。");
}
void Event_Seasite_083() {
    Seasite_Phase_Lines("19,/B0/C255　這裡的美女真多啊。", "19,/B0/C255　王都有個水之魔法師喔。",
                        "19,/B0/C255　有沒有什麼好消息？");
}
void Event_Seasite_084() {
    Seasite_Phase_Lines("19,/B0/C255　我想開一家咖啡廳。", "19,/B0/C255　我也去抓盜獵者好了。",
                        "19,/B0/C255　真想去旅行。");
}
void Event_Seasite_085() {
    Seasite_Phase_Lines("27,/B0/C255　我從農村送麵包過來。", "27,/B0/C255　我得趕快回去了。",
                        "27,/B0/C255　不知道家裡的人還好嗎？");
}
void Event_Seasite_086() {
    Seasite_Phase_Lines("27,/B0/C255　這裡的茶太貴了。", "27,/B0/C255　這裡的茶還是太貴了。",
                        "27,/B0/C255　牧牛村的肉訂單變少了。");
}
// The texts tell a small story in order: he thinks of staying, has decided to stay, then is bored
// and wants to go home.
void Event_Seasite_087() {
    Seasite_Phase_Lines("27,/B0/C255　好累喔，乾脆在這裡住下來好了。",
                        "27,/B0/C255　我決定住下來了。", "27,/B0/C255　好無聊，想回家了。");
}
void Event_Seasite_088() {
    Seasite_Phase_Lines("8,/B0/C255　生意真差啊。", "8,/B0/C255　也沒有辦法啊。",
                        "8,/B0/C255　要是有漂亮的服務生，客人就會來了吧。");
}
void Event_Seasite_089() {
    Seasite_Phase_Lines("8,/B0/C255　觀光船進港的樣子很漂亮喔。", "8,/B0/C255　就像星星一樣。",
                        "8,/B0/C255　沒有船？那你們來做什麼？");
}
void Event_Seasite_090() {
    Seasite_Phase_Lines("8,/B0/C255　裡面有可愛的服務生喔。", "8,/B0/C255　年輕人，進來坐坐吧。",
                        "8,/B0/C255　咖啡和可愛的服務生等著你喔。");
}
void Event_Seasite_091() {
    Seasite_Phase_Lines("13,/B0/C255　觀光船很晚才會來。", "13,/B0/C255　要過了半夜喔。",
                        "13,/B0/C255　最近都沒有船。");
}
void Event_Seasite_092() {
    Seasite_Phase_Lines("13,/B0/C255　呼……呼……", "13,/B0/C255　呼……沒有船……",
                        "13,/B0/C255　現在不是坐船的好時候。");
}
// Here the long exchange is the early one, with the hero's question under prefix 0 between two
// texts of the townsperson; the other phases have one text apiece.
void Event_Seasite_094() {
    static const char* const EARLY[] = {"12,/B0/C255　我想拿瓢蟲來換東西。", "0,/B0/C255　瓢蟲？",
                                        "12,/B0/C255　館長會出好價錢買瓢蟲喔。", nullptr};
    static const char* const AT_20[] = {"12,/B0/C255　裡面有什麼東西啊？", nullptr};
    static const char* const LATER[] = {"12,/B0/C255　你有瓢蟲嗎？", nullptr};
    Seasite_Phase_Talk(EARLY, AT_20, LATER);
}
void Event_Seasite_095() {
    Seasite_Phase_Lines("14,/B0/C255　這些都是館長的收藏品。", "14,/B0/C255　館長在秘密的房間裡。",
                        "14,/B0/C255　瓢蟲可以換東西喔。");
}
void Event_Seasite_096() {
    Seasite_Phase_Lines("28,/B0/C255　什麼都不點嗎？", "28,/B0/C255　不點東西就沒有位子喔。",
                        "28,/B0/C255　算了，坐下來休息吧。");
}
// The hero's silent reply follows in all three phases, so even the shortest phase needs two
// entries and Seasite_Phase_Lines would not do.
void Event_Seasite_097() {
    static const char* const EARLY[] = {"9,/B0/C255　你好帥喔，怎麼都不說話？", "0,/B0/C255　……",
                                        nullptr};
    static const char* const AT_20[] = {"9,/B0/C255　下次一起出去玩好嗎？", "0,/B0/C255　……",
                                        nullptr};
    static const char* const LATER[] = {"9,/B0/C255　我們是不是在哪裡見過？", "0,/B0/C255　……",
                                        nullptr};
    Seasite_Phase_Talk(EARLY, AT_20, LATER);
}
void Event_Seasite_100() {
    Seasite_Phase_Lines("28,/B0/C255　你在找工作嗎？", "28,/B0/C255　現在沒有缺人喔。",
                        "28,/B0/C255　館長在找展示品呢。");
}
void Event_Seasite_104() {
    Seasite_Phase_Lines("26,/B0/C255　長得很帥，可是穿得好寒酸。",
                        "26,/B0/C255　你是士兵還是學生？", "26,/B0/C255　真是個奇怪又沉默的人。");
}

// ---------------------------------------------------------------- signs

void Event_Seasite_024() { Say("30,/B0/C255　/N <<被鎖上了。>>"); }
void Event_Seasite_098() {
    // Facing direction 1 is the one that shows the text. From another side the event ends without
    // a message, so the player sees no reaction.
    if (g_talk_dir == 1) Say("30,/B0/C255　/N 珍稀動物保護區");
}
void Event_Seasite_099() {
    // The matching test for this sign is direction 3, not 1 as for Event_Seasite_098. The value
    // goes with how the sign stands on the map.
    if (g_talk_dir == 3) Say("30,/B0/C255　/N 請大家一起保護動物。");
}
// No test of direction or story step, so this plate can be read from wherever the event is
// triggered and at any time.
void Event_Seasite_101() { Say("30,/B0/C255　海狗/N 棲息在海邊村落附近的海岸。"); }
void Event_Seasite_102() {
    Say("30,/B0/C255　貉子/N 棲息在大平原。毛皮常被做成枕頭，因而遭到盜獵。");
}
void Event_Seasite_103() { Say("30,/B0/C255　/N 由港口通往咖啡廳的小路"); }
// The run of spaces is part of the layout and pushes the word along the line; trimming it would
// move the text.
void Event_Seasite_169() { Say("30,/B0/C255　                                  （CLOSED）"); }

// Signposts: 186 and 187 read only from their fronts.
void Event_Seasite_186() {
    // Two directions are accepted, 0 and 2, so the post can be read along one axis; with 1 or 3
    // nothing is said.
    if (g_talk_dir == 0 || g_talk_dir == 2) Say("34,/B0/C255　/N 北：往公園");
}
void Event_Seasite_187() {
    if (g_talk_dir == 0 || g_talk_dir == 2) Say("34,/B0/C255　/N 東：動物保護區　南：城鎮");
}
// From here to the end the signposts skip the direction test and answer from whichever side they
// are triggered.
void Event_Seasite_188() { Say("34,/B0/C255　/N 左：公園"); }
void Event_Seasite_189() { Say("34,/B0/C255　/N 東：動物保護區"); }
void Event_Seasite_190() { Say("34,/B0/C255　/N 南：城鎮　西北：動物保護區"); }
void Event_Seasite_191() { Say("34,/B0/C255　/N 西：城鎮　東南：王都"); }
void Event_Seasite_192() { Say("34,/B0/C255　/N 南：城鎮"); }
