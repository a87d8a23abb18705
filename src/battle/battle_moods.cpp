// The moods of a battle.
#include "battle/battle_moods.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Recomputes the strain, anger, elements and mood_stat of the fighters from their base values.
// Update_Battle_Moods first gathers the terms drawn from the enemies and the toy, then sets the
// affinity flags, the elements that depend on them, the moods and last mood_stat, which needs the
// finished moods. The pools add a lasting amount per slot on top of the bases; they are read here
// and emptied by Clear_Battle_Moods, which has to run before a new battle's first update.
int32_t g_strain_pool[BATTLE_SLOTS];
int32_t g_anger_pool[BATTLE_SLOTS];
// Flags of 0 or 1. Updates rewrite them for the enemies and the pet; the other slots keep the 0
// from the clear.
uint8_t g_daunted[BATTLE_SLOTS];
uint8_t g_emboldened[BATTLE_SLOTS];

namespace {

constexpr int FEAR_WEIGHT = 15;
constexpr double TOY_TERM_LIMIT = 50;
constexpr double LOW_HP_SHARE = 0.3;  // of strain_base, at a quarter of hp_max or less
constexpr int AFFINITY_STRAIN = 30;   // a daunted fighter's extra strain
constexpr int AFFINITY_ANGER = 30;    // an emboldened one's extra anger
constexpr double AFFINITY_ELEMENTS = 0.1;
constexpr int MOOD_STAT_OFFSET = 400;
constexpr int TIREDNESS_SCALE = 30;
constexpr int KIND_TRIPLE = 3;
constexpr int PARTY_MOOD_LAST = 4;  // party moods for slots 0-4

// Whose moods follow which terms.
enum class MoodGroup { PET_OWNER, TOY_OWNER, EATER, MAGE, OTHER };

// The share of the morale term in each group's strain and anger.
struct GroupWeights {
    MoodGroup group;
    double morale;
};
// The mage's share is not used, as Update_Party_Moods returns before the terms for that group.
constexpr GroupWeights GROUP_WEIGHTS[] = {
    {MoodGroup::PET_OWNER, 0.3}, {MoodGroup::TOY_OWNER, 0.3}, {MoodGroup::EATER, 0.0},
    {MoodGroup::MAGE, 0.0},      {MoodGroup::OTHER, 0.5},
};

MoodGroup Mood_Group(int cast_id) {
    if (cast_id == CAST_PET_OWNER) return MoodGroup::PET_OWNER;
    if (cast_id == CAST_TOY_OWNER) return MoodGroup::TOY_OWNER;
    if (cast_id >= 6 && cast_id <= 10) return MoodGroup::EATER;
    if (cast_id == CAST_MAGE) return MoodGroup::MAGE;
    return MoodGroup::OTHER;
}

double Morale_Weight(MoodGroup group) {
    for (const GroupWeights& w : GROUP_WEIGHTS)
        if (w.group == group) return w.morale;
    return 0;
}

double Element_Average(const Fighter& f) { return (f.water + f.fire + f.earth + f.wind) / 4.0; }

int Low_Hp_Term(const Fighter& f) {
    // Compared as a fraction: with hp_max 50 the limit is 12.5, so 12 HP counts as low and 13
    // doesn't.
    if (f.hp > f.hp_max / 4.0) return 0;
    // Cut to a whole number: a strain_base of 45 gives 13.5, so 13.
    return static_cast<int>(LOW_HP_SHARE * f.strain_base);
}

// The pet's triple neighbours: the kind above it in its triple is daunted by
// it, the kind below emboldened.
bool Same_Triple(int a, int b) { return a / KIND_TRIPLE == b / KIND_TRIPLE; }

void Update_Affinity() {
    const int pet_kind = g_fighters[SLOT_PET].kind;
    bool any_daunted = false, any_emboldened = false;
    for (int i = FIRST_ENEMY_SLOT; i <= LAST_ENEMY_SLOT; ++i) {
        const int kind = g_fighters[i].kind;
        // The triple test stops neighbours across a border. A pet of kind 4 daunts kind 5 and
        // emboldens kind 3, but one of kind 5 has no effect on kind 6, since 5 / 3 is 1 and 6 / 3
        // is 2.
        g_daunted[i] = kind == pet_kind + 1 && Same_Triple(kind, pet_kind);
        g_emboldened[i] = kind == pet_kind - 1 && Same_Triple(kind, pet_kind);
        any_daunted = any_daunted || g_daunted[i];
        any_emboldened = any_emboldened || g_emboldened[i];
    }
    // The pet's own flags follow the enemies of this battle.
    g_daunted[SLOT_PET] = any_emboldened;
    // The pet gains from the enemies it daunts and suffers from those it emboldens. With both
    // kinds present both flags are set and cancel out in its elements.
    g_emboldened[SLOT_PET] = any_daunted;
}

uint8_t Affine_Element(uint8_t base, int lift) {
    // A lift of 1 turns 85 into 93 and -1 turns it into 76, with the fraction cut.
    return static_cast<uint8_t>(base + base * AFFINITY_ELEMENTS * lift);
}

void Update_Elements(int slot) {
    Fighter& f = g_fighters[slot];
    // Gives -1, 0 or 1. The elements start from their bases every time, so repeated updates don't
    // compound.
    const int lift = g_emboldened[slot] - g_daunted[slot];
    f.water = Affine_Element(f.water_base, lift);
    f.fire = Affine_Element(f.fire_base, lift);
    f.earth = Affine_Element(f.earth_base, lift);
    f.wind = Affine_Element(f.wind_base, lift);
}

void Update_Party_Moods(int slot, const MoodTerms& terms) {
    Fighter& f = g_fighters[slot];
    const MoodGroup group = Mood_Group(f.cast_id);
    // The mage's moods stay at their bases: neither the pools nor low HP move them.
    if (group == MoodGroup::MAGE) {
        f.strain = f.strain_base;
        f.anger = f.anger_base;
        return;
    }
    const double morale = Morale_Weight(group) * terms.morale;
    double strain = f.strain_base + morale;
    double anger = f.anger_base + morale;
    if (group == MoodGroup::PET_OWNER) {
        // The sign of fear picks the mood: -30 adds 30 to strain, 30 adds 30 to anger.
        strain += std::max(-terms.fear, 0);
        anger += std::max(terms.fear, 0);
    } else if (group == MoodGroup::TOY_OWNER) {
        strain += std::max(terms.toy, 0.0);
        anger += std::max(terms.threat, 0);
    } else if (group == MoodGroup::EATER) {
        anger += Tiredness(f.fp, f.fp_max);
    }
    // Low HP raises strain alone. The clamp comes before the cast, since the sum can leave the
    // range of a byte.
    f.strain = static_cast<uint8_t>(Clamp_Mood(strain + g_strain_pool[slot] + Low_Hp_Term(f)));
    f.anger = static_cast<uint8_t>(Clamp_Mood(anger + g_anger_pool[slot]));
}

// For the pet and the enemies: no morale, fear, toy or threat terms, but the affinity flags and
// tiredness count.
void Update_Side_Moods(int slot) {
    Fighter& f = g_fighters[slot];
    const double strain = f.strain_base + AFFINITY_STRAIN * g_daunted[slot] +
                          static_cast<double>(g_strain_pool[slot]) + Low_Hp_Term(f);
    const double anger = f.anger_base + Tiredness(f.fp, f.fp_max) +
                         AFFINITY_ANGER * g_emboldened[slot] +
                         static_cast<double>(g_anger_pool[slot]);
    f.strain = static_cast<uint8_t>(Clamp_Mood(strain));
    f.anger = static_cast<uint8_t>(Clamp_Mood(anger));
}

}  // namespace

