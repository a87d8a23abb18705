#include <iconv.h>

#include <cstdio>
#include <cstring>

#include "host/host.h"
#include "host/host_common.h"

namespace host {

namespace {

EventSink g_event_sink = nullptr;

// One Big5 character as UTF-8; false when neither table knows it.
bool big5_to_utf8(unsigned char lead, unsigned char trail, std::string& out) {
    static iconv_t cp950 = iconv_open("UTF-8", "CP950");
    static iconv_t hkscs = iconv_open("UTF-8", "BIG5-HKSCS");
    for (iconv_t cd : {cp950, hkscs}) {
        if (cd == (iconv_t)-1) continue;
        char in[2] = {(char)lead, (char)trail};
        char buf[8];
        char* ip = in;
        char* op = buf;
        size_t il = 2, ol = sizeof buf;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &ip, &il, &op, &ol) != (size_t)-1 && il == 0) {
            // A code the table sends into the private-use area is asked of
            // the second table.
            std::string u(buf, op - buf);
            bool pua = u.size() == 3 && (unsigned char)u[0] == 0xEE;
            if (pua && cd == cp950) continue;
            out += u;
            return true;
        }
    }
    return false;
}

void append_escaped_byte(std::string& out, unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", c);
    out += buf;
}

// Appends the JSON form of the character at p; returns its byte count.
size_t append_json_char(std::string& out, const unsigned char* p) {
    unsigned char c = *p;
    // A byte above 0x80 starts a double-byte character, whose trail byte may
    // be a backslash: it is never escaped on its own.
    if (c > 0x80 && p[1]) {
        if (!big5_to_utf8(c, p[1], out)) {
            append_escaped_byte(out, c);
            append_escaped_byte(out, p[1]);
        }
        return 2;
    }
    if (c == '"' || c == '\\') {
        out += '\\';
        out += (char)c;
    } else if (c < 0x20 || c >= 0x7F) {
        append_escaped_byte(out, c);
    } else {
        out += (char)c;
    }
    return 1;
}

}  // namespace

void set_event_sink(EventSink sink) { g_event_sink = sink; }

void record(const char* kind, const char* json_fields) {
    if (g_event_sink) g_event_sink(kind, json_fields);
}

bool recording() { return g_event_sink != nullptr; }

void append_json_text(std::string& out, const char* text) {
    out += '"';
    const unsigned char* p = (const unsigned char*)(text ? text : "");
    while (*p) p += append_json_char(out, p);
    out += '"';
}

void append_json_field(std::string& out, const char* name, const char* text) {
    if (!out.empty()) out += ',';
    out += '"';
    out += name;
    out += "\":";
    if (text)
        append_json_text(out, text);
    else
        out += "null";
}

void append_json_field(std::string& out, const char* name, long long value) {
    if (!out.empty()) out += ',';
    out += '"';
    out += name;
    out += "\":";
    out += std::to_string(value);
}

size_t json_text(const char* text, char* out, size_t cap) {
    if (cap < 3) {
        if (cap) out[0] = 0;
        return 0;
    }
    std::string s = "\"";
    const unsigned char* p = (const unsigned char*)(text ? text : "");
    while (*p) {
        std::string c;
        size_t n = append_json_char(c, p);
        if (s.size() + c.size() + 2 > cap) break;  // the closing quote and the NUL
        s += c;
        p += n;
    }
    s += '"';
    std::memcpy(out, s.data(), s.size());
    out[s.size()] = 0;
    return s.size();
}

}  // namespace host
