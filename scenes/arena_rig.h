#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/look/material.h"
#include "engine/look/mesh.h"
#include "scenes/arena_head.h"

// The fighters' bodies: a rig of joints (hips, torso, head, upper and lower
// arms and legs, hands, feet) under a "Model" object whose origin is on the
// floor between the feet, each joint carrying its smooth part of the body.
// Parts that meet at a joint bend there together. The animation clips move
// the joints by these names.
namespace rig {

// Joint paths below the model, as the clips address them.
extern const char* const hips;
extern const char* const torso;
extern const char* const head;
extern const char* const armL;
extern const char* const armR;
extern const char* const foreArmL;
extern const char* const foreArmR;
extern const char* const handL;
extern const char* const handR;
extern const char* const legL;
extern const char* const legR;
extern const char* const shinL;
extern const char* const shinR;
extern const char* const footL;
extern const char* const footR;

// How a body is built: proportions and the materials of its parts.
struct Build {
  glm::vec3 scale{1.0f};     // the whole figure
  float girth = 1.0f;        // torso width and depth (the fat kind is wide)
  bool belly = false;        // a round belly in front of the torso
  std::shared_ptr<eng::Material> body;    // torso, arms, legs, headwear: the clothes
  std::shared_ptr<eng::Material> skin;    // the fists
  std::shared_ptr<eng::Material> shoes;
  std::shared_ptr<eng::Material> extra;   // the jacket or shirt worn over the torso
  std::string extraName = "Extra";
  std::shared_ptr<eng::Material> arms;    // the arms, when not in the clothes
  heads::Look head{{0.8f, 0.62f, 0.48f, 1.0f}, {0.15f, 0.1f, 0.07f, 1.0f}};
  heads::Headwear headwear = heads::Headwear::none;
};

struct Parts {
  eng::GameObject* model = nullptr;
  eng::GameObject* torsoMesh = nullptr;  // the textured body mesh
  eng::GameObject* extraMesh = nullptr;
  eng::GameObject* handL = nullptr;
  eng::GameObject* handR = nullptr;
  eng::GameObject* footL = nullptr;
  eng::GameObject* footR = nullptr;
};

// Builds the figure under `parent` as its child "Model", raised so its feet
// touch the floor when the parent stands `rootHeight` above it.
Parts build(eng::GameObject& parent, const Build& look, float rootHeight);

std::shared_ptr<eng::Material> material(const std::string& name, glm::vec4 color);

// A child of `parent` drawn as one primitive of `size`, at `at` in the parent.
eng::GameObject& mesh(eng::GameObject& parent, const char* name, eng::Primitive shape, glm::vec3 at, glm::vec3 size,
                      const std::shared_ptr<eng::Material>& material);
// A child of `parent` at `at` drawing `shape` at its own size.
eng::GameObject& mesh(eng::GameObject& parent, const char* name, std::shared_ptr<const eng::Mesh> shape, glm::vec3 at,
                      const std::shared_ptr<eng::Material>& material);

}  // namespace rig
