/*
 * Answers what is owned and worn in each category, and changes it through buy and equip. slot ties
 * a category to its two mirrors in StaticVariables and their preference keys, so one code path
 * serves all four. Reads use the mirrors alone, while changes write both mirror and store. The
 * mirrors must therefore hold the stored values before a purchase, because buy rebuilds the owned
 * string from its mirror.
 */
#include "progress/equipment.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_group.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/wallet.h"

namespace equipment {

namespace {

using enum playerprefsStrings;

// The references alias the mirrors, so assigning through even a const Slot changes the shared
// state.
struct Slot {
  std::optional<std::string>& owned;
  playerprefsStrings ownedKey;
  int& equipped;
  playerprefsStrings equippedKey;
};

Slot slot(upgradePageList category) {
  using S = StaticVariables;
  switch (category) {
    case upgradePageList::jackets: return {S::unlockedJackets, unlockedJackets, S::currentJacket, currentSelectedJacket};
    case upgradePageList::glouses: return {S::unlockedGloues, unlockedGlouses, S::currentglouse, currentSelectedGlouse};
    case upgradePageList::strength: return {S::unlockedStrength, unlockedStrength, S::currentPower, currentSelectedPower};
    case upgradePageList::tattoos: return {S::unlockedtattoos, unlockedTatoos, S::currenttattoo, currentSelectedTatoo};
  }
  // A category not listed above is treated as jackets.
  return {S::unlockedJackets, unlockedJackets, S::currentJacket, currentSelectedJacket};
}

int lookCount(upgradePageList category) {
  return category == upgradePageList::tattoos ? tattooLookCount : itemsPerCategory;
}

bool validItem(int item) { return item >= 0 && item < itemsPerCategory; }

// The string as stored whole again: what the player owned is kept, and a
// short or long string is brought back to five characters.
std::string withItem(const std::string& owned, int item) {
  // For item 3, "01" is padded to "01000" and becomes "01010"; a longer string first loses
  // everything past its fifth character.
  std::string five = owned.substr(0, itemsPerCategory);
  five.resize(itemsPerCategory, '0');
  five[static_cast<std::size_t>(item)] = '1';
  return five;
}

void wear(const Slot& s, int item) {
  s.equipped = item;
  eng::prefs().setInt(prefKey(s.equippedKey), item);
}

}  // namespace

// Tattoo index 5 lies past the five items for sale: lookCount lets worn return it, while validItem
// keeps it from being bought.
int firstRunIndex(upgradePageList category) { return category == upgradePageList::tattoos ? 5 : 0; }

bool owns(upgradePageList category, int item) {
  const std::optional<std::string>& owned = slot(category).owned;
  if (!owned || !validItem(item) || item >= static_cast<int>(owned->size())) return false;
  return (*owned)[static_cast<std::size_t>(item)] != '0';
}

int equipped(upgradePageList category) { return slot(category).equipped; }

int worn(upgradePageList category) {
  const Slot s = slot(category);
  // A string that was never loaded does not count as damaged, so the equipped index still applies
  // then.
  const bool damaged = s.owned && s.owned->size() != itemsPerCategory;
  if (damaged || s.equipped < 0 || s.equipped >= lookCount(category)) return firstRunIndex(category);
  return s.equipped;
}

Purchase buy(upgradePageList category, int item, int price) {
  if (!validItem(item)) return Purchase::notForSale;
  const Slot s = slot(category);
  // Ownership is tested before the sign-in glove and the price, so an owned item can be worn
  // whatever the balance.
  if (owns(category, item)) {
    wear(s, item);
    return Purchase::alreadyOwned;
  }
  if (category == upgradePageList::glouses && item == signInGlove) return Purchase::notForSale;
  if (wallet::balance() < price) return Purchase::tooFewCoins;
  // The price and the item reach the disk together: never coins spent on nothing.
  eng::PrefGroup purchase(eng::prefs());
  // The group stays open until the return, covering the payment, the owned string and the equipped
  // index.
  wallet::spend(price);
  s.owned = withItem(s.owned.value_or(""), item);
  eng::prefs().setString(prefKey(s.ownedKey), *s.owned);
  wear(s, item);
  return Purchase::bought;
}

bool equip(upgradePageList category, int item) {
  if (!owns(category, item)) return false;
  wear(slot(category), item);
  return true;
}

int strengthFromWorn() { return strengthOf(worn(upgradePageList::glouses), worn(upgradePageList::strength)); }

int shieldFromWorn() { return shieldOf(worn(upgradePageList::jackets)); }

}  // namespace equipment
