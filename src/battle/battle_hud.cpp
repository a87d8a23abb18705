// The battle's interface: its pictures, the information panel with the
// mood icons, the face, the rising numbers and the message strip.
#include "battle/battle_hud.h"

#include <cstdio>
#include <cstdlib>

#include "battle/battle_draw.h"
#include "battle/battle_setup.h"
#include "platform/display/draw16.h"
#include "platform/display/frame_rate.h"
#include "platform/display/screen.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"
#include "platform/text/glyph_text.h"

// Loads the battle interface's 16-bit pictures into heap buffers held in globals and draws them
// over the battle scene. Load_Battle_Ui_Sprites has to run before the panel, the icons and the
// face are drawn, and Free_Battle_Ui_Sprites gives the buffers back by walking the same tables.
// The panel and icon functions draw once and leave presenting to the caller, while the numbers and
// the message strip run their own frame loops and return after the last frame. The mood icons'
// blink state is shared by all draws, whichever fighter the panel shows.
uint16_t* g_face_image;
uint16_t* g_cursor_arrow;
uint16_t* g_strain_icons[2];
uint16_t* g_anger_icons[2];
uint16_t* g_menu_bar_image;
uint16_t* g_info_panel_image;
// Entries without a file in COMMAND_ICON_FILES stay null after a load: both of pair 7 and the
// second of pair 11.
uint16_t* g_command_icons[COMMAND_ICON_PAIRS][2];
int32_t g_mood_blink_frame;
int32_t g_mood_blink_count;

