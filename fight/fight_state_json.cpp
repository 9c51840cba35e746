#include "fight/fight_state_json.h"

nlohmann::json fightStateJson() { return nullptr; }
