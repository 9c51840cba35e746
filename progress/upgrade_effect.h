#pragma once

#include <string>

#include "progress/upgrade_page_list.h"

// What an item does in a fight, in the fight's own numbers, as the upgrade
// page tells the player: "+8 damage per hit", "takes 1/2 damage", "no effect
// on damage: looks only". The shares of a glove and of a strength level add
// up, so a line holds whatever the other of the two is.
std::string upgradeEffect(upgradePageList category, int item);
