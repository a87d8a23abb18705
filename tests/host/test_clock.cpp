// The null backend's virtual clock and the timing of scripted input.
#include <gtest/gtest.h>

#include "host/host.h"
#include "host/null/null_host.h"

namespace {

using host::null::CLOCK_START;
using host::null::run_ms;

// Puts the null host back to its starting state, then loads the script and opens input, so a test
// begins at run time 0. The assertion needs a void function and leaves only this helper when it
// fails, not the test that called it.
void start(const char* script = "", int64_t until_ms = -1) {
    host::null::Config c;
    c.keep_log = true;
    c.until_ms = until_ms;
    host::null::reset(c);
    host::null::ScriptError e;
    ASSERT_TRUE(host::null::load_script(script, &e)) << e.line << ": " << e.why;
    host::input_open();
}

// Every call is a keyboard poll and so moves the clock by 1 ms; tests that expect exact times must
// count these calls. A failed read counts as not held.
bool held(uint8_t scan) {
    uint8_t keys[256];
    return host::read_keyboard(keys) && (keys[scan] & 0x80);
}

// Polls the keyboard until the key is held; the run time of that poll.
uint32_t poll_until_held(uint8_t scan) {
    for (int i = 0; i < 100000; ++i) {
        // The time is taken before the poll, because the poll itself moves the clock on.
        uint32_t t = run_ms();
        if (held(scan)) return t;
    }
    return 0xFFFFFFFF;
}

// Takes messages until a key-down of vk arrives; the run time then.
uint32_t wait_key_message(uint32_t vk) {
    host::Message m;
    // Messages that do not match are taken off the queue and dropped, so keys have to be waited
    // for in the order they arrive.
    while (host::get_message(&m))
        if (m.kind == host::MSG_KEYDOWN && m.wparam == vk) return run_ms();
    return 0xFFFFFFFF;
}

TEST(NullClock, MovesOnlyWhenTheGameWaits) {
    start();
    EXPECT_EQ(host::ticks_ms(), CLOCK_START);
    host::sleep_ms(250);
    EXPECT_EQ(run_ms(), 250u);
    host::wait_until_ms(CLOCK_START + 400);  // a pacing wait jumps to its target
    EXPECT_EQ(run_ms(), 400u);
    host::wait_until_ms(CLOCK_START + 100);  // a target in the past returns at once
    EXPECT_EQ(run_ms(), 400u);

    uint8_t keys[256], buttons[4];
    int32_t dx, dy;
    host::read_keyboard(keys);
    host::read_mouse(&dx, &dy, buttons);
    EXPECT_EQ(run_ms(), 402u);  // 1 ms per poll
    host::Message m;
    EXPECT_FALSE(host::peek_message(&m));
    EXPECT_FALSE(host::peek_message(&m));
    EXPECT_EQ(run_ms(), 404u);  // and per empty look at the queue
    host::post_message(host::MSG_KEYDOWN, host::VK_RETURN, 0);
    // The peek must leave the message queued, or the get_message after it would have nothing to
    // take.
    EXPECT_TRUE(host::peek_message(&m));
    EXPECT_TRUE(host::get_message(&m));
    EXPECT_EQ(run_ms(), 404u);  // a look that finds a message costs nothing
    EXPECT_EQ(host::wall_time(), host::wall_time());
}

TEST(NullClock, VerticalBlankMovesToTheNextSixtiethTick) {
    start();
    // Ticks lie 1000/60 ms apart and are rounded up to whole milliseconds: 10,016.67 becomes
    // 10,017, 10,033.33 becomes 10,034, and 10,050 is exact. Rounding each tick from the exact
    // value keeps the error from adding up.
    const uint32_t expected[] = {10017, 10034, 10050, 10067, 10084, 10100};
    for (uint32_t t : expected) {
        host::wait_vertical_blank();
        EXPECT_EQ(host::ticks_ms(), t);
    }
    // Sixty waits make a second, whatever the start.
    host::sleep_ms(5);
    // Here the clock is at 10,105, 5 ms past a tick. The first wait is therefore only 12 ms, to
    // 10,117, and the sixtieth ends at 11,100: 995 ms in all, the lower bound below.
    uint32_t t0 = host::ticks_ms();
    for (int i = 0; i < 60; ++i) host::wait_vertical_blank();
    EXPECT_GE(host::ticks_ms() - t0, 995u);
    EXPECT_LE(host::ticks_ms() - t0, 1000u);
}

TEST(NullClock, WallTimeFollowsTheVirtualSeconds) {
    start();
    int64_t t0 = host::wall_time();
    host::sleep_ms(999);
    // The clock starts on a whole second, so 999 ms stay inside it and one more crosses into the
    // next.
    EXPECT_EQ(host::wall_time(), t0);
    host::sleep_ms(1);
    EXPECT_EQ(host::wall_time(), t0 + 1);
}

TEST(ScriptTiming, KeysArriveAtTheirTimes) {
    start(
        "# comments and blank lines are skipped\n"
        "\n"
        "at 100 key down Enter\n"
        "at +50 key up Enter   # relative to the line before\n"
        "at 300 tap A\n");
    // A poll sees the events due at its starting time before it costs its millisecond, so the key
    // due at 100 shows in the poll begun at 100 and leaves the clock at 101.
    EXPECT_EQ(poll_until_held(host::DIK_RETURN), 100u);
    while (held(host::DIK_RETURN)) {
    }
    EXPECT_EQ(run_ms(), 151u);  // released at 150, seen by the poll at 150
    EXPECT_EQ(poll_until_held(host::DIK_A), 300u);
    while (held(host::DIK_A)) {
    }
    EXPECT_EQ(run_ms(), 401u);  // a tap lasts 100 ms
    EXPECT_TRUE(host::null::script_done());
}

TEST(ScriptTiming, KeyLinesPostTheirMessagesAsARealKey) {
    start("at 10 tap KpEnter\nat 20 key down Left\nat 30 key down Left\n");
    host::sleep_ms(200);
    struct Want {
        uint32_t kind, vk, lparam;
    };
    // In lparam the low word is the repeat count, the scan code starts at bit 16, bit 24 marks an
    // extended key, bit 30 a key that was already down and bit 31 a release. The keypad Enter's
    // key-up comes last because its tap runs from 10 to 110, past both Left lines. Bit 31 needs
    // 1u: a negative int constant would not be accepted in these braces.
    const Want want[] = {
        {host::MSG_KEYDOWN, host::VK_RETURN, 1 | 0x1C << 16 | 1 << 24},
        {host::MSG_KEYDOWN, host::VK_LEFT, 1 | 0x4B << 16 | 1 << 24},
        {host::MSG_KEYDOWN, host::VK_LEFT, 1 | 0x4B << 16 | 1 << 24 | 1 << 30},  // repeat
        {host::MSG_KEYUP, host::VK_RETURN, 1u | 0x1C << 16 | 1 << 24 | 1 << 30 | 1u << 31},
    };
    for (const Want& w : want) {
        host::Message m;
        ASSERT_TRUE(host::get_message(&m));
        EXPECT_EQ(m.kind, w.kind);
        EXPECT_EQ(m.wparam, w.vk);
        EXPECT_EQ(m.lparam, w.lparam);
    }
    uint8_t keys[256];
    host::read_keyboard(keys);
    EXPECT_EQ(keys[host::DIK_NUMPADENTER], 0);
    // Left has no key-up in the script, so it is still down after the sleep.
    EXPECT_EQ(keys[host::DIK_LEFT], 0x80);
    EXPECT_EQ(keys[host::DIK_RETURN], 0);  // the keypad Enter is a key of its own
}

TEST(ScriptTiming, AKeyTappedDuringASleepIsMissedByPollsButQueued) {
    start("at 100 key down Z\nat 150 key up Z\n");
    host::sleep_ms(1000);
    // The poll reads the keys as they stand at 1,000 ms, after the release; the queue keeps both
    // changes.
    EXPECT_FALSE(held(host::DIK_Z));
    host::Message m;
    ASSERT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_KEYDOWN);
    ASSERT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_KEYUP);
}

