#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

// The simulation's trigonometry and exponentials, giving the same bits on
// every platform. Each C library rounds sin, atan2 or exp2 its own way in the
// last bit, so a fight run natively and in a browser would drift apart, and a
// race server could not replay a browser player's fight to the same result.
// These use only double +, -, *, / and sqrt, which IEEE 754 rounds alike
// everywhere, and return the float nearest the true value within about 1e-9.
// Drawing code that never feeds back into the simulation may keep <cmath>.
float sin(float x);
float cos(float x);
float tan(float x);
float asin(float x);
float acos(float x);
float atan2(float y, float x);
float exp2(float x);
// base^exponent; a negative base takes only whole exponents (else NaN).
float pow(float base, float exponent);

// Quaternion helpers that would otherwise reach the C library through glm.
glm::quat angleAxis(float angle, glm::vec3 axis);
// Spherical interpolation the short way round, as glm::slerp does.
glm::quat slerp(glm::quat a, glm::quat b, float t);

}  // namespace eng
