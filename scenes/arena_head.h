#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/look/mesh.h"

// A fighter's head, made by the game: skin, eyes, brows, nose, mouth, ears,
// neck and hair in one mesh coloured per vertex, and what the fighter wears
// on it in a mesh of its own (drawn in the clothes). Both are in the space of
// the head's joint, the neck's top.
namespace heads {

enum class Hair { bald, buzz, crop, mohawk, ponytail, curls };
enum class Headwear { none, hood, beanie, cap, band };

struct Look {
  glm::vec4 skin;
  glm::vec4 hair;
  Hair style = Hair::crop;
  bool beard = false;
  float frown = 0.0f;  // how far the brows slant down to the nose, 0 to 1
};

std::shared_ptr<const eng::Mesh> face(const Look& look);
// All a face is made from, to tell two alike.
std::string key(const Look& look);
std::shared_ptr<const eng::Mesh> headwear(Headwear kind);

// The fist and the shoe, rounded, in their joints' spaces.
std::shared_ptr<const eng::Mesh> fist();
std::shared_ptr<const eng::Mesh> shoe();

}  // namespace heads
