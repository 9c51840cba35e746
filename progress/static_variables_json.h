#pragma once

#include <nlohmann/json.hpp>

// Every shared-state field by its name, for the state dump.
nlohmann::json staticVariablesJson();
