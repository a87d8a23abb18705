/*
 * Runs the 16-bit picture loaders on small .spr and .s02 files that the helpers below build byte
 * by byte. Each test runs twice, on a 565 and on a 555 display, and Expect_Of turns a file pixel
 * into the value that display should hold. The loaders write through global pointers, so a test
 * points them at vectors of its own, loads, compares, and sets them back to null before the
 * vectors die. The fighter tests share one large pool whose counters start at zero in each test,
 * and their expected addresses depend on the order of the loads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/display/draw16.h"
#include "platform/display/screen.h"
#include "platform/images/image16.h"
#include "platform/images/s02.h"

namespace {

// Low byte first, and bits above the sixteenth are dropped: 0x12345 is stored as 45 23. Le32
// relies on this order, sending its low half before its high half.
void Le16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Le32(std::vector<uint8_t>& b, uint32_t v) {
    Le16(b, v & 0xFFFF);
    Le16(b, v >> 16);
}

// A .spr file: six header words, then the pixels.
std::vector<uint8_t> Spr(const uint16_t (&words)[6], const std::vector<uint16_t>& pixels,
                         const std::vector<uint8_t>& table = {}) {
    // The table goes between the 12-byte header and the pixels. Nothing checks that the pixel
    // count agrees with the header, and the refusal tests use that to claim huge pictures in tiny
    // files.
    std::vector<uint8_t> b;
    for (uint16_t w : words) Le16(b, w);
    b.insert(b.end(), table.begin(), table.end());
    for (uint16_t p : pixels) Le16(b, p);
    return b;
}

// The members stand in the order Frame_Table writes them, 8 bytes an entry, so 128 entries make
// the 1,024-byte table of an effect file.
struct Frame {
    uint16_t w, h, x, y;
};
std::vector<uint8_t> Frame_Table(const std::vector<Frame>& frames, size_t entries) {
    std::vector<uint8_t> b;
    for (size_t i = 0; i < entries; ++i) {
        // Entries past the given frames are written as empty ones, which keeps the table at its
        // fixed length; frames beyond the entry count are left out.
        Frame f = i < frames.size() ? frames[i] : Frame{0, 0, 0, 0};
        Le16(b, f.w);
        Le16(b, f.h);
        Le16(b, f.x);
        Le16(b, f.y);
    }
    return b;
}

// A pixel that 565 -> 555 changes: green's lowest bit set, red and blue set.
uint16_t Pixel_Of(int i) { return static_cast<uint16_t>(0x0821 + i * 0x0841); }

// An animation set: the frame table, the masks and the pixels (mask byte i
// = i & 0xFE, pixel i = Pixel_Of(i)).
std::vector<uint8_t> Anim_Set(const std::vector<Frame>& frames) {
    // All masks come before all pixels, and both run on across frame borders. With frames of 2 x 2
    // and 3 x 1, total is 7: 7 mask bytes, then 14 pixel bytes, with frame 1 starting at index 4
    // of each.
    std::vector<uint8_t> b = Frame_Table(frames, SET_FRAMES);
    size_t total = 0;
    for (const Frame& f : frames) total += size_t(f.w) * f.h;
    for (size_t i = 0; i < total; ++i) b.push_back(static_cast<uint8_t>(i & 0xFE));
    for (size_t i = 0; i < total; ++i) Le16(b, Pixel_Of(static_cast<int>(i)));
    return b;
}

// A main .s02 file: unit A, body size, 20 offsets, then the sets, set k at
// its offset.
std::vector<uint8_t> S02(uint32_t unit, uint16_t w, uint16_t h,
                         const std::vector<std::vector<uint8_t>>& sets, int offsets = MAIN_SETS) {
    std::vector<uint8_t> b;
    Le32(b, unit);
    Le16(b, w);
    Le16(b, h);
    // The first set follows the 8-byte header and the offset table: 8 + 4 x 20 = 88 for a main
    // file, 8 + 4 x 32 = 136 for a file with 32 offsets.
    uint32_t at = 8 + 4 * offsets;
    // A set that was not given keeps offset 0. A set beyond the table would still be appended to
    // the file, but no offset would lead to it.
    std::vector<uint32_t> table(offsets, 0);
    for (size_t k = 0; k < sets.size() && k < table.size(); ++k) {
        table[k] = at;
        at += static_cast<uint32_t>(sets[k].size());
    }
    for (uint32_t o : table) Le32(b, o);
    for (const auto& s : sets) b.insert(b.end(), s.begin(), s.end());
    return b;
}

// The parameter picks the display's pixel layout: true for 555, false for 565. Tests of this suite
// and of those derived from it must hold under both.
class Image16Test : public NullMachineTest, public ::testing::WithParamInterface<bool> {
  protected:
    void Configure(host::null::Config& config) override { config.rgb555 = GetParam(); }
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Screen(SCREEN_EXCLUSIVE_FULLSCREEN, 640, 480, 16), 1);
    }
    // A 565 display takes the file's pixels unchanged. For 555 the expected value comes from the
    // converters themselves, so the loader tests only show which conversion was applied;
    // ColourConversions checks the converters against fixed numbers.
    uint16_t Expect_Of(uint16_t p, bool nonzero = false) const {
        if (!GetParam()) return p;
        return nonzero ? Rgb565_To_555_Nonzero(p) : Rgb565_To_555(p);
    }
    size_t Boxes() { return Events("box").size(); }
};

// The fighter pools of a battle: 6 MB of pixels, then the masks.
class FighterTest : public Image16Test {
  protected:
    void SetUp() override {
        Image16Test::SetUp();
        // The zero fill matters: the test of a set that is too large reads bytes past a slot's
        // reservation and takes zero to mean that nothing was written there.
        pool_.assign(10u * 1024 * 1024, 0);
        g_fighter_pixel_pool = pool_.data();
        g_fighter_mask_pool = pool_.data() + FIGHTER_MASK_POOL_AT;
        // The counters are globals and outlive a test. Without this reset, addresses and totals
        // would depend on which tests ran earlier in the process.
        g_fighter_pixel_used = g_fighter_mask_used = 0;
    }
    void TearDown() override {
        // pool_ dies with the fixture, so the globals must not keep pointing into it.
        g_fighter_pixel_pool = g_fighter_mask_pool = nullptr;
        Image16Test::TearDown();
    }
    // The defaults stand for a fighter without special moves and without a skill file. The body
    // size lands in w_ and h_, where the next Load overwrites it.
    int Load(const char* path, int slot, int cast = 40, int specials = 0, const char* skill = "") {
        return Load_Fighter_Sprite(path, slot, cast, specials, skill, &w_, &h_);
    }
    std::vector<uint8_t> pool_;
    uint16_t w_ = 0, h_ = 0;
};

std::string Format_Name(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Rgb555" : "Rgb565";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Formats, Image16Test, ::testing::Values(false, true), Format_Name);
// A derived suite does not inherit the instantiation of its base; without this line the fighter
// tests would have no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Formats, FighterTest, ::testing::Values(false, true), Format_Name);

// Green has six bits in 565 and five in 555, so 0x0020, its lowest bit, becomes 0 in the plain
// form. In the rows the non-zero form sets 0x0020 wherever a non-black pixel comes out without
// green: 0xF800 gives 0x7C00 plain and 0x7C20 non-zero. Black stays 0 in both, and 0x07E0 keeps
// enough green to be the same in both.
TEST_P(Image16Test, ColourConversions) {
    struct Case {
        uint16_t p, plain, nonzero;
    } cases[] = {
        {0xFFFF, 0x7FFF, 0x7FFF}, {0x0020, 0x0000, 0x0020}, {0xF800, 0x7C00, 0x7C20},
        {0x0000, 0x0000, 0x0000}, {0x001F, 0x001F, 0x003F}, {0x07E0, 0x03E0, 0x03E0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rgb565_To_555(c.p), c.plain) << std::hex << c.p;
        // The non-zero form is used only on a 555 display, whose masks it reads.
        if (GetParam()) {
            EXPECT_EQ(Rgb565_To_555_Nonzero(c.p), c.nonzero) << std::hex << c.p;
        }
    }
}

TEST_P(Image16Test, ScreenPictureFillsTheBackgroundInTheDisplaysLayout) {
    std::vector<uint16_t> pixels(640 * 480);
    // An odd multiplier makes the low 16 bits run through all 65,536 values before they repeat, so
    // a picture shifted by a pixel or a row does not match by chance.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 40503u);
    Put("bmp/ground/g1.spr", Spr({0, 0, 0, 640, 480, 0}, pixels));
    // Pixel 0 of the picture is 0, so the buffer starts with another value; a load that wrote
    // nothing would fail at the first sample.
    std::vector<uint16_t> background(640 * 480, 0xBEEF);
    g_background16 = background.data();
    EXPECT_EQ(Load_Screen16("bmp\\ground\\g1.spr"), 1);
    // The last index, 307,199, shows that the picture was read to its end.
    for (size_t i : {size_t(0), size_t(1), size_t(1000), pixels.size() - 1})
        EXPECT_EQ(background[i], Expect_Of(pixels[i])) << i;
    g_background16 = nullptr;
}

TEST_P(Image16Test, SpriteIconAndEffectLoadersConvertAsTheyLoad) {
    // The first two colours tell the conversions apart on a 555 display: 0x0020 becomes 0 or
    // 0x0020, and 0xF800 becomes 0x7C00 or 0x7C20. White is the same either way.
    std::vector<uint16_t> pixels = {0x0020, 0xF800, 0xFFFF, 0x0821};
    // Load_Spr16: 2 x 2 (words 2 and 8), keeps every colour non-zero.
    Put("a.spr", Spr({0, 2, 0, 0, 2, 0}, pixels));
    // The comments name header words by byte offset: 2 is index 1 of the list and 8 is index 4.
    // The last argument of Load_Spr16 is the room in pixels, not in bytes.
    uint16_t spr[4] = {};
    EXPECT_EQ(Load_Spr16("a.spr", spr, 4), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(spr[i], Expect_Of(pixels[i], true)) << i;
    // Load_Icon16: 1 x 2 x 2 frames into cursor strip kind + 1.
    Put("c.spr", Spr({0, 1, 0, 0, 2, 2}, pixels));
    std::vector<uint16_t> strip(CURSOR_STRIP_PIXELS, 0);
    // Kind 2 fills strip 3, so the pointer has to be set at index 3 before the load.
    g_cursor_frames[3] = strip.data();
    EXPECT_EQ(Load_Icon16("c.spr", 2), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(strip[i], Expect_Of(pixels[i])) << i;
    // Load_Effect_Strip: 2 frames of 2 x 1 (words 2 and 4).
    std::vector<uint16_t> effects(1024, 0);
    g_effect_pool = effects.data();
    Put("e.spr", Spr({0, 2, 1, 0, 0, 0}, pixels));
    EXPECT_EQ(Load_Effect_Strip("e.spr", 2), 1);
    EXPECT_EQ(g_effect_images[0], effects.data());
    // Images lie back to back in the pool: one frame of 2 x 1 is 2 pixels, so the second starts at
    // pool + 2.
    EXPECT_EQ(g_effect_images[1], effects.data() + 2);
    EXPECT_EQ(g_effect_rect.w, 2);
    EXPECT_EQ(g_effect_rect.h, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(effects[i], Expect_Of(pixels[i])) << i;
    g_effect_pool = nullptr;
    g_cursor_frames[3] = nullptr;
}

TEST_P(Image16Test, EffectFramesFollowTheirTable) {
    // Frames of 2 x 1 and 1 x 3, the pixels after the 1,024-byte table.
    std::vector<uint16_t> pixels = {1, 2, 3, 4, 5, 0x0821};
    // The header's 40 and 30 end up in g_effect_rect, while each frame's own size comes from the
    // table. The third entry has a size but no pixels of its own in the file, as only two frames
    // are asked for.
    Put("fx.spr", Spr({0, 40, 30, 0, 0, 0}, pixels,
                      Frame_Table({{2, 1, 5, 6}, {1, 3, 7, 8}, {9, 9, 0, 0}}, 128)));
    std::vector<uint16_t> pool(64, 0);
    g_effect_pool = pool.data();
    EXPECT_EQ(Load_Effect_Frames("fx.spr", 2), 1);
    EXPECT_EQ(g_effect_frames[0].width, 2);
    EXPECT_EQ(g_effect_frames[1].height, 3);
    EXPECT_EQ(g_effect_frames[1].x_offset, 7);
    EXPECT_EQ(g_effect_frames[1].y_offset, 8);
    EXPECT_EQ(g_effect_frames[2].width, 9);  // the whole table is kept
    EXPECT_EQ(g_effect_images[0], pool.data());
    // Frame 0 takes 2 x 1 = 2 pixels, so frame 1 starts there and its 1 x 3 pixels end at index 4.
    EXPECT_EQ(g_effect_images[1], pool.data() + 2);
    EXPECT_EQ(g_effect_rect.w, 40);
    EXPECT_EQ(g_effect_rect.h, 30);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool[i], Expect_Of(pixels[i])) << i;
    // The file's sixth pixel, 0x0821, is non-zero in both layouts (0x0401 in 555), so a zero here
    // proves that it was not copied.
    EXPECT_EQ(pool[5], 0);  // only the n frames' pixels
    g_effect_pool = nullptr;
}

// Each destination gets a fill value of its own, so that a refused load that wrote anything, even
// at the start, shows up in the checks after the calls.
TEST_P(Image16Test, PicturesThatDoNotFitAreRefusedAndTheOldContentsKept) {
    std::vector<uint16_t> background(640 * 480, 0x1111);
    g_background16 = background.data();
    std::vector<uint16_t> effects(EFFECT_POOL_BYTES / 2, 0x2222);
    g_effect_pool = effects.data();
    std::vector<uint16_t> strip(CURSOR_STRIP_PIXELS, 0x3333);
    g_cursor_frames[1] = strip.data();
    uint16_t small[4] = {0x4444, 0x4444, 0x4444, 0x4444};
    // Eight pixels back every header below. A refusal therefore has to come from the sizes the
    // header or table claims, not from the amount of data in the file.
    std::vector<uint16_t> few(8, 0x7777);

    Put("wide.spr", Spr({0, 0, 0, 641, 480, 0}, few));
    Put("big.spr", Spr({0, 3, 0, 0, 2, 0}, few));          // 6 pixels into 4
    Put("icon.spr", Spr({0, 32, 0, 0, 32, 9}, few));       // 9 frames of 32 x 32
    // 1,024 x 1,024 pixels of 2 bytes are 2 MB, so the four frames asked for below need 8 MB, more
    // than the 6 MB pool.
    Put("strip.spr", Spr({0, 1024, 1024, 0, 0, 0}, few));  // frames of 2 MB
    Put("frames.spr", Spr({0, 1, 1, 0, 0, 0}, few,
                          Frame_Table({{2048, 1024, 0, 0}, {2048, 1024, 0, 0}}, 128)));  // 8 MB
    // The frame table is a global that may still hold entries of an earlier test, so its present
    // value is noted instead of assuming zero.
    SpriteFrame before = g_effect_frames[0];

    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas that capture nothing. The Load_Spr16 calls
        // need the local buffer and are therefore made after the loop.
        int (*load)();
    } cases[] = {
        {"screen wider than 640", [] { return Load_Screen16("wide.spr"); }},
        {"icon strip of 9 frames", [] { return Load_Icon16("icon.spr", 0); }},
        {"icon kind outside 0-3", [] { return Load_Icon16("icon.spr", 4); }},
        {"effect strip beyond the pool", [] { return Load_Effect_Strip("strip.spr", 4); }},
        {"more than 128 frames", [] { return Load_Effect_Strip("strip.spr", 129); }},
        {"effect frames beyond the pool", [] { return Load_Effect_Frames("frames.spr", 2); }},
        {"more than 128 effect frames", [] { return Load_Effect_Frames("frames.spr", 200); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.load(), 0) << c.what;
    EXPECT_EQ(Load_Spr16("big.spr", small, 4), 0);
    // A null destination is refused even when the stated room, 100 pixels, would hold the 6 of the
    // picture.
    EXPECT_EQ(Load_Spr16("big.spr", nullptr, 100), 0);
    EXPECT_EQ(small[0], 0x4444);
    EXPECT_EQ(small[3], 0x4444);
    EXPECT_EQ(background[0], 0x1111);
    EXPECT_EQ(strip[0], 0x3333);
    EXPECT_EQ(effects[0], 0x2222);
    EXPECT_EQ(g_effect_frames[0].width, before.width);
    // A refusal is no missing file: no box.
    EXPECT_EQ(Boxes(), 0u);
    // Exactly the pool's size is taken: 6 frames of 1 MB each.
    Put("fits.spr", Spr({0, 1024, 512, 0, 0, 0}, few));
    // 1,024 x 512 x 2 bytes is 1 MB, and six of them end exactly at the pool's end. The file holds
    // only 8 pixels, so the result 1 also shows that a short file is not refused.
    EXPECT_EQ(Load_Effect_Strip("fits.spr", 6), 1);
    g_background16 = nullptr;
    g_effect_pool = nullptr;
    g_cursor_frames[1] = nullptr;
}

TEST_P(Image16Test, MissingFilesShowTheBoxAndReturnZero) {
    std::vector<uint16_t> background(640 * 480, 0x1111);
    g_background16 = background.data();
    uint16_t buffer[4] = {9, 9, 9, 9};
    struct Case {
        const char* what;
        // The calls run while the array is being filled, in the order written. Every box is thus
        // recorded before the first check, and the order of the rows is the order of the boxes.
        int result;
    } cases[] = {
        {"Load_Screen16", Load_Screen16("none.spr")},
        {"Load_Spr16", Load_Spr16("none.spr", buffer, 4)},
        {"Load_Icon16", Load_Icon16("none.spr", 0)},
        {"Load_Effect_Strip", Load_Effect_Strip("none.spr", 1)},
        {"Load_Effect_Frames", Load_Effect_Frames("none.spr", 1)},
        {"Load_Fighter_Sprite",
         [] {
             // The size parameters need variables to point at, hence a lambda that is called on
             // the spot and yields only the result.
             uint16_t w, h;
             return Load_Fighter_Sprite("none.s02", 0, 1, 0, "", &w, &h);
         }()},
        {"Reload_Fighter_Sprite", Reload_Fighter_Sprite("none.s02", 0, nullptr, nullptr)},
        {"Load_Fighter_Anim", Load_Fighter_Anim("none.s02", 0, 1)},
        {"Load_Fighter_Skill_Anim", Load_Fighter_Skill_Anim("none.s02", 0, 1, 3)},
        {"Read_Anim_Frame_Table", Read_Anim_Frame_Table("none.s02", 0, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, 0) << c.what;
    std::vector<std::string> boxes = Events("box");
    // One box for each of the ten rows: a loader that tried its file twice and complained twice
    // would be noticed here. A new row needs this count raised.
    ASSERT_EQ(boxes.size(), 10u);
    for (const std::string& b : boxes) {
        EXPECT_NE(b.find("\"Error\""), std::string::npos) << b;
        EXPECT_NE(b.find("File Open Failure"), std::string::npos) << b;
    }
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(background[0], 0x1111);
    g_background16 = nullptr;
}

TEST_P(FighterTest, SetZeroIsLoadedIntoTheSlot) {
    // The two frames need 4 + 3 = 7 pixels. Unit 1000 reserves far more than that, so the size
    // check plays no part here.
    Put("spr/f.s02", S02(1000, 33, 50, {Anim_Set({{2, 2, 1, 2}, {3, 1, 0, 0}})}));
    ASSERT_EQ(Load("spr\\f.s02", 7), 1);
    EXPECT_EQ(w_, 36);  // rounded up to a multiple of 4
    EXPECT_EQ(h_, 50);
    const FighterSprite& s = g_fighter_sprites[7];
    EXPECT_EQ(s.frames[0].width, 2);
    EXPECT_EQ(s.frames[0].x_offset, 1);
    EXPECT_EQ(s.frames[0].y_offset, 2);
    EXPECT_EQ(s.frames[1].width, 3);
    EXPECT_EQ(s.set_offsets[0], static_cast<uint32_t>(S02_FIRST_SET));
    // Memory is handed out in the order of the loads, not by slot number: slot 7 is loaded first
    // and gets the start of both pools.
    EXPECT_EQ(s.pixels, reinterpret_cast<uint16_t*>(pool_.data()));
    EXPECT_EQ(s.frame_masks[0], pool_.data() + FIGHTER_MASK_POOL_AT);
    // Frames lie one after another: frame 1 after frame 0's 4 entries, the
    // empty frames 2-7 after frame 1's 3.
    EXPECT_EQ(s.frame_pixels[1], s.pixels + 4);
    EXPECT_EQ(s.frame_masks[1], s.frame_masks[0] + 4);
    EXPECT_EQ(s.frame_pixels[7], s.pixels + 7);
    for (int i = 0; i < 7; ++i) {
        // Masks are copied as they are on both displays; only the pixels go through the
        // conversion.
        EXPECT_EQ(s.frame_masks[0][i], i & 0xFE) << i;
        EXPECT_EQ(s.pixels[i], Expect_Of(Pixel_Of(i))) << i;
    }
}

TEST_P(FighterTest, PoolAccountingReservesFromTheLargerUnit) {
    auto set = Anim_Set({{1, 1, 0, 0}});
    Put("a.s02", S02(1000, 8, 8, {set}));
    Put("b.s02", S02(1000, 8, 8, {set}));
    ASSERT_EQ(Load("a.s02", 0), 1);
    ASSERT_EQ(Load("b.s02", 1), 1);
    // One unit stands for 16 bytes of pixels and 8 bytes of masks. Unit 1000 takes 16,000 and
    // 8,000, and two such files take 32,000 and 16,000.
    EXPECT_EQ(g_fighter_pixel_used, 32000);
    EXPECT_EQ(g_fighter_mask_used, 16000);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(g_fighter_sprites[1].pixels), pool_.data() + 16000);
    EXPECT_EQ(g_fighter_sprites[1].frame_masks[0], g_fighter_mask_pool + 8000);
    // A skill file with a larger unit counts, but only with special moves.
    Put("skill.s02", S02(3000, 8, 8, {set}));
    ASSERT_EQ(Load("a.s02", 2, 40, 0, "skill.s02"), 1);
    // Without special moves the skill file's 3000 is ignored: 32,000 + 16,000.
    EXPECT_EQ(g_fighter_pixel_used, 48000);
    ASSERT_EQ(Load("a.s02", 3, 40, 2, "skill.s02"), 1);
    // With special moves the larger unit counts alone, not the sum of both: 48,000 + 3000 x 16 =
    // 96,000.
    EXPECT_EQ(g_fighter_pixel_used, 96000);
    EXPECT_EQ(g_fighter_mask_used, 16000 + 8000 + 24000);
    // A missing skill file counts as 0.
    ASSERT_EQ(Load("a.s02", 4, 40, 2, "gone.s02"), 1);
    EXPECT_EQ(g_fighter_pixel_used, 112000);
    // Cast 16 reserves its fixed amount whatever its file says.
    Put("big.s02", S02(1, 8, 8, {set}));
    // The file's unit of 1 would reserve just 16 and 8 bytes, so the differences below can only
    // come from the fixed amounts.
    long before = g_fighter_pixel_used, masks = g_fighter_mask_used;
    ASSERT_EQ(Load("big.s02", 5, CAST_BIG_SHEET), 1);
    EXPECT_EQ(g_fighter_pixel_used - before, BIG_SHEET_PIXEL_BYTES);
    EXPECT_EQ(g_fighter_mask_used - masks, BIG_SHEET_MASK_BYTES);
}

TEST_P(FighterTest, APoolFilledToExactlyItsLimitIsFine) {
    // 16 x 393,216 = 6 MB of pixels and 8 x 393,216 = 3 MB of masks.
    Put("full.s02", S02(393216, 8, 8, {Anim_Set({{1, 1, 0, 0}})}));
    ASSERT_EQ(Load("full.s02", 0), 1);
    // Both pools reach their limits in this one load, so it also guards against a comparison that
    // would already refuse a total equal to the limit.
    EXPECT_EQ(g_fighter_pixel_used, FIGHTER_PIXEL_POOL_BYTES);
    EXPECT_EQ(g_fighter_mask_used, FIGHTER_MASK_LIMIT);
    EXPECT_EQ(Events("box").size(), 0u);
}

TEST_P(FighterTest, OverflowingThePoolsEndsTheProgram) {
    Put("full.s02", S02(393216, 8, 8, {Anim_Set({{1, 1, 0, 0}})}));
    Put("one.s02", S02(1, 8, 8, {Anim_Set({{1, 1, 0, 0}})}));
    // The statement runs in a child process, so its loads leave this process's counters alone. The
    // first load fills both pools to the brim and the second needs only 16 more bytes; the program
    // must end with code 0, and code 3 would mean that the second load came back.
    EXPECT_EXIT(
        {
            Load("full.s02", 0);
            Load("one.s02", 1);
            std::exit(3);  // not reached
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_P(FighterTest, ASetLargerThanTheReservationIsRefused) {
    // Unit 1 reserves 16 pixel bytes (8 pixels): a 3 x 3 set does not fit.
    Put("small.s02", S02(1, 4, 4, {Anim_Set({{2, 2, 0, 0}}), Anim_Set({{3, 3, 0, 0}})}));
    ASSERT_EQ(Load("small.s02", 0), 1);
    EXPECT_EQ(g_fighter_pixel_room[0], 16);
    EXPECT_EQ(Load_Fighter_Anim("small.s02", 0, 1), 0);
    EXPECT_EQ(g_fighter_sprites[0].frames[0].width, 2);  // set 0 is kept
    // Nothing of the next slot's memory was written.
    EXPECT_EQ(pool_[16], 0);
    // The ninth mask of set 1 would land here as 8, and its ninth pixel at byte 16 would be
    // non-zero too, so zeros show that neither was written.
    EXPECT_EQ(pool_[FIGHTER_MASK_POOL_AT + 8], 0);
}

TEST_P(FighterTest, OtherSetsComeFromTheOffsetTables) {
    // Each set has a different width in its first frame, and that width is how the checks below
    // tell which set was read.
    auto set0 = Anim_Set({{1, 1, 0, 0}});
    auto set1 = Anim_Set({{2, 1, 0, 0}});
    auto set2 = Anim_Set({{3, 1, 4, 4}});
    Put("m.s02", S02(100, 8, 8, {set0, set1, set2}));
    ASSERT_EQ(Load("m.s02", 2), 1);
    EXPECT_EQ(Load_Fighter_Anim("m.s02", 2, 2), 1);
    EXPECT_EQ(g_fighter_sprites[2].frames[0].width, 3);
    EXPECT_EQ(Read_Anim_Frame_Table("m.s02", 2, 1), 1);
    // Peeking fills a table apart from the slot, so set 1 can be looked up while set 2 stays
    // loaded.
    EXPECT_EQ(g_peek_frames[0].width, 2);
    EXPECT_EQ(g_fighter_sprites[2].frames[0].width, 3);  // the set in memory stays
    // Sets count from 0, so MAIN_SETS is the first number past the table.
    EXPECT_EQ(Load_Fighter_Anim("m.s02", 2, MAIN_SETS), 0);
    EXPECT_EQ(Load_Fighter_Anim("m.s02", 2, -1), 0);

    // Skill files: 32 offsets for cast 11, 20 for every other cast.
    std::vector<std::vector<uint8_t>> skill_sets(32, set0);
    // The last set of each table length gets a width of its own: 4 for set 31 of 32, and 5 for set
    // 19 of 20.
    skill_sets[31] = Anim_Set({{4, 1, 0, 0}});
    skill_sets[19] = Anim_Set({{5, 1, 0, 0}});
    Put("k11.s02", S02(100, 8, 8, skill_sets, SKILL_SETS));
    EXPECT_EQ(Load_Fighter_Skill_Anim("k11.s02", 2, 31, CAST_MANY_SKILLS), 1);
    EXPECT_EQ(g_fighter_sprites[2].frames[0].width, 4);
    // Copying the first twenty keeps the set of width 5 in last place, at index 19.
    std::vector<std::vector<uint8_t>> twenty(skill_sets.begin(), skill_sets.begin() + 20);
    Put("k.s02", S02(100, 8, 8, twenty));
    // Number 20 would be valid for cast 11, but for cast 3 it is the first past the table.
    EXPECT_EQ(Load_Fighter_Skill_Anim("k.s02", 2, 20, 3), 0);
    EXPECT_EQ(Load_Fighter_Skill_Anim("k.s02", 2, 19, 3), 1);
    EXPECT_EQ(g_fighter_sprites[2].frames[0].width, 5);
}

TEST_P(FighterTest, ReloadUsesTheSlotsMemoryWithoutAccounting) {
    Put("a.s02", S02(100, 8, 8, {Anim_Set({{1, 1, 0, 0}})}));
    // Unit 5000 would ask for 80,000 bytes where slot 8 reserved 1,600. The reload still succeeds,
    // because what has to fit is the set itself: 2 x 3 pixels, 12 bytes.
    Put("b.s02", S02(5000, 21, 9, {Anim_Set({{2, 3, 0, 0}})}));
    ASSERT_EQ(Load("a.s02", 8), 1);
    long used = g_fighter_pixel_used;
    uint16_t* pixels = g_fighter_sprites[8].pixels;
    uint16_t w = 0, h = 0;
    EXPECT_EQ(Reload_Fighter_Sprite("b.s02", 8, &w, &h), 1);
    EXPECT_EQ(g_fighter_pixel_used, used);
    EXPECT_EQ(g_fighter_sprites[8].pixels, pixels);
    EXPECT_EQ(g_fighter_sprites[8].frames[0].height, 3);
    // The width is rounded up to a multiple of 4 here as well, 21 to 24, while the height stays as
    // it is.
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 9);
    // A slot that reserved nothing takes no set.
    EXPECT_EQ(Reload_Fighter_Sprite("b.s02", 9, &w, &h), 0);
}
