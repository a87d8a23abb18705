// The input script: parsed once before the game starts, then fed to the
// game as the clock passes each line's time.
#include <signal.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/host.h"
#include "host/null/null_internal.h"

namespace host::null {

namespace {

enum class Action {
    KeyDown,
    KeyUp,
    Tap,
    MouseMove,
    MouseDown,
    MouseUp,
    Click,
    Dump,
    Wait,
    Close,
    Signal,
    On,
    Repeat,  // repeat until KIND [TEXT]: the lines up to its end, again and again
    When,    // when KIND [TEXT]: the lines up to its end, each time such an event comes
    End
};

struct Key {
    const char* name;
    uint8_t scan;
    uint32_t vk;
    bool extended;
};

struct Line {
    int number;
    std::string text;
    Action action;
    bool relative = false;
    uint32_t time = 0;
    Key key{};
    int button = 0;
    int x = 0, y = 0;
    int signal = 0;
    std::string arg;    // the dump's file, or the kind an on, repeat or when line waits for
    std::string match;  // the on, repeat or when line's text
    size_t pair = 0;    // a repeat or when line's end, an end line's repeat or when
};

std::vector<Line> g_lines;
size_t g_cursor = 0;
uint32_t g_base = CLOCK_START;  // the time of the line before
// The repeat block the cursor is in (its repeat line), or none.
constexpr size_t NO_BLOCK = SIZE_MAX;
size_t g_block = NO_BLOCK;
// The when lines passed so far: each answers its event from then on. While
// one of them runs, the script's place is kept and taken up again after it.
std::vector<size_t> g_handlers;
size_t g_handler = NO_BLOCK;
struct Place {
    size_t cursor, block;
    uint32_t base;
};
Place g_resume{};

// parse_key tries these before its own rules, which matters for F11 and F12: their scan codes do
// not follow on from F10.
const Key FIXED_KEYS[] = {
    {"Left", 0xCB, VK_LEFT, true},      {"Up", 0xC8, VK_UP, true},
    {"Right", 0xCD, VK_RIGHT, true},    {"Down", 0xD0, VK_DOWN, true},
    {"Space", 0x39, VK_SPACE, false},   {"Enter", 0x1C, VK_RETURN, false},
    {"KpEnter", 0x9C, VK_RETURN, true}, {"Escape", 0x01, VK_ESCAPE, false},
    {"F11", 0x57, VK_F1 + 10, false},   {"F12", 0x58, VK_F12, false},
};
// Scan codes of the letters A..Z.
const uint8_t LETTER_SCAN[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Scan codes of the keypad digits 0..9.
const uint8_t KEYPAD_SCAN[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

bool same_no_case(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    // Both strings must end together, or "Kp" would match "KpEnter".
    return i == a.size() && !b[i];
}

bool parse_key(const std::string& name, Key* key) {
    for (const Key& k : FIXED_KEYS)
        if (same_no_case(name, k.name)) {
            *key = k;
            return true;
        }
    if (name.size() == 1) {
        char c = (char)std::toupper((unsigned char)name[0]);
        if (c >= 'A' && c <= 'Z') {
            *key = {nullptr, LETTER_SCAN[c - 'A'], uint32_t(VK_A + (c - 'A')), false};
            return true;
        }
        if (c >= '0' && c <= '9') {
            // The digit row's scan codes run from 1 to 9 and then 0, so "5" gives 0x06 while "0"
            // needs its own 0x0B.
            int d = c - '0';
            *key = {nullptr, uint8_t(d == 0 ? 0x0B : 0x01 + d), uint32_t(VK_0 + d), false};
            return true;
        }
        return false;
    }
    // At most two digits can follow the F. "F5" gives scan code 0x3F, and "F" alone leaves n at 0
    // and is refused.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return false;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 10) {
            *key = {nullptr, uint8_t(0x3B + n - 1), uint32_t(VK_F1 + n - 1), false};
            return true;
        }
        return false;
    }
    if (name.size() == 3 && same_no_case(name.substr(0, 2), "Kp") && name[2] >= '0' &&
        name[2] <= '9') {
        int d = name[2] - '0';
        *key = {nullptr, KEYPAD_SCAN[d], uint32_t(VK_NUMPAD0 + d), false};
        return true;
    }
    return false;
}

bool parse_number(const std::string& s, long max, long* out) {
    // Ten digits always fit a 64-bit long, so testing max once after the loop is enough there.
    if (s.empty() || s.size() > 10) return false;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    *out = v;
    return true;
}

bool parse_button(const std::string& s, int* button) {
    if (same_no_case(s, "left"))
        *button = 0;
    else if (same_no_case(s, "right"))
        *button = 1;
    else
        return false;
    return true;
}

// Returns false so that a parser can report and leave in one statement; error may be null.
bool fail(ScriptError* error, const Line& line, const char* why) {
    if (error) *error = {line.number, line.text, why};
    return false;
}

// The event a line waits for, KIND [TEXT] from word k on. The input events
// echo the script's own lines and are never waited for: a when block that
// answered them would answer its own lines for ever.
bool read_event(Line& line, const std::vector<std::string>& w, size_t k, ScriptError* error) {
    line.arg = w[k];
    for (size_t i = k + 1; i < w.size(); ++i) line.match += (i > k + 1 ? " " : "") + w[i];
    if (line.arg == "input")
        return fail(error, line, "the input events are the script's own lines, never waited for");
    return true;
}

bool parse_line(Line& line, const std::vector<std::string>& w, ScriptError* error) {
    if (w[0] == "repeat") {
        if (w.size() < 3 || w[1] != "until")
            return fail(error, line, "a repeat line reads: repeat until KIND [TEXT]");
        line.action = Action::Repeat;
        return read_event(line, w, 2, error);
    }
    if (w[0] == "when") {
        if (w.size() < 2) return fail(error, line, "a when line reads: when KIND [TEXT]");
        line.action = Action::When;
        return read_event(line, w, 1, error);
    }
    if (w[0] == "end") {
        if (w.size() != 1) return fail(error, line, "an end line holds nothing else");
        line.action = Action::End;
        return true;
    }
    if (w[0] == "on") {
        if (w.size() < 2) return fail(error, line, "an on line names an event");
        line.action = Action::On;
        return read_event(line, w, 1, error);
    }
    if (w[0] != "at") return fail(error, line, "a line starts with at, on, repeat, when or end");
    if (w.size() < 3) return fail(error, line, "an at line has a time and an action");
    std::string t = w[1];
    if (!t.empty() && t[0] == '+') {
        line.relative = true;
        t = t.substr(1);
    }
    long v;
    if (!parse_number(t, 0x7FFFFFFF - CLOCK_START, &v)) return fail(error, line, "bad time");
    line.time = (uint32_t)v;
    const std::string& a = w[2];
    size_t n = w.size();
    long x, y;
    if (a == "key" && n == 5 && (w[3] == "down" || w[3] == "up")) {
        line.action = w[3] == "down" ? Action::KeyDown : Action::KeyUp;
        if (!parse_key(w[4], &line.key)) return fail(error, line, "unknown key");
    } else if (a == "tap" && n == 4) {
        line.action = Action::Tap;
        if (!parse_key(w[3], &line.key)) return fail(error, line, "unknown key");
    } else if (a == "mouse" && n == 6 && w[3] == "move") {
        line.action = Action::MouseMove;
        if (!parse_number(w[4], 100000, &x) || !parse_number(w[5], 100000, &y))
            return fail(error, line, "bad position");
        line.x = (int)x;
        line.y = (int)y;
    } else if (a == "mouse" && n == 5 && (w[3] == "down" || w[3] == "up")) {
        line.action = w[3] == "down" ? Action::MouseDown : Action::MouseUp;
        if (!parse_button(w[4], &line.button)) return fail(error, line, "unknown button");
    } else if (a == "click" && n == 6) {
        line.action = Action::Click;
        if (!parse_button(w[3], &line.button)) return fail(error, line, "unknown button");
        if (!parse_number(w[4], 100000, &x) || !parse_number(w[5], 100000, &y))
            return fail(error, line, "bad position");
        line.x = (int)x;
        line.y = (int)y;
    } else if (a == "dump" && n == 4) {
        line.action = Action::Dump;
        line.arg = w[3];
    } else if (a == "wait" && n == 3) {
        line.action = Action::Wait;
    } else if (a == "close" && n == 3) {
        line.action = Action::Close;
    } else if (a == "signal" && n == 4 && (w[3] == "INT" || w[3] == "TERM")) {
        line.action = Action::Signal;
        line.signal = w[3] == "INT" ? SIGINT : SIGTERM;
    } else {
        return fail(error, line, "unknown or malformed action");
    }
    return true;
}

// The time of the line under the cursor, once it is an at line.
uint32_t line_time(const Line& line) {
    // A relative time counts from when the line before ran or was matched: "at +50" behind an on
    // line matched at clock T is due at T + 50. It can be worked out only while the line is under
    // the cursor, as g_base moves with each line.
    return line.relative ? g_base + line.time : CLOCK_START + line.time;
}

std::string describe(const Line& line) { return line.text; }

void run_line(const Line& line) {
    std::string f;
    append_json_field(f, "line", (long long)line.number);
    append_json_field(f, "text", describe(line).c_str());
    log("input", f);
    switch (line.action) {
        case Action::KeyDown:
        case Action::KeyUp:
            script_key(line.key.scan, line.key.vk, line.key.extended,
                       line.action == Action::KeyDown);
            break;
        case Action::Tap: {
            Key k = line.key;
            script_key(k.scan, k.vk, k.extended, true);
            schedule(g_now + 100, [k] { script_key(k.scan, k.vk, k.extended, false); });
            break;
        }
        case Action::MouseMove:
            script_mouse_move(line.x, line.y);
            break;
        case Action::MouseDown:
        case Action::MouseUp:
            script_mouse_button(line.button, line.action == Action::MouseDown);
            break;
        case Action::Click: {
            int b = line.button;
            script_mouse_move(line.x, line.y);
            script_mouse_button(b, true);
            schedule(g_now + 50, [b] { script_mouse_button(b, false); });
            break;
        }
        case Action::Dump:
            write_state(line.arg);
            break;
        case Action::Close:
            // The window's close box: the game's close handler, or the
            // close message when the game set none.
            close_request();
            break;
        case Action::Signal:
            raise(line.signal);
            break;
        case Action::Wait:  // only its time counts
        case Action::On:
        case Action::Repeat:
        case Action::When:
        case Action::End:
            break;
    }
}

// Pairs each repeat and when with its end. A repeat holds no other repeat
// and waits somewhere (an on line, or an at line some time after the line
// before), so that its rounds take time; a when block may hold a repeat but
// stands in no other block. The at lines of both count from the line before.
bool pair_blocks(std::vector<Line>& lines, ScriptError* error) {
    size_t repeat = NO_BLOCK, when = NO_BLOCK;
    bool waits = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (line.action == Action::When) {
            if (repeat != NO_BLOCK || when != NO_BLOCK)
                return fail(error, line, "a when inside a block");
            when = i;
        } else if (line.action == Action::Repeat) {
            if (repeat != NO_BLOCK) return fail(error, line, "a repeat inside a repeat");
            repeat = i;
            waits = false;
        } else if (line.action == Action::End) {
            size_t& open = repeat != NO_BLOCK ? repeat : when;
            if (open == NO_BLOCK) return fail(error, line, "an end without its repeat or when");
            if (&open == &repeat && !waits)
                return fail(error, lines[open], "a repeat block waits nowhere (no on, no at +T)");
            lines[open].pair = i;
            line.pair = open;
            open = NO_BLOCK;
        } else if (repeat != NO_BLOCK || when != NO_BLOCK) {
            if (line.action == Action::On) waits = true;
            if (line.action != Action::On && !line.relative)
                return fail(error, line,
                            "an at line inside a block counts from the line before (at +T)");
            if (line.action != Action::On && line.time > 0) waits = true;
        }
    }
    if (repeat != NO_BLOCK) return fail(error, lines[repeat], "a repeat without its end");
    if (when != NO_BLOCK) return fail(error, lines[when], "a when without its end");
    return true;
}

// Whether an event is the one a line waits for: its kind, and its text in
// the fields as written or with JSON's doubled backslashes single (so a
// game path can be given as the game spells it).
bool waits_for_event(const Line& line, const char* kind, const std::string& fields) {
    if (line.arg != kind) return false;
    if (line.match.empty()) return true;
    if (fields.find(line.match) != std::string::npos) return true;
    std::string plain;
    for (size_t i = 0; i < fields.size(); ++i) {
        plain += fields[i];
        if (fields[i] == '\\' && i + 1 < fields.size() && fields[i + 1] == '\\') ++i;
    }
    return plain.find(line.match) != std::string::npos;
}

// Passes over the block lines under the cursor: a repeat opens its block, an
// end goes back to the block's first line; a when line is armed and its
// lines passed over, and its end takes the script up where the event found
// it.
void settle() {
    while (g_cursor < g_lines.size()) {
        const Line& line = g_lines[g_cursor];
        if (line.action == Action::Repeat) {
            run_line(line);
            g_block = g_cursor++;
        } else if (line.action == Action::When) {
            run_line(line);
            g_handlers.push_back(g_cursor);
            g_cursor = line.pair + 1;
        } else if (line.action == Action::End && g_lines[line.pair].action == Action::When) {
            g_cursor = g_resume.cursor;
            g_block = g_resume.block;
            g_base = g_now;
            g_handler = NO_BLOCK;
        } else if (line.action == Action::End) {
            g_cursor = line.pair + 1;
        } else {
            return;
        }
    }
}

// An event that a when line answers, while none runs: its lines run now,
// the latest armed first.
bool start_handler(const char* kind, const std::string& fields) {
    if (g_handler != NO_BLOCK) return false;
    for (size_t i = g_handlers.size(); i-- > 0;) {
        const size_t when = g_handlers[i];
        if (!waits_for_event(g_lines[when], kind, fields)) continue;
        g_resume = {g_cursor, g_block, g_base};
        g_handler = when;
        g_cursor = when + 1;
        g_block = NO_BLOCK;
        g_base = g_now;
        settle();
        return true;
    }
    return false;
}

}  // namespace

