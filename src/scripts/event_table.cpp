// The event-handler table and the enter-function table.
#include "scripts/event_table.h"

#include <array>

#include "scripts/copper.h"
#include "scripts/dong.h"
#include "scripts/echion.h"
#include "scripts/elam.h"
#include "scripts/ensier.h"
#include "scripts/geris.h"
#include "scripts/hosest.h"
#include "scripts/laconia.h"
#include "scripts/lei.h"
#include "scripts/san.h"
#include "scripts/seasite.h"
#include "scripts/zaltis.h"

namespace {

// Each region's 256 handlers. Entry 0 is never called.
const EventHandler ELAM_EVENTS[EVENTS_PER_ROW] = {
    Event_Elam_000, Event_Elam_001, Event_Elam_002, Event_Elam_003, Event_Elam_004, Event_Elam_005,
    Event_Elam_006, Event_Elam_007, Event_Elam_008, Event_Elam_009, Event_Elam_010, Event_Elam_011,
    Event_Elam_012, Event_Elam_013, Event_Elam_014, Event_Elam_015, Event_Elam_016, Event_Elam_017,
    Event_Elam_018, Event_Elam_019, Event_Elam_020, Event_Elam_021, Event_Elam_022, Event_Elam_023,
    Event_Elam_024, Event_Elam_025, Event_Elam_026, Event_Elam_027, Event_Elam_028, Event_Elam_029,
    Event_Elam_030, Event_Elam_031, Event_Elam_032, Event_Elam_033, Event_Elam_034, Event_Elam_035,
    Event_Elam_036, Event_Elam_037, Event_Elam_038, Event_Elam_039, Event_Elam_040, Event_Elam_041,
    Event_Elam_042, Event_Elam_043, Event_Elam_044, Event_Elam_045, Event_Elam_046, Event_Elam_047,
    Event_Elam_048, Event_Elam_049, Event_Elam_050, Event_Elam_051, Event_Elam_052, Event_Elam_053,
    Event_Elam_054, Event_Elam_055, Event_Elam_056, Event_Elam_057, Event_Elam_058, Event_Elam_059,
    Event_Elam_060, Event_Elam_061, Event_Elam_062, Event_Elam_063, Event_Elam_064, Event_Elam_065,
    Event_Elam_066, Event_Elam_067, Event_Elam_068, Event_Elam_069, Event_Elam_070, Event_Elam_071,
    Event_Elam_072, Event_Elam_073, Event_Elam_074, Event_Elam_075, Event_Elam_076, Event_Elam_077,
    Event_Elam_078, Event_Elam_079, Event_Elam_080, Event_Elam_081, Event_Elam_082, Event_Elam_083,
    Event_Elam_084, Event_Elam_085, Event_Elam_086, Event_Elam_087, Event_Elam_088, Event_Elam_089,
    Event_Elam_090, Event_Elam_091, Event_Elam_092, Event_Elam_093, Event_Elam_094, Event_Elam_095,
    Event_Elam_096, Event_Elam_097, Event_Elam_098, Event_Elam_099, Event_Elam_100, Event_Elam_101,
    Event_Elam_102, Event_Elam_103, Event_Elam_104, Event_Elam_105, Event_Elam_106, Event_Elam_107,
    Event_Elam_108, Event_Elam_109, Event_Elam_110, Event_Elam_111, Event_Elam_112, Event_Elam_113,
    Event_Elam_114, Event_Elam_115, Event_Elam_116, Event_Elam_117, Event_Elam_118, Event_Elam_119,
    Event_Elam_120, Event_Elam_121, Event_Elam_122, Event_Elam_123, Event_Elam_124, Event_Elam_125,
    Event_Elam_126, Event_Elam_127, Event_Elam_128, Event_Elam_129, Event_Elam_130, Event_Elam_131,
    Event_Elam_132, Event_Elam_133, Event_Elam_134, Event_Elam_135, Event_Elam_136, Event_Elam_137,
    Event_Elam_138, Event_Elam_139, Event_Elam_140, Event_Elam_141, Event_Elam_142, Event_Elam_143,
    Event_Elam_144, Event_Elam_145, Event_Elam_146, Event_Elam_147, Event_Elam_148, Event_Elam_149,
    Event_Elam_150, Event_Elam_151, Event_Elam_152, Event_Elam_153, Event_Elam_154, Event_Elam_155,
    Event_Elam_156, Event_Elam_157, Event_Elam_158, Event_Elam_159, Event_Elam_160, Event_Elam_161,
    Event_Elam_162, Event_Elam_163, Event_Elam_164, Event_Elam_165, Event_Elam_166, Event_Elam_167,
    Event_Elam_168, Event_Elam_169, Event_Elam_170, Event_Elam_171, Event_Elam_172, Event_Elam_173,
    Event_Elam_174, Event_Elam_175, Event_Elam_176, Event_Elam_177, Event_Elam_178, Event_Elam_179,
    Event_Elam_180, Event_Elam_181, Event_Elam_182, Event_Elam_183, Event_Elam_184, Event_Elam_185,
    Event_Elam_186, Event_Elam_187, Event_Elam_188, Event_Elam_189, Event_Elam_190, Event_Elam_191,
    Event_Elam_192, Event_Elam_193, Event_Elam_194, Event_Elam_195, Event_Elam_196, Event_Elam_197,
    Event_Elam_198, Event_Elam_199, Event_Elam_200, Event_Elam_201, Event_Elam_202, Event_Elam_203,
    Event_Elam_204, Event_Elam_205, Event_Elam_206, Event_Elam_207, Event_Elam_208, Event_Elam_209,
    Event_Elam_210, Event_Elam_211, Event_Elam_212, Event_Elam_213, Event_Elam_214, Event_Elam_215,
    Event_Elam_216, Event_Elam_217, Event_Elam_218, Event_Elam_219, Event_Elam_220, Event_Elam_221,
    Event_Elam_222, Event_Elam_223, Event_Elam_224, Event_Elam_225, Event_Elam_226, Event_Elam_227,
    Event_Elam_228, Event_Elam_229, Event_Elam_230, Event_Elam_231, Event_Elam_232, Event_Elam_233,
    Event_Elam_234, Event_Elam_235, Event_Elam_236, Event_Elam_237, Event_Elam_238, Event_Elam_239,
    Event_Elam_240, Event_Elam_241, Event_Elam_242, Event_Elam_243, Event_Elam_244, Event_Elam_245,
    Event_Elam_246, Event_Elam_247, Event_Elam_248, Event_Elam_249, Event_Elam_250, Event_Elam_251,
    Event_Elam_252, Event_Elam_253, Event_Elam_254, Event_Elam_255,
};
// The camp map's row: no map event has any effect while the camp scene
// runs, every entry an empty handler.
void No_Event() {}

// Builds the row at compile time and returns it by value, which a std::array allows and a built-in
// array does not. Filling it in a loop ties its length to EVENTS_PER_ROW, so no list of repeated
// names has to be kept in step.
constexpr std::array<EventHandler, EVENTS_PER_ROW> Empty_Row() {
    // The braces set each entry to null first; before C++20 a constexpr function may not leave a
    // local uninitialised.
    std::array<EventHandler, EVENTS_PER_ROW> row{};
    for (EventHandler& handler : row) handler = No_Event;
    return row;
}

// Has static storage, so the pointer that CAMP_MAP_EVENTS takes from it stays valid for the whole
// run.
constexpr std::array<EventHandler, EVENTS_PER_ROW> EMPTY_EVENTS = Empty_Row();
// These names give the regions' tables the same form as ELAM_EVENTS, so the list of rows below
// reads evenly. Dispatch_Event checks an event number against EVENTS_PER_ROW and nothing else, so
// each table needs that many entries; a shorter one would be read past its end.
const EventHandler* const COPPER_EVENTS = g_copper_events;
const EventHandler* const SEASITE_EVENTS = g_seasite_events;
const EventHandler* const LACONIA_EVENTS = g_laconia_events;
const EventHandler* const GERIS_EVENTS = g_geris_events;
// A std::array does not turn into a pointer by itself as the built-in ELAM_EVENTS does, hence
// data().
const EventHandler* const CAMP_MAP_EVENTS = EMPTY_EVENTS.data();
const EventHandler* const SAN_EVENTS = g_san_events;
const EventHandler* const ECHION_EVENTS = g_echion_events;
const EventHandler* const ZALTIS_EVENTS = g_zaltis_events;
const EventHandler* const DONG_EVENTS = g_dong_events;
const EventHandler* const HOSEST_EVENTS = g_hosest_events;
const EventHandler* const ENSIER_EVENTS = g_ensier_events;
const EventHandler* const LEI_EVENTS = g_lei_events;

}  // namespace

