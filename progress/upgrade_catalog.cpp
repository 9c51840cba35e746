/*
 * Reads the upgrade items from JSON, checks them and keeps one catalogue for the whole process.
 * Parsing goes from file to category to item, each level checking its own shape before the next is
 * read. The finished catalogue is then installed in one step, and the lookups read from it.
 */
#include "progress/upgrade_catalog.h"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "progress/content_record.h"
#include "progress/equipment.h"

namespace {

using nlohmann::json;

// A null pointer stands for "not loaded yet"; the static inside the function exists from the first
// call, whichever function makes it.
std::unique_ptr<UpgradeCatalog>& loaded() {
  static std::unique_ptr<UpgradeCatalog> catalog;
  return catalog;
}

// Prices a designer could plausibly want, far below the int range.
constexpr int largestPrice = 1'000'000;
// As long as the upgrade page's label has room for.
constexpr std::size_t longestName = 32;

// The first jacket comes with a fresh start and the sign-in glove is never
// sold; anything else on sale for nothing would be a free unlock.
bool forSale(upgradePageList category, std::size_t index) {
  // The result only sets the lowest price allowed: the two excepted items may cost 0, the others
  // at least 1.
  const auto i = static_cast<int>(index);
  return !(category == upgradePageList::jackets && i == equipment::firstRunIndex(category)) &&
         !(category == upgradePageList::glouses && i == equipment::signInGlove);
}

UpgradeItem item(const ContentRecord& r, bool sold) {
  if (!r.value().is_object()) r.fail("must be an object with name and price");
  // A field under another name, such as a misspelt one, is reported and not silently ignored.
  r.onlyFields({"name", "price"});
  std::string name = r.field("name").name(longestName);
  return {std::move(name), r.field("price").integer(sold ? 1 : 0, largestPrice)};
}

UpgradeList list(const ContentRecord& file, upgradePageList category) {
  const std::string key(upgradeFileKey(category));
  // The list is looked up under the file's key, so errors for gloves say "gloves" even though the
  // enum member is glouses.
  const ContentRecord items = file.field(key);
  // The size must match because the loop below fills a fixed array and reads one record for each
  // slot.
  if (!items.value().is_array() || items.value().size() != itemsPerCategory)
    items.fail("must be a list of exactly 5 items");
  UpgradeList out;
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = item(items.record(i, key + " item " + std::to_string(i)), forSale(category, i));
  return out;
}

}  // namespace

std::string_view upgradeFileKey(upgradePageList category) {
  switch (category) {
    case upgradePageList::jackets: return "jackets";
    case upgradePageList::glouses: return "gloves";
    case upgradePageList::strength: return "strength";
    case upgradePageList::tattoos: return "tattoos";
  }
  // Reached only by a value cast from outside the enum.
  return "jackets";
}

UpgradeCatalog parseUpgradeCatalog(const json& doc, const std::string& fileName) {
  const ContentRecord file(doc, fileName);
  if (!doc.is_object()) file.fail("must be an object holding jackets, gloves, strength and tattoos");
  file.onlyFields({"jackets", "gloves", "strength", "tattoos"});
  UpgradeCatalog catalog;
  // The enum value is the array index, which upgradeList relies on when it looks a category up.
  for (upgradePageList c : upgradeCategories) catalog[static_cast<std::size_t>(c)] = list(file, c);
  return catalog;
}

void loadUpgradeCatalog(const std::filesystem::path& file) {
  // Parsing finishes before the set call begins, so an exception from a bad file leaves the
  // earlier catalogue in place.
  setUpgradeCatalog(parseUpgradeCatalog(ContentRecord::readFile(file), file.string()));
}

const UpgradeCatalog& upgradeCatalog() {
  if (!loaded()) throw std::logic_error("the upgrade catalogue has not been loaded");
  return *loaded();
}

const UpgradeList& upgradeList(upgradePageList category) {
  return upgradeCatalog()[static_cast<std::size_t>(category)];
}

const UpgradeItem* upgradeItem(upgradePageList category, int item) {
  // The range is tested before the catalogue is touched, so a bad index gives null even when
  // nothing is loaded, while a valid one throws then.
  if (item < 0 || item >= itemsPerCategory) return nullptr;
  return &upgradeList(category)[static_cast<std::size_t>(item)];
}

bool upgradeCatalogLoaded() { return loaded() != nullptr; }

// The old catalogue is destroyed here, so references and pointers from upgradeCatalog, upgradeList
// and upgradeItem must not be kept across a load.
void setUpgradeCatalog(const UpgradeCatalog& catalog) { loaded() = std::make_unique<UpgradeCatalog>(catalog); }
