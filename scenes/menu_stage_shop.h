#pragma once

struct MenuStage;
class ForMenuAnimations;
class MenuUnlockElementCheck;

// The menu stage's shop and daily bonus: what fills the upgrade page's
// frame, the counter's level table, and the bonus panel.

// The level table; the prices stay in the catalogue, where the page and the
// counter read them.
void stockCounter(MenuUnlockElementCheck& counter);
// The five item pictures with the chosen one's frame, the level bar, the
// name, effect and price lines, and the buy, connect and equip controls, in
// the page's view.
void buildUpgradeContents(MenuStage& stage, ForMenuAnimations& page);
// The note that tells a player short of coins how many they lack.
void buildCoinsShortNote(MenuStage& stage);
// The panel of the six days' bonuses, over the pages.
void buildDailyBonus(MenuStage& stage);
