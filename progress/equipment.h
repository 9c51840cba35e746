#pragma once

#include <optional>
#include <string>

#include "progress/upgrade_page_list.h"

// What the player owns and wears in each category, kept in the stored
// progress and its mirrors in StaticVariables. An owned-items string holds
// one character per item, '0' for not owned; writes always store all five.
namespace equipment {

// Tattoos have a sixth look, index 5: the bare skin of a fresh start.
inline constexpr int tattooLookCount = 6;
// The one glove that would come with a sign-in; this game has none, so it is
// never sold.
inline constexpr int signInGlove = 3;

enum class Purchase { bought, alreadyOwned, tooFewCoins, notForSale };

// The index worn on a fresh start: no jacket, plain gloves, no training, no
// tattoo.
int firstRunIndex(upgradePageList category);
// Items beyond the end of a short string are not owned.
bool owns(upgradePageList category, int item);
// The stored index, as the mirror holds it.
int equipped(upgradePageList category);
// The item whose look and numbers the fighter has: the equipped index, or
// the fresh-start one when that index lies outside the category or the
// loaded owned string is not five characters long.
int worn(upgradePageList category);

// Pays `price` from the balance and equips the item at once. An owned item
// costs nothing and is equipped; with too few coins nothing changes.
Purchase buy(upgradePageList category, int item, int price);
// Equips an owned item; false (and nothing changes) for any other.
bool equip(upgradePageList category, int item);

// The jacket model is worn from the first jacket bought on; the last two
// gloves carry spikes.
inline bool jacketShown(int jacket) { return jacket > 0; }
inline bool spikesShown(int glove) { return glove >= 3; }

// Every point of strength adds this much to the damage of each of the
// fighter's hits.
inline constexpr int damagePerStrength = 4;
// A glove adds its index to the strength, a strength level half its index
// (rounded down): gloves 3 and strength 3 give 4.
inline int strengthOf(int glove, int power) { return glove + power / 2; }
// A jacket's shield is its index; the damage the fighter takes is divided by
// a shield other than 0, rounded down.
inline int shieldOf(int jacket) { return jacket; }

// The fighter's strength and shield from what is worn, as the fight uses them.
int strengthFromWorn();
int shieldFromWorn();

}  // namespace equipment
