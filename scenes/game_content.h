#pragma once

#include <filesystem>

struct ArenaContent;

// The folder of the game's data files: $SWIPEBRAWL_CONTENT, else the one
// the game was built with.
std::filesystem::path contentDirectory();

// Loads and checks every data file; a bad file throws std::runtime_error
// naming the file, the record and the field.
void loadGameContent(const std::filesystem::path& directory);

// The arenas' content, read from the content folder the first time it is
// wanted when the game has not loaded it yet.
const ArenaContent& loadedArenaContent();
