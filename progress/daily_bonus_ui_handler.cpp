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

void show(const eng::Ref<eng::Image>& image, bool active) {
  if (image) image->gameObject().setActive(active);
}

const eng::Ref<eng::Image>* entry(const std::vector<eng::Ref<eng::Image>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace

void DailyBonusUIHandler::bindMethods(eng::Methods<DailyBonusUIHandler>& m) {
  m.add("Claim", &DailyBonusUIHandler::Claim);
  m.add("OnCloseBonus", &DailyBonusUIHandler::OnCloseBonus);
}

int DailyBonusUIHandler::rewardFor(int day) {
  if (day < 1 || day > dayCount) return 0;
  return dailyBonusCoins()[static_cast<std::size_t>(day - 1)];
}

void DailyBonusUIHandler::start() {
  mi_dayCount = eng::prefs().getInt(G::_dailyBonusDaysCount);
  mi_claimed = eng::prefs().getInt(G::_dailyBonusClaimed);
  show(_dailyBonus, mi_claimed == 0);
  setDataBasedOnSelected();
}

int DailyBonusUIHandler::payingDay() const { return std::min(mi_dayCount, dayCount); }

// Highlights are only ever switched on here; the panel starts with them off.
void DailyBonusUIHandler::setDataBasedOnSelected() {
  for (const auto& image : _ButtonImg) {
    if (!image) continue;
    image->raycastTarget = false;
    show(image, false);
  }
  const int day = payingDay();
  if (const auto* image = entry(_ButtonImg, day - 1)) show(*image, true);
  // Tomorrow's day is marked; past the sixth, the sixth stays the one to come back for.
  if (const auto* highlight = entry(_HighLight, std::min(day, dayCount - 1))) show(*highlight, true);
}

void DailyBonusUIHandler::Claim(int _claimBonus) {
  if (_claimBonus != payingDay() || mi_claimed != 0) return;
  mi_claimed = 1;
  G::isDailyBonusAvaliable = false;
  eng::SavingPrefStore& prefs = eng::prefs();
  // The claim and its coins reach the disk together, so neither is lost alone.
  eng::PrefGroup claim(prefs);
  prefs.setInt(G::_dailyBonusClaimed, 1);
  wallet::earn(rewardFor(_claimBonus));
  if (claimedText) claimedText->text = "+" + std::to_string(rewardFor(_claimBonus)) + " coins collected";
}

void DailyBonusUIHandler::OnCloseBonus() { show(_dailyBonus, false); }

void DailyBonusUIHandler::describe(nlohmann::json& out) const {
  out["mi_dayCount"] = mi_dayCount;
  out["mi_claimed"] = mi_claimed;
}
