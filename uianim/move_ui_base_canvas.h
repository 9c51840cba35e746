#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_args.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

// One UI element's entrance and its matching exit. On its first frame the
// element puts itself into a hidden start state (pushed aside, transparent,
// unfilled or shrunk); Call brings it to its layout place, Reverse takes it
// back out. Nothing records which state it is in.
class MoveUiBaseCanvas : public eng::Behaviour<MoveUiBaseCanvas> {
 public:
  enum class EffectType : std::int32_t { left, right, up, down, alphaFade, directPlay, scale, clockRadius };

  EffectType effect = EffectType::left;
  bool directPlay = false;  // plays the entrance as soon as it starts
  float time = 0.0f;        // 0 means one second
  float revTime = 0.0f;     // the scale exit only, taken as it is
  float delay = 0.0f;
  float revdelay = 0.0f;
  eng::EaseType effectType = eng::EaseType::easeInQuad;
  eng::EaseType revEffectType = eng::EaseType::easeInQuad;  // the scale exit only
  eng::LoopType loopType = eng::LoopType::none;
  // The slide distance; after start, the signed offset the exit moves by.
  float addValue = 400.0f;
  float yDividedValue = 0.0f;  // the UI root's height, 800 when it has none
  float xDividedValue = 0.0f;  // the UI root's width, 1280 when it has none
  glm::vec3 temp{0.0f};        // the laid-out place, then the start place

  static void bindMethods(eng::Methods<MoveUiBaseCanvas>& m);

  void onCreate() override;
  void start() override;
  void update() override;

  void Call();
  void Reverse();
  void ChangeVal(float newVal);

 private:
  void takeAnchors(glm::vec2 pivot);
  void slideTargets();
  void enterStartState();
  void slide(float x, float y, float after) const;
  bool fades() const { return effect == EffectType::alphaFade || effect == EffectType::clockRadius; }

  float _valX = 0.0f;  // where a slide along x ends: the layout place
  float _valY = 0.0f;
  bool xDir = false;
  bool yDir = false;
  bool leftAnchor = false;
  bool rightAnchor = false;
  bool upAnchor = false;
  bool downAnchor = false;
  eng::Ref<eng::RectTransform> _thisTrans;
  eng::Ref<eng::RectTransform> _parent;  // the UI root's rectangle, not the direct parent's
  eng::Ref<eng::Image> _img;
};