// The position of a row is its village number: 0 is Elam, 5 the camp map, 11 Ensier, 12 Lei. The
// order has to match g_enter_functions, or a region would be entered with another region's events.
// Dispatch_Event indexes a row without testing it for null, so even the camp map needs a real row
// here.
const EventHandler* const g_event_handlers[EVENT_TABLE_ROWS] = {
    ELAM_EVENTS,     COPPER_EVENTS, SEASITE_EVENTS, LACONIA_EVENTS, GERIS_EVENTS,
    CAMP_MAP_EVENTS, SAN_EVENTS,    ECHION_EVENTS,  ZALTIS_EVENTS,  DONG_EVENTS,
    HOSEST_EVENTS,   ENSIER_EVENTS, LEI_EVENTS,
};

// Uses the same numbering as g_event_handlers. The null holds place 5 open; without it Enter_San
// would move from 6 to 5 and each later region would shift with it.
const EnterFunction g_enter_functions[REGION_ROWS] = {
    Enter_Elam, Enter_Copper, Enter_Seasite, Enter_Laconia, Enter_Geris,
    nullptr,  // the camp map
    Enter_San,  Enter_Echion, Enter_Zaltis,  Enter_Dong,    Enter_Hosest, Enter_Ensier, Enter_Lei,
};

// Looks up the handler by row and entry and runs it before returning: village 0 with event 17
// calls Event_Elam_017, village 5 with event 17 calls No_Event. Handlers take no arguments, so
// they read what they need, such as g_story or g_talk_dir, from the shared game state, which must
// be set before this call.
void Dispatch_Event(int village, int event) {
    // Numbers out of range are dropped silently. Event 0 is dropped too, although the rows have an
    // entry for it, so valid events start at 1. The row check uses REGION_ROWS while the handler
    // table is sized by EVENT_TABLE_ROWS, so REGION_ROWS must not be the larger.
    if (village < 0 || village >= REGION_ROWS || event <= 0 || event >= EVENTS_PER_ROW) return;
    EventHandler handler = g_event_handlers[village][event];
    // A null entry counts as an event without effect.
    if (handler) handler();
}

// Runs the region's enter function and no event handler. Scripts can also call an enter function
// directly, as Event_Ensier_174 does with Enter_Zaltis, so code placed here would not run on each
// change of region.
void Enter_Region(int village) {
    if (village < 0 || village >= REGION_ROWS) return;
    // For the camp map, village 5, the entry is null and the call does nothing; Ensier's scenes
    // get there through Enter_Camp_Map instead.
    if (g_enter_functions[village]) g_enter_functions[village]();
}
