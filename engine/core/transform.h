#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

enum class Space { self, world };

// Position, rotation and scale of a scene object relative to its parent.
// Euler angles are in degrees and apply about z, then x, then y, so y is the
// yaw; read back they lie in [0, 360). The world matrix is cached and
// recomputed only when this object or an ancestor moved.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  Transform& root();

  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    // Tweens move many objects a frame; most are dirty already.
    if (!dirty_) markDirty();
  }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q);
  // For a rotation already of unit length (an animation's sample): it is
  // not normalised again, and one equal to the current leaves the world
  // matrices of the subtree as they are.
  void setUnitLocalRotation(glm::quat q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    if (!dirty_) markDirty();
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
  void setEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;

  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformDirection(glm::vec3 local) const;
  glm::vec3 forward() const { return transformDirection({0, 0, 1}); }
  glm::vec3 right() const { return transformDirection({1, 0, 0}); }
  glm::vec3 up() const { return transformDirection({0, 1, 0}); }

  void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
  void rotate(glm::vec3 eulerDegrees, Space space = Space::self);

  // Called by the hierarchy when the parent changes.
  void markDirty();

 private:
  GameObject* owner_;
  // What a tween writes each frame, side by side in one cache line.
  glm::vec3 localPosition_{0.0f};
  mutable bool dirty_ = true;
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
};

// Rotation from Euler angles in degrees, z then x then y.
glm::quat quatFromEuler(glm::vec3 degrees);
// Euler angles in degrees in [0, 360) of a rotation, inverse of quatFromEuler.
glm::vec3 eulerFromQuat(glm::quat q);

}  // namespace eng
