#include "story/whole_story.h"

#include "story/copper_story.h"
#include "story/elam_story.h"

namespace story {

void Play_Whole_Story(StoryScript& s) {
    Play_Elam(s);
    Play_Copper(s);
}

}  // namespace story
