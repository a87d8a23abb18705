// The window and its message queue on SDL2.
//
// SDL events become window messages at every pump, poll and sleep of the
// game; the game takes them one at a time, as its pump always has. Decoder
// and audio threads post their notifications into the same queue. A close
// of the window, and SIGINT or SIGTERM, reach the game's close handler at
// the next pump, poll or sleep. Alt+Enter switches between the full screen
// and the window; the game never hears of it.
#include "host/host.h"
#include "host/host_common.h"
#include "host/sdl/sdl_host.h"
#include "host/system_glyphs.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

namespace host::sdl {
namespace {

SDL_Window* g_window = nullptr;
bool g_started = false;
bool g_destroyed = false;
bool g_fullscreen = true;
int g_window_scale = 1;
// The Enter key of an Alt+Enter: neither its messages nor its state reach
// the game until it is released.
SDL_Scancode g_swallowed = SDL_SCANCODE_UNKNOWN;
std::mutex g_queue_mutex;
std::deque<Message> g_queue;

void push(const Message& m) {
    std::lock_guard<std::mutex> lock(g_queue_mutex);
    g_queue.push_back(m);
}

// The lparam of a key message as the keyboard would give it: repeat count
// 1, the scan code in bits 16-23, the previous state in bit 30 and the
// transition in bit 31.
uint32_t key_lparam(const SDL_KeyboardEvent& key, bool up) {
    uint32_t lparam = 1u | (uint32_t(dik_of_scancode(key.keysym.scancode)) << 16);
    if (up) lparam |= 0xC0000000u;
    if (!up && key.repeat) lparam |= 0x40000000u;
    return lparam;
}

bool is_enter(SDL_Scancode code) {
    return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
}

// Alt+Enter: true when the key was the switch's and is not the game's.
bool switch_key(const SDL_KeyboardEvent& key) {
    SDL_Scancode code = key.keysym.scancode;
    if (key.type == SDL_KEYUP) {
        if (code != g_swallowed) return false;
        g_swallowed = SDL_SCANCODE_UNKNOWN;
        return true;
    }
    if (code == g_swallowed) return true;  // its auto-repeat
    if (!is_enter(code) || !(key.keysym.mod & KMOD_ALT)) return false;
    g_swallowed = code;
    toggle_fullscreen();
    return true;
}

// The user asks the program to end: the game's close handler runs at the
// next pump, poll or sleep, or the close message waits in the queue.
void close_asked() {
    if (g_destroyed) return;
    close_request();
}

void handle_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (switch_key(e.key)) break;
            bool up = e.type == SDL_KEYUP;
            uint32_t vk = vk_of_scancode(e.key.keysym.scancode);
            if (vk != 0 && !g_destroyed)
                push({up ? uint32_t(MSG_KEYUP) : uint32_t(MSG_KEYDOWN), vk, key_lparam(e.key, up)});
            break;
        }
        case SDL_MOUSEMOTION:
            note_pointer(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            note_pointer(e.button.x, e.button.y);
            note_button(e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_QUIT:
            close_asked();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                close_asked();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                place_picture();
                show_again();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                show_again();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                release_buttons();
            }
            break;
        default:
            break;
    }
}

// The desktop the window is on, without the system's panels.
void desktop_size(int* w, int* h) {
    int display = g_window != nullptr ? SDL_GetWindowDisplayIndex(g_window) : 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0) {
        *w = usable.w;
        *h = usable.h;
        return;
    }
    *w = SCREEN_WIDTH;
    *h = SCREEN_HEIGHT;
}

int chosen_window_scale(int asked) {
    if (asked > 0) return asked;
    int w = 0, h = 0;
    desktop_size(&w, &h);
    return window_scale_for(w, h);
}

// UTF-8 of a Big5 text for the system's dialogs; characters without a
// Unicode code become '?'.
void append_utf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string big5_to_utf8(const char* text) {
    std::string out;
    if (text == nullptr) return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        if (*p > 0x80 && p[1] != 0) {
            uint32_t c = big5_to_unicode(uint16_t(p[0] << 8 | p[1]));
            append_utf8(out, c != 0 ? c : '?');
            p += 2;
        } else if (*p > 0x80) {
            break;  // a lead byte with nothing after it ends the text
        } else {
            append_utf8(out, *p < 0x80 ? *p : '?');
            p += 1;
        }
    }
    return out;
}

}  // namespace

