#include "progress/level_table.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "progress/content_record.h"

namespace {

using nlohmann::json;

std::shared_ptr<const std::vector<levelsData>>& loaded() {
  static std::shared_ptr<const std::vector<levelsData>> table;
  return table;
}

// Counts and coins a designer could plausibly want, far below the int range.
constexpr int largestValue = 1'000'000;

levelsData record(const ContentRecord& r) {
  if (!r.value().is_object()) r.fail("must be an object with target, hits, reward and time");
  r.onlyFields({"target", "hits", "reward", "time"});
  const auto value = [&r](const char* name, int least) { return r.field(name).integer(least, largestValue); };
  // A level with no enemy to beat or no time to fight would be won as it
  // starts, unlocking the next for nothing.
  const int target = value("target", 1);
  const int hits = value("hits", 0);
  // The fight divides by `hits`, so a level must ask for at least one.
  if (hits == 0) r.field("hits").fail("must be greater than 0");
  const int reward = value("reward", 0);
  return {target, hits, reward, value("time", 1)};
}

}  // namespace

std::vector<levelsData> parseLevelTable(const json& doc, const std::string& fileName) {
  const ContentRecord file(doc, fileName);
  if (!doc.is_object()) file.fail("must be an object holding \"levels\"");
  file.onlyFields({"levels"});
  const ContentRecord levels = file.field("levels");
  if (!levels.value().is_array() || levels.value().size() != static_cast<std::size_t>(levelTableSize))
    levels.fail("must be a list of exactly 20 levels (four themes of five)");
  std::vector<levelsData> table;
  for (std::size_t i = 0; i < levels.value().size(); ++i) table.push_back(record(levels.record(i, "level " + std::to_string(i + 1))));
  return table;
}

void loadLevelTable(const std::filesystem::path& file) {
  setLevelTable(parseLevelTable(ContentRecord::readFile(file), file.string()));
}

bool levelTableLoaded() { return loaded() != nullptr; }

const std::vector<levelsData>& levelTable() {
  if (!loaded()) throw std::logic_error("the level table has not been loaded");
  return *loaded();
}

std::shared_ptr<const std::vector<levelsData>> sharedLevelTable() { return loaded(); }

void setLevelTable(std::vector<levelsData> table) {
  loaded() = std::make_shared<const std::vector<levelsData>>(std::move(table));
}
