#include "uianim/for_menu_animations.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "uianim/menu_stage_hooks.h"

int ForMenuAnimations::UpgradePageCount = 0;

namespace {

eng::RectTransform* rectOf(eng::GameObject* o) { return o ? o->getComponent<eng::RectTransform>() : nullptr; }

eng::RectTransform* rectOf(const eng::Ref<eng::GameObject>& o) { return rectOf(o.get()); }

void setScale(eng::GameObject* o, glm::vec3 scale) {
  if (o) o->transform().setLocalScale(scale);
}

eng::GameObject* objectOf(const eng::Ref<eng::Image>& image) { return image ? &image->gameObject() : nullptr; }

void keepHome(std::optional<glm::vec2>& home, eng::GameObject* part) {
  if (const eng::RectTransform* rect = rectOf(part); rect && !home) home = rect->anchoredPosition();
}

void sendHome(const std::optional<glm::vec2>& home, eng::GameObject* part) {
  eng::RectTransform* rect = rectOf(part);
  if (!rect || !home) return;
  eng::stopTweens(*part);
  rect->setAnchoredPosition(*home);
}

}  // namespace

void ForMenuAnimations::bindMethods(eng::Methods<ForMenuAnimations>& m) {
  m.add("PlayAnimations", &ForMenuAnimations::PlayAnimations);
  m.add("OnMenuPageCall", &ForMenuAnimations::OnMenuPageCall);
  m.add("OnMenuPageReverse", &ForMenuAnimations::OnMenuPageReverse);
  m.add("OnSettingsPageCall", &ForMenuAnimations::OnSettingsPageCall);
  m.add("OnSettingsPageReverse", &ForMenuAnimations::OnSettingsPageReverse);
  m.add("OnUpgradePageCall", &ForMenuAnimations::OnUpgradePageCall);
  m.add("OnUpgradePageReverse", &ForMenuAnimations::OnUpgradePageReverse);
  m.add("OnThemeSelctionCall", &ForMenuAnimations::OnThemeSelctionCall);
  m.add("OnThemeSelctionBack", &ForMenuAnimations::OnThemeSelctionBack);
  m.add("OnLevelSelPageCall", &ForMenuAnimations::OnLevelSelPageCall);
  m.add("OnLevelSelPageReverse", &ForMenuAnimations::OnLevelSelPageReverse);
  m.add("OnStorePageCall", &ForMenuAnimations::OnStorePageCall);
  m.add("OnStorePageReverse", &ForMenuAnimations::OnStorePageReverse);
  m.add("OnCoinPageCall", &ForMenuAnimations::OnCoinPageCall);
  m.add("OnCoinPageReverse", &ForMenuAnimations::OnCoinPageReverse);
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
  keepHome(titleHome, objectOf(title));
  keepHome(barHome, downBar.get());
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

void ForMenuAnimations::start() {
  setTextAlpha(0.0f);
  begun_ = true;
}

void ForMenuAnimations::update() {
  if (entering_ && eng::input().touchBegan()) finishAsked_ = true;
}

// Late, so that the tweens the page's parts make on their first frame belong
// to the entrance too.
void ForMenuAnimations::lateUpdate() {
  if (!entering_) return;
  const double now = eng::time().exactNow();
  if (finishAsked_) {
    landEntrance();
  } else if (!settlesAt_) {
    settlesAt_ = now + eng::tweensSettleIn(gameObject());
  } else if (now >= *settlesAt_) {
    entering_ = false;
  }
}

void ForMenuAnimations::landEntrance() {
  if (!begun_) return;  // its first frame would hide the texts again
  eng::finishTweensUnder(gameObject());
  eng::tweens().step(0.0f);
  if (isInvoking("AfterVIew")) {
    cancelInvoke("AfterVIew");
    AfterVIew();
  }
  entering_ = false;
}

void ForMenuAnimations::finishEntrance() {
  if (entering_) finishAsked_ = true;
}

// Leaves the page as it was laid out, for the next activation to hide again.
void ForMenuAnimations::onDisable() {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    setScale(buttons[i].get(), glm::vec3(1.0f));
    if (eng::RectTransform* rect = rectOf(buttons[i]); rect && i < pos.size())
      rect->setAnchoredPosition(glm::vec2(pos[i]));
  }
  settleParts();
  setTextAlpha(0.0f);
  entering_ = false;
}

