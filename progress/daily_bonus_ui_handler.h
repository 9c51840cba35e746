#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/daily_bonus_coins.h"

// The daily bonus panel of the menu stage: it opens while today's bonus is
// unclaimed, rings today and ticks the days of the streak before it, shows
// today's claim control, and pays the day's coins once; a claimed control
// reads CLAIMED and pays nothing more.
class DailyBonusUIHandler : public eng::Behaviour<DailyBonusUIHandler> {
 public:
  static constexpr int dayCount = dailyBonusDays;

  std::vector<eng::Ref<eng::Image>> _ButtonImg;  // day 1 first, each with its claim control
  std::vector<eng::Ref<eng::Image>> _HighLight;  // the ring around a day, today's shown
  std::vector<eng::Ref<eng::Button>> claimButtons;   // each day's claim control, caption child "Text"
  std::vector<eng::Ref<eng::Image>> pastDayTicks;
  eng::Ref<eng::Image> _dailyBonus;              // the panel
  eng::Ref<eng::Text> claimedText;               // says what a claim paid
  int mi_dayCount = 0;
  int mi_claimed = 0;

  static void bindMethods(eng::Methods<DailyBonusUIHandler>& m);
  // Coins for a day of the streak, 1 to 6; 0 for any other day.
  static int rewardFor(int day);

  void start() override;
  void describe(nlohmann::json& out) const override;

  void setDataBasedOnSelected();
  void Claim(int _claimBonus);
  // The panel's own close control: it stays open after a claim so the
  // player sees the day collected.
  void OnCloseBonus();

 private:
  // From the sixth day of a streak on, every day pays the sixth day's coins.
  int payingDay() const;
  // Today's control shows that its coins are collected.
  void showClaimed();
};
