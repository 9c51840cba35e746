#pragma once

#include <filesystem>

// Reads the twenty level records; throws std::runtime_error naming the file,
// the record and the field when the file is bad.
void loadLevelTable(const std::filesystem::path& file);