void ForMenuAnimations::PlayAnimations(bool reverse) {
  switch (_page) {
    case Pages::Menu: reverse ? OnMenuPageReverse() : OnMenuPageCall(); break;
    case Pages::Settings: reverse ? OnSettingsPageReverse() : OnSettingsPageCall(); break;
    case Pages::Upgrades: reverse ? OnUpgradePageReverse() : OnUpgradePageCall(); break;
    case Pages::ThemeSelection: reverse ? OnThemeSelctionBack() : OnThemeSelctionCall(); break;
    case Pages::LevlSelection: reverse ? OnLevelSelPageReverse() : OnLevelSelPageCall(); break;
    case Pages::Store: reverse ? OnStorePageReverse() : OnStorePageCall(); break;
    case Pages::levelComplete: OnLevelCompleteCall(); break;
    case Pages::levelFail: OnLevelFailCall(); break;
    case Pages::coinStore: reverse ? OnCoinPageReverse() : OnCoinPageCall(); break;
  }
  // The fight's result pages play their entrance either way.
  entering_ = !reverse || _page == Pages::levelComplete || _page == Pages::levelFail;
  finishAsked_ = false;
  settlesAt_.reset();
}

namespace {

// The settings, store, level and arena pages come in alike; the coin store
// takes its time.
constexpr ForMenuAnimations::Timing menuPage{.parts = 0.8f, .fillTime = 0.5f, .fillDelay = 1.0f,
                                             .buttonScale = 1.0f, .buttonDelay = 0.5f, .barDelay = 0.2f,
                                             .barTime = 1.0f, .titleDelay = 0.2f, .titleTime = 1.0f};
constexpr ForMenuAnimations::Timing coinPage{.parts = 1.5f, .fillTime = 0.5f, .fillDelay = 1.5f,
                                             .buttonScale = 1.0f, .buttonDelay = 1.0f, .barDelay = 1.0f,
                                             .barTime = 1.2f, .titleDelay = 1.0f, .titleTime = 0.8f};
// The fight's result pages end with their buttons at half size.
constexpr ForMenuAnimations::Timing winPage{.parts = 0.8f, .fillTime = 0.5f, .fillDelay = 1.0f,
                                            .buttonScale = 0.5f, .buttonDelay = 0.5f, .barDelay = 0.2f,
                                            .barTime = 1.0f, .titleDelay = 0.2f, .titleTime = 1.0f};
constexpr ForMenuAnimations::Timing failPage{.parts = 1.5f, .fillTime = 0.8f, .fillDelay = 1.5f,
                                             .buttonScale = 0.5f, .buttonDelay = 1.0f, .barDelay = 1.0f,
                                             .barTime = 0.8f, .titleDelay = 0.5f, .titleTime = 0.8f};

}  // namespace

// A hide of this page may still be pending from a moment ago; the page is
// wanted again, so that hide must not take it away. The slides of the title
// and the bar run back to where those stand when the entrance starts, so
// they start from home even when the last entrance or exit was cut short.
void ForMenuAnimations::showAs(Pages page) {
  cancelInvoke("After");
  settleParts();
  if (MenuStageHooks::pageShown) MenuStageHooks::pageShown(page);
}

// The title drops in from three times its size while it fades in; the
// buttons widen last.
void ForMenuAnimations::OnMenuPageCall() {
  showAs(Pages::Menu);
  if (title) {
    title->color = {1.0f, 1.0f, 1.0f, 0.0f};
    title->setEnabled(true);
    title->gameObject().transform().setLocalScale({3.0f, 3.0f, 1.0f});
  }
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = 0.5f, .delay = 0.8f, .ease = eng::EaseType::linear,
                              .onUpdate = "ChangeAlphaVal1"});
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = 0.1f, .delay = 0.8f, .ease = eng::EaseType::linear,
                              .onUpdate = "FillAmount"});
  if (eng::GameObject* o = objectOf(title))
    eng::scaleTo(*o, {.x = 1, .y = 1, .time = 0.5f, .delay = 0.8f, .ease = eng::EaseType::easeOutBounce});
  for (const auto& b : buttons)
    if (b) eng::scaleTo(*b, {.x = 1, .time = 0.8f, .delay = 2.0f, .ease = eng::EaseType::easeOutQuint});
}

