#include "story/whole_story.h"

#include "story/copper_story.h"
#include "story/echion_story.h"
#include "story/elam_story.h"
#include "story/hosest_story.h"
#include "story/zaltis_story.h"

namespace story {

void Play_Whole_Story(StoryScript& s) {
    Play_Elam(s);
    Play_Copper(s);
}

void Play_Zaltis_To_Ensier(StoryScript& s) {
    Play_Zaltis_Arrival(s);
    Play_Echion_Quarrel(s);
    Play_Zaltis_Search(s);
    Play_Echion_Wilds(s);
    Play_Hosest(s);
    Play_Echion_News(s);
    Play_Zaltis_Pet(s);
}

}  // namespace story
