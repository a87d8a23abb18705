// The event-handler table, by region and EVENT value, and the regions'
// enter functions by region number.
#pragma once

constexpr int EVENT_TABLE_ROWS = 32;
constexpr int EVENTS_PER_ROW = 256;
constexpr int REGION_ROWS = 13;  // rows 0-12 belong to the regions
constexpr int CAMP_MAP_REGION = 5;

using EventHandler = void (*)();
using EnterFunction = void (*)();

// Row r, entry e: handler e of region r's module; every entry of rows 0-12
// is a function (an empty one where a region has nothing to do). Rows
// 13-31 are null and never indexed.
extern const EventHandler* const g_event_handlers[EVENT_TABLE_ROWS];
// The enter function of each region; the camp map (5) has none.
extern const EnterFunction g_enter_functions[REGION_ROWS];

// Calls handler [village][event]: only rows 0-12 and events 1-255 are ever
// dispatched.
void Dispatch_Event(int village, int event);
// Calls the region's enter function; a region without one calls nothing.
void Enter_Region(int village);
