/*
 * Plays menu visits on chosen dates and checks the bonus streak, the panel and the coins paid.
 * visit() sets the clock's date, loads the menu stage and returns the streak stored there; Claim()
 * then pays for a day of it. The last date, the streak and the claimed mark are kept in
 * preferences, which is how one visit affects the next. One test reads the same state from a title
 * screen to check the waiting-bonus badge.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/clock.h"
#include "progress/daily_bonus_mark.h"
#include "progress/daily_bonus_script.h"
#include "progress/daily_bonus_ui_handler.h"

namespace {

// The result is dereferenced without a check, so the text must be a valid ISO date.
eng::Date day(const char* iso) { return *eng::Date::fromIso(iso); }

// The menu stage with only its bonus panel: six days, six highlights.
class DailyBonus : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().registerScene("Menu", [this](eng::Scene& s) {
      s.createObject("DailyBonus").addComponent<DailyBonusScript>();
      eng::GameObject& panel = s.createObject("_dailyBonus");
      // Set again at each load of the stage, so after visit() the handler belongs to the panel now
      // on screen.
      handler = &panel.addComponent<DailyBonusUIHandler>();
      handler->_dailyBonus = &panel.addComponent<eng::Image>();
      for (int d = 1; d <= 6; ++d) {
        handler->_ButtonImg.emplace_back(&panel.createChild("Day" + std::to_string(d)).addComponent<eng::Image>());
        eng::GameObject& highlight = panel.createChild("HighLight" + std::to_string(d));
        handler->_HighLight.emplace_back(&highlight.addComponent<eng::Image>());
        highlight.setActive(false);
      }
    });
  }
  // A menu visit on that day; returns the streak stored.
  int visit(const char* iso) {
    // The date has to be set before the stage loads, since the streak is worked out from it as the
    // stage starts.
    engine.clock().setToday(day(iso));
    engine.scenes().loadScene("Menu");
    engine.step(1.0f / 60.0f);
    engine.step(1.0f / 60.0f);
    return prefs().getInt("CheckDailyBonusDays");
  }
  eng::PrefStore& prefs() { return engine.prefs(); }
  int coins() { return prefs().getInt("totalScore"); }
  bool panelShown() { return handler->_dailyBonus->gameObject().activeSelf(); }
  // Packs the visible days into one number, a digit for each: day 1 alone gives 1, days 3 and 4
  // together would give 34, and none gives 0. Comparing with a single digit thus also proves that
  // no other day is shown.
  int shownDay() {
    int shown = 0;
    for (std::size_t i = 0; i < handler->_ButtonImg.size(); ++i)
      if (handler->_ButtonImg[i]->gameObject().activeSelf()) shown = shown * 10 + static_cast<int>(i) + 1;
    return shown;
  }
  eng::Engine engine;
  DailyBonusUIHandler* handler = nullptr;
};

TEST_F(DailyBonus, AFirstVisitStartsTheStreakAndDayOnePaysOnce) {
  EXPECT_EQ(visit("2026-03-10"), 1);
  EXPECT_EQ(prefs().getString("CheckDailyBonus"), "3/10/2026 12:00:00 AM");
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(shownDay(), 1);
  handler->Claim(1);
  // A repeated claim on the same visit must add nothing, so the balance stays at day one's 100.
  handler->Claim(1);
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(prefs().getInt("IsDailyBonusClaimed"), 1);
  EXPECT_EQ(handler->mi_claimed, 1);
}

// Consecutive days run over the end of a month and of a year; a day missed
// starts over; a clock moved back resets nothing but stores its date.
TEST_F(DailyBonus, TheStreakCountsCalendarDays) {
  struct Step {
    const char* date;
    int streak;
    int claimed;
  };
  // The claimed column is the mark found on arrival, before the loop claims. January 31 comes 30
  // days after the last visit and restarts the streak at 1. Going back from February 1 to January
  // 30 keeps streak 2 and its claimed mark, but stores January 30, so January 31 then counts as
  // the next day and gives 3.
  const Step steps[] = {
      {"2026-12-30", 1, 0}, {"2026-12-31", 2, 0}, {"2027-01-01", 3, 0}, {"2027-01-01", 3, 1},
      {"2027-01-31", 1, 0}, {"2027-02-01", 2, 0}, {"2027-01-30", 2, 1}, {"2027-01-31", 3, 0},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(visit(s.date), s.streak) << s.date;
    EXPECT_EQ(prefs().getInt("IsDailyBonusClaimed"), s.claimed) << s.date;
    EXPECT_EQ(panelShown(), s.claimed == 0) << s.date;
    handler->Claim(s.streak);
  }
  EXPECT_EQ(prefs().getString("CheckDailyBonus"), "1/31/2027 12:00:00 AM");
  // Six of the eight visits pay. The second January 1 and the step back to January 30 arrive
  // already claimed and add nothing.
  EXPECT_EQ(coins(), 100 + 250 + 250 + 100 + 250 + 250);
}

TEST_F(DailyBonus, AStoredDateThatCannotBeReadCountsAsAFirstVisit) {
  // Day first and with dots, unlike the month/day/year form the game stores. The old streak of 4
  // and the claimed mark must not survive a date that cannot be compared.
  prefs().setString("CheckDailyBonus", "22.12.2026 00:00:00");
  prefs().setInt("CheckDailyBonusDays", 4);
  prefs().setInt("IsDailyBonusClaimed", 1);
  EXPECT_EQ(visit("2026-12-23"), 1);
  EXPECT_EQ(prefs().getInt("IsDailyBonusClaimed"), 0);
  EXPECT_EQ(prefs().getString("CheckDailyBonus"), "12/23/2026 12:00:00 AM");
}

TEST_F(DailyBonus, OnlyTheStreakDayPaysAndOnlyOnce) {
  // Sets up a streak of 2 that was claimed yesterday, so the next day's visit moves on to day 3
  // and clears the claimed mark.
  prefs().setString("CheckDailyBonus", "12/21/2026 12:00:00 AM");
  prefs().setInt("CheckDailyBonusDays", 2);
  prefs().setInt("IsDailyBonusClaimed", 1);
  prefs().setInt("totalScore", 1000);
  EXPECT_EQ(visit("2026-12-22"), 3);
  handler->Claim(2);
  handler->Claim(4);
  EXPECT_EQ(coins(), 1000);
  handler->Claim(3);
  handler->Claim(3);
  EXPECT_EQ(coins(), 1250);
  // A second visit on the same day keeps the claimed mark, so the panel stays hidden and even a
  // direct Claim(3) pays nothing.
  visit("2026-12-22");
  EXPECT_FALSE(panelShown());
  handler->Claim(3);
  EXPECT_EQ(coins(), 1250);
}

// The panel shows a control that pays on every day of a long streak.
TEST_F(DailyBonus, FromTheSixthDayOnTheSixthDayPaysOnceADay) {
  visit("2026-05-01");
  // Nothing is claimed on the way, which shows that the streak grows from visits alone. The loop
  // ends at 9 because the date text has room for one digit.
  for (int d = 2; d <= 9; ++d) visit(("2026-05-0" + std::to_string(d)).c_str());
  EXPECT_EQ(handler->mi_dayCount, 9);
  EXPECT_EQ(shownDay(), 6);
  EXPECT_TRUE(handler->_HighLight[5]->gameObject().activeSelf());
  // The streak is 9, but the panel has six days: day 6 stands for each later one, and day 5 no
  // longer pays.
  handler->Claim(5);
  EXPECT_EQ(coins(), 0);
  handler->Claim(6);
  handler->Claim(6);
  EXPECT_EQ(coins(), 1000);
  visit("2026-05-10");
  handler->Claim(6);
  EXPECT_EQ(coins(), 2000);
}

// The badge on the way in, on a screen before the stage.
TEST_F(DailyBonus, AWaitingBonusIsMarkedBeforeTheStageLoads) {
  engine.scenes().registerScene("Title", [](eng::Scene& s) {
    eng::GameObject& play = s.createObject("PlayButton");
    play.addComponent<DailyBonusMark>().mark = &play.createChild("BonusMark");
  });
  const auto marked = [this](const char* iso) {
    engine.clock().setToday(day(iso));
    engine.scenes().loadScene("Title");
    engine.step(1.0f / 60.0f);
    engine.step(1.0f / 60.0f);
    // The mark object is created at every load, so a null result means it was hidden, not that it
    // was missing from the scene.
    return eng::findObject("BonusMark") != nullptr;
  };
  EXPECT_TRUE(marked("2026-06-01"));
  visit("2026-06-01");
  EXPECT_TRUE(marked("2026-06-01"));
  // Loading the title replaced the menu stage, so the menu must be visited again to get a live
  // handler. The date is the same, so the streak is still 1 and Claim(1) pays.
  visit("2026-06-01");
  handler->Claim(1);
  EXPECT_FALSE(marked("2026-06-01"));
  EXPECT_TRUE(marked("2026-06-02"));
}

}  // namespace
