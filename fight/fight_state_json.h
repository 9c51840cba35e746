#pragma once

#include <nlohmann/json.hpp>

// The running fight for the state dump; null outside a fight.
nlohmann::json fightStateJson();
