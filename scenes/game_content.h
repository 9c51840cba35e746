#pragma once

#include <filesystem>

// The folder of the game's data files: $SWIPEBRAWL_CONTENT, else the one
// the game was built with.
std::filesystem::path contentDirectory();

// Loads and checks every data file; a bad file throws std::runtime_error
// naming the file, the record and the field.
void loadGameContent(const std::filesystem::path& directory);
