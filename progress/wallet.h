#pragma once

// The player's coins: the only writer of the stored balance "totalScore" and
// of its mirror StaticVariables::totalScore. The balance never passes the
// store's ceiling (storedCeiling) and never wraps into a debt.
//
// Prices are paid from the mirror, with mirror and store changed in one step.
// Winnings (a won fight, a daily bonus) go to the stored balance alone; the
// mirror takes them up when the menu stage refreshes it every frame, when a
// fight starts and when a screen shows the balance (reload).
namespace wallet {

// The balance as the game holds it in memory.
int balance();
// Adds `coins` to the stored balance, up to the ceiling; the new stored balance.
int earn(int coins);
// Pays `price` when the balance holds it; false, and nothing changes, otherwise.
bool spend(int price);
// The mirror takes the stored balance; the balance. A debt in the store (an
// edited or damaged one) is brought back to 0 and stored so.
int reload();
// A fresh start's empty purse, in the store and the mirror.
void startEmpty();

}  // namespace wallet
