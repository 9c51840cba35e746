#pragma once

#include <cmath>
#include <glm/vec3.hpp>

namespace eng {

// Eases `current` toward `target` like a critically damped spring that takes
// roughly `smoothTime` seconds, never faster than `maxSpeed` and never past
// the target. `velocity` carries the spring's state from frame to frame.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
// The same for angles in degrees, always turning the short way round.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = INFINITY);

// The shortest turn from a to b in degrees, in (-180, 180].
float deltaAngle(float a, float b);
// t wrapped into [0, length); 0 when length is not positive.
float repeat(float t, float length);

float clamp01(float t);
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t);

// One step of at most maxDistanceDelta toward the target, stopping on it.
float moveTowards(float current, float target, float maxDistanceDelta);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);

// Equal up to float rounding: within 1e-5, or a relative 1e-5 for large values.
bool approximately(float a, float b);

}  // namespace eng
