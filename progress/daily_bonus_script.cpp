/*
 * Keeps the last visit's date, the streak count and the claimed flag in the preference store. On
 * creation, updateStreak brings them up to today, and only then is the flag read into
 * isDailyBonusAvaliable. bonusWaiting predicts that outcome without writing.
 */
#include "progress/daily_bonus_script.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/clock.h"
#include "progress/global_variables.h"

namespace {

using G = GlobalVariables;

// A date that cannot be read back (written under another locale, or
// damaged) counts as no visit at all.
std::optional<eng::Date> lastVisit() {
  if (!eng::prefs().hasKey(G::_dailyBonusStrin)) return std::nullopt;
  return eng::parseDefaultText(eng::prefs().getString(G::_dailyBonusStrin));
}

}  // namespace

void DailyBonusScript::onCreate() {
  updateStreak(eng::clock().today());
  G::isDailyBonusAvaliable = eng::prefs().getInt(G::_dailyBonusClaimed) == 0;
}

void DailyBonusScript::updateStreak(eng::Date today) {
  eng::PrefStore& prefs = eng::prefs();
  const std::optional<eng::Date> last = lastVisit();
  // The old date has to be read before this write, or the gap would be measured from today.
  prefs.setString(G::_dailyBonusStrin, eng::toDefaultText(today));
  if (!last) {
    prefs.setInt(G::_dailyBonusDaysCount, 1);
    prefs.setInt(G::_dailyBonusClaimed, 0);
    return;
  }
  const double days = eng::daysBetween(*last, today);
  int streak = prefs.getInt(G::_dailyBonusDaysCount);
  // With a streak of 2, a gap of 1 day makes it 3, while a gap of 3 days makes it 1.
  if (days == 1.0) {
    prefs.setInt(G::_dailyBonusClaimed, 0);
    ++streak;
  } else if (days > 0.0) {
    prefs.setInt(G::_dailyBonusClaimed, 0);
    streak = 1;
  }
  prefs.setInt(G::_dailyBonusDaysCount, streak);
}

bool DailyBonusScript::bonusWaiting(eng::Date today) {
  const std::optional<eng::Date> last = lastVisit();
  // In these cases updateStreak would clear the claimed flag, so its stored value does not count.
  if (!last || eng::daysBetween(*last, today) > 0.0) return true;
  return eng::prefs().getInt(G::_dailyBonusClaimed) == 0;
}
