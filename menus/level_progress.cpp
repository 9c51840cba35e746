#include "menus/level_progress.h"

std::optional<std::string> LevelProgress::loadLevelName;
