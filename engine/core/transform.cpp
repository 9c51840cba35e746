#include "engine/core/transform.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/portable_math.h"

namespace eng {

namespace {

std::uint64_t lastBuild = 0;

// A turn about axis x, y or z. Most turns of the game are about one axis, so
// the turns of no angle (signed zeros kept apart, as they give different
// zeros) are worked out once, by the same steps.
glm::quat axisTurn(float radians, int axis) {
  static const std::array<std::array<glm::quat, 2>, 3> still = [] {
    std::array<std::array<glm::quat, 2>, 3> turns;
    for (int a = 0; a < 3; ++a) {
      const glm::vec3 unit(a == 0, a == 1, a == 2);
      turns[a] = {eng::angleAxis(0.0f, unit), eng::angleAxis(-0.0f, unit)};
    }
    return turns;
  }();
  if (radians == 0.0f) return still[axis][std::signbit(radians)];
  return eng::angleAxis(radians, glm::vec3(axis == 0, axis == 1, axis == 2));
}

// The turn about the up axis of a rotation, in radians, as Euler angles in
// the order y, x, z take it: the other two need not be worked out for it.
float yawOf(const glm::mat3& m) {
  return std::abs(m[2][1]) < 0.99999f ? eng::atan2(m[2][0], m[2][2]) : eng::atan2(-m[0][2], m[0][0]);
}

glm::quat parentRotation(const Transform& t) {
  return t.parent() ? t.parent()->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

glm::quat quatFromEuler(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  return axisTurn(r.y, 1) * axisTurn(r.x, 0) * axisTurn(r.z, 2);
}

glm::vec3 eulerFromQuat(glm::quat q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row]. For R = Ry * Rx * Rz, R(1,2) = -sin(x).
  float r12 = m[2][1];
  float x = eng::asin(glm::clamp(-r12, -1.0f, 1.0f));
  float y = yawOf(m);
  float z = std::abs(r12) < 0.99999f ? eng::atan2(m[0][1], m[1][1]) : 0.0f;
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  return {repeat(deg.x, 360.0f), repeat(deg.y, 360.0f), repeat(deg.z, 360.0f)};
}

float yawFromQuat(glm::quat q) { return repeat(glm::degrees(yawOf(glm::mat3_cast(glm::normalize(q)))), 360.0f); }

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

void Transform::setLocalRotation(glm::quat q) {
  localRotation_ = glm::normalize(q);
  moved();
}

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }

void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

void Transform::setLocalScale(glm::vec3 s) {
  if (std::memcmp(&s, &localScale_, sizeof s) == 0) return;
  localScale_ = s;
  moved();
}

// A world matrix out of date is not built for its translation alone: the
// column is summed as the product of the parent's matrix and this one's
// would sum it, to the bit.
glm::vec3 Transform::position() const {
  const Transform* par = parent();
  if (!par) return localPosition_;
  if (checkedAt_ == changes_) return glm::vec3(world_[3]);
  const glm::mat4& above = par->localToWorld();
  if (!moved_ && builtOn_ == par->built_) return glm::vec3(world_[3]);
  const glm::vec3 p = localPosition_;
  return glm::vec3(above[0] * p.x + above[1] * p.y + above[2] * p.z + above[3]);
}

void Transform::setPosition(glm::vec3 p) {
  Transform* par = parent();
  setLocalPosition(par ? glm::vec3(par->worldToLocal() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::rotation() const { return parentRotation(*this) * localRotation_; }

void Transform::setRotation(glm::quat q) { setLocalRotation(glm::inverse(parentRotation(*this)) * q); }

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }

float Transform::yaw() const { return yawFromQuat(rotation()); }

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(quatFromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
  Transform* par = parent();
  return par ? par->lossyScale() * localScale_ : localScale_;
}

const glm::mat4& Transform::localToWorld() const {
  if (checkedAt_ == changes_) return world_;
  checkedAt_ = changes_;
  const Transform* par = parent();
  const glm::mat4* above = par ? &par->localToWorld() : nullptr;
  const std::uint64_t on = par ? par->built_ : 0;
  if (!moved_ && builtOn_ == on) return world_;
  // Rotation columns scaled, then the translation: one matrix, no products.
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                  glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
  world_ = above ? *above * local : local;
  moved_ = false;
  builtOn_ = on;
  built_ = ++lastBuild;
  return world_;
}

glm::vec3 Transform::transformDirection(glm::vec3 local) const { return rotation() * local; }

void Transform::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
  glm::vec3 dir = worldTarget - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  // Forward is +z; quatLookAtLH builds exactly that convention.
  if (std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f) worldUp = {0, 0, 1};
  setRotation(glm::quatLookAtLH(dir, worldUp));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) { rotate(quatFromEuler(eulerDegrees), space); }

void Transform::rotate(glm::quat delta, Space space) {
  if (space == Space::self) {
    setLocalRotation(localRotation_ * delta);
  } else {
    setRotation(delta * rotation());
  }
}

}  // namespace eng
