#include "progress/upgrade_catalog.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::unique_ptr<UpgradeCatalog>& loaded() {
  static std::unique_ptr<UpgradeCatalog> catalog;
  return catalog;
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

int price(const json& item, const std::string& where) {
  const std::string at = where + ", field \"price\"";
  auto it = item.find("price");
  if (it == item.end()) fail(at, "is missing");
  if (!it->is_number_integer()) fail(at, "must be a whole number of coins");
  const long long value = it->get<long long>();
  if (value < 0) fail(at, "must not be negative");
  if (value > 1'000'000) fail(at, "is too large (at most 1000000)");
  return static_cast<int>(value);
}

std::string name(const json& item, const std::string& where) {
  auto it = item.find("name");
  if (it == item.end()) fail(where + ", field \"name\"", "is missing");
  if (!it->is_string() || it->get<std::string>().empty()) fail(where + ", field \"name\"", "must be a non-empty text");
  return it->get<std::string>();
}

UpgradeItem item(const json& r, const std::string& where) {
  if (!r.is_object()) fail(where, "must be an object with name and price");
  for (auto it = r.begin(); it != r.end(); ++it)
    if (it.key() != "name" && it.key() != "price") fail(where + ", field \"" + it.key() + "\"", "is not a known field");
  return {name(r, where), price(r, where)};
}

UpgradeList list(const json& doc, upgradePageList category, const std::string& fileName) {
  const std::string key(upgradeFileKey(category));
  auto it = doc.find(key);
  if (it == doc.end()) fail(fileName + ": field \"" + key + "\"", "is missing");
  if (!it->is_array() || it->size() != itemsPerCategory)
    fail(fileName + ": field \"" + key + "\"", "must be a list of exactly 5 items");
  UpgradeList items;
  for (std::size_t i = 0; i < items.size(); ++i)
    items[i] = item((*it)[i], fileName + ": " + key + " item " + std::to_string(i));
  return items;
}

}  // namespace

std::string_view upgradeFileKey(upgradePageList category) {
  switch (category) {
    case upgradePageList::jackets: return "jackets";
    case upgradePageList::glouses: return "gloves";
    case upgradePageList::strength: return "strength";
    case upgradePageList::tattoos: return "tattoos";
  }
  return "jackets";
}

UpgradeCatalog parseUpgradeCatalog(const json& doc, const std::string& fileName) {
  if (!doc.is_object()) fail(fileName, "must be an object holding jackets, gloves, strength and tattoos");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    bool known = false;
    for (upgradePageList c : upgradeCategories) known = known || it.key() == upgradeFileKey(c);
    if (!known) fail(fileName + ": field \"" + it.key() + "\"", "is not a known field");
  }
  UpgradeCatalog catalog;
  for (upgradePageList c : upgradeCategories) catalog[static_cast<std::size_t>(c)] = list(doc, c, fileName);
  return catalog;
}

void loadUpgradeCatalog(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) fail(file.string(), "cannot be read");
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    fail(file.string(), std::string("is not valid JSON: ") + e.what());
  }
  setUpgradeCatalog(parseUpgradeCatalog(doc, file.string()));
}

const UpgradeCatalog& upgradeCatalog() {
  if (!loaded()) throw std::logic_error("the upgrade catalogue has not been loaded");
  return *loaded();
}

const UpgradeList& upgradeList(upgradePageList category) {
  return upgradeCatalog()[static_cast<std::size_t>(category)];
}

void setUpgradeCatalog(const UpgradeCatalog& catalog) { loaded() = std::make_unique<UpgradeCatalog>(catalog); }
