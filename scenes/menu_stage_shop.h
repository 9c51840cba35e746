#pragma once

struct MenuStage;
class ForMenuAnimations;
class MenuUnlockElementCheck;

// The menu stage's shop and daily bonus: what fills the upgrade page's
// frame, the counter's prices and names, and the bonus panel.

// The prices from the upgrades file and the level table.
void stockCounter(MenuUnlockElementCheck& counter);
// The five item pictures, the level bar, the name and price line, and the
// buy, connect and equip controls, in the page's view.
void buildUpgradeContents(MenuStage& stage, ForMenuAnimations& page);
// The panel of the six days' bonuses, over the pages.
void buildDailyBonus(MenuStage& stage);
