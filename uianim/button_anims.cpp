#include "uianim/button_anims.h"

#include "engine/look/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace {

// A dark quad in the world, or a dark picture on the UI.
eng::Component* rendererOf(const eng::Ref<eng::GameObject>& backdrop) {
  if (!backdrop) return nullptr;
  if (auto* mesh = backdrop->getComponent<eng::MeshRenderer>()) return mesh;
  return backdrop->getComponent<eng::Graphic>();
}

}  // namespace

void ButtonAnims::bindMethods(eng::Methods<ButtonAnims>& m) {
  m.add("CallAllAnims", &ButtonAnims::CallAllAnims);
  m.add("ReverseAll", &ButtonAnims::ReverseAll);
  m.add("After1", &ButtonAnims::After1);
  m.add("After", &ButtonAnims::After);
}

void ButtonAnims::onEnable() {
  if (blackScreen) showBackdrop(true);
}

void ButtonAnims::start() {
  _buttons.clear();
  for (const auto& child : gameObject().children()) _buttons.emplace_back(child->getComponent<MoveUiBaseCanvas>());
  if (blackScreen) showBackdrop(true);
  invoke("After1", 0.2f);
}

void ButtonAnims::onDisable() {
  if (blackScreen) showBackdrop(false);
}

// A hide still pending from an earlier exit or from the set-up would take the
// group away again under the player's finger, so it is called off.
void ButtonAnims::CallAllAnims() {
  cancelInvoke("After");
  cancelInvoke("After1");
  gameObject().setActive(true);
  for (const auto& button : _buttons)
    if (button) button->Call();
}

void ButtonAnims::ReverseAll() {
  for (const auto& button : _buttons)
    if (button) button->Reverse();
  invoke("After", 1.0f);
}

void ButtonAnims::After1() { gameObject().setActive(false); }

void ButtonAnims::After() { gameObject().setActive(false); }

void ButtonAnims::showBackdrop(bool shown) const {
  if (eng::Component* renderer = rendererOf(_blackTexture)) renderer->setEnabled(shown);
}
