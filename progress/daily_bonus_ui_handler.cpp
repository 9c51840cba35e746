/*
 * Runs the bonus panel from two stored numbers, the streak length and the claimed flag, which
 * start copies into members. Those copies decide which day is marked and whether Claim pays. A
 * claim updates the member, the shared flag, the store and the wallet, then repaints its control
 * through showClaimed, which start also calls for a day already collected.
 */
#include "progress/daily_bonus_ui_handler.h"

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_group.h"
#include "progress/daily_bonus_coins.h"
#include "progress/global_variables.h"
#include "progress/wallet.h"

namespace {

using G = GlobalVariables;

// A collected day's control, greyed so it no longer reads as a button.
const glm::vec4 claimedFace{0.32f, 0.34f, 0.42f, 1.0f};

void show(const eng::Ref<eng::Image>& image, bool active) {
  if (image) image->gameObject().setActive(active);
}

// Shows the entries of a per-day list whose day (1 for the first) passes `shown`.
template <class Shown>
void showDays(const std::vector<eng::Ref<eng::Image>>& list, Shown shown) {
  for (std::size_t i = 0; i < list.size(); ++i) show(list[i], shown(static_cast<int>(i) + 1));
}

// Null means the index is outside the list; the reference found may still be empty, so showClaimed
// tests both.
template <class T>
const eng::Ref<T>* entry(const std::vector<eng::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace

void DailyBonusUIHandler::bindMethods(eng::Methods<DailyBonusUIHandler>& m) {
  m.add("Claim", &DailyBonusUIHandler::Claim);
  m.add("OnCloseBonus", &DailyBonusUIHandler::OnCloseBonus);
}

int DailyBonusUIHandler::rewardFor(int day) {
  // The range is checked first because the array's operator[] checks nothing; day 1 reads element
  // 0.
  if (day < 1 || day > dayCount) return 0;
  return dailyBonusCoins()[static_cast<std::size_t>(day - 1)];
}

void DailyBonusUIHandler::start() {
  mi_dayCount = eng::prefs().getInt(G::_dailyBonusDaysCount);
  mi_claimed = eng::prefs().getInt(G::_dailyBonusClaimed);
  show(_dailyBonus, mi_claimed == 0);
  setDataBasedOnSelected();
  if (mi_claimed != 0) showClaimed();
}

// A streak of 4 gives day 4, and a streak of 9 gives day 6.
int DailyBonusUIHandler::payingDay() const { return std::min(mi_dayCount, dayCount); }

// Today is ringed; the days of the streak before it, already paid, are ticked.
void DailyBonusUIHandler::setDataBasedOnSelected() {
  for (const auto& image : _ButtonImg)
    if (image) image->raycastTarget = false;
  // On a streak of 3, day 3 is ringed and days 1 and 2 are ticked; from 6 on, the ticks stay at
  // days 1 to 5.
  const int today = payingDay();
  showDays(_ButtonImg, [today](int day) { return day == today; });
  showDays(_HighLight, [today](int day) { return day == today; });
  showDays(pastDayTicks, [today](int day) { return day < today; });
}

void DailyBonusUIHandler::Claim(int _claimBonus) {
  // Another day's control pays nothing, and since the flag is set right below, a second press
  // returns here.
  if (_claimBonus != payingDay() || mi_claimed != 0) return;
  mi_claimed = 1;
  G::isDailyBonusAvaliable = false;
  eng::SavingPrefStore& prefs = eng::prefs();
  // The claim and its coins reach the disk together, so neither is lost alone.
  eng::PrefGroup claim(prefs);
  // The group lives until Claim returns, so this write and the payment both fall inside it.
  prefs.setInt(G::_dailyBonusClaimed, 1);
  wallet::earn(rewardFor(_claimBonus));
  if (claimedText) claimedText->text = "+" + std::to_string(rewardFor(_claimBonus)) + " coins collected";
  showClaimed();
}

void DailyBonusUIHandler::showClaimed() {
  // Days count from 1 and the list from 0; a streak of 0 gives index -1, which entry turns into
  // null.
  const auto* control = entry(claimButtons, payingDay() - 1);
  if (control == nullptr || !*control) return;
  eng::GameObject& face = (*control)->gameObject();
  if (auto* image = face.getComponent<eng::Image>()) image->color = claimedFace;
  if (eng::GameObject* caption = face.find("Text"))
    if (auto* text = caption->getComponent<eng::Text>()) text->text = "CLAIMED";
}

void DailyBonusUIHandler::OnCloseBonus() { show(_dailyBonus, false); }

void DailyBonusUIHandler::describe(nlohmann::json& out) const {
  out["mi_dayCount"] = mi_dayCount;
  out["mi_claimed"] = mi_claimed;
}
