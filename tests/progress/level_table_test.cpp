/*
 * Checks how the level table is parsed and loaded. One test loads the shipped file, one puts a
 * single fault into a valid document and compares the error text, and one makes the load of a real
 * file fail. The table outlives a test, so the last one sets its own before it starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/level_table.h"

namespace {

using nlohmann::json;

json validTable() {
  json levels = json::array();
  for (int i = 0; i < 20; ++i) levels.push_back({{"target", 3}, {"hits", 12}, {"reward", 100 + i}, {"time", 60}});
  return {{"levels", levels}};
}

// Gives the text of the runtime_error the parser throws, or an empty string when the document is
// accepted; an exception of another type escapes and fails the test.
std::string failureOf(const json& doc) {
  try {
    parseLevelTable(doc, "content/levels.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(LevelTable, TheShippedTableHoldsTwentyPlayableLevels) {
  loadLevelTable(std::filesystem::path(SWIPEBRAWL_SOURCE_DIR) / "content" / "levels.json");
  ASSERT_EQ(levelTable().size(), 20u);
  for (const levelsData& l : levelTable()) {
    EXPECT_GT(l.hits, 0);
    EXPECT_GT(l.target, 0);
  }
  // The shared pointer and the reference must lead to the same vector, not to a copy.
  EXPECT_EQ(sharedLevelTable().get(), &levelTable());
}

TEST(LevelTable, ABadRecordIsNamedWithItsField) {
  struct Case {
    const char* what;
    json doc;
    std::string message;
  };
  // Levels count from 1 as in the messages, so level 3 edits index 2. A name the record lacks,
  // such as "hit", is added by operator[] and becomes the unknown field.
  const auto with = [](int level, const char* field, json value) {
    json doc = validTable();
    doc["levels"][level - 1][field] = std::move(value);
    return doc;
  };
  json missing = validTable();
  missing["levels"][4].erase("reward");
  json shortTable = validTable();
  shortTable["levels"].erase(19);
  json notARecord = validTable();
  notARecord["levels"][2] = 5;
  json extraTop = validTable();
  extraTop["level"] = 1;
  const Case cases[] = {
      {"no hits", with(3, "hits", 0), "content/levels.json: level 3, field \"hits\": must be greater than 0"},
      {"no enemy", with(4, "target", 0), "content/levels.json: level 4, field \"target\": must be at least 1"},
      {"no time", with(1, "time", 0), "content/levels.json: level 1, field \"time\": must be at least 1"},
      {"negative", with(12, "reward", -5), "content/levels.json: level 12, field \"reward\": must not be negative"},
      {"fraction", with(1, "time", 1.5), "content/levels.json: level 1, field \"time\": must be a whole number"},
      {"text", with(20, "target", "4"), "content/levels.json: level 20, field \"target\": must be a whole number"},
      {"typo", with(2, "hit", 4), "content/levels.json: level 2, field \"hit\": is not a known field"},
      {"missing", missing, "content/levels.json: level 5, field \"reward\": is missing"},
      {"nineteen", shortTable, "content/levels.json: field \"levels\": must be a list of exactly 20 levels"},
      {"not a record", notARecord, "content/levels.json: level 3: must be an object"},
      {"unknown key", extraTop, "content/levels.json: field \"level\": is not a known field"},
  };
  // With start position 0, rfind can match only at the beginning, so text after the expected
  // message is allowed; an accepted document yields an empty string and fails the case.
  for (const Case& c : cases) EXPECT_EQ(failureOf(c.doc).rfind(c.message, 0), 0u) << c.what << ": " << failureOf(c.doc);
}

TEST(LevelTable, ABadFileStopsTheLoadAndKeepsTheTableItHad) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "swipebrawl_levels_test.json";
  // The temporary stream is flushed and closed at the end of this statement, before the load reads
  // the file.
  std::ofstream(file) << R"({"levels": [)";
  // Known records: their hits value of 2 shows below that the failed load replaced nothing.
  setLevelTable(std::vector<levelsData>(20, levelsData{1, 2, 3, 4}));
  try {
    loadLevelTable(file);
    FAIL() << "a broken file loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": is not valid JSON", 0), 0u) << e.what();
  }
  EXPECT_EQ(levelTable().front().hits, 2);
  std::filesystem::remove(file);
  EXPECT_THROW(loadLevelTable(file), std::runtime_error);
}

}  // namespace
