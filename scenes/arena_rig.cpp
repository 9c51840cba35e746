#include "scenes/arena_rig.h"

#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"

namespace rig {

const char* const hips = "Hips";
const char* const torso = "Hips/Torso";
const char* const head = "Hips/Torso/Head";
const char* const armL = "Hips/Torso/ArmL";
const char* const armR = "Hips/Torso/ArmR";
const char* const foreArmL = "Hips/Torso/ArmL/ForeArmL";
const char* const foreArmR = "Hips/Torso/ArmR/ForeArmR";
const char* const handL = "Hips/Torso/ArmL/ForeArmL/HandL";
const char* const handR = "Hips/Torso/ArmR/ForeArmR/HandR";
const char* const legL = "Hips/LegL";
const char* const legR = "Hips/LegR";
const char* const shinL = "Hips/LegL/ShinL";
const char* const shinR = "Hips/LegR/ShinR";
const char* const footL = "Hips/LegL/ShinL/FootL";
const char* const footR = "Hips/LegR/ShinR/FootR";

namespace {

constexpr float hipHeight = 0.95f;

eng::GameObject& joint(eng::GameObject& parent, const char* name, glm::vec3 at) {
  eng::GameObject& j = parent.createChild(name);
  j.transform().setLocalPosition(at);
  return j;
}

// A limb segment hanging down from its joint; capsules are two units tall.
void segment(eng::GameObject& parent, const char* name, float length, float thickness,
             const std::shared_ptr<eng::Material>& material) {
  mesh(parent, name, eng::Primitive::capsule, {0.0f, -length / 2.0f, 0.0f},
       {thickness, length / 2.0f + thickness / 4.0f, thickness}, material);
}

eng::GameObject& arm(eng::GameObject& torsoJoint, bool left, const Build& look, Parts& parts) {
  const float side = left ? 1.0f : -1.0f;
  eng::GameObject& upper = joint(torsoJoint, left ? "ArmL" : "ArmR", {0.27f * look.girth * side, 0.5f, 0.0f});
  segment(upper, "UpperArm", 0.34f, 0.14f, look.body);
  eng::GameObject& fore = joint(upper, left ? "ForeArmL" : "ForeArmR", {0.0f, -0.34f, 0.0f});
  segment(fore, "LowerArm", 0.3f, 0.12f, look.body);
  eng::GameObject& hand = joint(fore, left ? "HandL" : "HandR", {0.0f, -0.32f, 0.0f});
  mesh(hand, "Fist", eng::Primitive::sphere, {0.0f, 0.0f, 0.0f}, glm::vec3{0.15f}, look.skin);
  (left ? parts.handL : parts.handR) = &hand;
  return upper;
}

void leg(eng::GameObject& hipsJoint, bool left, const Build& look, Parts& parts) {
  const float side = left ? 1.0f : -1.0f;
  eng::GameObject& thigh = joint(hipsJoint, left ? "LegL" : "LegR", {0.11f * look.girth * side, -0.02f, 0.0f});
  segment(thigh, "Thigh", 0.45f, 0.17f, look.body);
  eng::GameObject& shin = joint(thigh, left ? "ShinL" : "ShinR", {0.0f, -0.45f, 0.0f});
  segment(shin, "Calf", 0.43f, 0.14f, look.body);
  eng::GameObject& foot = joint(shin, left ? "FootL" : "FootR", {0.0f, -0.45f, 0.0f});
  mesh(foot, "Shoe", eng::Primitive::cube, {0.0f, 0.0f, 0.06f}, {0.12f, 0.08f, 0.26f}, look.shoes);
  (left ? parts.footL : parts.footR) = &foot;
}

}  // namespace

std::shared_ptr<eng::Material> material(const std::string& name, glm::vec4 color) {
  auto m = std::make_shared<eng::Material>();
  m->name = name;
  m->color = color;
  return m;
}

eng::GameObject& mesh(eng::GameObject& parent, const char* name, eng::Primitive shape, glm::vec3 at, glm::vec3 size,
                      const std::shared_ptr<eng::Material>& material) {
  eng::GameObject& m = parent.createChild(name);
  m.transform().setLocalPosition(at);
  m.transform().setLocalScale(size);
  m.addComponent<eng::MeshFilter>().mesh = eng::primitiveMesh(shape);
  m.addComponent<eng::MeshRenderer>().sharedMaterial = material;
  return m;
}

Parts build(eng::GameObject& parent, const Build& look, float rootHeight) {
  Parts parts;
  eng::GameObject& model = parent.createChild("Model");
  model.transform().setLocalPosition({0.0f, -rootHeight, 0.0f});
  model.transform().setLocalScale(look.scale);
  parts.model = &model;

  eng::GameObject& hipsJoint = joint(model, "Hips", {0.0f, hipHeight, 0.0f});
  mesh(hipsJoint, "Pelvis", eng::Primitive::cube, {0.0f, 0.0f, 0.0f}, {0.36f * look.girth, 0.18f, 0.22f * look.girth},
       look.body);
  eng::GameObject& torsoJoint = joint(hipsJoint, "Torso", {0.0f, 0.08f, 0.0f});
  parts.torsoMesh = &mesh(torsoJoint, "Chest", eng::Primitive::cube, {0.0f, 0.3f, 0.0f},
                          {0.42f * look.girth, 0.55f, 0.24f * look.girth}, look.body);
  if (look.belly)
    mesh(torsoJoint, "Belly", eng::Primitive::sphere, {0.0f, 0.16f, 0.1f * look.girth},
         {0.5f * look.girth, 0.48f, 0.42f * look.girth}, look.body);
  if (look.extra)
    parts.extraMesh = &mesh(torsoJoint, look.extraName.c_str(), eng::Primitive::cube, {0.0f, 0.36f, 0.0f},
                            {0.47f * look.girth, 0.44f, 0.29f * look.girth}, look.extra);

  eng::GameObject& headJoint = joint(torsoJoint, "Head", {0.0f, 0.62f, 0.0f});
  mesh(headJoint, "Skull", eng::Primitive::sphere, {0.0f, 0.13f, 0.0f}, glm::vec3{0.27f}, look.body);
  mesh(headJoint, "Face", eng::Primitive::sphere, {0.0f, 0.11f, 0.07f}, {0.2f, 0.21f, 0.15f}, look.skin);

  arm(torsoJoint, true, look, parts);
  arm(torsoJoint, false, look, parts);
  leg(hipsJoint, true, look, parts);
  leg(hipsJoint, false, look, parts);
  return parts;
}

}  // namespace rig
