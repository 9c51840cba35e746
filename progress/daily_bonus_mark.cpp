/*
 * Sets the badge once, at start, from a check that writes nothing.
 */
#include "progress/daily_bonus_mark.h"

#include "engine/core/engine.h"
#include "engine/time/clock.h"
#include "progress/daily_bonus_script.h"

void DailyBonusMark::start() {
  if (mark) mark->setActive(DailyBonusScript::bonusWaiting(eng::clock().today()));
}
