#pragma once

#include <filesystem>

// Reads the arenas' level layouts; throws std::runtime_error naming the file,
// the arena, the level, the marker and the field when the file is bad.
void loadArenaContent(const std::filesystem::path& file);
