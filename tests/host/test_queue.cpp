// The message queue hands out one message per look and per take.
#include <gtest/gtest.h>

#include "host/host.h"
#include "host/null/null_host.h"
#include "support/headless.h"

namespace {

// Resets the null host with its log on, so each queue test begins with an empty queue, an empty
// log and the clock at 0. The tests then post messages by hand and check what looking and taking
// return, and what each leaves in the log. The last test needs no host state: it calls the JSON
// text writer directly, which must give well-formed output even when the buffer is short.
void start() {
    host::null::Config c;
    c.keep_log = true;
    host::null::reset(c);
}

TEST(NullQueue, PeekLooksGetTakesOneAtATime) {
    start();
    host::post_message(host::MSG_KEYDOWN, host::VK_SPACE, 1);
    host::post_message(host::MSG_KEYUP, host::VK_SPACE, 2);
    host::post_message(host::MSG_MCI_NOTIFY, 1, 3);
    host::Message m{};
    for (int i = 0; i < 2; ++i) {  // looking twice leaves it there
        ASSERT_TRUE(host::peek_message(&m));
        EXPECT_EQ(m.kind, host::MSG_KEYDOWN);
    }
    const uint32_t order[] = {host::MSG_KEYDOWN, host::MSG_KEYUP, host::MSG_MCI_NOTIFY};
    // Messages come out in the order they were posted, and a take removes exactly one.
    for (uint32_t kind : order) {
        ASSERT_TRUE(host::get_message(&m));
        EXPECT_EQ(m.kind, kind);
    }
    EXPECT_FALSE(host::peek_message(&m));
}

TEST(NullQueue, QuitIsTakenButNotDispatchedAndDestroyFollowsTheWindow) {
    start();
    host::post_message(host::MSG_QUIT, 0, 0);
    host::Message m{};
    // False means quit, not an empty queue: the message is still filled in and removed, so the
    // next take gets the one after it.
    EXPECT_FALSE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_QUIT);
    host::destroy_window();
    ASSERT_TRUE(host::get_message(&m));
    EXPECT_EQ(m.kind, host::MSG_DESTROY);
    EXPECT_FALSE(host::peek_message(&m));
}

TEST(NullQueue, PumpsAreRecordedEmptyLooksOncePerRun) {
    start();
    host::Message m;
    host::peek_message(&m);
    host::peek_message(&m);
    host::post_message(host::MSG_KEYDOWN, host::VK_F12, 0);
    host::peek_message(&m);
    host::get_message(&m);
    host::peek_message(&m);
    // An empty look moves the clock on by 1 ms, so two of them bring it to 2, but only the first
    // is logged. A look that finds a message logs nothing and takes no time. Taking the key ends
    // the run of empty looks, so the next one is logged again.
    const std::vector<std::string> want = {
        R"({"ev":"pump","t":0,"msg":"none"})",
        R"({"ev":"pump","t":2,"msg":"keydown","wparam":123})",
        R"({"ev":"pump","t":2,"msg":"none"})",
    };
    EXPECT_EQ(host::null::log_lines(), want);
}

TEST(NullQueue, BoxesAndTheCursorAreRecordedInUtf8) {
    start();
    // "存檔" in Big5, then a character whose trail byte is a backslash (許).
    host::message_box("\xA6\x73\xC0\xC9", "\xB3\x5C ok");
    host::show_system_cursor(false);
    const auto& log = host::null::log_lines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(vorn_test::json_field(log[0], "caption"), vorn_test::utf8(u8"存檔"));
    // The trail byte 0x5C must be read as part of its character. Escaping byte by byte would
    // double it and spoil the text.
    EXPECT_EQ(vorn_test::json_field(log[0], "text"), vorn_test::utf8(u8"許 ok"));
    EXPECT_EQ(log[1], R"({"ev":"cursor","t":0,"shown":0})");
}

TEST(JsonText, QuotesEscapesAndCutsAtACharacter) {
    struct Case {
        const char* text;
        size_t cap;
        std::string want;
    };
    // The capacity counts both quotes and the closing zero. With 6, "abcdef" has room for 3
    // letters: 3 + 2 + 1. With 5, the two-byte escape after a would need 6, so the text stops
    // before it. With 2, not even an empty pair of quotes fits, and the result is an empty string.
    const Case cases[] = {
        {"a\"b\\c", 64, R"("a\"b\\c")"},
        {"line\n", 64, R"("line\u000a")"},
        {"\xB3\x5C", 64, "\"" + vorn_test::utf8(u8"許") + "\""},
        {"abcdef", 6, R"("abc")"},
        {"a\\b", 5, R"("a")"},  // an escape is never cut in two
        {"x", 2, ""},
    };
    for (const Case& c : cases) {
        char out[64];
        size_t n = host::json_text(c.text, out, c.cap);
        EXPECT_EQ(std::string(out), c.want) << c.text;
        // The returned length leaves out the closing zero.
        EXPECT_EQ(n, c.want.size());
    }
}

}  // namespace
