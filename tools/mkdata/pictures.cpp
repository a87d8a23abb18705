/*
 * Paints the menu, book, shop and monster screens, the cursor and prompt frames and the 16-bit
 * title cards from rectangles, ellipses and font text. Make_Picture splits a role into a kind and
 * two numbers, picks the painter and hands back bare pixels, so the caller has to know each
 * picture's size. The 8-bit painters write palette indices from the cube and grey formulas, while
 * Make_Screen16 packs its colours directly. Within a painter later calls cover earlier ones, so
 * panels come before the text and icons on them.
 */
#include "pictures.h"

#include <sstream>

#include "palette.h"

namespace {

const uint8_t INK = 255;  // white, the last grey

uint8_t Dark_Panel() { return Cube_Colour(0, 0, 1); }

// A labelled button: a frame, a face and the name centred on it.
void Button(Canvas8* c, int x, int y, int w, int h, const std::string& name, bool lit) {
    const uint8_t face = lit ? Cube_Colour(5, 4, 1) : Cube_Colour(1, 2, 4);
    const uint8_t text = lit ? Grey_Colour(0) : INK;
    c->Fill_Rect(x, y, w, h, face);
    c->Frame_Rect(x, y, w, h, lit ? INK : Grey_Colour(16), 2);
    // Double size needs a height of 30 and four spare pixels on each side of the name. On a 64 x
    // 40 button "LOAD" fits at scale 2; "STATUS" has six 5-pixel glyphs, at least 60 pixels
    // doubled, and with the 8 added it passes 64, so it stays at scale 1.
    const int scale = (h >= 30 && c->Text_Width(name, 2) + 8 <= w) ? 2 : 1;
    c->Text_Centred(x + w / 2, y + (h - GLYPH_H * scale) / 2, name, text, scale);
}

void Backdrop(Canvas8* c, int r, int g, int b) {
    // Bands of two neighbouring colours, so a screen is never one flat block.
    for (int y = 0; y < c->height; ++y) {
        // Six equal bands, numbered 0 to 5 from the top: at a height of 480 each is 80 rows, so y
        // = 79 is still band 0 and y = 80 starts band 1.
        const int k = (y * 6) / (c->height ? c->height : 1);
        // Odd bands use one blue level less. With b = 0 the level is kept, since -1 would slip to
        // the neighbouring cube row; such a backdrop is a single colour.
        c->Fill_Rect(0, y, c->width, 1, Cube_Colour(r, g, b > 0 && k % 2 ? b - 1 : b));
    }
}

Canvas8 Title() {
    Canvas8 c(640, 480);
    Backdrop(&c, 0, 1, 3);
    c.Text_Centred(320, 60, "VORN KELTAR", Cube_Colour(5, 5, 1), 6);
    c.Text_Centred(320, 130, "TITLE SCREEN", INK, 2);
    Button(&c, 245, 201, 163, 26, "NEW GAME", false);
    Button(&c, 245, 237, 163, 26, "LOAD GAME", false);
    Button(&c, 245, 272, 163, 26, "EXIT", false);
    return c;
}

Canvas8 Loading(int n) {
    Canvas8 c(640, 480);
    // The remainders keep the levels inside the cube for n of 0 or more: n = 4 gives 1, 1, 3. The
    // combination repeats every six pictures, so the printed number is what tells them apart.
    Backdrop(&c, n % 3, 1 + n % 2, 2 + n % 3);
    c.Text_Centred(320, 180, "LOADING", INK, 8);
    c.Text_Centred(320, 270, "PICTURE " + std::to_string(n), Cube_Colour(5, 5, 2), 3);
    return c;
}

Canvas8 Menu(bool lit) {
    Canvas8 c(640, 480);
    Backdrop(&c, 1, 1, 2);
    c.Text(20, 20, lit ? "STATUS MENU - LIT" : "STATUS MENU", INK, 3);
    c.Fill_Rect(120, 90, 400, 300, Dark_Panel());
    // Starts two pixels outside the 400 x 300 panel and is four larger each way, so the 2-pixel
    // border surrounds the panel without eating into it.
    c.Frame_Rect(118, 88, 404, 304, Grey_Colour(12), 2);
    Button(&c, 556, 220, 64, 40, "STATUS", lit);
    Button(&c, 556, 264, 64, 40, "LOAD", lit);
    Button(&c, 556, 308, 64, 40, "CAMP", lit);
    Button(&c, 556, 352, 64, 40, "QUIT", lit);
    Button(&c, 556, 396, 64, 64, "RETURN", lit);
    // Painted after the buttons, so it lies over rows 452-459 of RETURN, which runs from 396 to
    // 459.
    c.Fill_Rect(556, 452, 80, 24, Grey_Colour(3));  // under the play time
    return c;
}

// The 61 rows are a 21-row title bar plus 40-row buttons, and the two 62-pixel buttons fill the
// width of 124; a change to one size has to be carried into the others.
Canvas8 Quit(bool lit) {
    Canvas8 c(124, 61);
    c.Fill_Rect(0, 0, 124, 21, Dark_Panel());
    c.Frame_Rect(0, 0, 124, 21, Grey_Colour(14));
    c.Text_Centred(62, 7, "QUIT GAME?", INK);
    Button(&c, 0, 21, 62, 40, "YES", lit);
    Button(&c, 62, 21, 62, 40, "NO", lit);
    return c;
}

// The status book pictures: 400 x 400, the page in rows 0-299, the tab
// icons below it. Pictures 1, 4, 7 are the pages, 2, 5, 8 the same with
// everything lit, 3, 6, 9 the look of a chosen tab.
Canvas8 Book(int n) {
    // Needs n from 1 to 9, which Make_Picture checks, because page indexes the three-entry tables
    // below. n = 5 gives page 1 and look 1, the party page lit.
    const int page = (n - 1) / 3;  // 0 items, 1 party, 2 statistics
    const int look = (n - 1) % 3;  // 0 plain, 1 lit, 2 chosen
    const bool lit = look == 1;
    Canvas8 c(400, 400);
    c.Fill_Rect(0, 0, 400, 300, Cube_Colour(0, 1, 2));
    c.Frame_Rect(0, 0, 400, 300, Grey_Colour(14), 2);
    const char* titles[3] = {"ITEMS", "PARTY", "STATS"};
    c.Text(270, 20, titles[page], INK, 2);
    // Tabs: hit areas (9 + 50k, 9), 50 x 40; the chosen-tab blocks are 50 x 50.
    for (int k = 0; k < 5; ++k) {
        const uint8_t face = look == 2 ? Cube_Colour(5, 5, 3)
                             : lit     ? Cube_Colour(5, 4, 1)
                                       : Cube_Colour(1, 2, 3);
        // All five tabs are painted 50 rows high, whichever look is used, so the plain, lit and
        // chosen pictures cover the same area. The last tab spans x 209-258.
        c.Fill_Rect(9 + 50 * k, 9, 50, 50, face);
        c.Frame_Rect(9 + 50 * k, 9, 50, 50, Grey_Colour(18));
    }
    // The hero's own icon at (12, 12).
    c.Fill_Rect(12, 12, 43, 38, Cube_Colour(5, 0, 0));
    c.Text_Centred(33, 27, "HERO", INK);
    // Buttons (64 x 40): Use, then the three page buttons.
    const char* buttons[3][3] = {
        {"PARTY", "STATS", "CLOSE"}, {"STATS", "ITEMS", "CLOSE"}, {"ITEMS", "PARTY", "CLOSE"}};
    Button(&c, 251, 57, 64, 40, page == 0 ? "USE" : "-", lit);
    // The three buttons touch, at y 170, 210 and 250, and end at row 289, still inside the 300-row
    // page.
    for (int i = 0; i < 3; ++i) Button(&c, 327, 170 + 40 * i, 64, 40, buttons[page][i], lit);
    // Plain areas for the lists and figures the game writes.
    c.Fill_Rect(22, 64, 200, 166, Dark_Panel());
    // The party page goes without this second panel and shows the page colour there.
    if (page != 1) c.Fill_Rect(244, 98, 80, 180, Dark_Panel());
    // Rows 300 on: the hero's later icon, the empty tabs, the members' icons.
    c.Fill_Rect(0, 300, 400, 100, Grey_Colour(2));
    c.Fill_Rect(54, 307, 43, 38, Cube_Colour(5, 1, 0));
    c.Text_Centred(75, 322, "HERO2", INK);
    for (int i = 1; i <= 3; ++i) {
        c.Fill_Rect(54 + 50 * i, 307, 43, 38, Grey_Colour(6));
        c.Text_Centred(75 + 50 * i, 322, "-", INK);
    }
    // Seven icons at a pitch of 50, the last covering x 354-396 of the 400. The remainders keep
    // each colour level between 1 and 5: k = 1 gives 2, 3, 4 and k = 7 gives 2, 5, 2.
    for (int k = 1; k <= 7; ++k) {
        c.Fill_Rect(54 + 50 * (k - 1), 353, 43, 38,
                    Cube_Colour(k % 3 + 1, (k * 2) % 5 + 1, 5 - k % 4));
        c.Text_Centred(75 + 50 * (k - 1), 362, "M" + std::to_string(k), Grey_Colour(0), 2);
    }
    return c;
}

Canvas8 Slots(bool save, bool lit) {
    Canvas8 c(300, 300);
    c.Fill_Rect(0, 0, 300, 300, save ? Cube_Colour(1, 0, 2) : Cube_Colour(0, 1, 2));
    c.Frame_Rect(0, 0, 300, 300, Grey_Colour(16), 2);
    c.Text(12, 10, save ? "SAVE" : "LOAD", INK, 3);
    Button(&c, 217, 3, 80, 24, save ? "CANCEL" : "BACK", lit);
    // The ten rows the game writes into, in panel coordinates.
    for (int i = 0; i < 10; ++i) {
        // Rows alternate between two dark fills so neighbours can be told apart; the last starts
        // at 267 and ends at 290, clear of the panel's 2-pixel frame.
        c.Fill_Rect(14, 51 + 24 * i, 280, 24, i % 2 ? Cube_Colour(0, 0, 1) : Grey_Colour(2));
        // Only the lit version outlines the rows, so both versions share the same geometry and
        // fills.
        if (lit) c.Frame_Rect(14, 51 + 24 * i, 280, 24, Cube_Colour(5, 4, 1));
    }
    return c;
}

Canvas8 Shop() {
    Canvas8 c(640, 480);
    Backdrop(&c, 1, 0, 1);
    c.Text(20, 20, "SHOP", INK, 4);
    c.Text(20, 60, "BUY LEFT   SELL RIGHT", Cube_Colour(5, 5, 2), 2);
    c.Fill_Rect(96, 182, 204, 128, Dark_Panel());
    c.Frame_Rect(96, 182, 204, 128, Grey_Colour(14), 2);
    c.Fill_Rect(318, 182, 200, 128, Dark_Panel());
    c.Frame_Rect(318, 182, 200, 128, Grey_Colour(14), 2);
    c.Fill_Rect(80, 370, 560, 30, Dark_Panel());      // the item's description
    c.Fill_Rect(420, 314, 200, 30, Grey_Colour(18));  // the money
    return c;
}

Canvas8 Monster_Page(int number, int cast) {
    Canvas8 c(640, 480);
    c.Fill_Rect(0, 0, 640, 480, Cube_Colour(0, 0, 1));
    c.Text(20, 20, "MONSTER BOOK", INK, 3);
    c.Text(20, 60, "PAGE " + std::to_string(number), Cube_Colour(5, 5, 2), 2);
    c.Text(20, 84, "CAST " + std::to_string(cast), Cube_Colour(5, 5, 2), 2);
    // The creature: a body, two eyes, legs, in colours of its own.
    const uint8_t body = Cube_Colour(1 + cast % 5, 1 + (cast / 5) % 5, 1 + (cast / 25) % 5);
    c.Fill_Ellipse(150, 270, 100, 70, body);
    c.Fill_Ellipse(110, 240, 14, 14, INK);
    c.Fill_Ellipse(190, 240, 14, 14, INK);
    // The pupils go on after the white eyes and sit four rows lower, so the creature looks down.
    c.Fill_Ellipse(110, 244, 6, 6, Grey_Colour(0));
    c.Fill_Ellipse(190, 244, 6, 6, Grey_Colour(0));
    for (int i = 0; i < 4; ++i) c.Fill_Rect(80 + i * 40, 330, 14, 40, body);
    c.Frame_Rect(290, 70, 340, 250, Grey_Colour(10));
    return c;
}

}  // namespace

