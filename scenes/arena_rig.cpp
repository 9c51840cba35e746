/*
 * Assembles a fighter as a tree of joints with meshes hung on them. build() makes the hips, torso
 * and head, arm() and leg() add the limbs, and dust() the puff for a fall. Shapes are modelled in
 * the space of a joint, moved back by their part's offset, and put right again by the part's own
 * position, so the two offsets must agree. Shapes are shared between fighters by key, and a key
 * has to hold all that its shape depends on. Parts that bend are collected along the way with the
 * joint they bend toward, and bound at the very end.
 */
#include "scenes/arena_rig.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/look/ground_dust.h"
#include "engine/look/mesh_bend.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "scenes/arena_body.h"
#include "scenes/art.h"

namespace rig {

// Each path repeats the names given to joint() on the way down, so a joint renamed there must be
// renamed here as well.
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

// Goes with the lengths in leg(): 0.95 - 0.02 - 0.45 - 0.45 leaves the foot's joint 0.03 above the
// floor. A longer leg needs higher hips.
constexpr float hipHeight = 0.95f;
constexpr float torsoAbove = 0.08f;  // the torso's joint above the hips'
// Pelvis, chest and jacket all bend at the same height over the same blend, so that they stay
// together at the waist.
constexpr float waistBlend = 0.1f;

eng::GameObject& joint(eng::GameObject& parent, const char* name, glm::vec3 at) {
  eng::GameObject& j = parent.createChild(name);
  j.transform().setLocalPosition(at);
  return j;
}

// A mesh made in its joint's space, moved into the space of its part at `at`:
// made once a run for each `key` and shared by every body that wears it.
std::shared_ptr<const eng::Mesh> shifted(const std::string& key, const std::function<eng::Mesh()>& make, glm::vec3 at) {
  // The offset is part of the key, since one shape moved by two offsets makes two different
  // meshes.
  return body::madeOnce(key + body::key(at), [&] {
    eng::Mesh m = make();
    // A point p of the joint's space becomes p - at, and the part standing at `at` brings it back
    // to p.
    body::place(m, -at);
    return m;
  });
}

// Bends still to be bound once the whole body stands in its rest pose.
using Bends = std::vector<std::pair<eng::GameObject*, eng::GameObject*>>;

// A limb segment hanging down from its joint, its middle at half its length.
eng::GameObject& segment(eng::GameObject& parent, const char* name, float length, const body::LimbShape& shape,
                         bool bendBelow, const std::shared_ptr<eng::Material>& material) {
  const glm::vec3 at{0.0f, -length / 2.0f, 0.0f};
  // `length` is not in this key, but it enters through `at`, which shifted() adds.
  const std::string key = body::key("Limb", name, shape.length, shape.top, shape.widest, shape.bottom, bendBelow);
  return mesh(parent, name, shifted(key, [&] { return body::limb(name, shape, bendBelow); }, at), at, material);
}

// The lower bone's end sits just inside the upper's where they overlap, so the
// two never flicker through each other.
constexpr float kNested = 0.96f;

// Builds shoulder, elbow and wrist from the top down, each joint a child of the one before, so
// turning one carries all below it. Left is on the +x side. `thick` is the square root of the
// girth: a girth of 1.44 moves the shoulders out by 1.44 but thickens the arm by only 1.2.
eng::GameObject& arm(eng::GameObject& torsoJoint, bool left, const Build& look, float thick, Parts& parts,
                     Bends& bends) {
  const float side = left ? 1.0f : -1.0f;
  // Arms without a material of their own are drawn in the clothes.
  const auto& sleeve = look.arms ? look.arms : look.body;
  eng::GameObject& upper = joint(torsoJoint, left ? "ArmL" : "ArmR", {0.27f * look.girth * side, 0.5f, 0.0f});
  eng::GameObject& upperMesh =
      segment(upper, "UpperArm", 0.34f, {0.34f, 0.068f * thick, 0.064f * thick, 0.05f * thick}, true, sleeve);
  eng::GameObject& fore = joint(upper, left ? "ForeArmL" : "ForeArmR", {0.0f, -0.34f, 0.0f});
  // At a `thick` of 1 the forearm starts 0.05 * 0.96 = 0.048 wide, inside the upper arm's end of
  // 0.05.
  eng::GameObject& foreMesh = segment(
      fore, "LowerArm", 0.3f, {0.3f, 0.05f * thick * kNested, 0.053f * thick, 0.037f * thick}, false, sleeve);
  // Each half bends toward the joint on the other side of the elbow, so both follow when it turns.
  bends.emplace_back(&upperMesh, &fore);
  bends.emplace_back(&foreMesh, &upper);
  // The fist's top ring is 0.02 above its joint, so it meets the end of the forearm at -0.3.
  eng::GameObject& hand = joint(fore, left ? "HandL" : "HandR", {0.0f, -0.32f, 0.0f});
  mesh(hand, "Fist", heads::fist(), {0.0f, 0.0f, 0.0f}, look.skin);
  (left ? parts.handL : parts.handR) = &hand;
  return upper;
}

void leg(eng::GameObject& hipsJoint, bool left, const Build& look, float thick, Parts& parts, Bends& bends) {
  const float side = left ? 1.0f : -1.0f;
  eng::GameObject& thigh = joint(hipsJoint, left ? "LegL" : "LegR", {0.11f * look.girth * side, -0.02f, 0.0f});
  eng::GameObject& thighMesh =
      segment(thigh, "Thigh", 0.45f, {0.45f, 0.09f * thick, 0.088f * thick, 0.062f * thick}, true, look.body);
  eng::GameObject& shin = joint(thigh, left ? "ShinL" : "ShinR", {0.0f, -0.45f, 0.0f});
  // The 0.43 only sets where the part's own middle lies; the shape is 0.45 long and reaches down
  // to the foot's joint.
  eng::GameObject& calfMesh = segment(
      shin, "Calf", 0.43f, {0.45f, 0.062f * thick * kNested, 0.066f * thick, 0.043f * thick}, false, look.body);
  bends.emplace_back(&thighMesh, &shin);
  bends.emplace_back(&calfMesh, &thigh);
  eng::GameObject& foot = joint(shin, left ? "FootL" : "FootR", {0.0f, -0.45f, 0.0f});
  // The shoe is copied before it is moved, so the one that heads::shoe() keeps stays as it is.
  mesh(foot, "Shoe", shifted("Shoe", [] { return *heads::shoe(); }, {0.0f, 0.0f, 0.06f}), {0.0f, 0.0f, 0.06f}, look.shoes);
  (left ? parts.footL : parts.footR) = &foot;
}

// The trunk between `from` and `to` (in the hips' space), for a part at `at`
// in the torso's space, bending at the waist toward the other half.
std::shared_ptr<const eng::Mesh> trunkPart(const char* name, const std::vector<body::Ring>& rings, float at,
                                           bool upperHalf) {
  return body::madeOnce(body::key("Trunk", name, rings, at, upperHalf), [&] {
    eng::Mesh m = body::loft(name, rings, 16, 2.4f);
    // Must come before the move below, as the waist's height is given in the hips' space.
    body::bendAt(m, torsoAbove, waistBlend, upperHalf);
    // The chest, at 0.3, moves down by 0.08 + 0.3 = 0.38. The pelvis passes -0.08, which cancels
    // out, because it hangs from the hips and not from the torso.
    body::place(m, {0.0f, -torsoAbove - at, 0.0f});
    return m;
  });
}

// What is worn over the torso: a shell a little larger than the trunk, or a
// scarf about the neck, in the hips' space.
std::vector<body::Ring> garment(const std::string& name, float girth) {
  // The scarf has a fixed size, whatever the girth.
  if (name == "Scarf")
    return {{0.56f, 0.0f, 0.0f}, {0.56f, 0.1f, 0.08f, 0.01f}, {0.62f, 0.12f, 0.095f, 0.01f},
            {0.68f, 0.085f, 0.078f}, {0.72f, 0.066f, 0.064f}, {0.72f, 0.0f, 0.0f}};
  std::vector<body::Ring> rings = body::trunk(girth, 0.0f, 0.64f);
  // A share of the size plus a fixed margin: a half width of 0.2 becomes 0.2 * 1.08 + 0.012 =
  // 0.228. The margin keeps cloth and body apart where the trunk is thin.
  for (body::Ring& r : rings) r = {r.y, r.halfWidth * 1.08f + 0.012f, r.halfDepth * 1.1f + 0.014f, r.forward * 1.1f};
  return rings;
}

// A low cloud of dust: soft cards standing across each other over one on
// the floor, seen from both sides, so it reads as a puff from any angle.
std::shared_ptr<const eng::Mesh> dustCloud() {
  static const auto made = [] {
    const auto card = eng::primitiveMesh(eng::Primitive::quad);
    std::vector<std::pair<std::shared_ptr<const eng::Mesh>, glm::mat4>> parts;
    auto both = [&](const glm::mat4& m) {
      parts.emplace_back(card, m);
      // The half turn is applied in the card's own space, before its scale and place, so the
      // second card lies exactly on the first and faces the other way.
      parts.emplace_back(card, glm::rotate(m, glm::radians(180.0f), {0.0f, 1.0f, 0.0f}));
    };
    for (int i = 0; i < 4; ++i) {
      // Cards at 0, 45, 90 and 135 degrees; with their backs they face eight ways round.
      const glm::mat4 turned = glm::rotate(glm::mat4{1.0f}, glm::radians(45.0f * static_cast<float>(i)), {0.0f, 1.0f, 0.0f});
      both(glm::scale(glm::translate(turned, {0.0f, 0.24f, 0.0f}), {1.7f, 0.6f, 1.0f}));
    }
    both(glm::scale(glm::rotate(glm::translate(glm::mat4{1.0f}, {0.0f, 0.03f, 0.0f}), glm::radians(90.0f),
                                {1.0f, 0.0f, 0.0f}),
                    {1.9f, 1.9f, 1.0f}));
    return eng::combineMeshes("Dust", parts);
  }();
  return made;
}

// The dust a knocked-down body raises from the floor, hidden till it lands.
void dust(eng::GameObject& model, eng::GameObject& hipsJoint, eng::GameObject& headJoint) {
  // Made anew for each body, so a change to one cloud's colour leaves the others alone. An alpha
  // of 0 starts it unseen.
  auto look = material("Dust", {0.9f, 0.85f, 0.76f, 0.0f});
  look->shader = "Transparent/Diffuse";
  look->mainTexture = art::softGlow();
  eng::GameObject& cloud = mesh(model, "Dust", dustCloud(), {0.0f, 0.0f, 0.0f}, look);
  cloud.setActive(false);
  auto& puff = model.addComponent<eng::GroundDust>();
  puff.hips = &hipsJoint;
  puff.head = &headJoint;
  puff.cloud = &cloud;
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

eng::GameObject& mesh(eng::GameObject& parent, const char* name, std::shared_ptr<const eng::Mesh> shape, glm::vec3 at,
                      const std::shared_ptr<eng::Material>& material) {
  eng::GameObject& m = parent.createChild(name);
  m.transform().setLocalPosition(at);
  m.addComponent<eng::MeshFilter>().mesh = std::move(shape);
  m.addComponent<eng::MeshRenderer>().sharedMaterial = material;
  return m;
}

Parts build(eng::GameObject& parent, const Build& look, float rootHeight) {
  // The flag is set on the shared material itself, so it holds for whatever else is drawn with it.
  // Materials left null are passed over.
  for (const auto& m : {look.body, look.skin, look.shoes, look.extra, look.arms})
    if (m) m->castsShadow = true;
  // Limbs thicken with the build, less than the trunk does.
  const float thick = std::sqrt(look.girth);
  Parts parts;
  Bends bends;
  eng::GameObject& model = parent.createChild("Model");
  model.transform().setLocalPosition({0.0f, -rootHeight, 0.0f});
  model.transform().setLocalScale(look.scale);
  parts.model = &model;

  eng::GameObject& hipsJoint = joint(model, "Hips", {0.0f, hipHeight, 0.0f});
  // The pelvis a shade wider than the chest where they overlap: a waistband.
  std::vector<body::Ring> lower = body::trunk(look.girth, -0.16f, 0.2f);
  for (body::Ring& r : lower) r = {r.y, r.halfWidth * 1.03f, r.halfDepth * 1.03f, r.forward};
  eng::GameObject& pelvis =
      mesh(hipsJoint, "Pelvis", trunkPart("Pelvis", lower, -torsoAbove, false), {0.0f, 0.0f, 0.0f}, look.body);
  eng::GameObject& torsoJoint = joint(hipsJoint, "Torso", {0.0f, torsoAbove, 0.0f});
  bends.emplace_back(&pelvis, &torsoJoint);
  // The chest starts at -0.02 and the pelvis ends at 0.2, so they overlap on both sides of the
  // waist at 0.08 and no gap opens when it bends. The 0.3 given to trunkPart() and the part's
  // height must stay equal.
  parts.torsoMesh = &mesh(torsoJoint, "Chest", trunkPart("Chest", body::trunk(look.girth, -0.02f, 0.67f), 0.3f, true),
                          {0.0f, 0.3f, 0.0f}, look.body);
  bends.emplace_back(parts.torsoMesh, &hipsJoint);
  // The belly is a plain sphere that moves stiffly with the torso and takes no part in the bend.
  if (look.belly)
    mesh(torsoJoint, "Belly", eng::Primitive::sphere, {0.0f, 0.16f, 0.1f * look.girth},
         {0.5f * look.girth, 0.48f, 0.42f * look.girth}, look.body);
  if (look.extra) {
    const bool scarf = look.extraName == "Scarf";
    auto worn = body::madeOnce(body::key("Worn", look.extraName, look.girth), [&] {
      eng::Mesh m = body::loft(look.extraName, garment(look.extraName, look.girth), 16, scarf ? 2.0f : 2.4f);
      // Bend data and the binding further down go together: the scarf sits at the neck, far above
      // the waist, and gets neither.
      if (!scarf) body::bendAt(m, torsoAbove, waistBlend, true);
      body::place(m, {0.0f, -torsoAbove - 0.36f, 0.0f});
      return m;
    });
    parts.extraMesh = &mesh(torsoJoint, look.extraName.c_str(), std::move(worn), {0.0f, 0.36f, 0.0f}, look.extra);
    if (!scarf) bends.emplace_back(parts.extraMesh, &hipsJoint);
  }

  eng::GameObject& headJoint = joint(torsoJoint, "Head", {0.0f, 0.62f, 0.0f});
  // Carries the headwear. With Headwear::none the mesh has no pieces, but the object is still
  // made.
  mesh(headJoint, "Skull",
       shifted(body::key("Headwear", look.headwear), [&] { return *heads::headwear(look.headwear); }, {0.0f, 0.13f, 0.0f}),
       {0.0f, 0.13f, 0.0f}, look.body);
  // White, as the face's colours are in its vertices.
  auto face = material(look.body ? look.body->name + "Face" : "Face", glm::vec4{1.0f});
  face->castsShadow = true;
  mesh(headJoint, "Face",
       shifted(heads::key(look.head), [&] { return *heads::face(look.head); }, {0.0f, 0.11f, 0.07f}),
       {0.0f, 0.11f, 0.07f}, face);

  arm(torsoJoint, true, look, thick, parts, bends);
  arm(torsoJoint, false, look, thick, parts, bends);
  leg(hipsJoint, true, look, thick, parts, bends);
  leg(hipsJoint, false, look, thick, parts, bends);
  dust(model, hipsJoint, headJoint);
  // Left until last so that both ends of each bend exist and stand in the rest pose. A joint must
  // not be moved before this loop.
  for (auto [part, toward] : bends) part->addComponent<eng::MeshBend>().bind(*toward);
  return parts;
}

}  // namespace rig