void Clear_Battle_Moods() {
    std::memset(g_strain_pool, 0, sizeof g_strain_pool);
    std::memset(g_anger_pool, 0, sizeof g_anger_pool);
    std::memset(g_daunted, 0, sizeof g_daunted);
    std::memset(g_emboldened, 0, sizeof g_emboldened);
}

double Max_Enemy_Element(const double averages[BATTLE_SLOTS]) {
    // Starting at 1 keeps the result above 0, which the toy term in Battle_Mood_Terms relies on.
    double top = 1.0;
    for (int i = FIRST_ENEMY_SLOT; i <= LAST_ENEMY_SLOT; ++i)
        if (averages[i] > top) top = averages[i];
    return top;
}

int Tiredness(int fp, int fp_max) {
    // Also keeps the division below from dividing by zero.
    if (fp_max <= 0) return 0;
    // Runs from 0 at full FP to 30 at none; 20 of 80 FP gives 30 - 7 = 23.
    return TIREDNESS_SCALE - (fp * TIREDNESS_SCALE) / fp_max;
}

int Clamp_Mood(double value) {
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(MOOD_MAX)));
}

MoodTerms Battle_Mood_Terms() {
    MoodTerms t{};
    for (int s = 0; s < BATTLE_SLOTS; ++s) t.averages[s] = Element_Average(g_fighters[s]);
    t.top = Max_Enemy_Element(t.averages);
    const double toy = t.averages[SLOT_TOY];
    // A toy average of 50 against a top of 40 gives 0.4. An average of 0 divides a negative number
    // by zero, and the clamp turns the resulting minus infinity into -50; with a top of 0 it would
    // be 0 / 0, which no clamp repairs.
    t.toy = std::clamp((toy - t.top) * 2 / toy, -TOY_TERM_LIMIT, TOY_TERM_LIMIT);
    int fear = 0, threat = 0, lowest_morale = 0;
    for (int i = FIRST_ENEMY_SLOT; i <= LAST_ENEMY_SLOT; ++i) {
        const Fighter& e = g_fighters[i];
        // Keeps the fear of the largest size with its sign: of 2 and -3 it keeps -3. On equal
        // sizes the earlier slot wins.
        if (std::abs(e.fear) > std::abs(fear)) fear = e.fear;
        threat = std::max<int>(threat, e.threat);
        // The first enemy seeds the minimum; starting from 0 would hide any positive morale.
        // Fallen enemies are counted as well.
        if (i == FIRST_ENEMY_SLOT || e.morale < lowest_morale) lowest_morale = e.morale;
    }
    t.fear = FEAR_WEIGHT * fear;
    t.threat = FEAR_WEIGHT * threat;
    // A lowest morale of 60 gives 40, of which the OTHER group adds half, 20, to both strain and
    // anger.
    t.morale = 100 - lowest_morale;
    return t;
}

void Update_Battle_Moods() {
    // Read before the elements are recomputed, so the averages are those left by the previous
    // update and the turns since.
    const MoodTerms terms = Battle_Mood_Terms();
    Update_Affinity();
    // Needs the flags just set by Update_Affinity.
    for (int s = 0; s < BATTLE_SLOTS; ++s) Update_Elements(s);
    // A member who is down keeps the moods it had.
    for (int s = 0; s <= PARTY_MOOD_LAST; ++s)
        if (!g_fighters[s].gone) Update_Party_Moods(s, terms);
    // The toy has no terms of its own and stays at its base moods.
    Fighter& toy = g_fighters[SLOT_TOY];
    toy.strain = toy.strain_base;
    toy.anger = toy.anger_base;
    for (int s = SLOT_PET; s <= LAST_ENEMY_SLOT; ++s) Update_Side_Moods(s);
    // The offset dampens the effect: a base of 60 becomes 75 at strain 100 and anger 0, and 48 the
    // other way round. It also keeps the divisor above zero.
    for (Fighter& f : g_fighters)
        f.mood_stat = static_cast<uint8_t>(f.mood_stat_base * (f.strain + MOOD_STAT_OFFSET) /
                                           (f.anger + MOOD_STAT_OFFSET));
}
