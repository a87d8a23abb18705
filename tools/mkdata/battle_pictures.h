// The 16-bit pictures of the battle screen: the 21 grounds (full screens)
// and the interface under "bmp\menu" (cursors, mood icons, panels, the
// message strip, the command icons and the faces), each at the size of the
// buffer the battle reads it into. Colour 0 is transparent where a picture
// is keyed, so the icons and cursors are drawn on 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int BATTLE_GROUNDS = 21;  // ground01 .. ground21; ground 0 names no file

enum class UiRole {
    Arrow,     // the plain mouse cursor
    Strain,    // the strain icon, frame arg of its blink
    Anger,     // the anger icon, likewise
    Panel,     // a framed panel: the menu panel, the information panel
    Strip,     // the message strip
    Icon,      // a command icon; arg 1 the highlighted one
    Disabled,  // the disabled command icon
    Cursor,    // an animated cursor: frames of 32 x 32, arg its kind
    Face,      // a face portrait, arg the cast it shows
};

struct UiPicture {
    std::string path;
    UiRole role;
    int width;
    int height;  // of one frame
    int frames;  // 1 but for the cursor strips
    std::string label;
    int arg;
};

// "bmp\ground\groundNN.spr".
std::string Ground_File(int n);
std::vector<uint8_t> Make_Ground(int n);
// Every interface picture the battle loads.
std::vector<UiPicture> Battle_Interface_Pictures();
std::vector<uint8_t> Make_Interface_Picture(const UiPicture& picture);
