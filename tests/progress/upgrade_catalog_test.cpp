/*
 * Checks how the upgrade catalogue is loaded and validated. The first test loads the shipped file
 * and reads it through upgradeList. The others start from a document that passes, change one thing
 * in it and compare the text of the parser's error with the expected one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/upgrade_catalog.h"

namespace {

using nlohmann::json;

// Four categories of five items, priced 100 to 500 and named "Item 0" to "Item 4". No price is
// zero and the names are short, so a case fails only for what it changes.
json validCatalog() {
  json doc;
  for (const char* key : {"jackets", "gloves", "strength", "tattoos"}) {
    json items = json::array();
    for (int i = 0; i < 5; ++i) items.push_back({{"name", "Item " + std::to_string(i)}, {"price", 100 * (i + 1)}});
    doc[key] = items;
  }
  return doc;
}

// Gives the text of the parser's runtime_error, or an empty string when the document loads; cases
// that should load expect that empty string.
std::string failureOf(const json& doc) {
  try {
    parseUpgradeCatalog(doc, "content/upgrades.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(UpgradeCatalog, TheShippedFileSellsFiveNamedItemsInEachCategory) {
  loadUpgradeCatalog(std::filesystem::path(SWIPEBRAWL_SOURCE_DIR) / "content" / "upgrades.json");
  for (upgradePageList c : upgradeCategories)
    for (const UpgradeItem& item : upgradeList(c)) {
      EXPECT_FALSE(item.name.empty());
      EXPECT_GE(item.price, 0);
    }
  // The jacket worn from the start is free; everything else costs something.
  EXPECT_EQ(upgradeList(upgradePageList::jackets)[0].price, 0);
  EXPECT_GT(upgradeList(upgradePageList::tattoos)[1].price, 0);
}

TEST(UpgradeCatalog, ABadItemIsNamedWithItsField) {
  struct Case {
    const char* what;
    json doc;
    std::string message;
  };
  // The item index counts from 0, as in the messages. An unknown name such as "cost" is added
  // beside the valid fields, so it is the only fault in the document.
  const auto with = [](const char* category, int item, const char* field, json value) {
    json doc = validCatalog();
    doc[category][item][field] = std::move(value);
    return doc;
  };
  json missing = validCatalog();
  missing["strength"][2].erase("price");
  json fourTattoos = validCatalog();
  fourTattoos["tattoos"].erase(4);
  json noGloves = validCatalog();
  noGloves.erase("gloves");
  json typo = validCatalog();
  // The stray "jacket" stands next to a complete "jackets", so no category is missing and only the
  // unknown key can be reported.
  typo["jacket"] = json::array();
  const Case cases[] = {
      {"negative", with("jackets", 0, "price", -5), "content/upgrades.json: jackets item 0, field \"price\": must not be negative"},
      {"text", with("tattoos", 4, "price", "300"), "content/upgrades.json: tattoos item 4, field \"price\": must be a whole number"},
      {"fraction", with("jackets", 0, "price", 1.5), "content/upgrades.json: jackets item 0, field \"price\": must be a whole number"},
      {"missing", missing, "content/upgrades.json: strength item 2, field \"price\": is missing"},
      {"unknown field", with("gloves", 0, "cost", 4), "content/upgrades.json: gloves item 0, field \"cost\": is not a known field"},
      {"four items", fourTattoos, "content/upgrades.json: field \"tattoos\": must be a list of exactly 5 items"},
      {"no category", noGloves, "content/upgrades.json: field \"gloves\": is missing"},
      {"unknown category", typo, "content/upgrades.json: field \"jacket\": is not a known field"},
  };
  // Position 0 limits rfind to the start of the message, so only the prefix has to match; the next
  // test compares whole messages.
  for (const Case& c : cases) EXPECT_EQ(failureOf(c.doc).rfind(c.message, 0), 0u) << c.what << ": " << failureOf(c.doc);
}

TEST(UpgradeCatalog, OnlyItemsNotForSaleMayCostNothingAndNamesFitTheLabel) {
  const auto with = [](const char* category, int item, const char* field, json value) {
    json doc = validCatalog();
    doc[category][item][field] = std::move(value);
    return doc;
  };
  struct Case {
    const char* what;
    json doc;
    std::string message;  // empty: the catalogue loads
  };
  // The name limit counts characters, not bytes: 30 letters and two accented ones make 32
  // characters but 34 bytes in UTF-8, and pass, while 33 letters fail. A zero price passes for
  // jacket 0 and glove 3, yet not for jacket 1 or glove 0.
  const Case cases[] = {
      {"first jacket free", with("jackets", 0, "price", 0), ""},
      {"sign-in glove free", with("gloves", 3, "price", 0), ""},
      {"second jacket free", with("jackets", 1, "price", 0),
       "content/upgrades.json: jackets item 1, field \"price\": must be at least 1"},
      {"first glove free", with("gloves", 0, "price", 0),
       "content/upgrades.json: gloves item 0, field \"price\": must be at least 1"},
      {"32 characters", with("tattoos", 2, "name", std::string(30, 'x') + "\u00e9\u00e9"), ""},
      {"33 characters", with("tattoos", 2, "name", std::string(33, 'x')),
       "content/upgrades.json: tattoos item 2, field \"name\": must be at most 32 characters long"},
      {"a megabyte", with("strength", 4, "name", std::string(1 << 20, 'x')),
       "content/upgrades.json: strength item 4, field \"name\": must be at most 32 characters long"},
      {"newline", with("gloves", 2, "name", "Hand\nwraps"),
       "content/upgrades.json: gloves item 2, field \"name\": must not hold control characters"},
      {"escape", with("gloves", 2, "name", "\x1b[2J"),
       "content/upgrades.json: gloves item 2, field \"name\": must not hold control characters"},
      {"empty", with("jackets", 3, "name", ""),
       "content/upgrades.json: jackets item 3, field \"name\": must not be empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(failureOf(c.doc), c.message) << c.what;
}

}  // namespace
