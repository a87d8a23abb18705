// The event-handler table and the enter-function table.
#include "scripts/event_table.h"

#include "scripts/elam.h"
#include "scripts/still_to_come.h"

namespace {

// Each region's 256 handlers. A region's module fills its row as it lands;
// the entries still null are its handlers still to come. Entry 0 is never
// called.
const EventHandler ELAM_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler COPPER_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler SEASITE_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler LACONIA_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler GERIS_EVENTS[EVENTS_PER_ROW] = {};
// The camp map: no map event has any effect while the camp scene runs.
const EventHandler CAMP_MAP_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler SAN_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler ECHION_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler ZALTIS_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler DONG_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler HOSEST_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler ENSIER_EVENTS[EVENTS_PER_ROW] = {};
const EventHandler LEI_EVENTS[EVENTS_PER_ROW] = {};

}  // namespace

const EventHandler* const g_event_handlers[EVENT_TABLE_ROWS] = {
    ELAM_EVENTS,     COPPER_EVENTS, SEASITE_EVENTS, LACONIA_EVENTS, GERIS_EVENTS,
    CAMP_MAP_EVENTS, SAN_EVENTS,    ECHION_EVENTS,  ZALTIS_EVENTS,  DONG_EVENTS,
    HOSEST_EVENTS,   ENSIER_EVENTS, LEI_EVENTS,
};

const EnterFunction g_enter_functions[REGION_ROWS] = {
    Enter_Elam,
    Enter_Copper_Still_To_Come,
    Enter_Seasite_Still_To_Come,
    Enter_Laconia_Still_To_Come,
    Enter_Geris_Still_To_Come,
    nullptr,  // the camp map
    Enter_San_Still_To_Come,
    Enter_Echion_Still_To_Come,
    Enter_Zaltis_Still_To_Come,
    Enter_Dong_Still_To_Come,
    Enter_Hosest_Still_To_Come,
    Enter_Ensier_Still_To_Come,
    Enter_Lei_Still_To_Come,
};

void Dispatch_Event(int village, int event) {
    if (village < 0 || village >= REGION_ROWS || event <= 0 || event >= EVENTS_PER_ROW) return;
    EventHandler handler = g_event_handlers[village][event];
    if (handler) handler();
}

void Enter_Region(int village) {
    if (village < 0 || village >= REGION_ROWS) return;
    if (g_enter_functions[village]) g_enter_functions[village]();
}