namespace {

constexpr long ICON_PIXELS = ICON_SIZE * ICON_SIZE;

// A picture of the interface: its buffer, its file (none for the face,
// loaded later) and the buffer's size in pixels.
struct UiSprite {
    // The address of the global pointer, not of the pixels, so that one table serves both to
    // allocate and to free.
    uint16_t** buffer;
    const char* file;
    long pixels;
};

const UiSprite UI_SPRITES[] = {
    {&g_face_image, nullptr, FACE_W* FACE_H},
    {&g_cursor_arrow, "bmp\\menu\\arrow00.spr", ICON_PIXELS},
    {&g_strain_icons[0], "bmp\\menu\\strain.spr", ICON_PIXELS},
    {&g_strain_icons[1], "bmp\\menu\\strain01.spr", ICON_PIXELS},
    {&g_anger_icons[0], "bmp\\menu\\angry.spr", ICON_PIXELS},
    {&g_anger_icons[1], "bmp\\menu\\angry01.spr", ICON_PIXELS},
    {&g_menu_bar_image, "bmp\\menu\\menu.spr", MENU_BAR_BYTES / 2},
    {&g_info_panel_image, "bmp\\menu\\info00.spr", INFO_PANEL_W* INFO_PANEL_H},
};

// Normal and highlighted icon of each command code; pair 7 has none and
// pair 11 only the disabled icon.
const char* const COMMAND_ICON_FILES[COMMAND_ICON_PAIRS][2] = {
    {"bmp\\menu\\00.spr", "bmp\\menu\\01.spr"},       {"bmp\\menu\\10.spr", "bmp\\menu\\11.spr"},
    {"bmp\\menu\\20.spr", "bmp\\menu\\21.spr"},       {"bmp\\menu\\30.spr", "bmp\\menu\\31.spr"},
    {"bmp\\menu\\40.spr", "bmp\\menu\\41.spr"},       {"bmp\\menu\\50.spr", "bmp\\menu\\51.spr"},
    {"bmp\\menu\\60.spr", "bmp\\menu\\61.spr"},       {nullptr, nullptr},
    {"bmp\\menu\\80.spr", "bmp\\menu\\81.spr"},       {"bmp\\menu\\90.spr", "bmp\\menu\\91.spr"},
    {"bmp\\menu\\100_0.spr", "bmp\\menu\\101_0.spr"}, {"bmp\\menu\\09.spr", nullptr},
};

// The animated cursors 1-4.
const char* const CURSOR_FILES[CURSOR_STRIPS] = {
    nullptr, "bmp\\menu\\cursor01.spr", "bmp\\menu\\cursor02.spr", "bmp\\menu\\cursor03.spr",
    "bmp\\menu\\cursor04.spr"};

// Faces of the party side by cast id; the rest (and the toy of cast 22,
// by its form) have faces of their own.
constexpr int FACE_TABLE_SIZE = CAST_PARTY_LAST + 1;
const char* const FACE_FILES[FACE_TABLE_SIZE] = {
    "bmp\\menu\\face00.spr",
    "bmp\\menu\\face01.spr",
    "bmp\\menu\\face02.spr",
    "bmp\\menu\\face03.spr",
    "bmp\\menu\\face04.spr",
    "bmp\\menu\\face05.spr",
    "bmp\\menu\\face06.spr",
    "bmp\\menu\\face07.spr",
    "bmp\\menu\\face09.spr",  // the eater's two middle forms have crossed faces
    "bmp\\menu\\face08.spr",
    nullptr,
    "bmp\\menu\\face11.spr",
    nullptr,
    nullptr,
    nullptr,
    "bmp\\menu\\face15.spr",
    "bmp\\menu\\face16.spr",
    nullptr,
    nullptr,
    nullptr,
    "bmp\\menu\\face20.spr",
    "bmp\\menu\\face21.spr",
    nullptr,
    "bmp\\menu\\face23.spr",
    "bmp\\menu\\face24.spr",
    "bmp\\menu\\face25.spr",
    "bmp\\menu\\face26.spr",
    "bmp\\menu\\face27.spr",
    "bmp\\menu\\face28.spr",
    "bmp\\menu\\face29.spr",
    "bmp\\menu\\face30.spr",
    "bmp\\menu\\face31.spr",
    "bmp\\menu\\face32.spr"};
constexpr int CAST_CHANGING_TOY = 22;
constexpr const char* CHANGING_TOY_FACES[2] = {"bmp\\menu\\face22_1.spr",
                                               "bmp\\menu\\face22_2.spr"};
// Shown for cast ids outside FACE_FILES and for its null entries.
constexpr const char* BLANK_FACE = "bmp\\menu\\faceboard.spr";
constexpr int FACE_X = 10;
constexpr int FACE_Y = 330;

// The information panel.
constexpr int PANEL_X = 470;
constexpr int PANEL_Y = 20;
constexpr int LABEL_X = 486;
constexpr int VALUE_X = 525;
constexpr int ICONS_X = 530;
constexpr int NAME_Y = 28;
// Label and value rows: a full panel has HP, FP and moods, an unscanned
// enemy only its moods, on the first of these rows.
constexpr int ROW_LABEL_Y[3] = {44, 76, 108};
// Each value stands 16 pixels under its label, and the rows are 32 apart.
constexpr int ROW_VALUE_Y[3] = {60, 92, 124};
constexpr int ICON_RAISE = 8;      // the icons stand above their row
constexpr int ANGER_ICON_DX = 40;  // the anger icon beside the strain icon
constexpr int BLINK_EVERY = 4;
// A multiple of BLINK_EVERY, so the flips stay evenly spaced when the count wraps to 0.
constexpr int BLINK_CYCLE = 16;

// The numbers over a fighter.
constexpr int NUMBER_HALF_W = 8;
constexpr int DAMAGE_DY = 16;
constexpr int HEAL_DY = -16;
constexpr int DAMAGE_FRAMES = 16;
constexpr int HEAL_FRAMES = 8;

// The message strip.
constexpr const char* MESSAGE_STRIP_FILE = "bmp\\menu\\string.spr";
constexpr int MESSAGE_FRAMES = 16;
constexpr int MESSAGE_TEXT_DX = 5;
constexpr int MESSAGE_TEXT_DY = 3;

// The buffer is zeroed, or null when memory runs out; Free_Buffer releases it.
uint16_t* New_Buffer(long pixels) {
    return static_cast<uint16_t*>(std::calloc(static_cast<size_t>(pixels), sizeof(uint16_t)));
}

// Takes the pointer by reference and clears it, so a second call on the same global does nothing.
void Free_Buffer(uint16_t*& buffer) {
    if (!buffer) return;
    std::free(buffer);
    buffer = nullptr;
}

// A buffer of its size, with its picture when it has a file.
void Load_Ui_Picture(uint16_t*& buffer, const char* file, long pixels) {
    // The old pointer is overwritten, not freed; whoever loads again must free first, as
    // Load_Battle_Ui_Sprites does.
    buffer = New_Buffer(pixels);
    if (file && buffer) Load_Spr16(file, buffer, pixels);
}

void Text(int x, int y, const char* text) { Draw_Gdi_Text16(x, y, TEXT_WHITE, text); }

void Text_Pair(int x, int y, int a, int b) {
    // Exactly enough for two 32-bit values of 11 characters, the slash and the terminator.
    char line[24];
    std::snprintf(line, sizeof line, "%4d/%4d", a, b);
    Text(x, y, line);
}

void Draw_Icon(int x, int y, const uint16_t* icon) { Blit_Key16(x, y, ICON_SIZE, ICON_SIZE, icon); }

// The number over the fighter while the scene animates under it.
void Show_Number(int value, int slot, int dy, int frames, uint16_t colour) {
    if (slot < 0 || slot >= BATTLE_SLOTS) return;
    Restore_Battle_Background();
    Draw_All_Fighters();
    const Fighter& f = g_fighters[slot];
    // Taken once after a draw and held for all frames, so the number stays put while the fighters
    // animate. A 64-pixel-wide frame drawn at 200 gives 200 + 32 - 8 = 224; the 8 is fixed,
    // whatever the number of digits.
    int x = f.drawn_x + g_fighter_sprites[slot].frames[0].width / 2 - NUMBER_HALF_W;
    int y = f.drawn_y + dy;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    // The caller is held here until all frames have been presented, so the length of the effect is
    // counted in frames.
    for (int i = 0; i < frames; ++i) {
        Restore_Battle_Background();
        Draw_All_Fighters();
        Draw_Gdi_Text16(x, y, colour, text);
        Present_Frame16();
        // Leaves the background without fighters or number after the last frame; the next drawing
        // code has to put the fighters back.
        Restore_Battle_Background();
    }
}

}  // namespace