bool load_script(const std::string& text, ScriptError* error) {
    reset_script();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    std::vector<Line> lines;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string body = raw.substr(0, raw.find('#'));
        std::istringstream words(body);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        Line line;
        line.number = number;
        line.text = raw;
        if (!parse_line(line, w, error)) return false;
        lines.push_back(std::move(line));
    }
    if (!pair_blocks(lines, error)) return false;
    g_lines = std::move(lines);
    settle();
    return true;
}

bool load_script_file(const std::string& path, ScriptError* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = {0, path, "cannot read the input script"};
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return load_script(all.str(), error);
}

bool script_done() { return g_cursor >= g_lines.size(); }

bool script_next_time(uint32_t* t) {
    if (g_cursor >= g_lines.size() || g_lines[g_cursor].action == Action::On) return false;
    uint32_t when = line_time(g_lines[g_cursor]);
    *t = when > g_now ? when : g_now;
    return true;
}

void script_run_next() {
    const Line& line = g_lines[g_cursor++];
    g_base = g_now;
    run_line(line);
    settle();
}

void script_saw_event(const char* kind, const std::string& fields) {
    if (g_cursor >= g_lines.size()) return;
    if (start_handler(kind, fields)) return;
    // The event that ends a block ends it wherever the block stands.
    if (g_block != NO_BLOCK && waits_for_event(g_lines[g_block], kind, fields)) {
        g_cursor = g_lines[g_block].pair + 1;
        g_block = NO_BLOCK;
        g_base = g_now;
        settle();
        return;
    }
    const Line& line = g_lines[g_cursor];
    if (line.action != Action::On || !waits_for_event(line, kind, fields)) return;
    ++g_cursor;
    g_base = g_now;
    settle();
}

bool script_waits_for(const char* kind) {
    if (g_cursor >= g_lines.size()) return false;
    if (g_block != NO_BLOCK && g_lines[g_block].arg == kind) return true;
    if (g_handler == NO_BLOCK)
        for (size_t when : g_handlers)
            if (g_lines[when].arg == kind) return true;
    const Line& line = g_lines[g_cursor];
    return line.action == Action::On && line.arg == kind;
}

void reset_script() {
    g_lines.clear();
    g_cursor = 0;
    g_base = CLOCK_START;
    g_block = NO_BLOCK;
    g_handlers.clear();
    g_handler = NO_BLOCK;
}

}  // namespace host::null
