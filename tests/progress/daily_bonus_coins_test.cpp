#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "progress/daily_bonus_coins.h"
#include "tests/app/temp_file.h"

namespace {

const std::string shipped = std::string(SWIPEBRAWL_SOURCE_DIR) + "/content/daily_bonus.json";

// The one line loading `text` stops with, or "" when it loads.
std::string failureLoading(const std::string& text) {
  const TempFile file(text, "daily_bonus.json");
  try {
    loadDailyBonusCoins(file.path());
  } catch (const std::runtime_error& e) {
    return std::string(e.what()).substr(file.path().size() + 2);
  }
  return "";
}

// A bad file stops the game naming the day; the amounts paid stay as they were.
TEST(DailyBonusCoins, ABadFileNamesTheDayAndKeepsTheAmounts) {
  loadDailyBonusCoins(shipped);
  const DailyBonusCoins before = dailyBonusCoins();
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"coins": [100, 250, 250, 500, 750]})", "field \"coins\": must be a list of exactly 6 amounts"},
      {R"({"coins": [100, 250, -1, 500, 750, 1000]})", "field \"coins\", day 3: must not be negative"},
      {R"({"coins": [100, 250, 250, 500, 750, 100001]})", "field \"coins\", day 6: is too large (at most 100000)"},
      {R"({"coins": [100, 250, 250, 500, 750, 1000], "days": 6})", "field \"days\": is not a known field"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(failureLoading(c.text).rfind(c.message, 0), 0u) << c.text << ": " << failureLoading(c.text);
    EXPECT_EQ(dailyBonusCoins(), before) << c.text;
  }
  EXPECT_EQ(failureLoading(R"({"coins": [1, 2, 3, 4, 5, 6]})"), "");
  EXPECT_EQ(dailyBonusCoins(), (DailyBonusCoins{1, 2, 3, 4, 5, 6}));
  loadDailyBonusCoins(shipped);
}

// The first launch pays what the shipped file says, before any file is read.
TEST(DailyBonusCoins, TheShippedFileHoldsTheGamesOwnAmounts) {
  const DailyBonusCoins built = dailyBonusCoins();
  loadDailyBonusCoins(shipped);
  EXPECT_EQ(dailyBonusCoins(), built);
}

}  // namespace