void Load_Battle_Ui_Sprites() {
    // Freeing first keeps a second load from leaking the first set. It also clears g_battle_on, so
    // a caller that wants the flag set must set it after this load.
    Free_Battle_Ui_Sprites();
    for (const UiSprite& s : UI_SPRITES) Load_Ui_Picture(*s.buffer, s.file, s.pixels);
    for (int pair = 0; pair < COMMAND_ICON_PAIRS; ++pair)
        for (int i = 0; i < 2; ++i)
            if (COMMAND_ICON_FILES[pair][i])
                Load_Ui_Picture(g_command_icons[pair][i], COMMAND_ICON_FILES[pair][i], ICON_PIXELS);
    // Kind 0 has no file and no strip. Load_Icon16 gets no buffer, only the file and a zero-based
    // index (kind 3 passes 2), so the strip must be allocated before the call.
    for (int kind = 1; kind < CURSOR_STRIPS; ++kind) {
        g_cursor_frames[kind] = New_Buffer(CURSOR_STRIP_PIXELS);
        if (g_cursor_frames[kind]) Load_Icon16(CURSOR_FILES[kind], kind - 1);
    }
}

// Entries that were not loaded are null and skipped, so a partly failed load can be freed in the
// same way.
void Free_Battle_Ui_Sprites() {
    for (const UiSprite& s : UI_SPRITES) Free_Buffer(*s.buffer);
    for (auto& pair : g_command_icons)
        for (uint16_t*& icon : pair) Free_Buffer(icon);
    for (uint16_t*& strip : g_cursor_frames) Free_Buffer(strip);
    g_battle_on = 0;  // the battle screen ends with its interface
}

void Draw_Fighter_Info_Panel(int slot) {
    if (slot < 0 || slot >= BATTLE_SLOTS) return;
    const Fighter& f = g_fighters[slot];
    Draw_Image16(PANEL_X, PANEL_Y, INFO_PANEL_W, INFO_PANEL_H, g_info_panel_image);
    char line[48];
    std::snprintf(line, sizeof line, "%-8sLv.%2d", f.name, f.level);
    Text(LABEL_X, NAME_Y, line);
    // Scanned is one value of the same status field that holds paralysis, so an enemy given
    // another status goes back to the short panel.
    bool full = slot <= LAST_COMPANION_SLOT || f.status == STATUS_SCANNED;
    // Picks the row for the moods: 2 puts the label at y 108 and the values at 124, 0 puts them at
    // 44 and 60.
    int mood_row = full ? 2 : 0;
    if (full) {
        Text(LABEL_X, ROW_LABEL_Y[0], "H P");
        Text_Pair(VALUE_X, ROW_VALUE_Y[0], f.hp, f.hp_max);
        Text(LABEL_X, ROW_LABEL_Y[1], "F P");
        Text_Pair(VALUE_X, ROW_VALUE_Y[1], f.fp, f.fp_max);
    }
    Text(LABEL_X, ROW_LABEL_Y[mood_row], "S A");
    Text_Pair(VALUE_X, ROW_VALUE_Y[mood_row], f.strain, f.anger);
    // Anger comes before strain in this call, the reverse of the text pair above.
    Draw_Mood_Icons(ICONS_X, ROW_LABEL_Y[mood_row], f.anger, f.strain);
}

