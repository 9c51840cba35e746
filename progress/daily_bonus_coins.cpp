/*
 * Turns a JSON document into six daily coin amounts and holds them in one function-local table,
 * which starts with built-in amounts and is handed out by const reference.
 */
#include "progress/daily_bonus_coins.h"

#include <nlohmann/json.hpp>

#include "progress/content_record.h"

namespace {

// Far above any bonus worth a day's visit, far below the balance's ceiling.
constexpr int mostCoins = 100000;

DailyBonusCoins& loaded() {
  static DailyBonusCoins coins{100, 250, 250, 500, 750, 1000};
  return coins;
}

}  // namespace

DailyBonusCoins parseDailyBonusCoins(const nlohmann::json& doc, const std::string& fileName) {
  const ContentRecord file(doc, fileName);
  if (!doc.is_object()) file.fail("must be an object holding coins");
  file.onlyFields({"coins"});
  const ContentRecord days = file.field("coins");
  if (days.listSize() != dailyBonusDays) days.fail("must be a list of exactly 6 amounts");
  DailyBonusCoins coins{};
  // Element 0 is named "day 1", so a refused amount is reported by the day a designer counts.
  for (std::size_t i = 0; i < coins.size(); ++i)
    coins[i] = days.item(i, "day " + std::to_string(i + 1)).integer(0, mostCoins);
  return coins;
}

void loadDailyBonusCoins(const std::filesystem::path& file) {
  // Parsing finishes before the assignment, so a throw leaves the table untouched.
  loaded() = parseDailyBonusCoins(ContentRecord::readFile(file), file.string());
}

const DailyBonusCoins& dailyBonusCoins() { return loaded(); }
