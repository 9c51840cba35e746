#include "fight/player_bot.h"

PlayerBot::PlayerBot(std::uint64_t seed) : seed_(seed) {}

void PlayerBot::beforeFrame() {}
