/*
 * Words an item's effect from the numbers in equipment, so the text follows when those numbers
 * change. The category picks either the damage added or the share of damage taken.
 */
#include "progress/upgrade_effect.h"

#include "progress/equipment.h"

namespace {

const char* const looksOnly = "no effect on damage: looks only";

std::string extraDamage(int strength) {
  const int extra = equipment::damagePerStrength * strength;
  // Zero gets its own wording, which avoids "+0 damage per hit".
  return extra > 0 ? "+" + std::to_string(extra) + " damage per hit" : "no extra damage";
}

// A shield of 1 divides by one: that jacket changes the look alone.
std::string damageTaken(int shield) {
  // Zero is tested before the fraction, which would read "1/0"; a shield of 2 gives "takes 1/2
  // damage".
  if (shield == 0) return "takes full damage";
  if (shield == 1) return looksOnly;
  return "takes 1/" + std::to_string(shield) + " damage";
}

}  // namespace

std::string upgradeEffect(upgradePageList category, int item) {
  switch (category) {
    case upgradePageList::jackets: return damageTaken(equipment::shieldOf(item));
    // The other argument stays at 0 here and in the next case, so the line does not depend on what
    // else is worn.
    case upgradePageList::glouses: return extraDamage(equipment::strengthOf(item, 0));
    case upgradePageList::strength: return extraDamage(equipment::strengthOf(0, item));
    case upgradePageList::tattoos: return looksOnly;
  }
  return looksOnly;
}
