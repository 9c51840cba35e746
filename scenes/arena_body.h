#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/look/mesh.h"

// The smooth meshes of the fighters' bodies, made by the game in metres in
// the space of the joint each part hangs from. Limbs are tapered and rounded
// and carry bend weights, so two parts that meet at a joint bend there as
// one skin; the head carries its face and hair as vertex colours.
namespace body {

// A cross-section of a rounded body part at height `y`.
struct Ring {
  float y;
  float halfWidth;
  float halfDepth;
  float forward = 0.0f;  // how far its centre sits in front of the axis
};

// A closed surface through the rings from bottom to top, each a rounded
// square (`squareness` 2 is an ellipse, higher is boxier), with smooth normals.
eng::Mesh loft(std::string name, const std::vector<Ring>& rings, int segments, float squareness);

// Each vertex follows the joint at `jointY` by how far past it the vertex
// lies, half at the joint itself, over `blend` either way. `targetBelow`
// says which side the joint's other bone lies on.
void bendAt(eng::Mesh& mesh, float jointY, float blend, bool targetBelow);

// A limb from a joint down to the next, `length` below: radii at the top,
// the thickest point a third of the way down, and the bottom, rounded off
// at both ends; the lower end bends when `bendBelow`, else the upper one.
struct LimbShape {
  float length, top, widest, bottom;
};
eng::Mesh limb(std::string name, const LimbShape& shape, bool bendBelow);

// The trunk's outline from the crotch to the neck, in the hips' space: one
// outline for pelvis and chest, so the waist bends as one piece.
std::vector<Ring> trunk(float girth, float from, float to);

// A ball of `radius`, `bands` rings from pole to pole and `segments` round,
// made once a run and shared by every eye, fruit and globe that wears it.
std::shared_ptr<const eng::Mesh> sphere(const std::string& name, int bands, float radius, int segments);

// Moves and scales a mesh in place.
void place(eng::Mesh& mesh, glm::vec3 offset, glm::vec3 scale = glm::vec3{1.0f});
// Gives every vertex one colour.
void paint(eng::Mesh& mesh, glm::vec4 color);
// The parts joined into one shared mesh.
std::shared_ptr<const eng::Mesh> join(std::string name, std::vector<eng::Mesh> parts);

// Every fighter of a kind, and both of its arms and legs, wear the same
// surfaces: each is made the first time its `key` (the bytes of all it is
// made from) is asked for in a run, and shared after. Nobody changes a mesh
// once it is made; a user that needs it changed works on a copy.
std::shared_ptr<const eng::Mesh> madeOnce(std::string key, const std::function<eng::Mesh()>& make);

// A key of texts, numbers, points and ring lists: each number by its bits,
// each text by its length and letters, so no two different lists meet.
template <class T>
void addToKey(std::string& key, const T& part) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    const std::string_view text = part;
    addToKey(key, text.size());
    key.append(text);
  } else if constexpr (std::is_same_v<T, std::vector<Ring>>) {
    addToKey(key, part.size());
    for (const Ring& r : part)
      for (float f : {r.y, r.halfWidth, r.halfDepth, r.forward}) addToKey(key, f);
  } else if constexpr (std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
    for (int i = 0; i < T::length(); ++i) addToKey(key, part[i]);
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "a key is made of texts, numbers, points and rings");
    key.append(reinterpret_cast<const char*>(&part), sizeof part);
  }
}
template <class... Parts>
std::string key(const Parts&... parts) {
  std::string out;
  (addToKey(out, parts), ...);
  return out;
}

}  // namespace body
