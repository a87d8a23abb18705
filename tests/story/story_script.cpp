#include "story/story_script.h"

#include <fstream>
#include <iterator>

#include "battle/cast_table.h"

namespace story {

namespace {

// The arrow key of each step letter.
const char* Step_Key(char step) {
    switch (step) {
        case 'L':
            return "Left";
        case 'U':
            return "Up";
        case 'R':
            return "Right";
        default:
            return "Down";
    }
}

// Waits, in virtual ms after the line before. A tap holds its key 100 ms:
// long enough for a pass of the field loop or of a box to see it, shorter
// than a step, so one tap is one step.
constexpr int STEP_GAP = 50;
constexpr int STEP_RETRY = 400;
constexpr int KEY_GAP = 150;
constexpr int MOUSE_GAP = 100;
constexpr int SCREEN_GAP = 300;
// Where the mouse rests between clicks: over no choice row and off the hero.
constexpr Cell MOUSE_REST = {600, 100};
// The choice rows: row k at y 426 + 16 (k - 1), 16 high; their text starts
// at x 200 beside a portrait and at x 10 without one. The mouse passes over
// both columns: whichever the box has selects the row.
constexpr int CHOICE_TOP = 426;
constexpr int CHOICE_ROW = 16;
constexpr int CHOICE_X_PORTRAIT = 250;
constexpr int CHOICE_X_PLAIN = 60;
// The slot rows of the save and load screens: row i at y 141 + 24 i.
constexpr int SLOT_X = 300;
constexpr int SLOT_TOP = 141;
constexpr int SLOT_ROW = 24;
// The travel list's rows: row r at y 162 + 16 r, 16 high, from x 232.
constexpr int TRAVEL_ROW_X = 240;
constexpr int TRAVEL_TOP = 162;
constexpr int TRAVEL_ROW = 16;
// The title's buttons.
constexpr Cell NEW_GAME_BUTTON = {300, 210};
constexpr Cell LOAD_GAME_BUTTON = {300, 250};
constexpr int TITLE_UP_MS = 3000;

// The anchors where the battle's set-up stands one, two or three enemies
// (slots 7-9); the middle of an enemy's first frame lies half the frame's
// size up and left of its anchor.
constexpr Cell ENEMY_ANCHORS[3][3] = {
    {{320, 240}}, {{180, 230}, {330, 170}}, {{180, 230}, {230, 160}, {340, 140}}};

// The battle's item icon (row 2 of the command icons), the first row of its
// item list, and the anchor of a hero who fights alone.
constexpr Cell ITEM_ICON = {90, 346};
constexpr Cell ESCAPE_ICON = {58, 378};
constexpr Cell FIRST_ITEM_ROW = {100, 369};
constexpr Cell LONE_HERO_ANCHOR = {435, 365};
// The hero's anchor when one or two members stand with him (slot 0 of the
// pair's and of the trio's places).
constexpr Cell PAIRED_HERO_ANCHOR = {530, 320};
constexpr Cell HERO_WITH_TWO_ANCHOR = {435, 365};

std::string Xy(Cell c) { return std::to_string(c.x) + " " + std::to_string(c.y); }

int Slot_Y(int slot) { return SLOT_TOP + SLOT_ROW * slot + SLOT_ROW / 2; }

}  // namespace

StoryScript::StoryScript(std::string data, std::string dumps)
    : data_(std::move(data)), dumps_(std::move(dumps)) {
    Flee_Random_Battles();
}

// Every random battle, wherever a walk meets it: the Escape command at each
// member's menu until the party gets away (the story's battles are the
// scripted ones, and the party reaches each region as the story gives it).
// Row 4 holds Escape; a menu that offers nothing else holds it in row 0,
// and a pet owner without her pets has it in row 2 (her Item in row 0 is
// closed by the right click): what is left open passes with the key.
void StoryScript::Flee_Random_Battles() {
    if (!BATTLES_LANDED) return;
    Line("when battle \"kind\":\"random\"");
    Line("repeat until battle \"phase\":\"end\"");
    On("file_open", "face");
    At(MOUSE_GAP, "click left " + Xy(ESCAPE_ICON));
    At(SCREEN_GAP, "click left " + Xy(ATTACK_ICON));
    At(SCREEN_GAP, "click right " + Xy(MOUSE_REST));
    At(SCREEN_GAP, "tap Escape");
    Line("end");
    Battle_Results();
    Line("end");
}

void StoryScript::Line(const std::string& line) { text_ << line << "\n"; }

void StoryScript::At(int ms, const std::string& action) {
    Line("at +" + std::to_string(ms) + " " + action);
}

void StoryScript::On(const std::string& kind, const std::string& text) {
    Line("on " + kind + (text.empty() ? "" : " " + text));
}

// --- the title

void StoryScript::New_Game() {
    Line("at " + std::to_string(TITLE_UP_MS) + " mouse move " + Xy(NEW_GAME_BUTTON));
    At(SCREEN_GAP, "mouse down left");
    At(MOUSE_GAP, "mouse up left");
    At(MOUSE_GAP, "mouse move " + Xy(MOUSE_REST));
    On("field", "\"phase\":\"start\"");
}

void StoryScript::Load_Game(int slot) {
    // The load screen opens while the button is held and waits for its
    // release; a row acts where the button is released.
    Line("at " + std::to_string(TITLE_UP_MS) + " mouse move " + Xy(LOAD_GAME_BUTTON));
    At(SCREEN_GAP, "mouse down left");
    On("load_screen", "\"phase\":\"open\"");
    At(MOUSE_GAP, "mouse up left");
    At(SCREEN_GAP, "mouse move " + Xy({SLOT_X, Slot_Y(slot)}));
    At(MOUSE_GAP, "mouse down left");
    At(MOUSE_GAP, "mouse up left");
    At(MOUSE_GAP, "mouse move " + Xy(MOUSE_REST));
    On("field", "\"phase\":\"start\"");
}

void StoryScript::Load_Region(int slot, const RegionStart& start) {
    Load_Game(slot);
    Now_On(start.map, start.hero);
}

// --- where the hero is

void StoryScript::Now_On(const std::string& map_file, Cell at) {
    map_file_ = map_file;
    hero_ = at;
}

void StoryScript::Now_At(Cell at) { hero_ = at; }

const MapCells* StoryScript::Map() {
    auto found = maps_.find(map_file_);
    if (found != maps_.end()) return found->second.get();
    auto map = std::make_unique<MapCells>();
    if (!map->Load(data_, map_file_)) {
        faults_.push_back("the map " + map_file_ + " cannot be read from " + data_);
        map.reset();
    }
    return (maps_[map_file_] = std::move(map)).get();
}

// --- walks

void StoryScript::Tap_Step(char step, bool moves, const std::string& where) {
    // Tapped again until the field takes the step: a tap that falls into a
    // fade (a random battle's, say) is lost. The field takes a step in less
    // time than the taps are apart, so it takes one.
    Line("repeat until step");
    At(STEP_GAP, std::string("tap ") + Step_Key(step));
    At(STEP_RETRY, "wait");
    Line("end");
    if (moves) hero_ = Step_Target(hero_, step);
    steps_.push_back({moves, hero_, where});
}

void StoryScript::Walk(const std::string& steps, const std::string& where) {
    for (char step : steps) Tap_Step(step, true, where);
}

void StoryScript::Walk_To(Cell goal, const WalkRules& rules) {
    const MapCells* map = Map();
    std::string steps;
    const std::string where = "walk to " + Describe(goal) + " on " + map_file_;
    if (!map || !Find_Walk(*map, hero_, goal, rules, &steps)) {
        faults_.push_back("no " + where + " from " + Describe(hero_));
        return;
    }
    Walk(steps, where);
}

void StoryScript::Face(char step) {
    // The field refuses the step in every pass while the key is held; the
    // key is let go before anything else is asked of the field.
    Tap_Step(step, false, std::string("face ") + step);
    Pause(KEY_GAP);
}

void StoryScript::Examine_At(Cell target, int facing, const WalkRules& rules) {
    const MapCells* map = Map();
    if (!map) return;
    const std::string where = "examine " + Describe(target) + " on " + map_file_;
    // An actor stands on two cells side by side, either of them examined.
    std::vector<Cell> cells = {target};
    for (int dx : {-1, 1}) {
        const Cell partner = {target.x + dx, target.y};
        if (map->Event(target) && map->Event(partner) == map->Event(target))
            cells.push_back(partner);
    }
    // From each side: walk to the cell before it and turn against what
    // stands beside it, or arrive there with a step that faces it. The fewest
    // taps win.
    std::string best;
    char turn = 0;
    bool found = false;
    auto offer = [&](const std::string& walk, char then_turn) {
        const size_t taps = walk.size() + (then_turn ? 1 : 0);
        if (found && taps >= best.size() + (turn ? 1 : 0)) return;
        best = walk;
        turn = then_turn;
        found = true;
    };
    for (Cell cell : cells)
        for (int f = 0; f < 4; ++f) {
            if (facing >= 0 && f != facing) continue;
            const Cell front = Front_Cell({0, 0}, f);
            const Cell stand = {cell.x - front.x, cell.y - front.y};
            const char step = Facing_Step(f);
            const Cell beside = Step_Target(stand, step);
            const Cell before = {2 * stand.x - beside.x, 2 * stand.y - beside.y};
            std::string walk, in;
            if (Blocked(*map, rules, beside) && Find_Walk(*map, hero_, stand, rules, &walk))
                offer(walk, step);
            if (Find_Walk(*map, hero_, before, rules, &walk) &&
                Find_Walk(*map, before, stand, rules, &in) && in.size() == 1)
                offer(walk + step, 0);
        }
    if (!found) {
        faults_.push_back("no way to " + where + " from " + Describe(hero_));
        return;
    }
    Walk(best, where);
    if (turn) Face(turn);
    Examine();
}

void StoryScript::Examine() { At(STEP_GAP, "tap Enter"); }

// --- boxes

void StoryScript::Talk(int boxes) {
    for (int i = 0; i < boxes; ++i) {
        On("say");
        At(KEY_GAP, "tap Enter");
    }
}

void StoryScript::Talk_Speakers(const std::vector<int>& speakers) {
    for (int s : speakers) {
        On("say", "\"speaker\":" + std::to_string(s) + ",");
        At(KEY_GAP, "tap Enter");
    }
}

void StoryScript::Talk_Until(const std::string& kind, const std::string& text) {
    Line("repeat until " + kind + (text.empty() ? "" : " " + text));
    On("say");
    At(KEY_GAP, "tap Enter");
    Line("end");
}

void StoryScript::Talk_Until_Story(int step) {
    Talk_Until("story", "\"entry\":0,\"value\":" + std::to_string(step) + ",");
}

void StoryScript::Choose(int option) {
    const int y = CHOICE_TOP + CHOICE_ROW * (option - 1) + CHOICE_ROW / 2;
    On("ask");
    At(MOUSE_GAP, "mouse move " + Xy({CHOICE_X_PORTRAIT, y}));
    At(MOUSE_GAP, "mouse move " + Xy({CHOICE_X_PLAIN, y}));
    // Off the rows again: the choice stays where the mouse left it.
    At(MOUSE_GAP, "mouse move " + Xy(MOUSE_REST));
    At(MOUSE_GAP, "tap Enter");
}

// --- waits

void StoryScript::Wait_For(const std::string& kind, const std::string& text, int then_ms) {
    On(kind, text);
    if (then_ms > 0) Pause(then_ms);
}

void StoryScript::Wait_Story(int step, int then_ms) {
    Wait_For("story", "\"entry\":0,\"value\":" + std::to_string(step) + ",", then_ms);
}

void StoryScript::Wait_Hero(Cell at, int then_ms) {
    Wait_For("hero", "\"x\":" + std::to_string(at.x) + ",\"y\":" + std::to_string(at.y) + ",",
             then_ms);
    hero_ = at;
}

void StoryScript::Wait_Handler(int then_ms) { Wait_For("handler", "", then_ms); }

void StoryScript::Arrive(const std::string& map_file, Cell at) {
    Wait_Hero(at);
    Wait_Handler();
    Now_On(map_file, at);
}

void StoryScript::Pause(int ms) { At(ms, "wait"); }

// --- screens

void StoryScript::Save(int slot) {
    On("save_screen", "\"phase\":\"open\"");
    At(SCREEN_GAP, "mouse move " + Xy({SLOT_X, Slot_Y(slot)}));
    At(SCREEN_GAP, "mouse down left");
    At(MOUSE_GAP, "mouse up left");
    On("save_screen", "\"phase\":\"close\"");
}

void StoryScript::Skip_Save() {
    On("save_screen", "\"phase\":\"open\"");
    At(SCREEN_GAP, "tap Escape");
    On("save_screen", "\"phase\":\"close\"");
}

void StoryScript::Leave_Camp() {
    Line("repeat until save_screen \"phase\":\"open\"");
    On("say");
    At(KEY_GAP, "tap Enter");
    Line("end");
    At(SCREEN_GAP, "tap Escape");
    On("save_screen", "\"phase\":\"close\"");
    On("camp", "\"phase\":\"end\"");
}

void StoryScript::Travel(int row, const std::string& map_file, Cell at) {
    On("travel", "\"phase\":\"open\"");
    At(SCREEN_GAP,
       "mouse move " + Xy({TRAVEL_ROW_X, TRAVEL_TOP + TRAVEL_ROW * row + TRAVEL_ROW / 2}));
    At(MOUSE_GAP, "mouse down left");
    At(MOUSE_GAP, "mouse up left");
    Wait_Hero(at);
    At(MOUSE_GAP, "mouse move " + Xy(MOUSE_REST));
    At(SCREEN_GAP, "tap Enter");
    On("travel", "\"phase\":\"close\"");
    Now_On(map_file, at);
}

// --- battles

void StoryScript::Battle_Results() {
    // The result screens take a key each; the field's map comes back after
    // them.
    Line("repeat until map");
    At(SCREEN_GAP, "tap Escape");
    Line("end");
}

// Where each enemy is clicked: the size of the first frame of its battle
// sheet in the data tree (the sheet's first set begins at the offset its
// header gives at byte 8, with that frame's width and height).
Cell StoryScript::Frame_Middle(const char* sheet_file, Cell anchor) {
    const std::string sheet = Data_File(data_, sheet_file);
    std::ifstream in(sheet, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto u16 = [&](size_t at) {
        return at + 1 < bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0;
    };
    const size_t set0 = static_cast<size_t>(u16(8) | u16(10) << 16);
    if (sheet.empty() || set0 + 4 > bytes.size()) {
        faults_.push_back(std::string("no battle sheet ") + sheet_file);
        return {0, 0};
    }
    return {anchor.x - u16(set0) / 2, anchor.y - u16(set0 + 2) / 2};
}

std::vector<Cell> StoryScript::Enemy_Clicks(const std::vector<int>& enemies) {
    std::vector<CastRecord> kept(g_cast, g_cast + CAST_COUNT);
    Init_Monster_Cast();
    std::vector<Cell> clicks;
    const size_t n = enemies.size() < 3 ? enemies.size() : 3;
    for (size_t i = 0; i < n; ++i) {
        const int cast = enemies[i];
        if (cast < 0 || cast >= CAST_COUNT) {
            faults_.push_back("no battle sheet for cast " + std::to_string(cast));
            continue;
        }
        const Cell middle = Frame_Middle(g_cast[cast].sprite_file, ENEMY_ANCHORS[n - 1][i]);
        if (middle.x || middle.y) clicks.push_back(middle);
    }
    std::copy(kept.begin(), kept.end(), g_cast);
    return clicks;
}

// A member's command menu shows its face first.
void StoryScript::Attack_Turn(const std::vector<Cell>& clicks) {
    On("file_open", "face");
    At(MOUSE_GAP, "click left " + Xy(ATTACK_ICON));
    for (Cell enemy : clicks) At(SCREEN_GAP + MOUSE_GAP, "click left " + Xy(enemy));
}

void StoryScript::Win_Battle(const std::vector<int>& enemies) {
    if (!BATTLES_LANDED) return;
    const std::vector<Cell> clicks = Enemy_Clicks(enemies);
    Line("repeat until battle \"phase\":\"end\"");
    Attack_Turn(clicks);
    Line("end");
    Battle_Results();
}

void StoryScript::Win_Battle_Healing(const std::vector<int>& enemies, int attacks) {
    if (!BATTLES_LANDED) return;
    const std::vector<Cell> clicks = Enemy_Clicks(enemies);
    std::vector<CastRecord> kept(g_cast, g_cast + CAST_COUNT);
    Init_Party_Cast();
    const Cell hero = Frame_Middle(g_cast[0].sprite_file, LONE_HERO_ANCHOR);
    std::copy(kept.begin(), kept.end(), g_cast);
    Line("repeat until battle \"phase\":\"end\"");
    for (int i = 0; i < attacks; ++i) Attack_Turn(clicks);
    On("file_open", "face");
    At(MOUSE_GAP, "click left " + Xy(ITEM_ICON));
    At(SCREEN_GAP + MOUSE_GAP, "click left " + Xy(FIRST_ITEM_ROW));
    At(SCREEN_GAP + MOUSE_GAP, "click left " + Xy(hero));
    Line("end");
    Battle_Results();
}

void StoryScript::Lose_Battle() {
    if (!BATTLES_LANDED) return;
    Line("repeat until battle \"phase\":\"end\"");
    On("file_open", "face");
    At(MOUSE_GAP, "tap Escape");
    Line("end");
    Battle_Results();
}

// --- state

void StoryScript::Dump(const std::string& name) { At(0, "dump " + dumps_ + "/" + name); }

void StoryScript::Close() { At(SCREEN_GAP, "close"); }

// --- battles fought with the party's moves, and loading from the field

namespace {

// The command icons the moves need (rows 1 and 3: Skill and Defense; a pet
// owner without her pet has Defense in row 1), the rows of the move list
// (row r at y 371 + 16 r) and the status menu's Load button.
constexpr Cell SKILL_ICON = {58, 346};
constexpr Cell DEFENSE_ICON = {26, 378};
constexpr int MOVE_ROW_X = 167;
constexpr int MOVE_ROW_TOP = 371;
constexpr int MOVE_ROW = 16;
// The hero's strongest move is his fourth, a toy's second and a pet's
// first: tried in this order, each member takes the first it can pay for.
constexpr int MOVE_ROWS_TRIED[] = {3, 1, 0};
constexpr Cell MENU_LOAD_BUTTON = {588, 284};
constexpr Cell MENU_CAMP_BUTTON = {588, 328};
// The status menu's Status button; in the book (at 120, 90) the items
// page's party button and the party page's close button, and the member
// tabs (tab k 50 wide from x 129 + 50 k, 40 high from y 99).
constexpr Cell MENU_STATUS_BUTTON = {588, 240};
constexpr Cell BOOK_PARTY_BUTTON = {479, 280};
constexpr Cell BOOK_CLOSE_BUTTON = {479, 360};
constexpr int BOOK_TAB_X = 154;
constexpr int BOOK_TAB_STEP = 50;
constexpr int BOOK_TAB_Y = 119;

}  // namespace

// A member's menu, as its face shows it. Once the move is under way its
// animation outlasts the clicks after it; a menu left open (a companion
// gone, a move list with too little FP, cancelled by the right click) gets
// Defense, then Escape, which passes a turn at any menu. The clicks come
// before the key, which acts at once, so that the next menu opens after the
// last of them.
void StoryScript::Skill_Turn(const std::vector<Cell>& enemies, const FightPlan& plan) {
    On("file_open", "face");
    At(MOUSE_GAP, "click left " + Xy(SKILL_ICON));
    for (int row : MOVE_ROWS_TRIED) {
        if (plan.pets_strike && row == 0) continue;
        At(SCREEN_GAP, "click left " + Xy({MOVE_ROW_X, MOVE_ROW_TOP + MOVE_ROW * row}));
    }
    for (Cell enemy : enemies) At(SCREEN_GAP + MOUSE_GAP, "click left " + Xy(enemy));
    At(SCREEN_GAP, "click right " + Xy(MOUSE_REST));
    if (plan.pets_strike) {
        // Defense last, and no key: a member left with neither move nor
        // blow (the toy owner without his toy) guards, and nothing is left
        // over for the next menu.
        At(SCREEN_GAP, "click left " + Xy(ATTACK_ICON));
        for (Cell enemy : enemies) At(SCREEN_GAP + MOUSE_GAP, "click left " + Xy(enemy));
        At(SCREEN_GAP, "click left " + Xy(DEFENSE_ICON));
        return;
    }
    At(SCREEN_GAP, "click left " + Xy(DEFENSE_ICON));
    At(SCREEN_GAP, "tap Escape");
}

void StoryScript::Fight(const std::vector<int>& enemies, const FightPlan& plan) {
    if (!BATTLES_LANDED) return;
    const std::vector<Cell> clicks = Enemy_Clicks(enemies);
    Line("repeat until battle \"phase\":\"end\"");
    Skill_Turn(clicks, plan);
    Line("end");
    Battle_Results();
}

// Whoever's menu it is takes the item of that row of the battle's item list
// and gives it to the hero (who draws the enemies' blows while he stands);
// a menu left open passes as Skill_Turn's does.
void StoryScript::Heal_Hero_Turn(Cell hero, int item_row) {
    On("file_open", "face");
    At(MOUSE_GAP, "click left " + Xy(ITEM_ICON));
    At(SCREEN_GAP + MOUSE_GAP,
       "click left " + Xy({FIRST_ITEM_ROW.x, FIRST_ITEM_ROW.y + MOVE_ROW * item_row}));
    At(SCREEN_GAP + MOUSE_GAP, "click left " + Xy(hero));
    At(SCREEN_GAP, "click right " + Xy(MOUSE_REST));
    At(SCREEN_GAP, "click right " + Xy(MOUSE_REST));
    At(SCREEN_GAP, "tap Escape");
}

void StoryScript::Fight_Healing(const std::vector<int>& enemies, int hero_cast, int members,
                                int moves, int item_row) {
    if (!BATTLES_LANDED) return;
    const std::vector<Cell> clicks = Enemy_Clicks(enemies);
    std::vector<CastRecord> kept(g_cast, g_cast + CAST_COUNT);
    Init_Party_Cast();
    const Cell anchor = members <= 1   ? LONE_HERO_ANCHOR
                        : members == 2 ? PAIRED_HERO_ANCHOR
                                       : HERO_WITH_TWO_ANCHOR;
    const Cell hero = hero_cast >= 0 && hero_cast < CAST_COUNT
                          ? Frame_Middle(g_cast[hero_cast].sprite_file, anchor)
                          : Cell{0, 0};
    std::copy(kept.begin(), kept.end(), g_cast);
    Line("repeat until battle \"phase\":\"end\"");
    for (int i = 0; i < moves; ++i) Skill_Turn(clicks, {});
    Heal_Hero_Turn(hero, item_row);
    Line("end");
    Battle_Results();
}

void StoryScript::Load_From_Menu(int slot) {
    At(SCREEN_GAP, "tap F1");
    On("file_open", "Screen02");
    // The menu fades in before it takes the mouse; its buttons act while
    // held, and the load screen waits for the release.
    At(3 * SCREEN_GAP, "mouse move " + Xy(MENU_LOAD_BUTTON));
    At(MOUSE_GAP, "mouse down left");
    On("load_screen", "\"phase\":\"open\"");
    At(MOUSE_GAP, "mouse up left");
    At(SCREEN_GAP, "mouse move " + Xy({SLOT_X, Slot_Y(slot)}));
    At(MOUSE_GAP, "mouse down left");
    At(MOUSE_GAP, "mouse up left");
    At(MOUSE_GAP, "mouse move " + Xy(MOUSE_REST));
    On("load_screen", "\"phase\":\"close\"");
    Pause(3 * SCREEN_GAP);
}

void StoryScript::Camp_From_Menu() {
    At(SCREEN_GAP, "tap F1");
    On("file_open", "Screen02");
    At(3 * SCREEN_GAP, "mouse move " + Xy(MENU_CAMP_BUTTON));
    At(MOUSE_GAP, "mouse down left");
    On("camp", "\"phase\":\"start\"");
    At(MOUSE_GAP, "mouse up left");
    At(MOUSE_GAP, "mouse move " + Xy(MOUSE_REST));
    Leave_Camp();
    Pause(3 * SCREEN_GAP);
}

// The menu's buttons and the book's act on a press; the book loads its
// first page's pictures before it waits for the release, a page going to
// the next after it.
void StoryScript::Choose_Companions(const std::vector<int>& members) {
    At(SCREEN_GAP, "tap F1");
    On("file_open", "Screen02");
    At(3 * SCREEN_GAP, "mouse move " + Xy(MENU_STATUS_BUTTON));
    At(MOUSE_GAP, "mouse down left");
    On("file_open", "Stat3.BIT");
    At(MOUSE_GAP, "mouse up left");
    At(SCREEN_GAP, "mouse move " + Xy(BOOK_PARTY_BUTTON));
    At(MOUSE_GAP, "mouse down left");
    At(MOUSE_GAP, "mouse up left");
    On("file_open", "Stat6.BIT");
    for (int member : members) {
        At(SCREEN_GAP, "mouse move " + Xy({BOOK_TAB_X + BOOK_TAB_STEP * member, BOOK_TAB_Y}));
        At(MOUSE_GAP, "mouse down left");
        At(MOUSE_GAP, "mouse up left");
    }
    At(SCREEN_GAP, "mouse move " + Xy(BOOK_CLOSE_BUTTON));
    At(MOUSE_GAP, "mouse down left");
    At(MOUSE_GAP, "mouse up left");
    At(SCREEN_GAP, "mouse move " + Xy(MOUSE_REST));
    At(SCREEN_GAP, "tap Escape");
    Pause(3 * SCREEN_GAP);
}

}  // namespace story