TEST(ScriptTiming, GetMessageWaitsForTheNextScriptedEvent) {
    start("at 700 tap Escape\n");
    // Waiting jumps straight to the event, with no polling cost added to the 700.
    EXPECT_EQ(wait_key_message(host::VK_ESCAPE), 700u);
}

TEST(ScriptTiming, OnLinesWaitForTheirEventAndSetTheBase) {
    start(
        "on box Saved\n"
        "at +20 tap Escape\n"
        "at 10 tap Space   # absolute, but behind the on line\n"
        "on file_open Map\\Elam1\n"
        "at +5 tap Enter\n");
    host::sleep_ms(300);
    host::message_box("Note", "Other text");  // the wrong text: still waiting
    host::Message m;
    EXPECT_FALSE(host::peek_message(&m));  // 1 ms
    host::sleep_ms(199);
    host::message_box("Note", "Game Saved");
    // The box text only has to contain the word given: "Game Saved" matches "Saved". It came at
    // 300 + 1 + 199 = 500, which becomes the base for +20, hence 520.
    EXPECT_EQ(wait_key_message(host::VK_ESCAPE), 520u);
    // The absolute line's time has passed: it runs at once.
    EXPECT_EQ(wait_key_message(host::VK_SPACE), 520u);
    host::sleep_ms(80);
    host::file_open("Map\\Elam1.MAP", host::FILE_READ);  // recorded even when missing
    // The file is opened at 520 + 80 = 600, and the name without its extension is enough to match;
    // +5 gives 605.
    EXPECT_EQ(wait_key_message(host::VK_RETURN), 605u);
    EXPECT_TRUE(host::null::script_done());
}

