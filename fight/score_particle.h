#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class TextMesh;
}

// The floating "+amount" over a blow: rises one unit and fades out.
class ScoreParticle : public eng::Behaviour<ScoreParticle> {
 public:
  // The amount the next text shows, written by the referee at each hit.
  static int val;
  eng::Ref<eng::TextMesh> text;
  glm::vec4 _color{1.0f};

  static void bindMethods(eng::Methods<ScoreParticle>& m);

  void start() override;
  void updateVal(float val);
};