void ForMenuAnimations::OnMenuPageReverse() {
  for (const auto& b : buttons)
    if (b) eng::scaleTo(*b, {.x = 0, .time = 0.5f, .delay = 0.0f, .ease = eng::EaseType::easeInBack});
  if (title) title->setEnabled(false);
  invoke("After", 0.5f);
}

void ForMenuAnimations::OnSettingsPageCall() {
  showAs(Pages::Settings);
  standardIn(menuPage);
  growButtons(menuPage);
  standardSlides(menuPage);
  fadeTextsIn();
}

void ForMenuAnimations::OnSettingsPageReverse() { standardOut(); }

// The pop-up comes with every third opening over the run; the bar and the
// title rise from the page's middle line to the places taken at the first
// activation.
void ForMenuAnimations::OnUpgradePageCall() {
  showAs(Pages::Upgrades);
  if (++UpgradePageCount == 3) {
    if (UpgaradePopUp) UpgaradePopUp->setActive(true);
    UpgradePageCount = 0;
  }
  const auto quint = eng::EaseType::easeOutQuint;
  for (eng::GameObject* o : {downBar.get(), objectOf(title)})
    if (o) eng::scaleTo(*o, {.x = 1, .y = 1, .time = 0.1f, .delay = 1.0f, .ease = quint});
  growView(0.85f, 1.0f, 1.0f);
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = 0.3f, .delay = 1.5f, .ease = eng::EaseType::linear,
                              .onUpdate = "FillAmount"});
  for (const auto& b : buttons)
    if (b) eng::scaleTo(*b, {.x = 1, .y = 1, .time = 1.0f, .delay = 0.5f, .ease = quint});
  riseTo(downBar.get(), pos1, 0.8f);
  riseTo(objectOf(title), pos2, 0.5f);
  fadeTextsIn();
}

// The buttons and texts are left as they are; deactivation resets them.
void ForMenuAnimations::OnUpgradePageReverse() {
  for (eng::GameObject* o : {downBar.get(), objectOf(title)}) {
    if (!o) continue;
    eng::scaleTo(*o, {.x = 0, .y = 0, .time = 0.1f, .ease = eng::EaseType::easeOutQuint});
    eng::moveTo(*o, {.y = 0, .time = 0.5f, .ease = eng::EaseType::linear, .isLocal = true});
  }
  if (viewRect) eng::scaleTo(*viewRect, {.x = 0, .y = 0, .time = 0.5f, .ease = eng::EaseType::easeInQuint});
  eng::valueTo(gameObject(), {.from = 1, .to = 0, .time = 0.3f, .ease = eng::EaseType::linear, .onUpdate = "FillAmount"});
  reverseBoard();
  if (UpgaradePopUp) UpgaradePopUp->setActive(false);
  invoke("After", 0.8f);
}

// The bar and the title start their slide back from the page's origin.
void ForMenuAnimations::OnThemeSelctionCall() {
  showAs(Pages::ThemeSelection);
  standardIn(menuPage);
  growView(0.85f, 0.0f, 0.5f);
  growButtons(menuPage);
  standardSlides(menuPage);
  fadeTextsIn();
  for (eng::GameObject* o : {downBar.get(), objectOf(title)})
    if (o) o->transform().setLocalPosition(glm::vec3(0.0f));
}

void ForMenuAnimations::OnThemeSelctionBack() {
  if (viewRect) eng::scaleTo(*viewRect, {.x = 0, .y = 0, .time = 0.5f, .ease = eng::EaseType::easeInQuint});
  standardOut();
}

void ForMenuAnimations::OnLevelSelPageCall() {
  showAs(Pages::LevlSelection);
  standardIn(menuPage);
  growButtons(menuPage);
  standardSlides(menuPage);
  fadeTextsIn();
}

void ForMenuAnimations::OnLevelSelPageReverse() { standardOut(); }

void ForMenuAnimations::OnStorePageCall() {
  showAs(Pages::Store);
  standardIn(menuPage);
  growButtons(menuPage);
  standardSlides(menuPage);
  fadeTextsIn();
}

void ForMenuAnimations::OnStorePageReverse() { standardOut(); }

