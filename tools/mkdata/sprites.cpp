/*
 * Paints actor sheets and portraits from rectangles, ellipses and font text, and returns bare
 * palette indexes without a header. Colours_For turns label and look into one set of colours,
 * fixed before painting starts, so a figure keeps them through all its frames.
 * Make_Npc_Sprite_File gives every frame a fresh canvas of zeros and appends it, which makes the
 * file order chunk, facing, step. Shapes go down back to front and later ones cover earlier ones,
 * so reordering the calls changes the picture.
 */
#include "sprites.h"

#include "canvas.h"
#include "field/commands/dialogue.h"
#include "palette.h"
#include "platform/images/raw.h"

namespace {

struct Colours {
    uint8_t skin, hair, body, legs, trim;
};

// FNV-1a with wrapping 32-bit arithmetic, so a label gets the same colours on every run. The cast
// keeps bytes above 127 from being sign-extended where char is signed.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

Colours Colours_For(const std::string& label, const std::string& look) {
    if (look == "hero" || look == "sit")
        return {10, Cube_Colour(1, 1, 3), Cube_Colour(5, 0, 0), Cube_Colour(1, 1, 2),
                Cube_Colour(5, 5, 0)};
    // Red stays in 1-4 and green and blue in 1-5, so the hero's (5, 0, 0) cannot come up and each
    // level fits the cube's 0-5.
    const uint32_t h = Hash(label);
    // Bright, well apart colours: never the hero's red.
    const int r = 1 + h % 4, g = 1 + (h >> 3) % 5, b = 1 + (h >> 7) % 5;
    return {static_cast<uint8_t>(10 + (h >> 11) % 2),
            Cube_Colour((h >> 13) % 3, (h >> 15) % 2, (h >> 17) % 3), Cube_Colour(r, g, b),
            Cube_Colour((h >> 19) % 3, (h >> 21) % 3, 1 + (h >> 23) % 3),
            Cube_Colour(5 - r / 2, 5, 5 - b / 2)};
}

// One figure: facing 0 up-left, 1 up-right, 2 down-right, 3 down-left.
void Paint_Figure(Canvas8* c, const Colours& col, const std::string& label, bool hero, int gait,
                  int facing, int step) {
    // One stride over eight steps, so step must be 0-7. Running doubles it to 8 pixels either way;
    // gaits above 3 move like walking.
    const int swing_walk[8] = {0, 2, 4, 2, 0, -2, -4, -2};
    const int swing = gait == 0 ? 0 : swing_walk[step] * (gait == 2 ? 2 : 1);
    // Subtracted from y below: walking lifts the figure one pixel at steps 2 and 6, where the
    // stride is widest.
    const int bob = gait == 0 ? (step / 2) % 2 : (step % 4 == 2 ? 1 : 0);
    const int side = (facing == 1 || facing == 2) ? 1 : -1;  // toward the right or the left
    const bool front = facing >= 2;
    const int cx = 32 + (gait == 2 ? side * 2 : 0);
    const uint8_t black = Grey_Colour(0);

    // A shadow and an arrow on the ground toward the facing.
    c->Fill_Ellipse(32, 80, 14, 4, Grey_Colour(4));
    const int ay = front ? 84 : 76;
    // Six dots run outward and drift one row every second dot: facing 3 ends at x = 17, y = 86.
    for (int i = 0; i < 6; ++i)
        c->Fill_Rect(32 + side * (10 + i), ay + (front ? i / 2 : -i / 2), 2, 2, col.trim);
    // Legs.
    c->Fill_Rect(cx - 6 + swing, 64 - bob, 5, 14, col.legs);
    // The legs move oppositely and cross: at swing 4 their left edges are cx - 2 and cx - 3. The
    // body, painted later, overlaps their tops so no gap shows at the hip.
    c->Fill_Rect(cx + 1 - swing, 64 - bob, 5, 14, col.legs);
    c->Fill_Rect(cx - 7 + swing, 76 - bob, 7, 3, black);
    c->Fill_Rect(cx + 1 - swing, 76 - bob, 7, 3, black);
    // Body and arms.
    c->Fill_Rect(cx - 9, 44 - bob, 18, 22, col.body);
    c->Fill_Rect(cx - 9, 44 - bob, 18, 2, col.trim);
    // Arms swing by height, half the leg's travel: swing 4 puts their tops at 44 and 48 before the
    // bob. Gait 3 uses a constant, so its arms ignore the stride while the legs still walk.
    const int arm = gait == 3 ? -12 : swing;
    c->Fill_Rect(cx - 13, 46 - bob + (gait == 3 ? -10 : 0) - arm / 2, 4, 14, col.body);
    c->Fill_Rect(cx + 9, 46 - bob + (gait == 3 ? -10 : 0) + arm / 2, 4, 14, col.body);
    if (hero) c->Fill_Rect(cx - 9, 56 - bob, 18, 3, col.trim);  // the hero's belt
    // Head: the face toward the viewer when facing down, the back of the hair up.
    c->Fill_Ellipse(cx, 34 - bob, 9, 10, col.skin);
    if (front) {
        // Hair shifts away from the facing and the eyes toward it, which turns the head.
        c->Fill_Ellipse(cx - side * 2, 28 - bob, 9, 5, col.hair);
        c->Fill_Rect(cx + side * 2 - 1, 34 - bob, 2, 3, black);
        c->Fill_Rect(cx + side * 6 - 1, 34 - bob, 2, 3, black);
    } else {
        c->Fill_Ellipse(cx - side * 2, 33 - bob, 9, 9, col.hair);
    }
    if (hero) {
        // A gold crown: the hero is never mistaken for anyone else.
        c->Fill_Rect(cx - 7, 22 - bob, 14, 4, col.trim);
        for (int i = -6; i <= 6; i += 6) c->Fill_Rect(cx + i - 1, 18 - bob, 3, 4, col.trim);
    }
    const uint8_t ink = Grey_Colour(23);
    // The label is centred on 32, not cx, and ignores bob, so it holds still while the figure
    // moves. Ten characters take 59 of the 64 pixels; eleven take 65 and are clipped.
    const int lw = Canvas8::Text_Width(label, 1);
    c->Fill_Rect(32 - lw / 2 - 1, 7, lw + 2, 9, black);
    c->Text_Centred(32, 8, label, ink);
}

void Paint_Heart(Canvas8* c, int step) {
    // Rises from 50 to 42 at step 4 and sinks back to 44 at step 7, so the loop closes without a
    // jump.
    const int y = 50 - (step < 4 ? step : 8 - step) * 2;
    const uint8_t red = Cube_Colour(5, 0, 1), light = Cube_Colour(5, 3, 4);
    c->Fill_Ellipse(32, 80, 12, 3, Grey_Colour(4));
    c->Fill_Ellipse(26, y, 7, 7, red);
    c->Fill_Ellipse(38, y, 7, 7, red);
    // The point narrows by two pixels a row, from 26 under both lobes to 2.
    for (int i = 0; i < 13; ++i) c->Fill_Rect(19 + i, y + 2 + i, 26 - 2 * i, 1, red);
    c->Fill_Ellipse(25, y - 2, 2, 2, light);
    c->Text_Centred(32, 8, "SAVE", Grey_Colour(23));
}

void Paint_Box(Canvas8* c, bool open) {
    const uint8_t wood = Nearest_Colour({150, 90, 40}), band = Cube_Colour(5, 4, 0);
    c->Fill_Ellipse(32, 80, 16, 4, Grey_Colour(4));
    c->Fill_Rect(16, 62, 32, 18, wood);
    c->Frame_Rect(16, 62, 32, 18, Grey_Colour(1));
    c->Fill_Rect(30, 62, 4, 18, band);
    if (open) {
        c->Fill_Rect(16, 44, 32, 10, wood);  // the lid thrown back
        // Painted after the frame and band, so the dark opening covers their top rows.
        c->Fill_Rect(19, 60, 26, 4, Grey_Colour(0));
        c->Text_Centred(32, 8, "OPEN", Grey_Colour(23));
    } else {
        c->Fill_Rect(14, 54, 36, 9, wood);
        c->Fill_Rect(30, 54, 4, 9, band);
        c->Text_Centred(32, 8, "BOX", Grey_Colour(23));
    }
}

}  // namespace

