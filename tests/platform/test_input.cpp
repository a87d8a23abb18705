/*
 * Feeds scripted key and mouse events to the null machine and checks what the input functions make
 * of them. A test scripts some events, calls one read function, and then looks at the g_key_ and
 * g_mouse_ globals that the read filled in. Those globals keep their values between reads, so the
 * order of scripts and reads matters, and several tests are about what a read overwrites, keeps or
 * clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/input/input.h"
#include "support/headless.h"

namespace {

class InputTest : public NullMachineTest {
  protected:
    void SetUp() override {
        NullMachineTest::SetUp();
        ASSERT_EQ(Init_Input(), 1);
    }
    // Runs script lines at once: each line's time is now.
    void Script(const std::string& lines) {
        // Callers separate lines with a newline, and one at the end is optional: the loop stops
        // when start reaches the length, so no empty line is produced.
        host::null::ScriptError error;
        std::string text;
        size_t start = 0;
        while (start < lines.size()) {
            size_t end = lines.find('\n', start);
            if (end == std::string::npos) end = lines.size();
            text += "at " + std::to_string(host::null::run_ms()) + " " +
                    lines.substr(start, end - start) + "\n";
            start = end + 1;
        }
        // An ASSERT in a helper leaves only the helper. The test goes on after a bad script, so
        // the first failure reported is the one to look at.
        ASSERT_TRUE(host::null::load_script(text, &error)) << error.line << ": " << error.why;
        // The lines carry the present time, so a moment has to pass before the caller's next read.
        host::sleep_ms(1);
    }
};

}  // namespace

TEST_F(InputTest, KeyboardFlagsAndTheKeyItReturns) {
    // The first rows each hold two keys that are neighbours in rank and together fix the order of
    // the returned code: Right, Left, Up, Down, Enter, Escape. The flags do not compete, so both
    // keys of a pair set theirs.
    struct Case {
        std::vector<std::string> held;
        int code;
        int up, down, left, right, enter, escape;
    } cases[] = {
        {{"Right", "Left"}, KEY_CODE_RIGHT, 0, 0, 1, 1, 0, 0},  // Right comes first
        {{"Left", "Up"}, KEY_CODE_LEFT, 1, 0, 1, 0, 0, 0},
        {{"Up", "Down"}, KEY_CODE_UP, 1, 1, 0, 0, 0, 0},
        {{"Down", "Enter"}, KEY_CODE_DOWN, 0, 1, 0, 0, 1, 0},
        {{"Enter", "Escape"}, KEY_CODE_ENTER, 0, 0, 0, 0, 1, 1},
        {{"Escape"}, KEY_CODE_ESCAPE, 0, 0, 0, 0, 0, 1},
        // The keypad Enter returns Enter but is not the Enter flag.
        {{"KpEnter"}, KEY_CODE_ENTER, 0, 0, 0, 0, 0, 0},
        // The keypad's twins set the direction flags and return nothing.
        {{"Kp8"}, 0, 1, 0, 0, 0, 0, 0},
        {{"Kp9"}, 0, 1, 0, 0, 0, 0, 0},
        {{"Kp2"}, 0, 0, 1, 0, 0, 0, 0},
        {{"Kp1"}, 0, 0, 1, 0, 0, 0, 0},
        {{"Kp4"}, 0, 0, 0, 1, 0, 0, 0},
        {{"Kp7"}, 0, 0, 0, 1, 0, 0, 0},
        {{"Kp6"}, 0, 0, 0, 0, 1, 0, 0},
        {{"Kp3"}, 0, 0, 0, 0, 1, 0, 0},
        {{"Kp5", "Space", "A"}, 0, 0, 0, 0, 0, 0, 0},
        {{}, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string label;
        std::string down, up;
        for (const std::string& key : c.held) {
            label += key + " ";
            down += "key down " + key + "\n";
            up += "key up " + key + "\n";
        }
        // The last row holds no key and so has nothing to send.
        if (!down.empty()) Script(down);
        EXPECT_EQ(Read_Keyboard(), c.code) << label;
        EXPECT_EQ(g_key_up, c.up) << label;
        EXPECT_EQ(g_key_down, c.down) << label;
        EXPECT_EQ(g_key_left, c.left) << label;
        EXPECT_EQ(g_key_right, c.right) << label;
        EXPECT_EQ(g_key_enter, c.enter) << label;
        EXPECT_EQ(g_key_escape, c.escape) << label;
        // Keys stay down until released, so each row lets go of its own; otherwise the next row
        // would see them too.
        if (!up.empty()) Script(up);
    }
}

TEST_F(InputTest, FunctionKeysAndAPollOverwritingWhatOthersStored) {
    // Index 0 stands for F1, so F3 is index 2.
    Script("key down F1\nkey down F3");
    Read_Keyboard();
    EXPECT_EQ(g_key_fn[0], 1);
    EXPECT_EQ(g_key_fn[1], 0);
    EXPECT_EQ(g_key_fn[2], 1);
    EXPECT_EQ(g_key_fn[3], 0);
    // The field stores its mouse requests in the flags; the next poll
    // overwrites them.
    g_key_up = 1;
    g_key_enter = 1;
    // F1 is still held, so the next poll has to bring this flag back to 1, while the two set above
    // have no key behind them and fall to 0.
    g_key_fn[0] = 0;
    Read_Keyboard();
    EXPECT_EQ(g_key_up, 0);
    EXPECT_EQ(g_key_enter, 0);
    EXPECT_EQ(g_key_fn[0], 1);
}

TEST_F(InputTest, AFailedPollKeepsEveryFlag) {
    Script("key down Left\nkey down Escape");
    Read_Keyboard();
    // The keys are released before the device is given up, so a poll that did get through would
    // clear both flags.
    Script("key up Left\nkey up Escape");
    Unacquire_Input();
    EXPECT_EQ(Read_Keyboard(), 0);
    EXPECT_EQ(g_key_left, 1);
    EXPECT_EQ(g_key_escape, 1);
    Acquire_Keyboard();
    // The result is 0 here as well, now because no key is held. A caller cannot tell a failed poll
    // from an idle one by the result; only the flags differ.
    EXPECT_EQ(Read_Keyboard(), 0);
    EXPECT_EQ(g_key_left, 0);
}

TEST_F(InputTest, MouseStartsAtTheCentreAndIsClampedByEachRead) {
    EXPECT_EQ(g_mouse_x, 320);
    EXPECT_EQ(g_mouse_y, 240);
    // Read_Mouse limits the position to 639, 479, and Read_Mouse_Clicks to 607, 437. The rows lie
    // beyond, on and inside these limits.
    struct Case {
        int x, y;     // where the script puts the pointer
        bool clicks;  // Read_Mouse_Clicks, else Read_Mouse
        int want_x, want_y;
    } cases[] = {
        {700, 500, false, 639, 479}, {700, 500, true, 607, 437}, {100, 200, false, 100, 200},
        {639, 479, true, 607, 437},  {607, 437, true, 607, 437}, {0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        Script("mouse move " + std::to_string(c.x) + " " + std::to_string(c.y));
        c.clicks ? Read_Mouse_Clicks() : Read_Mouse();
        EXPECT_EQ(g_mouse_x, c.want_x) << c.x << "," << c.y << (c.clicks ? " clicks" : "");
        EXPECT_EQ(g_mouse_y, c.want_y) << c.x << "," << c.y << (c.clicks ? " clicks" : "");
    }
    // A motion past the left edge: the pointer is at 320 for the machine
    // while the game's cursor stands at 0, so a move to 315 is 5 to the left.
    host::report_cursor(320, 240);
    g_mouse_x = 0;
    Script("mouse move 315 240");
    Read_Mouse();
    // 0 - 5 would be -5, which is held at 0.
    EXPECT_EQ(g_mouse_x, 0);
    EXPECT_EQ(g_mouse_prev_x, 0);
}

TEST_F(InputTest, MouseButtonsAndPreviousPosition) {
    Script("mouse move 10 20\nmouse down left");
    Read_Mouse();
    // The previous position is the one before this read, here the centre where the mouse starts;
    // the second read below then finds 10, left by the first.
    EXPECT_EQ(g_mouse_prev_x, 320);
    EXPECT_EQ(g_mouse_prev_y, 240);
    EXPECT_EQ(g_mouse_left, 1);
    EXPECT_EQ(g_mouse_right, 0);
    Script("mouse up left\nmouse down right");
    Read_Mouse();
    EXPECT_EQ(g_mouse_prev_x, 10);
    EXPECT_EQ(g_mouse_left, 0);
    EXPECT_EQ(g_mouse_right, 1);
    EXPECT_EQ(g_mouse_left_click, 0);  // only Read_Mouse_Clicks reports clicks
}

TEST_F(InputTest, ClicksAreSeenOnTheReadAfterTheButtonWasHeld) {
    // This read makes the button known as up, the state the next read compares with.
    Read_Mouse_Clicks();
    // Pressed and released between two reads that both see it up: no click.
    Script("mouse down left");
    Script("mouse up left");
    Read_Mouse_Clicks();
    EXPECT_EQ(g_mouse_left_click, 0);

    Script("mouse down left");
    Read_Mouse_Clicks();
    EXPECT_EQ(g_mouse_left, 1);
    // The press alone is no click; the flag comes with the read that finds the button up again.
    EXPECT_EQ(g_mouse_left_click, 0);
    Script("mouse up left");
    Read_Mouse_Clicks();
    EXPECT_EQ(g_mouse_left, 0);
    EXPECT_EQ(g_mouse_left_click, 1);
    // The flag stays while the button is held again ...
    Script("mouse down left");
    Read_Mouse_Clicks();
    EXPECT_EQ(g_mouse_left_click, 1);
    // ... and a read that sees it up after it was up clears it.
    Script("mouse up left");
    // The first read sees the release and sets the flag once more; only the second, which finds
    // the button up twice running, clears it.
    Read_Mouse_Clicks();
    Read_Mouse_Clicks();
    EXPECT_EQ(g_mouse_left_click, 0);

    Script("mouse down right");
    Read_Mouse_Clicks();
    Script("mouse up right");
    Read_Mouse_Clicks();
    EXPECT_EQ(g_mouse_right_click, 1);
    // Each button has a click flag of its own, so the right one leaves the left one alone.
    EXPECT_EQ(g_mouse_left_click, 0);
}

// The far edges are outside: 319 is the last x within a rectangle that reaches to 320, and 269 the
// last y within 270.
TEST_F(InputTest, MouseInRectTakesTheLeftAndTopEdgesOnly) {
    struct Case {
        int x, y;
        int inside;
    } cases[] = {
        {319, 269, 1}, {0, 0, 1}, {320, 0, 0}, {0, 270, 0}, {-1, 10, 0}, {10, -1, 0},
    };
    for (const Case& c : cases) {
        // The test reads the globals only, so they can be set by hand, even to negative values.
        g_mouse_x = c.x;
        g_mouse_y = c.y;
        EXPECT_EQ(Mouse_In_Rect(0, 0, 320, 270), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(InputTest, InputErrorBoxText) {
    Show_Input_Error(0x80070057u, "SetCooperativeLevel(SysMouse)");
    std::vector<std::string> boxes = Events("box");
    // The text checks index the first box, so the count has to be asserted before them.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(vorn_test::json_field(boxes[0], "caption"), "Vorn Keltars");
    // The code appears as bare hexadecimal without 0x, after an empty line that sets it apart from
    // the name of the call.
    EXPECT_EQ(vorn_test::json_field(boxes[0], "text"),
              "SetCooperativeLevel(SysMouse)\n\nError = 80070057");
}
