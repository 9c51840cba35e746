#include "app/runner/button_press.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/parse_number.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

namespace {

std::string argumentText(const eng::Button::Argument& a) {
  switch (a.index()) {
    case 1: return std::to_string(std::get<int>(a));
    case 2: return std::to_string(std::get<float>(a));
    case 3: return std::get<bool>(a) ? "true" : "false";
    default: return {};
  }
}

template <class T>
bool parsesAs(const std::string& text, T want) {
  const std::optional<T> value = eng::parseNumber<T>(text);
  return value && *value == want;
}

bool passes(const eng::Button::Argument& a, const std::string& text) {
  switch (a.index()) {
    case 1: return parsesAs(text, std::get<int>(a));
    case 2: return parsesAs(text, std::get<float>(a));
    case 3: return text == (std::get<bool>(a) ? "true" : "false");
    default: return text.empty();
  }
}

std::string called(const std::string& method, const std::string& argument) {
  return argument.empty() ? method : method + " " + argument;
}

// Why a button calling the method was not pressed, for the message.
std::string describe(const eng::Button& b) {
  std::string text = b.gameObject().path();
  if (b.onClickArgument().index() != 0) text += " (argument " + argumentText(b.onClickArgument()) + ")";
  if (!b.gameObject().activeInHierarchy()) text += " inactive";
  else if (!b.enabled()) text += " disabled";
  else if (!b.interactable) text += " not interactable";
  return text;
}

std::string joined(const std::vector<eng::Button*>& buttons) {
  std::string text;
  for (const eng::Button* b : buttons) text += (text.empty() ? "" : ", ") + describe(*b);
  return text;
}

}  // namespace

eng::Button& pressableButton(eng::Engine& engine, const std::string& method, const std::string& argument) {
  std::vector<eng::Button*> all;
  for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (const auto& root : scene->roots()) root->getComponentsInChildren<eng::Button>(all, true);
  std::vector<eng::Button*> calling, pressable;
  for (eng::Button* b : all) {
    if (b->onClickName() != method) continue;
    calling.push_back(b);
    if (b->isActiveAndEnabled() && b->interactable && passes(b->onClickArgument(), argument)) pressable.push_back(b);
  }
  if (pressable.size() == 1) return *pressable.front();
  if (pressable.size() > 1)
    throw std::runtime_error("press: " + std::to_string(pressable.size()) + " active, interactable buttons call " +
                             called(method, argument) + ": " + joined(pressable));
  throw std::runtime_error("press: no active, interactable button calls " + called(method, argument) +
                           (calling.empty() ? " (no button calls " + method + ")"
                                            : " (buttons that call " + method + ": " + joined(calling) + ")"));
}
