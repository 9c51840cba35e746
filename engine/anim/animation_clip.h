#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

enum class AnimatedProperty : std::uint8_t { localPosition, localEulerAngles, localScale };

struct Keyframe {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

// A call by name at a moment of a clip: a fighter's clip switches its
// body collider off and on, or marks the moment a kick lands.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

// One motion of a rig: keyframed curves on named child objects and events
// at moments of the clip. Built once, then shared read-only by every
// animator that plays it.
class AnimationClip {
 public:
  struct Curve {
    std::string path;  // "" for the animator's own object, else child names joined by '/'
    AnimatedProperty property = AnimatedProperty::localPosition;
    std::vector<float> times;
    std::vector<glm::vec3> values;
    std::vector<glm::quat> rotations;  // for localEulerAngles: the keys as rotations, each in
                                       // the same hemisphere as the one before
    std::vector<glm::vec2> arcs;       // per key pair: the angle between them and 1 / its sine
    std::uint32_t keys = 0;            // the first curve with the same key times, located once for all
  };
  // Where a clip time falls among a curve's keys: the key pair [key, key + 1]
  // and the blend in it.
  struct Place {
    std::uint32_t key;
    float blend;
  };

  AnimationClip(std::string name, float length, bool loop = false);

  // Keys must lie within the clip and have rising times; rotations are given
  // as Euler angles in degrees and blended along the shortest arc.
  AnimationClip& addCurve(std::string path, AnimatedProperty property, const std::vector<Keyframe>& keys);
  AnimationClip& addEvent(float time, std::string function);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<Curve>& curves() const { return curves_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Clip time `time` among the keys of curve `curve` (held before the first
  // and after the last key); it holds for every curve with the same `keys`.
  Place locate(std::size_t curve, float time) const;
  // Values of curve `curve` at a place located on its keys.
  glm::vec3 sampleVector(std::size_t curve, Place at) const;
  glm::quat sampleRotation(std::size_t curve, Place at) const;

 private:

  std::string name_;
  float length_;
  bool loop_;
  std::vector<Curve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