// An unknown look is painted as a person. Only standing and moving figures vary by chunk; heart,
// box and seated frames repeat in each. Zero chunks give an empty result, and chunks must not be
// negative because the size is converted to size_t.
std::vector<uint8_t> Make_Npc_Sprite_File(const std::string& label, const std::string& look,
                                          int chunks) {
    std::vector<uint8_t> out;
    out.reserve(size_t(chunks) * NPC_CHUNK_BYTES);
    const Colours col = Colours_For(label, look);
    for (int k = 0; k < chunks; ++k) {
        for (int f = 0; f < NPC_CHUNK_FRAMES; ++f) {
            Canvas8 frame(NPC_FRAME_W, NPC_FRAME_H, 0);
            // Frame 19 is facing 2, step 3.
            const int facing = f / 8, step = f % 8;
            if (look == "heart") {
                Paint_Heart(&frame, step);
            } else if (look == "box") {
                Paint_Box(&frame, f >= 8 && f < 16);
            } else if (look == "sit") {
                // Seated: the figure lowered, the legs folded away under the pew.
                Canvas8 whole(NPC_FRAME_W, NPC_FRAME_H, 0);
                Paint_Figure(&whole, col, label, true, 0, facing, 0);
                // Rows 0-61 move down 12, leaving out the legs and shadow. A second canvas is
                // needed because shifting down in place would overwrite rows still to be read.
                for (int y = 0; y < 62; ++y)
                    for (int x = 0; x < NPC_FRAME_W; ++x) frame.Plot(x, y + 12, whole.At(x, y));
                frame.Fill_Rect(0, 0, NPC_FRAME_W, 18, 0);
                frame.Text_Centred(32, 8, label, Grey_Colour(23));
            } else {
                Paint_Figure(&frame, col, label, look == "hero", k, facing, step);
            }
            out.insert(out.end(), frame.pixels.begin(), frame.pixels.end());
        }
    }
    return out;
}

