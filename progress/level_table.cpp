#include "progress/level_table.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::shared_ptr<const std::vector<levelsData>>& loaded() {
  static std::shared_ptr<const std::vector<levelsData>> table;
  return table;
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The fight divides by `hits`, so a level must ask for at least one.
int field(const json& record, const char* name, const std::string& where) {
  const std::string at = where + ", field \"" + name + "\"";
  auto it = record.find(name);
  if (it == record.end()) fail(at, "is missing");
  if (!it->is_number_integer()) fail(at, "must be a whole number");
  const long long value = it->get<long long>();
  if (value < 0) fail(at, "must not be negative");
  if (value > 1'000'000) fail(at, "is too large (at most 1000000)");
  if (std::string_view(name) == "hits" && value == 0) fail(at, "must be greater than 0");
  return static_cast<int>(value);
}

levelsData record(const json& r, const std::string& where) {
  static constexpr std::array<const char*, 4> names{"target", "hits", "reward", "time"};
  if (!r.is_object()) fail(where, "must be an object with target, hits, reward and time");
  for (auto it = r.begin(); it != r.end(); ++it) {
    bool known = false;
    for (const char* n : names) known = known || it.key() == n;
    if (!known) fail(where + ", field \"" + it.key() + "\"", "is not a known field");
  }
  return {field(r, "target", where), field(r, "hits", where), field(r, "reward", where), field(r, "time", where)};
}

}  // namespace

std::vector<levelsData> parseLevelTable(const json& doc, const std::string& fileName) {
  if (!doc.is_object()) fail(fileName, "must be an object holding \"levels\"");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "levels") fail(fileName + ": field \"" + it.key() + "\"", "is not a known field");
  auto levels = doc.find("levels");
  if (levels == doc.end()) fail(fileName + ": field \"levels\"", "is missing");
  if (!levels->is_array() || levels->size() != levelTableSize)
    fail(fileName + ": field \"levels\"", "must be a list of exactly 20 levels (four themes of five)");
  std::vector<levelsData> table;
  for (std::size_t i = 0; i < levels->size(); ++i)
    table.push_back(record((*levels)[i], fileName + ": level " + std::to_string(i + 1)));
  return table;
}

void loadLevelTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) fail(file.string(), "cannot be read");
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    fail(file.string(), std::string("is not valid JSON: ") + e.what());
  }
  setLevelTable(parseLevelTable(doc, file.string()));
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
