#pragma once

#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

enum class Space { self, world };

// Position, rotation and scale of a scene object relative to its parent.
// Euler angles are in degrees and apply about z, then x, then y, so y is the
// yaw; read back they lie in [0, 360). The world matrix is cached and
// rebuilt when it is read after this object or an ancestor moved: a move
// costs the same however many objects hang below, and a rig nobody looks at
// costs nothing.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  Transform& root();

  glm::vec3 localPosition() const { return localPosition_; }
  // The same place to the bit (signed zeros told apart) moves nothing, and
  // leaves the world matrices below as they are.
  void setLocalPosition(glm::vec3 p) {
    if (std::memcmp(&p, &localPosition_, sizeof p) == 0) return;
    localPosition_ = p;
    moved();
  }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q);
  // For a rotation already of unit length (an animation's sample): it is
  // not normalised again, and one equal to the current leaves the world
  // matrices of the subtree as they are.
  void setUnitLocalRotation(glm::quat q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    moved();
  }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 s);

  glm::vec3 position() const;
  void setPosition(glm::vec3 p);
  glm::quat rotation() const;
  void setRotation(glm::quat q);
  glm::vec3 eulerAngles() const;
  // eulerAngles().y, to the bit, without the other two angles.
  float yaw() const;
  void setEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;

  const glm::mat4& localToWorld() const;
  // Changes each time the world matrix is rebuilt (this object or one above
  // it moved): what a caller worked out from the world pose holds until then.
  std::uint64_t worldStamp() const {
    localToWorld();
    return built_;
  }
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformDirection(glm::vec3 local) const;
  glm::vec3 forward() const { return transformDirection({0, 0, 1}); }
  glm::vec3 right() const { return transformDirection({1, 0, 0}); }
  glm::vec3 up() const { return transformDirection({0, 1, 0}); }

  void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
  void rotate(glm::vec3 eulerDegrees, Space space = Space::self);
  void rotate(glm::quat delta, Space space = Space::self);

  // Moves on with every change to any transform's local values or parent:
  // while it stands, every world pose worked out since is still current.
  static std::uint64_t changeCount() { return changes_; }
  // Asks the memory for the local values ahead of a read in a loop over
  // many objects.
  void prefetchLocal() const { __builtin_prefetch(&localPosition_); }
  // Called by the hierarchy when the parent changes.
  void markDirty() { moved(); }

 private:
  // Any transform's local values or parent changed: counted for all, so
  // that a world matrix checked since no change at all needs no new look up
  // its parents.
  inline static std::uint64_t changes_ = 1;
  void moved() {
    moved_ = true;
    ++changes_;
  }

  // Laid out for the frame's reads: the checks of the world matrix's stamps
  // first, then the local values, then the matrix on a cache line of its own
  // (at the object's third line).
  GameObject* owner_;
  mutable std::uint64_t checkedAt_ = 0;  // changes_ when the world matrix was last known current
  mutable bool moved_ = true;  // the local values changed since the world matrix was built
  // Each build of a world matrix takes a new stamp, so a child sees that
  // its parent's matrix is not the one its own was built from.
  mutable std::uint64_t built_ = 0;
  mutable std::uint64_t builtOn_ = 0;  // the parent's stamp then
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
};

// Rotation from Euler angles in degrees, z then x then y.
glm::quat quatFromEuler(glm::vec3 degrees);
// Euler angles in degrees in [0, 360) of a rotation, inverse of quatFromEuler.
glm::vec3 eulerFromQuat(glm::quat q);
float yawFromQuat(glm::quat q);  // eulerFromQuat(q).y

}  // namespace eng
