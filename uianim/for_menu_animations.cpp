#include "uianim/for_menu_animations.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

int ForMenuAnimations::UpgradePageCount = 0;

namespace {

eng::RectTransform* rectOf(const eng::Ref<eng::GameObject>& o) {
  return o ? o->getComponent<eng::RectTransform>() : nullptr;
}

void setScale(eng::GameObject* o, glm::vec3 scale) {
  if (o) o->transform().setLocalScale(scale);
}

eng::GameObject* objectOf(const eng::Ref<eng::Image>& image) { return image ? &image->gameObject() : nullptr; }

}  // namespace

void ForMenuAnimations::bindMethods(eng::Methods<ForMenuAnimations>& m) {
  m.add("PlayAnimations", &ForMenuAnimations::PlayAnimations);
  m.add("OnLevelCompleteCall", &ForMenuAnimations::OnLevelCompleteCall);
  m.add("OnLevelFailCall", &ForMenuAnimations::OnLevelFailCall);
  m.add("ChangeAlphaVal", &ForMenuAnimations::ChangeAlphaVal);
  m.add("ChangeAlphaVal1", &ForMenuAnimations::ChangeAlphaVal1);
  m.add("FillAmount", &ForMenuAnimations::FillAmount);
  m.add("After", &ForMenuAnimations::After);
  m.add("AfterVIew", &ForMenuAnimations::AfterVIew);
}

// Every part starts hidden, so the entrance that follows builds the page up.
void ForMenuAnimations::onEnable() {
  pos.clear();
  for (const auto& b : buttons) {
    const eng::RectTransform* rect = rectOf(b);
    pos.emplace_back(rect ? rect->anchoredPosition() : glm::vec2(0.0f), 0.0f);
  }
  if (titleBG) titleBG->setFillAmount(0.0f);
  setScale(downBar.get(), glm::vec3(0.0f));
  setScale(objectOf(title), glm::vec3(0.0f));
  setScale(viewRect.get(), glm::vec3(0.0f));
  for (const auto& b : buttons) setScale(b.get(), {0.0f, 1.0f, 0.0f});
  // Captured while pos1.y is exactly 0, that is on the first activation
  // unless the scene gave the places.
  if ((_page == Pages::Upgrades || _page == Pages::ThemeSelection) && pos1.y == 0.0f) {
    if (const eng::RectTransform* bar = rectOf(downBar)) pos1 = bar->anchoredPosition();
    if (title)
      if (const auto* rect = title->gameObject().getComponent<eng::RectTransform>()) pos2 = rect->anchoredPosition();
  }
}

void ForMenuAnimations::start() { setTextAlpha(0.0f); }

// Leaves the page as it was laid out, for the next activation to hide again.
void ForMenuAnimations::onDisable() {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    setScale(buttons[i].get(), glm::vec3(1.0f));
    if (eng::RectTransform* rect = rectOf(buttons[i]); rect && i < pos.size())
      rect->setAnchoredPosition(glm::vec2(pos[i]));
  }
  setTextAlpha(0.0f);
}

void ForMenuAnimations::PlayAnimations(bool reverse) {
  (void)reverse;  // the result pages have no exit of their own
  switch (_page) {
    case Pages::levelComplete: OnLevelCompleteCall(); break;
    case Pages::levelFail: OnLevelFailCall(); break;
    default: break;
  }
}

// The win slowed time; the page comes in at normal speed.
void ForMenuAnimations::OnLevelCompleteCall() {
  eng::time().setTimeScale(1.0f);
  const Timing t{.parts = 0.8f, .fillTime = 0.5f, .fillDelay = 1.0f, .buttonScale = 0.5f, .buttonDelay = 0.5f,
                 .barDelay = 0.2f, .barTime = 1.0f, .titleDelay = 0.2f, .titleTime = 1.0f};
  standardIn(t);
  standardSlides(t);
  fadeTextsIn();
}

// The board grows in late and the view area is only switched on; the texts
// stay faded out.
void ForMenuAnimations::OnLevelFailCall() {
  const Timing t{.parts = 1.5f, .fillTime = 0.8f, .fillDelay = 1.5f, .buttonScale = 0.5f, .buttonDelay = 1.0f,
                 .barDelay = 1.0f, .barTime = 0.8f, .titleDelay = 0.5f, .titleTime = 0.8f};
  standardIn(t);
  if (eng::GameObject* board = objectOf(bgBoard)) {
    board->transform().setLocalScale(glm::vec3(0.0f));
    eng::scaleTo(*board, {.x = 1, .y = 1, .time = 0.5f, .delay = 1.2f, .ease = eng::EaseType::linear});
  }
  invoke("AfterVIew", 1.8f);
  standardSlides(t);
}

void ForMenuAnimations::standardIn(const Timing& t) {
  for (eng::GameObject* o : {downBar.get(), objectOf(title)})
    if (o) eng::scaleTo(*o, {.x = 1, .y = 1, .time = 0.1f, .delay = t.parts, .ease = eng::EaseType::easeOutQuint});
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = t.fillTime, .delay = t.fillDelay,
                              .ease = eng::EaseType::linear, .onUpdate = "FillAmount"});
  for (const auto& b : buttons)
    if (b)
      eng::scaleTo(*b, {.x = t.buttonScale, .y = t.buttonScale, .time = 1.0f, .delay = t.buttonDelay,
                        .ease = eng::EaseType::easeOutQuint});
}

void ForMenuAnimations::standardSlides(const Timing& t) {
  if (downBar)
    eng::moveFrom(*downBar, {.y = 0, .time = t.barTime, .delay = t.barDelay, .ease = eng::EaseType::linear,
                             .isLocal = true});
  if (eng::GameObject* o = objectOf(title))
    eng::moveFrom(*o, {.y = 0, .time = t.titleTime, .delay = t.titleDelay, .ease = eng::EaseType::linear,
                       .isLocal = true});
}

void ForMenuAnimations::fadeTextsIn() {
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = 1.0f, .delay = 1.0f, .onUpdate = "ChangeAlphaVal"});
}

void ForMenuAnimations::ChangeAlphaVal(float val) { setTextAlpha(val); }

void ForMenuAnimations::ChangeAlphaVal1(float Val) {
  if (title) title->color = {1.0f, 1.0f, 1.0f, Val};
}

// The title background fills with the page's fill tween, so the emptied
// background is drawn in again as the page comes in.
void ForMenuAnimations::FillAmount(float Val) {
  if (titleBG) titleBG->setFillAmount(Val);
}

void ForMenuAnimations::After() { gameObject().setActive(false); }

void ForMenuAnimations::AfterVIew() {
  if (!viewRect) return;
  if (auto* image = viewRect->getComponent<eng::Image>()) image->setEnabled(true);
}

void ForMenuAnimations::setTextAlpha(float alpha) {
  for (const auto& t : texts) {
    if (!t) continue;
    if (auto* text = t->getComponent<eng::Text>()) text->color.a = alpha;
  }
}
