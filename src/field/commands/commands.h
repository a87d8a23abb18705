// The event command library of the scripts, in one include.
#pragma once

#include "field/commands/battle_command.h"
#include "field/commands/cast_placement.h"
#include "field/commands/choice.h"
#include "field/commands/cutscene_paths.h"
#include "field/commands/dialogue.h"
#include "field/commands/map_commands.h"
#include "field/commands/media_commands.h"
#include "field/commands/save_point.h"
#include "field/commands/scene_commands.h"
#include "field/commands/shop.h"
#include "field/commands/story_commands.h"
#include "field/commands/text_crawl.h"
#include "field/commands/travel_menu.h"
#include "field/commands/world_commands.h"
