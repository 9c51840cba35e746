#include "uianim/menu_page_anims.h"

#include "engine/tween/tween.h"

namespace {

constexpr auto back = eng::EaseType::easeOutBack;
constexpr auto linear = eng::EaseType::linear;

void flyIn(const eng::Ref<eng::GameObject>& o, const eng::TweenArgs& args) {
  if (o) eng::moveFrom(*o, args);
}

void popIn(const eng::Ref<eng::GameObject>& o, const eng::TweenArgs& args) {
  if (o) eng::scaleFrom(*o, args);
}

void stretch(const eng::Ref<eng::GameObject>& o, const eng::TweenArgs& args) {
  if (o) eng::scaleTo(*o, args);
}

}  // namespace

void MenuPageAnims::bindMethods(eng::Methods<MenuPageAnims>& m) {
  m.add("SetShinesScale1", &MenuPageAnims::SetShinesScale1);
  m.add("SetShinesScale2", &MenuPageAnims::SetShinesScale2);
  m.add("SetCharScale1", &MenuPageAnims::SetCharScale1);
  m.add("SetCharScale2", &MenuPageAnims::SetCharScale2);
}

// The belt and the tyres fly in from the right, the titles and shines pop
// up, the buttons rise from below; each piece half a second after the last.
void MenuPageAnims::start() {
  flyIn(MenuBelt, {.x = 3000, .y = -500, .time = 0.8f, .delay = 0.1f, .ease = back});
  flyIn(MenuTyre1, {.x = 3000, .y = 2000, .time = 0.8f, .delay = 0.5f, .ease = back});
  flyIn(MenuTyre2, {.x = 3000, .y = 2000, .time = 0.8f, .delay = 1.0f, .ease = back});
  popIn(RumbleTitle, {.x = 0, .y = 0, .time = 0.8f, .delay = 1.5f, .ease = back});
  popIn(CrownTitle, {.x = 0, .y = 0, .time = 0.8f, .delay = 2.0f, .ease = back});
  popIn(MenuShine1, {.x = 0, .time = 2.2f, .delay = 2.2f, .ease = back});
  popIn(MenuShine2, {.x = 0, .time = 2.2f, .delay = 2.8f, .ease = back});
  flyIn(PlayBtn, {.y = -1000, .time = 0.8f, .delay = 3.0f, .ease = back});
  flyIn(StoreBtn, {.y = -1000, .time = 0.8f, .delay = 3.5f, .ease = back});
  invoke("SetShinesScale1", 3.0f);
  invoke("SetCharScale1", 3.0f);
  builtUp = true;
}

// A loop step that came due while the menu was away was dropped, which would
// leave the menu still for good; the loops take up again when it is back.
void MenuPageAnims::onEnable() {
  if (!builtUp) return;
  if (!isInvoking("SetShinesScale1") && !isInvoking("SetShinesScale2")) SetShinesScale1();
  if (!isInvoking("SetCharScale1") && !isInvoking("SetCharScale2")) SetCharScale1();
}

void MenuPageAnims::SetShinesScale1() {
  stretchShines(1.0f, 1.6f, -10.0f);
  invoke("SetShinesScale2", 1.6f);
}

void MenuPageAnims::SetShinesScale2() {
  stretchShines(1.6f, 1.0f, 10.0f);
  invoke("SetShinesScale1", 1.6f);
}

void MenuPageAnims::stretchShines(float first, float second, float beltTilt) {
  stretch(MenuShine1, {.x = first, .time = 1.5f, .ease = linear});
  stretch(MenuShine2, {.x = second, .time = 1.5f, .ease = linear});
  if (MenuBelt) eng::rotateTo(*MenuBelt, {.z = beltTilt, .time = 1.5f, .ease = linear});
}

// The second step's long tweens are cut short by the next first step, so
// each picture swells and shrinks by turns.
void MenuPageAnims::SetCharScale1() {
  stretch(Char1, {.x = 0.55f, .y = 0.55f, .time = 0.8f, .delay = 0.1f, .ease = linear});
  stretch(Char2, {.x = 0.5f, .y = 0.5f, .time = 0.8f, .delay = 0.1f, .ease = linear});
  invoke("SetCharScale2", 0.9f);
}

void MenuPageAnims::SetCharScale2() {
  stretch(Char1, {.x = 0.5f, .y = 0.5f, .time = 1.5f, .ease = linear});
  stretch(Char2, {.x = 0.55f, .y = 0.55f, .time = 1.5f, .ease = linear});
  invoke("SetCharScale1", 0.9f);
}
