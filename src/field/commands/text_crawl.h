// The text crawl: centred lines rising up a black screen.
#pragma once

constexpr int CRAWL_WINDOW_TOP = 60;
constexpr int CRAWL_WINDOW_BOTTOM = 420;  // first row below the window
constexpr int CRAWL_LINE_HEIGHT = 16;

// Lines separated by "/N"; the crawl ends by itself once the last line has
// left the window, after Enter and both mouse buttons are released.
void Scroll_Text(const char* text);
// Frames the crawl of that many lines shows: 16 rows a line and 360 more.
int Crawl_Frame_Count(int lines);