std::vector<uint8_t> Make_Portrait(int speaker, const std::string& label, const std::string& look) {
    // The dialogue puts the speaker's name and text right of the portrait's
    // first columns; the bust is painted in those alone, so no ink lies
    // under the text.
    constexpr int BUST_WIDTH = TEXT_X_PORTRAIT - PORTRAIT_X;
    constexpr int MIDDLE = BUST_WIDTH / 2;
    Canvas8 bust(BUST_WIDTH, PORTRAIT_HEIGHT, 0);
    const Colours col = Colours_For(label, look);
    // A framed bust: shoulders, head, hair, eyes; the number large on the chest.
    bust.Fill_Rect(10, 20, BUST_WIDTH - 20, 270, Grey_Colour(3));
    bust.Frame_Rect(10, 20, BUST_WIDTH - 20, 270, col.trim, 4);
    // The shoulders come after the frame and cover the middle of its bottom edge; what falls below
    // the canvas is clipped.
    bust.Fill_Ellipse(MIDDLE, 290, 80, 80, col.body);
    bust.Fill_Ellipse(MIDDLE, 130, 48, 60, col.skin);
    bust.Fill_Ellipse(MIDDLE, 80, 52, 30, col.hair);
    bust.Fill_Rect(MIDDLE - 22, 125, 10, 14, Grey_Colour(0));
    bust.Fill_Rect(MIDDLE + 12, 125, 10, 14, Grey_Colour(0));
    bust.Fill_Rect(MIDDLE - 12, 170, 24, 5, Cube_Colour(3, 0, 0));
    if (look == "hero") {
        bust.Fill_Rect(MIDDLE - 40, 40, 80, 16, col.trim);
        for (int i = 0; i < 5; ++i) bust.Fill_Rect(MIDDLE - 38 + i * 17, 24, 8, 16, col.trim);
    }
    const std::string number = std::to_string(speaker);
    bust.Text_Centred(MIDDLE, 226, number, Grey_Colour(23), 6);
    // A long label takes the small letters, so that it stays in the frame.
    const int label_scale = Canvas8::Text_Width(label, 2) + 8 <= BUST_WIDTH - 36 ? 2 : 1;
    bust.Fill_Rect(18, 30, Canvas8::Text_Width(label, label_scale) + 8, 11 * label_scale,
                   Grey_Colour(0));
    bust.Text(22, 30 + 2 * label_scale, label, Grey_Colour(23), label_scale);
    // Painting on the narrower bust canvas first clips every shape to its columns; the remaining
    // columns stay 0.
    Canvas8 c(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, 0);
    c.Blit(bust, 0, 0);
    return c.pixels;
}
