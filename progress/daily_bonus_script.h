#pragma once

#include "engine/core/component.h"
#include "engine/time/date.h"

// Keeps the streak of consecutive calendar days on which the menu stage was
// visited, as soon as the stage loads, before its panel reads it.
class DailyBonusScript : public eng::Behaviour<DailyBonusScript> {
 public:
  void onCreate() override;

  // A visit today: the day after the last one adds a day to the streak and
  // opens a new bonus; a longer gap starts over at day 1; the same day, or
  // a clock moved back, changes nothing but the stored date.
  static void updateStreak(eng::Date today);
  // Whether a visit today would find a bonus to claim.
  static bool bonusWaiting(eng::Date today);
};