std::vector<uint8_t> Make_Picture(const std::string& role) {
    std::istringstream words(role);
    std::string kind;
    int a = 0, b = 0;
    // Missing numbers leave a and b at 0, so "loading" alone paints picture 0, while "book" alone
    // fails its range test and gives an empty result.
    words >> kind >> a >> b;
    if (kind == "title") return Title().pixels;
    if (kind == "loading") return Loading(a).pixels;
    if (kind == "menu") return Menu(false).pixels;
    if (kind == "menu_lit") return Menu(true).pixels;
    if (kind == "quit") return Quit(false).pixels;
    if (kind == "quit_lit") return Quit(true).pixels;
    if (kind == "book" && a >= 1 && a <= 9) return Book(a).pixels;
    if (kind == "save") return Slots(true, false).pixels;
    if (kind == "save_lit") return Slots(true, true).pixels;
    if (kind == "load") return Slots(false, false).pixels;
    if (kind == "load_lit") return Slots(false, true).pixels;
    if (kind == "shop") return Shop().pixels;
    if (kind == "pbox") return Monster_Page(a, b).pixels;
    return {};
}

// Appends ten separate 32 x 32 frames, two per cursor, with no header between them; the order of
// the loops is the file layout.
std::vector<uint8_t> Make_Cursor_Sheet() {
    std::vector<uint8_t> out;
    const uint8_t fill = Cube_Colour(5, 5, 0), edge = Grey_Colour(0);
    // File order: centre, up-left, up-right, down-right, down-left; the
    // arrows point into the corner the field's hot-spot names.
    for (int image = 0; image < 5; ++image) {
        for (int frame = 0; frame < 2; ++frame) {
            Canvas8 c(32, 32, 0);
            if (image == 0) {
                // The second frame is two pixels larger all round, which makes the centre cursor
                // pulse. The three discs are nested, radii 12, 10 and 5 in the first frame, and
                // have to be painted from the largest down.
                const int r = frame ? 12 : 10;
                c.Fill_Ellipse(16, 16, r + 2, r + 2, edge);
                c.Fill_Ellipse(16, 16, r, r, fill);
                c.Fill_Ellipse(16, 16, r - 5, r - 5, edge);
            } else {
                const bool right = image == 2 || image == 3, down = image == 3 || image == 4;
                const int d = frame ? 2 : 0;  // the second frame sits nearer the corner
                for (int i = 0; i < 20; ++i) {
                    // Walks away from the corner, mirrored for right and down. For a right-hand
                    // arrow i = 0 gives x = 29 in the first frame and 31 in the second; for a
                    // left-hand one 2 and 0.
                    const int x = right ? 31 - i - (2 - d) : i + (2 - d);
                    const int y = down ? 31 - i - (2 - d) : i + (2 - d);
                    // In the second frame this can start at -1 or run past 31, so Fill_Rect has to
                    // cope with rectangles that leave the canvas.
                    c.Fill_Rect(x - 1, y - 1, 4, 4, edge);
                    c.Fill_Rect(x, y, 2, 2, fill);
                    // The arrow head: a horizontal and a vertical bar run back from the diagonal,
                    // ten pixels long at the tip and one pixel at i = 9.
                    if (i < 10) {
                        c.Fill_Rect(right ? x - 10 + i : x, y, 10 - i, 2, fill);
                        c.Fill_Rect(x, down ? y - 10 + i : y, 2, 10 - i, fill);
                    }
                }
            }
            out.insert(out.end(), c.pixels.begin(), c.pixels.end());
        }
    }
    return out;
}

