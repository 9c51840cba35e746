#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace eng {

// A perspective camera looking along its object's +z. The main camera is the
// first active one on an object tagged "MainCamera".
class Scene;

class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 200.0f;
  glm::vec4 backgroundColor{0.2f, 0.25f, 0.3f, 1.0f};

  // What the camera takes in, worked out once for many tests in a frame.
  struct Sight {
    glm::vec3 position{0.0f};
    glm::quat toCamera{1.0f, 0.0f, 0.0f, 0.0f};  // world into the camera's axes
    glm::vec2 slope{1.0f};  // tangents of the half angles across and up
    glm::vec2 norm{1.0f};   // 1 / length of the side planes' normals
    float nearClip = 0.1f;
    float farClip = 200.0f;

    // Whether any part of the sphere lies within the view.
    bool sees(glm::vec3 center, float radius) const;
  };

  static Camera* main();
  // The main camera among the objects of `scene`.
  static Camera* mainIn(const Scene& scene);
  // For a picture `aspect` times as wide as it is high.
  Sight sight(float aspect) const;
};

}  // namespace eng
