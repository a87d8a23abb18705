// vorn: the game on SDL2, in the game data folder it is started in. The
// command line chooses the display; the folder is checked for the files the
// start-up cannot do without before the window opens; then the host opens
// the window the game's shell expects to find and the game runs from its
// own entry.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "field/startup.h"
#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "platform/files/files.h"
#include "shell/shell.h"

namespace {

constexpr int EXIT_NO_DATA = 1;
constexpr int EXIT_USAGE = 2;
constexpr int MAX_WINDOW_SCALE = 16;

const char USAGE[] =
    "usage: vorn [--fullscreen | --window [SCALE]]\n"
    "Plays Vorn Keltar on the game data in the current folder.\n"
    "  --fullscreen      the desktop's own mode; the picture keeps 4:3, scaled by the\n"
    "                    largest whole number that fits, the rest black (the default)\n"
    "  --window [SCALE]  a window of 640 x 480 times SCALE (default: the largest\n"
    "                    that fits the desktop)\n"
    "  -h, --help        this text\n"
    "While playing, Alt+Enter switches between the full screen and the window;\n"
    "F12 ends the game.\n";

enum class Parsed { PLAY, HELP, BAD };

// A whole scale of 1 to MAX_WINDOW_SCALE; false for anything else.
bool Parse_Scale(const char* text, int* scale) {
    int v = 0;
    if (text == nullptr || *text == 0) return false;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + (*p - '0');
        if (v > MAX_WINDOW_SCALE) return false;
    }
    if (v < 1) return false;
    *scale = v;
    return true;
}

bool Is_Number(const char* text) { return text != nullptr && *text >= '0' && *text <= '9'; }

Parsed Parse_Options(int argc, char** argv, host::sdl::WindowOptions* options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) return Parsed::HELP;
        if (std::strcmp(arg, "--fullscreen") == 0) {
            options->fullscreen = true;
            continue;
        }
        const char* scale = nullptr;
        if (std::strcmp(arg, "--window") == 0) {
            if (i + 1 < argc && Is_Number(argv[i + 1])) scale = argv[++i];
        } else if (std::strncmp(arg, "--window=", 9) == 0) {
            scale = arg + 9;
        } else {
            std::fprintf(stderr, "vorn: unknown option: %s\n%s", arg, USAGE);
            return Parsed::BAD;
        }
        options->fullscreen = false;
        options->window_scale = 0;
        if (scale != nullptr && !Parse_Scale(scale, &options->window_scale)) {
            std::fprintf(stderr, "vorn: the window's scale is a whole number from 1 to %d: %s\n%s",
                         MAX_WINDOW_SCALE, scale, USAGE);
            return Parsed::BAD;
        }
    }
    return Parsed::PLAY;
}

// The start-up ends without a word when a font file is missing; here the
// player is told which folder was taken for the game's and how to make one.
bool Data_Folder_Ready() {
    std::string missing;
    int count = 0;
    for (const char* font : {DOUBLE_BYTE_FONT_FILE, SINGLE_BYTE_FONT_FILE}) {
        if (Get_File_Size(font) >= 0) continue;
        missing += count++ == 0 ? "" : " and ";
        missing += font;
    }
    if (count == 0) return true;
    missing += count == 1 ? " is" : " are";
    char cwd[4096];
    const char* folder = getcwd(cwd, sizeof cwd) ? cwd : ".";
    std::fprintf(stderr,
                 "vorn: %s is not a game data folder (%s missing): start vorn in the game's "
                 "folder, write one with \"vorn-mkdata DIR\", or play the demo with \"./run "
                 "play\"\n",
                 folder, missing.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    host::sdl::WindowOptions options;
    switch (Parse_Options(argc, argv, &options)) {
        case Parsed::HELP:
            std::fputs(USAGE, stdout);
            return 0;
        case Parsed::BAD:
            return EXIT_USAGE;
        case Parsed::PLAY:
            break;
    }
    if (!Data_Folder_Ready()) return EXIT_NO_DATA;
    if (!host::sdl::start(options)) return EXIT_NO_DATA;
    int code = WinMain(nullptr, nullptr, nullptr, 1);
    host::sdl::shutdown();
    return code;
}