std::vector<uint8_t> Make_Prompt_Sheet() {
    std::vector<uint8_t> out;
    for (int f = 0; f < 8; ++f) {
        Canvas8 c(32, 32, 0);
        // Gives 0, 1, 2, 3, 4, 3, 2, 1, so the prompt sinks and rises again and frame 7 leads back
        // into frame 0 without a jump.
        const int dy = f < 4 ? f : 8 - f;
        // Rows narrow from 20 pixels to 2 about the same centre, making a triangle that points
        // down; at the lowest position its tip is on row 21.
        for (int i = 0; i < 10; ++i)
            c.Fill_Rect(6 + i, 8 + dy + i, 20 - 2 * i, 1, Cube_Colour(5, 5, 1));
        c.Fill_Rect(6, 6 + dy, 20, 2, Grey_Colour(23));
        out.insert(out.end(), c.pixels.begin(), c.pixels.end());
    }
    return out;
}

Canvas16 Make_Screen16(const std::string& title, const std::string& subtitle, int hue) {
    Canvas16 c(640, 480, 0);
    for (int y = 0; y < 480; ++y) {
        // Runs from 0 on the top row to exactly 255 on row 479, hence the divisor of 479 and not
        // 480.
        const int t = y * 255 / 479;
        // Bits 0, 1 and 2 of hue strengthen red, green and blue. Red and green fade downward while
        // blue grows: hue 1 goes from {200, 50, 30} at the top to {20, 20, 90} at the bottom. The
        // largest sums are 200, 180 and 230, so the byte casts lose nothing.
        const Rgb rgb = {static_cast<uint8_t>((hue & 1 ? 180 : 40) * (255 - t) / 255 + 20),
                         static_cast<uint8_t>((hue & 2 ? 160 : 30) * (255 - t) / 255 + 20),
                         static_cast<uint8_t>((hue & 4 ? 200 : 60) * t / 255 + 30)};
        c.Fill_Rect(0, y, 640, 1, To_Rgb565(rgb));
    }
    c.Text_Centred(320, 170, title, To_Rgb565({255, 255, 255}), 7);
    c.Text_Centred(320, 260, subtitle, To_Rgb565({255, 230, 120}), 3);
    return c;
}
