/*
 * Adds the text's string to the description under the key "text".
 */
#include "engine/ui/text.h"

#include <nlohmann/json.hpp>

namespace eng {

void Text::describe(nlohmann::json& out) const { out["text"] = text; }

}  // namespace eng
