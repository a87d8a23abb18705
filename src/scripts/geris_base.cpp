// The base's soldiers: each one the party examines shouts and fights, and
// once beaten is parked and counted in his FLAG entry. None of them waits
// for a story step.
#include <cstdio>

#include "field/commands/commands.h"
#include "field/game_state.h"
#include "scripts/geris.h"
#include "scripts/geris_shared.h"

namespace {

// The soldier's line; the grounds' soldiers fight cast 77, the tents' 78.
void Fight(const GerisSoldier& s, const char* line, const char* cast) {
    Say(line);
    // On a defeat nothing below runs: the soldier keeps his place and his flag stays as it was.
    if (!Geris_Battle(cast)) return;
    Geris_Park(s.bank, s.slot);
    char raise[16];
    // Entry 10 gives "FLAG10+1"; the padding would turn 5 into "FLAG05+1". The soldiers' tables
    // use entries 10 to 52.
    std::snprintf(raise, sizeof raise, "FLAG%02d+1", s.flag);
    // The parking above lasts until the map is loaded again; the entry going from 0 to 1 is what
    // Park_Beaten looks for after that.
    Add_Story_Var(raise);
}

// The index is the row in the table, not the slot or the flag: Ground(5) is slot 152. A row added
// in the middle would shift the handlers below to the wrong men. Valid from 0 to 21, with no
// check.
const GerisSoldier& Ground(int index) { return GERIS_GROUND_SOLDIERS[index]; }
// Valid from 0 to 17; Tent(2) is slot 181.
const GerisSoldier& Tent(int index) { return GERIS_TENT_SOLDIERS[index]; }

// The number before the comma is the speaker, an index into SPEAKER_NAMES. The handlers share
// these four lines.
constexpr const char* GROUND_LINES[] = {
    "17,/B0/C255　喂！你們是從哪裡混進來的！",
    "18,/B0/C255　小鬼，這裡可不是你們玩耍的地方！",
    "17,/B0/C255　入侵者！抓住他們！",
    "18,/B0/C255　竟敢闖進抗爭軍的基地，不想活了嗎！",
};
constexpr const char* TENT_LINES[] = {
    "20,/B0/C255　休想靠近團長一步！",
    "23,/B0/C255　有入侵者！不能讓他們過去！",
    "20,/B0/C255　就憑你們幾個小鬼？",
};

}  // namespace

// The handler's number is the slot of the soldier it fights, so row 0 has to stay slot 145.
void Event_Geris_145() { Fight(Ground(0), GROUND_LINES[0], "77"); }
void Event_Geris_146() { Fight(Ground(1), GROUND_LINES[1], "77"); }
void Event_Geris_148() { Fight(Ground(2), GROUND_LINES[2], "77"); }
void Event_Geris_149() { Fight(Ground(3), GROUND_LINES[3], "77"); }
void Event_Geris_151() { Fight(Ground(4), GROUND_LINES[0], "77"); }
// This one is taken aback by Rita before he fights.
void Event_Geris_152() {
    const GerisSoldier& s = Ground(5);
    Say("17,/B0/C255　咦？妳不是訓練師家的女兒嗎？");
    Say("2,/B0/C255　少囉唆！把村子還給我們！");
    // Fight says this third line itself, then starts the battle.
    Fight(s, "17,/B0/C255　哼，那就別怪我不客氣了！", "77");
}
void Event_Geris_153() { Fight(Ground(6), GROUND_LINES[2], "77"); }
void Event_Geris_154() { Fight(Ground(7), GROUND_LINES[3], "77"); }
void Event_Geris_155() { Fight(Ground(8), GROUND_LINES[0], "77"); }
void Event_Geris_156() { Fight(Ground(9), GROUND_LINES[1], "77"); }
void Event_Geris_157() { Fight(Ground(10), GROUND_LINES[2], "77"); }
void Event_Geris_158() { Fight(Ground(11), GROUND_LINES[3], "77"); }
// Row 12, slot 159, is passed over here because Event_Geris_211 fights him.
void Event_Geris_160() { Fight(Ground(13), GROUND_LINES[1], "77"); }
void Event_Geris_161() { Fight(Ground(14), GROUND_LINES[2], "77"); }
void Event_Geris_162() { Fight(Ground(15), GROUND_LINES[3], "77"); }
void Event_Geris_163() { Fight(Ground(16), GROUND_LINES[0], "77"); }
void Event_Geris_164() { Fight(Ground(17), GROUND_LINES[1], "77"); }
void Event_Geris_165() { Fight(Ground(18), GROUND_LINES[2], "77"); }
void Event_Geris_166() { Fight(Ground(19), GROUND_LINES[3], "77"); }
void Event_Geris_167() { Fight(Ground(20), GROUND_LINES[0], "77"); }
void Event_Geris_168() { Fight(Ground(21), GROUND_LINES[1], "77"); }

// The cell beside the soldier of slot 159: once the alarm is raised he comes
// at the party, and only once.
void Event_Geris_211() {
    // Entry 22 is this soldier's own in GERIS_GROUND_SOLDIERS. The cell is still there after he is
    // parked, so without this test he would fight again at each crossing; after a defeat it is
    // still 0.
    if (g_story[0] < 32 || g_flag[22] != 0) return;
    Fight(Ground(12), GROUND_LINES[2], "77");
}

void Event_Geris_172() { Fight(Tent(0), TENT_LINES[0], "78"); }
void Event_Geris_179() { Fight(Tent(1), TENT_LINES[1], "78"); }
void Event_Geris_181() { Fight(Tent(2), TENT_LINES[2], "78"); }
void Event_Geris_182() { Fight(Tent(3), TENT_LINES[0], "78"); }
void Event_Geris_183() { Fight(Tent(4), TENT_LINES[1], "78"); }
void Event_Geris_184() { Fight(Tent(5), TENT_LINES[2], "78"); }
// Slot 185 has no row, so row 6 follows 184 with 186.
void Event_Geris_186() { Fight(Tent(6), TENT_LINES[0], "78"); }
void Event_Geris_187() {
    // Speaker 22, the deputy commander, has words of his own; the battle and the flag work as for
    // the others.
    Fight(Tent(7), "22,/B0/C255　我是第1基地的副團長，你們的好運到此為止了！", "78");
}
void Event_Geris_188() { Fight(Tent(8), TENT_LINES[2], "78"); }
void Event_Geris_189() { Fight(Tent(9), TENT_LINES[0], "78"); }
void Event_Geris_190() { Fight(Tent(10), TENT_LINES[1], "78"); }
void Event_Geris_191() { Fight(Tent(11), TENT_LINES[2], "78"); }
void Event_Geris_192() { Fight(Tent(12), TENT_LINES[0], "78"); }
void Event_Geris_193() { Fight(Tent(13), TENT_LINES[1], "78"); }
void Event_Geris_194() { Fight(Tent(14), TENT_LINES[2], "78"); }
void Event_Geris_195() { Fight(Tent(15), TENT_LINES[0], "78"); }
void Event_Geris_196() { Fight(Tent(16), TENT_LINES[1], "78"); }
void Event_Geris_197() { Fight(Tent(17), TENT_LINES[2], "78"); }
