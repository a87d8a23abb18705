// The status menu over the field: five buttons in a column at the right
// edge (status book, load, camp, quit, return) and the play clock.
#pragma once

#include <cstdint>

// The menu's loop runs while set; cleared by Return, a confirmed quit, the
// camp and a loaded game.
extern int32_t g_menu_running;

struct MenuButton {
    int x, y, w, h;
};
enum MenuButtonId { MENU_STATUS, MENU_LOAD, MENU_CAMP, MENU_QUIT, MENU_RETURN, MENU_BUTTONS };
extern const MenuButton g_menu_buttons[MENU_BUTTONS];

// The three pictures of the menu live in the tile bank, at fixed offsets.
constexpr int MENU_WORKING_AT = 0;
constexpr int MENU_CLEAN_AT = 640 * 480;
constexpr int MENU_LIT_AT = 2 * 640 * 480;

// Modal; returns to the field loop, which draws the field again.
void Run_Status_Menu();
// The camp from the menu: the camp scene, then every member's HP and FP
// full, and the menu closes.
void Enter_Camp();
