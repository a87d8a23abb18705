/*
 * Modal boxes that hold the caller in their own loop until a button is clicked or the box is
 * dismissed. Both entry points size the frame from the text, place it by the mouse and hand their
 * buttons to the shared loop. Each pass polls the input, puts the saved view back, draws the box
 * and cursor over it and presents the canvas, so earlier frames leave no trail.
 */
#include "platform/widgets/message_box.h"

#include <cstdlib>
#include <cstring>

#include "platform/display/canvas.h"
#include "platform/display/cursor.h"
#include "platform/display/present.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/text/glyph_text.h"

namespace {

constexpr int VIEW_ORIGIN = 32;  // the view's place on the canvas
constexpr int BOX_FILL = 2;
constexpr int BOX_BAND = 3;
constexpr int BOX_INNER = 4;
constexpr int BOX_TEXT = 8;
constexpr int HOT = 255;
constexpr int COLD = 4;
constexpr int CURSOR_IMAGE = 1;

struct Button {
    int x, y, w, h;  // outline, canvas coordinates
    int hit_w;       // the width the mouse is tested over
    int label_x;
    const char* label;
};

// Buttons are in canvas coordinates and the mouse in view coordinates, hence the shift.
bool Over(const Button& b) {
    return Mouse_In_Rect(b.x - VIEW_ORIGIN, b.y - VIEW_ORIGIN, b.hit_w, b.h) != 0;
}

void Draw_Frame(int e, int t, int w, const char* text) {
    Fill_Rect(e, t, w, BOX_HEIGHT, BOX_FILL);
    Fill_Rect(e + 3, t + 3, w - 6, 16, BOX_BAND);
    Draw_Rect(e, t, w, BOX_HEIGHT, BOX_BAND);
    Draw_Rect(e + 2, t + 2, w - 4, BOX_HEIGHT - 4, BOX_INNER);
    Draw_Gdi_Text(e + 4, t + 4, BOX_TEXT, text, g_canvas_pitch);
}

// The box loop of both kinds: the result is the number of the button
// clicked (1-based), 0 when Escape or the right button ended it.
int Run_Box(const char* text, const Button* buttons, int count, int e, int t, int w) {
    uint8_t* saved = static_cast<uint8_t*>(std::malloc(SCREEN_WIDTH * SCREEN_HEIGHT));
    // If the allocation failed the box still works, but old cursor images are not wiped.
    if (saved) Get_Block(VIEW_ORIGIN, VIEW_ORIGIN, SCREEN_WIDTH, SCREEN_HEIGHT, saved);
    int result = 0;
    // Escape or the right button already down on entry ends the box before it is drawn.
    while (!result && !g_key_escape && !g_mouse_right) {
        Read_Mouse();
        Read_Keyboard();
        if (saved) Put_Block(VIEW_ORIGIN, VIEW_ORIGIN, SCREEN_WIDTH, SCREEN_HEIGHT, saved);
        Draw_Frame(e, t, w, text);
        for (int i = 0; i < count; ++i) {
            const Button& b = buttons[i];
            int colour = Over(b) ? HOT : COLD;
            Draw_Rect(b.x, b.y, b.w, b.h, colour);
            Draw_Gdi_Text(b.label_x, b.y + 2, colour, b.label ? b.label : "", g_canvas_pitch);
        }
        if (g_mouse_left) {
            for (int i = 0; i < count && !result; ++i)
                if (Over(buttons[i])) result = i + 1;
        }
        Draw_Cursor(g_mouse_x + VIEW_ORIGIN, g_mouse_y + VIEW_ORIGIN, CURSOR_IMAGE);
        Present_Canvas();
    }
    // Nothing that ended the box may act again on the screen below it.
    while (g_mouse_left || g_mouse_right || g_key_escape || g_key_enter) {
        Read_Mouse();
        Read_Keyboard();
    }
    // The view is not put back, so the canvas holds the box until the caller redraws.
    std::free(saved);
    return result;
}

}  // namespace

int Box_Width(const char* text) {
    int w = 10 + 8 * static_cast<int>(text ? std::strlen(text) : 0);
    return w < BOX_MIN_WIDTH ? BOX_MIN_WIDTH : w;
}

int Confirm_Box(const char* text, const char* left_label, const char* right_label) {
    if (!text) text = "";
    int w = Box_Width(text);
    int e = (CANVAS_PITCH - w) / 2;
    // In mouse coordinates the buttons start at 20 + 22 - 32 = 10 rows below the mouse, so the
    // press that opened the box does not hit one unless the mouse moves.
    int t = g_mouse_y + 20;
    // At w = 150 both buttons are 70 wide, starting at e + 4 and e + 76.
    Button buttons[2] = {
        {e + 4, t + 22, w / 2 - 5, 20, w / 2 - 5, e + 4, left_label},
        {e + w / 2 + 1, t + 22, w / 2 - 5, 20, w / 2 - 5, e + 4 + w / 2, right_label},
    };
    return Run_Box(text, buttons, 2, e, t, w);
}

int Message_Box(const char* text, const char* label) {
    if (!text) text = "";
    int w = Box_Width(text);
    int e = (CANVAS_PITCH - w) / 2;
    int t = g_mouse_y + 20;
    Button button = {e + 4, t + 22, w - 8, 20, w - 5, e + 4, label};
    return Run_Box(text, &button, 1, e, t, w);
}
