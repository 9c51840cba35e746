#include "progress/level_table.h"

void loadLevelTable(const std::filesystem::path&) {}
