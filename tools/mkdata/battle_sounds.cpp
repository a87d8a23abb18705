/*
 * Builds the text of the battle sound table and synthesises the sounds themselves. FIGHTER_SOUNDS
 * feeds both the table text and the list of files to make, so the two stay in step.
 * Make_Battle_Sound works from the name alone, so a name gives the same notes on every run.
 */
#include "battle_sounds.h"

#include "media.h"

namespace {

constexpr int SOUND_RATE = 11025;
constexpr int LAST_PARTY_CAST = 32;
// Shown for an absent party slot.
constexpr char ABSENT_NAME[] = "無人";

// The sounds the fighters play with their animation sets: strike (1), hurt
// (2), fall (3), run off (5), guard (6), block (9) and run-up (10); the
// other indexes have none.
struct FighterSound {
    int index;
    const char* party;
    const char* monster;
};
// Only index 1 differs between party and monster.
constexpr FighterSound FIGHTER_SOUNDS[] = {
    {1, "wav\\bt_slash.wav", "wav\\bt_claw.wav"},  {2, "wav\\bt_hurt.wav", "wav\\bt_hurt.wav"},
    {3, "wav\\bt_fall.wav", "wav\\bt_fall.wav"},   {5, "wav\\bt_flee.wav", "wav\\bt_flee.wav"},
    {6, "wav\\bt_guard.wav", "wav\\bt_guard.wav"}, {9, "wav\\bt_block.wav", "wav\\bt_block.wav"},
    {10, "wav\\bt_dash.wav", "wav\\bt_dash.wav"},
};

// FNV-1a over bytes with bit 0x20 set, so Hp.wav and hp.wav hash alike.
uint32_t Name_Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ (c | 0x20)) * 16777619u;  // as the folded name
    return h;
}

}  // namespace

std::string Make_War1_Dat(const std::vector<int>& cast_ids) {
    std::string text = "[-1]\nname=" + std::string(ABSENT_NAME) + "\n";
    for (int id : cast_ids) {
        text += "\n[" + std::to_string(id) + "]\n";
        for (int k = 0; k < FIGHTER_SOUND_COUNT; ++k) {
            // Indexes without an entry keep NONE, so every section has all fifteen keys. The 0 is
            // fixed text, not padding: index 12 gives W012.
            std::string file = "NONE";
            for (const FighterSound& s : FIGHTER_SOUNDS)
                if (s.index == k) file = id <= LAST_PARTY_CAST ? s.party : s.monster;
            text += "W0" + std::to_string(k) + "=" + file + "\n";
        }
    }
    return text;
}

std::vector<std::string> Fighter_Sound_Files() {
    std::vector<std::string> files;
    for (const FighterSound& s : FIGHTER_SOUNDS)
        for (const char* f : {s.party, s.monster}) {
            // Drops repeats, turning fourteen table entries into eight names in first-seen order.
            bool seen = false;
            for (const std::string& g : files) seen = seen || g == f;
            if (!seen) files.push_back(f);
        }
    return files;
}

std::vector<uint8_t> Make_Battle_Sound(const std::string& name) {
    const uint32_t h = Name_Hash(name);
    // From 220 to 879; the highest second note is 879 * 5 / 2 = 2197, well under half the sample
    // rate.
    const int base = 220 + static_cast<int>(h % 660);
    const int step = 3 + static_cast<int>((h >> 10) % 3);  // a fifth, a double, a tenth
    std::vector<Note> notes = {{base, 70}, {base * step / 2, 90}};
    if (h & 0x10000) notes.push_back({base * 2, 60});
    return Make_Wav(SOUND_RATE, Render_Notes(SOUND_RATE, notes, 45));
}