void Draw_Mood_Icons(int x, int y, int anger, int strain) {
    // Just the larger mood blinks. With strain 60 and anger 40 the strain icon follows the blink
    // frame and the anger icon stays on frame 0; with equal moods both stay on frame 0.
    int strain_frame = strain > anger ? g_mood_blink_frame : 0;
    int anger_frame = anger > strain ? g_mood_blink_frame : 0;
    Draw_Icon(x, y - ICON_RAISE, g_strain_icons[strain_frame & 1]);
    Draw_Icon(x + ANGER_ICON_DX, y - ICON_RAISE, g_anger_icons[anger_frame & 1]);
    // The flip comes after the drawing and shows in the next draw. From zeroed state, draw 1 shows
    // frame 0, draws 2 to 5 frame 1 and draws 6 to 9 frame 0. The speed follows the number of
    // calls, not the clock, so a second panel in the same frame would double it.
    if (g_mood_blink_count % BLINK_EVERY == 0) g_mood_blink_frame ^= 1;
    g_mood_blink_count = (g_mood_blink_count + 1) % BLINK_CYCLE;
}

const char* Face_File(int cast_id, int toy_form) {
    // Tested before the table, whose entry for this cast is null and would give the blank face. A
    // form other than 0 selects the second picture.
    if (cast_id == CAST_CHANGING_TOY) return CHANGING_TOY_FACES[toy_form ? 1 : 0];
    if (cast_id >= 0 && cast_id < FACE_TABLE_SIZE && FACE_FILES[cast_id])
        return FACE_FILES[cast_id];
    return BLANK_FACE;
}

void Load_Face_Portrait(int slot) {
    // The face buffer comes from Load_Battle_Ui_Sprites; without it nothing is loaded.
    if (slot < 0 || slot >= BATTLE_SLOTS || !g_face_image) return;
    // There is one face buffer, so this replaces the previous portrait, and Draw_Face_Portrait
    // shows whichever was loaded last. The form is read from the toy's slot whatever slot is asked
    // for, because it matters for the changing toy alone.
    Load_Spr16(Face_File(g_fighters[slot].cast_id, g_fighters[SLOT_TOY].form), g_face_image,
               FACE_W * FACE_H);
}

void Draw_Face_Portrait() { Draw_Image16(FACE_X, FACE_Y, FACE_W, FACE_H, g_face_image); }

void Set_Shown_Hp(int slot, int value) {
    if (slot >= 0 && slot < BATTLE_SLOTS) g_fighters[slot].shown_hp = static_cast<uint8_t>(value);
}

void Set_Shown_Fp(int slot, int value) {
    if (slot >= 0 && slot < BATTLE_SLOTS) g_fighters[slot].shown_fp = static_cast<uint8_t>(value);
}

void Show_Damage_Number(int value, int slot) {
    // The colour is the red channel's mask itself: all red bits set and no others.
    Show_Number(value, slot, DAMAGE_DY, DAMAGE_FRAMES, g_red_mask);
}

void Show_Heal_Number(int value, int slot) {
    Show_Number(value, slot, HEAL_DY, HEAL_FRAMES, g_green_mask);
}

void Show_Battle_Message(int x, int y, const char* text) {
    // The strip has a buffer of its own for the length of the call, so it does not depend on the
    // loaded interface set.
    uint16_t* strip = New_Buffer(MESSAGE_STRIP_W * MESSAGE_STRIP_H);
    if (strip) Load_Spr16(MESSAGE_STRIP_FILE, strip, MESSAGE_STRIP_W * MESSAGE_STRIP_H);
    for (int i = 0; i < MESSAGE_FRAMES; ++i) {
        Restore_Battle_Background();
        Draw_All_Fighters();
        // The strip goes over the fighters and under the text; in another order it would cover the
        // line. A null text is drawn as an empty one.
        Draw_Image16(x, y, MESSAGE_STRIP_W, MESSAGE_STRIP_H, strip);
        Draw_Gdi_Text16(x + MESSAGE_TEXT_DX, y + MESSAGE_TEXT_DY, TEXT_WHITE, text ? text : "");
        Present_Frame16();
    }
    // Takes the strip out of the drawn scene; the fighters are not redrawn here.
    Restore_Battle_Background();
    Free_Buffer(strip);
}
