#include "battle_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "battle/cast_table.h"
#include "battle/special_moves.h"
#include "battle_effects.h"
#include "battle_pictures.h"
#include "battle_sheets.h"
#include "battle_sounds.h"

namespace {

constexpr int CAST_MANY_SKILL_SETS = 11;  // the hero's last form
constexpr int FRAME_W = 32;
constexpr int FRAME_H = 40;

// The two fighters that change their sheet in battle: the toy of cast 22 and
// the final boss. Their second form is reloaded into the memory reserved for
// the first, so the first sheets' unit covers both.
struct SecondForm {
    int cast;
    const char* main;
    const char* skill;
};
constexpr SecondForm SECOND_FORMS[] = {
    {22, "bmp\\cast\\c022_1.s02", "bmp\\cast\\c022s_1.s02"},
    {103, "bmp\\cast\\m071.s02", "bmp\\cast\\m071s.s02"},
};

// Frames other than FRAME_W x FRAME_H: the boss stands larger, and grows,
// and so does the toy's second form.
struct FrameSize {
    int cast;
    bool second_form;
    int w, h;
};
constexpr FrameSize FRAME_SIZES[] = {
    {103, false, 40, 48},
    {103, true, 48, 56},
    {22, true, 36, 44},
};

// The main sets the battle plays: idle, strike, hurt, fall, down, run off,
// guard, item use, block, run-up, guard hold, bell, eat.
constexpr int PLAYED_MAIN_SETS[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13};

const char* const HIT_SPARKS[] = {"bmp\\effect\\hit00.spr", "bmp\\effect\\hit01.spr",
                                  "bmp\\effect\\hit16.spr"};
constexpr int HIT_SIZE = 48;
constexpr char ITEM_SPARKLE[] = "bmp\\effect\\item.spr";
// Sounds the battle's commands and results play by name.
const char* const COMMAND_SOUNDS[] = {"wav\\c00112.wav", "wav\\item.wav", "wav\\Hp.wav"};
constexpr char SOUND_TABLE[] = "ini\\war1.dat";

constexpr int EFFECT_W = 96;
constexpr int EFFECT_H = 80;
// Where an effect drawn at a skill point lands (its top-left): over the
// enemies for a party's move, over the party for an enemy's.
constexpr int ENEMY_AREA_X = 196, ENEMY_AREA_Y = 110;
constexpr int PARTY_AREA_X = 390, PARTY_AREA_Y = 290;

struct Writer {
    OutTree* tree;
    std::vector<std::string>* errors;
    int written = 0;

    void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
        if (Out_Tree_Has(*tree, path)) return;
        if (bytes.empty() || !Write_Out_File(tree, path, bytes)) {
            errors->push_back(path + ": cannot write the file");
            return;
        }
        ++written;
    }
};

bool Filled(const CastRecord& c) { return c.name[0] != 0 && c.sprite_file[0] != 0; }

FrameSize Frame_Size(int cast, bool second_form) {
    for (const FrameSize& f : FRAME_SIZES)
        if (f.cast == cast && f.second_form == second_form) return f;
    return {cast, second_form, FRAME_W, FRAME_H};
}

// The skill sets a row's moves play: each move's sets from its first (No),
// two at least (a pair), or as many as it has rounds. Every row the moves
// it stores count, also those past its move count (cast 6's Eat borrows its
// stored move, the toy's second form fights with the toy's later ones).
std::vector<bool> Played_Skill_Sets(const CastRecord& c) {
    const int sets = c.cast_id == CAST_MANY_SKILL_SETS ? SHEET_SETS_MANY : SHEET_SETS;
    std::vector<bool> played(sets, false);
    played[0] = played[1] = true;
    for (uint8_t id : c.special_ids) {
        if (id == 0) continue;
        const SpecialMove& m = g_move_table[id];
        const int last = m.No + std::max<int>(m.Frame, 2) - 1;
        for (int s = m.No; s <= last && s < sets; ++s) played[s] = true;
    }
    return played;
}

std::vector<bool> Played_Main_Sets() {
    std::vector<bool> played(SHEET_SETS, false);
    for (int s : PLAYED_MAIN_SETS) played[s] = true;
    return played;
}

// The sheets of one row: its own two and its second form's.
void Write_Sheets(Writer* out, const CastRecord& c) {
    const SecondForm* form = nullptr;
    for (const SecondForm& f : SECOND_FORMS)
        if (f.cast == c.cast_id) form = &f;
    // One unit for all of them: a set is 8 frames, so the largest frame
    // covers every set, and the memory the first form reserves holds the
    // second's; both sheets carry it, whichever the reservation reads.
    const FrameSize own = Frame_Size(c.cast_id, false), changed = Frame_Size(c.cast_id, true);
    uint32_t unit = own.w * own.h;
    if (form) unit = std::max<uint32_t>(unit, changed.w * changed.h);
    const std::string id = std::to_string(c.cast_id);
    auto sheet = [&](const char* path, bool skill, bool second) {
        const FrameSize size = Frame_Size(c.cast_id, second);
        SheetSpec spec{second ? id + "B" : id,
                       c.cast_id,
                       skill,
                       skill ? Played_Skill_Sets(c) : Played_Main_Sets(),
                       size.w,
                       size.h,
                       unit};
        out->Put(path, Make_Fighter_Sheet(spec));
    };
    sheet(c.sprite_file, false, false);
    if (c.skill_sprite_file[0]) sheet(c.skill_sprite_file, true, false);
    if (form) {
        sheet(form->main, false, true);
        sheet(form->skill, true, true);
    }
}

