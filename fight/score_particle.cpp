#include "fight/score_particle.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/look/text_mesh.h"
#include "engine/tween/tween.h"

int ScoreParticle::val = 0;

void ScoreParticle::bindMethods(eng::Methods<ScoreParticle>& m) { m.add("updateVal", &ScoreParticle::updateVal); }

void ScoreParticle::start() {
  text = gameObject().getComponent<eng::TextMesh>();
  _color = text->color;
  text->text = "+" + std::to_string(val);
  eng::moveAdd(gameObject(), {.y = 1.0f, .time = 1.0f, .ease = eng::EaseType::linear});
  eng::valueTo(gameObject(), {.from = 1.0f, .to = 0.0f, .time = 0.8f, .onUpdate = "updateVal"});
}

void ScoreParticle::updateVal(float value) {
  text->color = {_color.r, _color.g, _color.b, value};
  if (value == 0.0f) eng::destroy(gameObject());
}
