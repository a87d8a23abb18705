// The battle's interface: its pictures, the information panel and the mood
// icons' blink, the faces, the damage and heal numbers and the message
// strip.
#include "battle/battle_hud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_fixture.h"
#include "host/convert.h"
#include "host/null/null_host.h"
#include "platform/display/frame_rate.h"
#include "platform/text/glyph_text.h"
#include "support/headless.h"

namespace battle_test {
namespace {

// Runs the interface code on the null host and judges it by pixels, file requests and logged
// events. SetUp puts the interface pictures in place, and tests that need them loaded then call
// Load_Battle_Ui_Sprites, which fills the global image pointers the drawing calls read. Results
// are looked at in two places: Back and Count_Back read the back buffer, while Shown reads the
// frame presented last. The second is needed for numbers and messages, since those calls present
// several frames and have the background back in the buffer by the time they return.
class HudTest : public BattleWorld {
  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        Put_Interface();
    }
    // The match is exact, so a path must be given with the backslashes the loader uses, although
    // Put takes forward slashes.
    bool Asked_For(const std::string& path) const {
        for (const std::string& line : Events("file_open"))
            if (vorn_test::json_field(line, "path") == path) return true;
        return false;
    }
    // Pixels of the frame shown last in that colour, inside and outside a
    // rectangle.
    struct Count {
        long inside = 0, outside = 0;
    };
    // Counts exact matches only, so a test colour must not occur elsewhere in the scene or it
    // lands in the outside count. The rectangle is half open: x + w and y + h are already outside.
    static Count Shown(uint16_t colour, int x, int y, int w, int h) {
        // The shown frame holds 32-bit pixels, so the 16-bit colour is converted once before the
        // comparison.
        uint32_t want = host::rgb16_to_xrgb(colour, false);
        const uint32_t* shown = host::null::shown_frame();
        Count n;
        for (int py = 0; py < SCREEN_HEIGHT; ++py)
            for (int px = 0; px < SCREEN_WIDTH; ++px) {
                if (shown[py * SCREEN_WIDTH + px] != want) continue;
                bool in = px >= x && px < x + w && py >= y && py < y + h;
                (in ? n.inside : n.outside) += 1;
            }
        return n;
    }
};

TEST_F(HudTest, TheInterfaceLoadsEachPictureIntoItsBufferAndFreesThem) {
    Load_Battle_Ui_Sprites();
    EXPECT_EQ(Events("box").size(), 0u);
    for (const char* path :
         {"bmp\\menu\\arrow00.spr", "bmp\\menu\\strain01.spr", "bmp\\menu\\angry.spr",
          "bmp\\menu\\menu.spr", "bmp\\menu\\info00.spr", "bmp\\menu\\61.spr", "bmp\\menu\\91.spr",
          "bmp\\menu\\100_0.spr", "bmp\\menu\\101_0.spr", "bmp\\menu\\09.spr",
          "bmp\\menu\\cursor04.spr"})
        EXPECT_TRUE(Asked_For(path)) << path;
    // The last pixel of a picture is checked, not the first, so a picture that was only partly
    // unpacked would fail.
    EXPECT_EQ(g_command_icons[10][1][32 * 32 - 1], ICON_COLOUR);
    EXPECT_EQ(g_command_icons[DISABLED_ICON_PAIR][0][0], ICON_COLOUR);
    EXPECT_EQ(g_command_icons[7][0], nullptr);  // no icons of their own
    EXPECT_EQ(g_command_icons[7][1], nullptr);
    EXPECT_EQ(g_command_icons[DISABLED_ICON_PAIR][1], nullptr);
    EXPECT_EQ(g_cursor_frames[4][CURSOR_STRIP_PIXELS - 1], ICON_COLOUR);
    // MENU_BAR_BYTES counts bytes and the image is addressed in 16-bit pixels, hence the half.
    EXPECT_EQ(g_menu_bar_image[MENU_BAR_BYTES / 2 - 1], 0x1082);
    EXPECT_EQ(g_face_image[FACE_W * FACE_H - 1], 0);  // a face comes later
    // A second load frees the first set; the free leaves nothing behind.
    Load_Battle_Ui_Sprites();
    // Set by hand so that the check after the free shows that the free itself clears it.
    g_battle_on = 1;
    Free_Battle_Ui_Sprites();
    EXPECT_EQ(g_battle_on, 0);
    for (uint16_t* p : {g_face_image, g_cursor_arrow, g_strain_icons[1], g_anger_icons[0],
                        g_menu_bar_image, g_info_panel_image, g_command_icons[0][0],
                        g_command_icons[11][0], g_cursor_frames[1], g_cursor_frames[4]})
        EXPECT_EQ(p, nullptr);
    // A picture larger than its buffer is not loaded.
    Put("bmp/menu/info00.spr", Spr_Filled(160, 129, 1, PANEL_COLOUR));
    // The panel is drawn as 160 by 128, and this picture has one row more: 20640 pixels against
    // 20480. The buffer is still allocated, so the pointer can be read, but it stays zero.
    Load_Battle_Ui_Sprites();
    EXPECT_EQ(g_info_panel_image[0], 0);
}

TEST_F(HudTest, FacesByCastIdWithTheCrossedFormsAndTheChangingToy) {
    struct Case {
        int cast, toy_form;
        const char* file;
    };
    // Casts 8 and 9 use each other's number, and casts without a face fall back to the board. The
    // form matters for cast 22 alone: 22 with form 1 gives face22_2, while 23 with form 1 still
    // gives face23.
    const Case cases[] = {
        {0, 0, "bmp\\menu\\face00.spr"},      {7, 0, "bmp\\menu\\face07.spr"},
        {8, 0, "bmp\\menu\\face09.spr"},      {9, 0, "bmp\\menu\\face08.spr"},
        {10, 0, "bmp\\menu\\faceboard.spr"},  {11, 0, "bmp\\menu\\face11.spr"},
        {12, 0, "bmp\\menu\\faceboard.spr"},  {15, 0, "bmp\\menu\\face15.spr"},
        {16, 0, "bmp\\menu\\face16.spr"},     {17, 0, "bmp\\menu\\faceboard.spr"},
        {21, 0, "bmp\\menu\\face21.spr"},     {22, 0, "bmp\\menu\\face22_1.spr"},
        {22, 1, "bmp\\menu\\face22_2.spr"},   {23, 1, "bmp\\menu\\face23.spr"},
        {32, 0, "bmp\\menu\\face32.spr"},     {33, 0, "bmp\\menu\\faceboard.spr"},
        {103, 0, "bmp\\menu\\faceboard.spr"}, {-1, 0, "bmp\\menu\\faceboard.spr"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Face_File(c.cast, c.toy_form), c.file) << c.cast;

    // The toy's form is read from the toy slot.
    Load_Battle_Ui_Sprites();
    Put("bmp/menu/face22_2.spr", Spr_Filled(FACE_W, FACE_H, 1, 0x1234));
    g_fighters[2].cast_id = 22;
    // The form goes on the toy slot while the portrait is asked for slot 2, so a lookup in the
    // fighter's own form would load face22_1 instead.
    g_fighters[SLOT_TOY].form = 1;
    Load_Face_Portrait(2);
    EXPECT_EQ(g_face_image[0], 0x1234);
    Draw_Face_Portrait();
    // These two corners span 192 by 128 pixels: 10 to 201 across and 330 to 457 down. Column 202
    // is the first one past the face.
    EXPECT_EQ(Back(10, 330), 0x1234);
    EXPECT_EQ(Back(201, 457), 0x1234);
    EXPECT_NE(Back(202, 330), 0x1234);
}

// One frame and one count serve both icons. Draw 0 shows frame 0 and then flips to 1, draws 1 to 4
// show 1, and draw 4 flips back. The equal moods of draws 7 to 9 show frame 0 on both icons, yet
// the count runs on: the flip after draw 8 is what draws 10 and 11 show on the anger icon.
TEST_F(HudTest, TheDominantMoodsIconBlinksEveryFourthDrawAndEqualMoodsDoNot) {
    std::vector<uint16_t> icons[4];
    const uint16_t colours[4] = {0x1000, 0x2000, 0x3000, 0x4000};  // strain 0, 1, anger 0, 1
    for (int i = 0; i < 4; ++i) icons[i].assign(32 * 32, colours[i]);
    g_strain_icons[0] = icons[0].data();
    g_strain_icons[1] = icons[1].data();
    g_anger_icons[0] = icons[2].data();
    g_anger_icons[1] = icons[3].data();
    struct Draw {
        int anger, strain;
        int strain_frame, anger_frame;
    };
    // The frame flips after the draws with the count 0, 4, 8 and 12.
    const Draw draws[] = {{10, 20, 0, 0}, {10, 20, 1, 0}, {10, 20, 1, 0}, {10, 20, 1, 0},
                          {10, 20, 1, 0}, {10, 20, 0, 0}, {30, 20, 0, 0}, {50, 50, 0, 0},
                          {50, 50, 0, 0}, {50, 50, 0, 0}, {60, 20, 0, 1}, {60, 20, 0, 1}};
    int n = 0;
    for (const Draw& d : draws) {
        Draw_Mood_Icons(300, 200, d.anger, d.strain);
        // The icons sit 8 above the y passed in, so 200 becomes 192, and the anger icon starts 40
        // to the right of the strain icon. Its last pixel is (340 + 31, 192 + 31).
        EXPECT_EQ(Back(300, 192), colours[d.strain_frame]) << "draw " << n;
        EXPECT_EQ(Back(340, 192), colours[2 + d.anger_frame]) << "draw " << n;
        EXPECT_EQ(Back(371, 223), colours[2 + d.anger_frame]) << "draw " << n;
        ++n;
    }
    EXPECT_EQ(g_mood_blink_count, 12);
    // The globals point into vectors local to this test, so they are cleared before that memory
    // goes away.
    for (auto& p : g_strain_icons) p = nullptr;
    for (auto& p : g_anger_icons) p = nullptr;
}

// The panel drawn by hand from its texts and places.
void Draw_Panel_By_Hand(const std::vector<std::pair<std::pair<int, int>, const char*>>& texts,
                        int icons_y) {
    // The image goes first because the texts and icons lie on top of it. Both icons use frame 0,
    // which holds only while the caller keeps the blink state at zero.
    Draw_Image16(470, 20, 160, 128, g_info_panel_image);
    for (const auto& t : texts) Draw_Gdi_Text16(t.first.first, t.first.second, 0xFFFF, t.second);
    Blit_Key16(530, icons_y - 8, 32, 32, g_strain_icons[0]);
    Blit_Key16(570, icons_y - 8, 32, 32, g_anger_icons[0]);
}

TEST_F(HudTest, ThePanelShowsHpAndFpOfThePartyAndOfScannedEnemiesOnly) {
    Load_Battle_Ui_Sprites();
    for (int slot : {0, 7}) {
        Fighter& f = g_fighters[slot];
        std::snprintf(f.name, sizeof f.name, "Slime");
        f.level = 3;
        f.hp = 45;
        f.hp_max = 120;
        f.fp = 7;
        f.fp_max = 1030;
        f.strain = 60;
        f.anger = 20;
    }
    std::vector<uint16_t> want(BACK16_PIXELS);
    // Draws the expected panel, keeps a copy, then lets the real code draw on an equally black
    // buffer and compares every pixel, so a stray pixel anywhere fails too.
    auto check = [&](int slot, bool full) {
        g_mood_blink_frame = g_mood_blink_count = 0;
        Fill_Back(0);
        if (full)
            Draw_Panel_By_Hand({{{486, 28}, "Slime   Lv. 3"},
                                {{486, 44}, "H P"},
                                {{525, 60}, "  45/ 120"},
                                {{486, 76}, "F P"},
                                {{525, 92}, "   7/1030"},
                                {{486, 108}, "S A"},
                                {{525, 124}, "  60/  20"}},
                               108);
        else
            Draw_Panel_By_Hand(
                {{{486, 28}, "Slime   Lv. 3"}, {{486, 44}, "S A"}, {{525, 60}, "  60/  20"}}, 44);
        std::memcpy(want.data(), back_, BACK16_PIXELS * 2);
        // Strain 60 is above anger 20, so the strain icon is the one that blinks; without this
        // reset it could show frame 1 and differ from the copy.
        g_mood_blink_frame = g_mood_blink_count = 0;
        Fill_Back(0);
        Draw_Fighter_Info_Panel(slot);
        return std::memcmp(want.data(), back_, BACK16_PIXELS * 2) == 0;
    };
    EXPECT_TRUE(check(0, true));
    // An enemy that is not scanned loses the HP and FP lines, and the mood lines move up from 108
    // to 44.
    EXPECT_TRUE(check(7, false));
    g_fighters[7].status = STATUS_SCANNED;
    EXPECT_TRUE(check(7, true));
    // A party member gets the full panel whatever its status; only an enemy depends on the scan.
    g_fighters[0].status = STATUS_POISONED;
    EXPECT_TRUE(check(0, true));
}

TEST_F(HudTest, NumbersRiseInPlaceWhileTheFightersAnimate) {
    Install_Sprite(8, {40, 30, 4, 6});
    Fighter& f = g_fighters[8];
    f.x = 200;
    f.y = 150;
    Use_Roster({{8, 33}});
    Fill_Background(0x0841);
    struct Case {
        bool damage;
        size_t frames;
        uint16_t colour;
        int dy;
    };
    for (const Case& c : {Case{true, 16, g_red_mask, 16}, Case{false, 8, g_green_mask, -16}}) {
        // The event log keeps growing over both cases, so only the difference is compared.
        size_t before = Events("present").size();
        f.anim_phase = 0;
        if (c.damage)
            Show_Damage_Number(123, 8);
        else
            Show_Heal_Number(45, 8);
        EXPECT_EQ(Events("present").size() - before, c.frames);
        // Damage ends at phase 17 % 16 = 1, a heal at 9.
        EXPECT_EQ(f.anim_phase, (1 + c.frames) % 16);  // drawn once more before the frames
        // x: the drawn left + half of frame 0's width - 8.
        Count n = Shown(c.colour, 204 + 20 - 8, 156 + c.dy, 3 * 10 + 16, 16);
        EXPECT_GT(n.inside, 0) << c.damage;
        EXPECT_EQ(n.outside, 0) << c.damage;
        EXPECT_EQ(Count_Back(c.colour), 0);  // the background is back
    }
}

TEST_F(HudTest, TheMessageStripShowsSixteenFramesAndLeavesTheGround) {
    Put("bmp/menu/string.spr", Spr_Filled(320, 22, 1, 0x0A0A));
    Fill_Background(0x0841);
    size_t before = Events("present").size();
    Show_Battle_Message(160, 420, "Hi");
    EXPECT_EQ(Events("present").size() - before, 16u);
    EXPECT_EQ(Shown(0x0A0A, 160, 420, 320, 22).outside, 0);
    // The text covers part of the strip, so more than half of its 7040 pixels is asked for, not
    // the full number.
    EXPECT_GT(Shown(0x0A0A, 160, 420, 320, 22).inside, 320 * 22 / 2);
    // The text starts 5 right of and 3 below the strip's corner.
    EXPECT_GT(Shown(0xFFFF, 165, 423, 36, 16).inside, 0);
    EXPECT_EQ(Shown(0xFFFF, 165, 423, 36, 16).outside, 0);
    EXPECT_EQ(Count_Back(0x0841), BACK16_PIXELS);
}

}  // namespace
}  // namespace battle_test
