// The travel menu: the vehicle the scripts offer late in the story takes
// the party to another region, with the travel movie.
#pragma once

struct ListBox;

constexpr int TRAVEL_NAME_COUNT = 19;  // by village number; 1-12 used
constexpr int TRAVEL_NAME_BYTES = 19;  // blank-padded

// One destination: the region's map triple, where the hero arrives, the
// random encounters, the camp flag and the music (a second track from a
// story step on, where the region's music changes).
struct TravelDestination {
    int village;
    const char* tile_image;
    const char* layers;
    const char* palette;
    const char* hero;
    const char* encounters;
    const char* camp;
    const char* track;
    int late_story;          // 0: one track for the whole story
    const char* late_track;  // from story step late_story on
    int min_story;           // the destination is offered from this step on
};

constexpr int TRAVEL_DESTINATIONS = 10;
extern const TravelDestination g_travel_destinations[TRAVEL_DESTINATIONS];

// The blank-padded name of a village (blank outside 0-18).
const char* Travel_Name(int village);
// The destination record of a village, null when there is none.
const TravelDestination* Find_Travel_Destination(int village);
// Whether the story step offers the destination.
bool Travel_Offered(const TravelDestination& d, int story);
// The movie, then the region entered, its map loaded, the hero placed, and
// its encounters, camp flag and track set. Nothing when the story step does
// not offer it.
void Travel_To(int village);

// The destinations the story step offers, by village number (text the
// padded name, value 0).
void Fill_Travel_List(ListBox* list);

// The menu; the text is ignored. Stays open after a journey (over the
// picture of the old map) until Enter or the right button; Escape does
// nothing here.
void Open_Travel_Menu(const char* text);
