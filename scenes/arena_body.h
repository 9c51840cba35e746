#pragma once

#include <memory>
#include <string>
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

// Moves and scales a mesh in place.
void place(eng::Mesh& mesh, glm::vec3 offset, glm::vec3 scale = glm::vec3{1.0f});
// Gives every vertex one colour.
void paint(eng::Mesh& mesh, glm::vec4 color);
// The parts joined into one shared mesh.
std::shared_ptr<const eng::Mesh> join(std::string name, std::vector<eng::Mesh> parts);

}  // namespace body
