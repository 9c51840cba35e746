/*
 * Adds the displayed string to the component's JSON description.
 */
#include "engine/look/text_mesh.h"

#include <nlohmann/json.hpp>

namespace eng {

void TextMesh::describe(nlohmann::json& out) const { out["text"] = text; }

}  // namespace eng
