#include "fight/arena_content.h"

void loadArenaContent(const std::filesystem::path&) {}