void ForMenuAnimations::OnCoinPageCall() {
  showAs(Pages::coinStore);
  standardIn(coinPage);
  if (viewRect) viewRect->transform().setLocalScale(glm::vec3(0.0f));
  growView(1.0f, 1.0f, 0.5f);
  growButtons(coinPage);
  standardSlides(coinPage);
  fadeTextsIn();
}

void ForMenuAnimations::OnCoinPageReverse() { standardOut(); }

// The win slowed time; the page comes in at normal speed.
void ForMenuAnimations::OnLevelCompleteCall() {
  eng::time().setTimeScale(1.0f);
  standardIn(winPage);
  growButtons(winPage);
  standardSlides(winPage);
  fadeTextsIn();
}

// The board grows in late and the view area is only switched on; the texts
// stay faded out.
void ForMenuAnimations::OnLevelFailCall() {
  standardIn(failPage);
  if (eng::GameObject* board = objectOf(bgBoard)) {
    board->transform().setLocalScale(glm::vec3(0.0f));
    eng::scaleTo(*board, {.x = 1, .y = 1, .time = 0.5f, .delay = 1.2f, .ease = eng::EaseType::linear});
  }
  growButtons(failPage);
  invoke("AfterVIew", 1.8f);
  standardSlides(failPage);
}

void ForMenuAnimations::standardIn(const Timing& t) {
  for (eng::GameObject* o : {downBar.get(), objectOf(title)})
    if (o) eng::scaleTo(*o, {.x = 1, .y = 1, .time = 0.1f, .delay = t.parts, .ease = eng::EaseType::easeOutQuint});
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = t.fillTime, .delay = t.fillDelay,
                              .ease = eng::EaseType::linear, .onUpdate = "FillAmount"});
}

void ForMenuAnimations::growButtons(const Timing& t) {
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

void ForMenuAnimations::growView(float size, float delay, float time) {
  if (viewRect)
    eng::scaleTo(*viewRect, {.x = size, .y = size, .time = time, .delay = delay, .ease = eng::EaseType::easeOutQuint});
}

// Everything shrinks and fades at once, the buttons a moment later; the page
// goes away once they are gone.
void ForMenuAnimations::standardOut() {
  for (eng::GameObject* o : {downBar.get(), objectOf(title)})
    if (o) eng::scaleTo(*o, {.x = 0, .y = 0, .time = 0.3f, .ease = eng::EaseType::easeOutQuint});
  eng::valueTo(gameObject(), {.from = 1, .to = 0, .time = 0.3f, .ease = eng::EaseType::linear, .onUpdate = "FillAmount"});
  eng::valueTo(gameObject(), {.from = 1, .to = 0, .time = 0.3f, .onUpdate = "ChangeAlphaVal"});
  reverseBoard();
  invoke("After", 0.8f);
  for (const auto& b : buttons)
    if (b) eng::scaleTo(*b, {.x = 0, .y = 0, .time = 0.3f, .delay = 0.2f, .ease = eng::EaseType::easeOutQuint});
}

// Jumps onto the page's middle line below its place, then rises to it. The
// place is an anchored position and the slide runs in local space, so it aims
// at the local position that place stands for: a title pinned to the page's
// top ends at the top, not that far from the page's middle.
void ForMenuAnimations::riseTo(eng::GameObject* part, glm::vec2 place, float time) {
  if (!part) return;
  glm::vec2 at = place;
  if (const auto* rect = part->getComponent<eng::RectTransform>())
    at += glm::vec2(part->transform().localPosition()) - rect->anchoredPosition();
  part->transform().setLocalPosition({at.x, 0.0f, 0.0f});
  eng::moveTo(*part, {.x = at.x, .y = at.y, .time = time, .delay = 0.8f, .ease = eng::EaseType::linear,
                      .isLocal = true});
}

// The board's own animator plays its way out.
void ForMenuAnimations::reverseBoard() {
  if (eng::GameObject* board = objectOf(bgBoard))
    if (auto* animator = board->getComponent<eng::Animator>()) animator->setTrigger("Reverse");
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

void ForMenuAnimations::settleParts() {
  sendHome(titleHome, objectOf(title));
  sendHome(barHome, downBar.get());
}

void ForMenuAnimations::setTextAlpha(float alpha) {
  for (const auto& t : texts) {
    if (!t) continue;
    if (auto* text = t->getComponent<eng::Text>()) text->color.a = alpha;
  }
}