bool Enemy_Move(int move) {
    for (int id = CAST_MONSTER_FIRST; id < CAST_COUNT; ++id)
        for (uint8_t m : g_cast[id].special_ids)
            if (m == move) return true;
    return false;
}

Rgb Effect_Tint(const std::string& file) {
    if (file.find("fire") != std::string::npos) return {200, 70, 20};
    if (file.find("earth") != std::string::npos) return {150, 110, 30};
    if (file.find("air") != std::string::npos) return {40, 170, 140};
    if (file.find("water") != std::string::npos) return {30, 90, 200};
    if (file.find("thunder") != std::string::npos) return {190, 180, 40};
    return {150, 50, 170};
}

std::string Stem(const std::string& path) {
    std::string s = path.substr(path.find_last_of('\\') + 1);
    s = s.substr(0, s.find('.'));
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The look of a move's effect file: as many groups of 8 as its rounds, and
// placed for its presentation kind.
EffectLook Move_Effect(int move) {
    const SpecialMove& m = g_move_table[move];
    EffectLook look{Stem(m.EFile), Effect_Tint(m.EFile), 0, EFFECT_W, EFFECT_H, 0, 0};
    for (const SpecialMove& other : g_move_table)
        if (std::strcmp(other.EFile, m.EFile) == 0)
            look.frames = std::max(look.frames, 8 * std::max<int>(other.Frame, 1));
    switch (m.Type) {
        case 10:  // at the top of the screen, or over the target: centred on
        case 11:  // the target by a 320-wide frame
        case 12:
            look.x_offset = 160 - EFFECT_W / 2;
            look.y_offset = m.Type == 11 ? 0 : 16;
            break;
        case 1:  // at the move's own point
        case 5:
        case 7:
        case 13:
        case 14: {
            const bool enemy = Enemy_Move(move);
            look.x_offset = std::max(0, (enemy ? PARTY_AREA_X : ENEMY_AREA_X) - m.X);
            look.y_offset = std::max(0, (enemy ? PARTY_AREA_Y : ENEMY_AREA_Y) - m.Y);
            break;
        }
        default:  // centred on the target by the frame's own size
            break;
    }
    return look;
}

void Write_Effects(Writer* out) {
    for (int move = 0; move < MOVE_TABLE_SIZE; ++move) {
        const char* file = g_move_table[move].EFile;
        if (file[0] && std::strcmp(file, "NONE") != 0)
            out->Put(file, Make_Effect_File(Move_Effect(move)));
    }
    const Rgb sparks[] = {{230, 230, 120}, {230, 120, 60}, {120, 200, 240}};
    for (int k = 0; k < 3; ++k)
        out->Put(HIT_SPARKS[k],
                 Make_Effect_File({Stem(HIT_SPARKS[k]), sparks[k], 8, HIT_SIZE, HIT_SIZE, 0, 0}));
    out->Put(ITEM_SPARKLE, Make_Item_Sparkle());
}

void Write_Sounds(Writer* out, const std::vector<int>& cast_ids) {
    const std::string table = Make_War1_Dat(cast_ids);
    out->Put(SOUND_TABLE, std::vector<uint8_t>(table.begin(), table.end()));
    std::vector<std::string> sounds = Fighter_Sound_Files();
    sounds.insert(sounds.end(), std::begin(COMMAND_SOUNDS), std::end(COMMAND_SOUNDS));
    for (const SpecialMove& m : g_move_table)
        if (m.WFile[0] && std::strcmp(m.WFile, "NONE") != 0) sounds.push_back(m.WFile);
    for (const std::string& s : sounds) out->Put(s, Make_Battle_Sound(s));
}

}  // namespace

int Write_Battle_Files(OutTree* tree, std::vector<std::string>* errors) {
    Writer out{tree, errors};
    Init_Party_Cast();
    Init_Monster_Cast();
    for (int n = 1; n <= BATTLE_GROUNDS; ++n) out.Put(Ground_File(n), Make_Ground(n));
    std::vector<int> cast_ids;
    for (const CastRecord& c : g_cast) {
        if (!Filled(c)) continue;
        cast_ids.push_back(c.cast_id);
        Write_Sheets(&out, c);
    }
    Write_Effects(&out);
    for (const UiPicture& p : Battle_Interface_Pictures())
        out.Put(p.path, Make_Interface_Picture(p));
    Write_Sounds(&out, cast_ids);
    return out.written;
}
