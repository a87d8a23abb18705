/*
 * Chains the region plays onto one shared script, each walking on from the cell and story step the
 * last one left, so their order is fixed. The three partial plays also run alone from saved games.
 */
#include "story/whole_story.h"

#include "story/copper_late_story.h"
#include "story/copper_story.h"
#include "story/dong_story.h"
#include "story/echion_story.h"
#include "story/elam_story.h"
#include "story/ensier_story.h"
#include "story/geris_story.h"
#include "story/hosest_story.h"
#include "story/laconia_story.h"
#include "story/lei_story.h"
#include "story/san_story.h"
#include "story/seasite_story.h"
#include "story/zaltis_story.h"

namespace story {

void Play_Whole_Story(StoryScript& s) {
    Play_Elam(s);
    Play_Copper(s);
    Play_Seasite(s);
    Play_Laconia(s);
    // Step 24 is reached here; the remaining plays add 16, 15 and 16 steps, making 71.
    Play_From_Geris(s);
    Play_Zaltis_To_Ensier(s);
    Play_From_Ensier(s);
}

void Play_From_Geris(StoryScript& s) {
    Play_Geris(s);
    Play_San(s);
}

void Play_From_Ensier(StoryScript& s) {
    Play_Ensier(s);
    Play_Dong(s);
    Play_Ensier_Return(s);
    Play_Copper_Late(s);
    // Must stay last, since the ending exits the program.
    Play_Lei(s);
}

void Play_Zaltis_To_Ensier(StoryScript& s) {
    // Raises no step itself: the party crosses at 40.
    Play_Zaltis_Arrival(s);
    Play_Echion_Quarrel(s);
    Play_Zaltis_Search(s);
    Play_Echion_Wilds(s);
    Play_Hosest(s);
    Play_Echion_News(s);
    Play_Zaltis_Pet(s);
}

}  // namespace story
