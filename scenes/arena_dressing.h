#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/look/material.h"
#include "engine/look/mesh.h"

namespace eng {
class GameObject;
}
struct ArenaSpec;

// What makes each arena the place its name says: a harbour yard's
// containers, cranes and water, an alley's fire escapes and neon, a market's
// stalls under a skyline of water tanks, a night roof's lamps and signs.
// Each prop is one mesh coloured per vertex, so a whole crane is one draw.
namespace dressing {

// A box, ball or drum of a prop: where it stands, its full size, a turn about
// y and its colour.
struct Piece {
  eng::Primitive shape;
  glm::vec3 at;
  glm::vec3 size;
  glm::vec4 color{1.0f};
  float yaw = 0.0f;
};
std::shared_ptr<const eng::Mesh> assemble(const std::string& name, const std::vector<Piece>& pieces);

// How high the back wall is drawn: low where the place opens onto water or
// a skyline, `built` (its full height) elsewhere.
float drawnWallHeight(const ArenaSpec& arena, float built);
// The wall's box, `drawn` of `built` high, standing on the same ground.
std::shared_ptr<const eng::Mesh> wallBox(float drawn, float built);

// The far scenery behind the back wall.
void backdrop(eng::GameObject& stage, const ArenaSpec& arena);
// The props of the place beside the prop spot at `x` (the `n`th).
void spot(eng::GameObject& stage, const ArenaSpec& arena, int n, float x);

// A lamp's warm pool of light on the ground around `at`.
void lightPool(eng::GameObject& parent, glm::vec3 at, float radius, glm::vec4 color);

}  // namespace dressing
