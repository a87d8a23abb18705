#include "story/whole_story.h"

#include "story/copper_story.h"
#include "story/elam_story.h"
#include "story/laconia_story.h"
#include "story/seasite_story.h"

namespace story {

void Play_Whole_Story(StoryScript& s) {
    Play_Elam(s);
    Play_Copper(s);
    Play_Seasite(s);
    Play_Laconia(s);
}

}  // namespace story