TEST(ScriptTiming, OnLinesMatchTheGamesOwnEvents) {
    start("on battle_start 3\nat +1 tap X\n");
    host::sleep_ms(40);
    // The 3 of the script line is matched against the details logged with the event; the base is
    // then 40.
    host::log_event("battle_start", "\"group\":3");
    EXPECT_EQ(wait_key_message('X'), 41u);
}

TEST(ScriptTiming, MousePositionsArriveAsMotionFromTheGamesCursor) {
    start("at 10 mouse move 400 100\nat 20 click right 10 470\n");
    int32_t dx, dy;
    uint8_t b[4];
    host::sleep_ms(10);
    ASSERT_TRUE(host::read_mouse(&dx, &dy, b));
    // Scripted positions are absolute but the mouse reports motion, so the difference from the
    // cursor is fed: from 320, 240 to 400, 100 is 80, -140.
    EXPECT_EQ(dx, 80);
    EXPECT_EQ(dy, -140);
    host::report_cursor(400, 100);
    ASSERT_TRUE(host::read_mouse(&dx, &dy, b));
    EXPECT_EQ(dx, 0);  // a move is fed once
    EXPECT_EQ(dy, 0);
    // The game clamped its cursor somewhere else: the next move starts there.
    host::report_cursor(300, 90);
    host::sleep_ms(10);
    ASSERT_TRUE(host::read_mouse(&dx, &dy, b));
    // From the reported 300, 90 to 10, 470 is -290, 380. Measured from the earlier target 400, 100
    // it would have been -390, 370.
    EXPECT_EQ(dx, -290);
    EXPECT_EQ(dy, 380);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 0x80);
    // The sleeps alone now come to 80 ms, past the release at 70.
    host::sleep_ms(60);
    ASSERT_TRUE(host::read_mouse(&dx, &dy, b));
    EXPECT_EQ(b[1], 0);  // released 50 ms after the click
}

TEST(ScriptTiming, ReadsFailWhileTheDevicesAreReleased) {
    start("at 0 key down Space\n");
    host::sleep_ms(1);
    host::input_acquire(false);
    uint8_t keys[256] = {};
    EXPECT_FALSE(host::read_keyboard(keys));
    int32_t dx, dy;
    uint8_t b[4];
    EXPECT_FALSE(host::read_mouse(&dx, &dy, b));
    host::input_acquire(true);
    // The script presses Space just once, so its held state has to outlast the time the devices
    // were released.
    EXPECT_TRUE(held(host::DIK_SPACE));
}

TEST(ScriptErrors, NameTheLine) {
    struct Case {
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"at 10 tap Enter\nat 20 wiggle\n", 2},
        {"at ten tap Enter\n", 1},
        {"at 10 tap Hyper\n", 1},
        {"at 10 key sideways A\n", 1},
        {"at 10 tap Enter extra\n", 1},
        {"\n# fine\nat 10\n", 3},
        {"at 10 mouse move 1\n", 1},
        {"at 10 click middle 1 2\n", 1},
        {"on\n", 1},
        {"tap Enter\n", 1},
        {"at -5 tap Enter\n", 1},
        {"at 10 dump\n", 1},
    };
    for (const Case& c : cases) {
        host::null::ScriptError e;
        EXPECT_FALSE(host::null::load_script(c.script, &e)) << c.script;
        EXPECT_EQ(e.line, c.line) << c.script;
        EXPECT_FALSE(e.text.empty()) << c.script;
    }
    host::null::ScriptError e;
    // Accepted forms: key names in either case, a key-up with no key-down before it, a digit as a
    // key, and an on line as the last line.
    EXPECT_TRUE(host::null::load_script(
        "at 0 key down F12\nat 1 key up f1\nat 2 tap kp7\nat 3 tap 0\nat 4 mouse up left\n"
        "at +5 dump out.json\non cd_play 13\n",
        &e))
        << e.line << " " << e.why;
}

TEST(Watchdog, EndsTheRunWith124) {
    // The block runs in a child process, so the exit does not end the test program. The sleep
    // would reach 5,000, beyond the limit of 1,000 given to start.
    EXPECT_EXIT(
        {
            start("", 1000);
            host::sleep_ms(5000);
        },
        ::testing::ExitedWithCode(124), "");
}

TEST(Watchdog, AWaitForAMessageThatNeverComesEndsTheRun) {
    // No limit is set here. Once the tap's key-down and key-up are taken, the script has nothing
    // left to send, and the wait must end the run instead of hanging.
    EXPECT_EXIT(
        {
            start("at 10 tap A\n");
            host::Message m;
            for (;;) host::get_message(&m);
        },
        ::testing::ExitedWithCode(124), "");
}

}  // namespace
