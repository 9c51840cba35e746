#include "progress/static_variables_json.h"

nlohmann::json staticVariablesJson() { return nlohmann::json::object(); }