bool start(const WindowOptions& options) {
    if (g_started) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The host handles SIGINT and SIGTERM itself (close_request.cpp).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "vorn: SDL cannot start: %s\n", SDL_GetError());
        return false;
    }
    g_fullscreen = options.fullscreen;
    g_window_scale = chosen_window_scale(options.window_scale);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (g_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    g_window =
        SDL_CreateWindow("Vorn Keltar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         SCREEN_WIDTH * g_window_scale, SCREEN_HEIGHT * g_window_scale, flags);
    if (g_window == nullptr) {
        std::fprintf(stderr, "vorn: the window cannot be made: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    g_started = true;
    g_destroyed = false;
    g_swallowed = SDL_SCANCODE_UNKNOWN;
    {
        std::lock_guard<std::mutex> lock(g_queue_mutex);
        g_queue.clear();
    }
    forget_picture_place();
    return true;
}

bool fullscreen() { return g_fullscreen; }

int window_scale() { return g_window_scale; }

void toggle_fullscreen() {
    if (g_window == nullptr) return;
    g_fullscreen = !g_fullscreen;
    if (g_fullscreen) {
        SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(g_window, 0);
        SDL_SetWindowSize(g_window, SCREEN_WIDTH * g_window_scale, SCREEN_HEIGHT * g_window_scale);
        SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    place_picture();
    show_again();
}

void describe_display() {
    PictureRect rect = picture_rect();
    int w = 0, h = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    std::printf(
        "vorn: %s %d x %d, the picture %d x %d at (%d, %d); Alt+Enter switches, F12 quits\n",
        g_fullscreen ? "full screen" : "window", w, h, rect.w, rect.h, rect.x, rect.y);
    std::fflush(stdout);
}

void shutdown() {
    if (!g_started) return;
    movie_shutdown();
    disc_shutdown();
    audio_shutdown();
    display_shutdown();
    if (g_window != nullptr) SDL_DestroyWindow(g_window);
    g_window = nullptr;
    SDL_Quit();
    g_started = false;
}

SDL_Window* window() { return g_window; }

void service() {
    if (!g_started) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
    movie_service();
    serve_close_request();
}

bool swallowed_key(SDL_Scancode code) {
    return code != SDL_SCANCODE_UNKNOWN && code == g_swallowed;
}

}  // namespace host::sdl

namespace host {

bool peek_message(Message* out) {
    sdl::service();
    std::lock_guard<std::mutex> lock(sdl::g_queue_mutex);
    if (sdl::g_queue.empty()) return false;
    if (out != nullptr) *out = sdl::g_queue.front();
    return true;
}

bool get_message(Message* out) {
    for (;;) {
        sdl::service();
        {
            std::lock_guard<std::mutex> lock(sdl::g_queue_mutex);
            if (!sdl::g_queue.empty()) {
                Message m = sdl::g_queue.front();
                sdl::g_queue.pop_front();
                if (out != nullptr) *out = m;
                return m.kind != MSG_QUIT;
            }
        }
        // Threads post without waking SDL, so the wait is short.
        if (sdl::g_started)
            SDL_WaitEventTimeout(nullptr, 5);
        else
            SDL_Delay(5);
    }
}

void post_message(uint32_t kind, uint32_t wparam, uint32_t lparam) {
    sdl::push({kind, wparam, lparam});
}

void destroy_window() {
    if (sdl::g_destroyed) return;
    sdl::g_destroyed = true;
    if (sdl::g_window != nullptr) SDL_HideWindow(sdl::g_window);
    // The destruction is the next thing the window procedure hears of.
    std::lock_guard<std::mutex> lock(sdl::g_queue_mutex);
    sdl::g_queue.push_front({MSG_DESTROY, 0, 0});
}

void message_box(const char* caption, const char* text) {
    std::string c = sdl::big5_to_utf8(caption);
    std::string t = sdl::big5_to_utf8(text);
    std::fprintf(stderr, "vorn: [%s] %s\n", c.c_str(), t.c_str());
    // The pointer must show to reach the OK button.
    bool cursor = SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
    SDL_ShowCursor(SDL_ENABLE);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c.c_str(), t.c_str(), sdl::g_window);
    SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
}

void show_system_cursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void exit_program(int code) {
    sdl::shutdown();
    std::fflush(nullptr);
    std::exit(code);
}

void log_event(const char*, const char*) {}

}  // namespace host
