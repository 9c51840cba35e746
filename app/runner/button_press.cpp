/*
 * Decides whether a scripted press or click may go ahead, and words the refusal when it may not. A
 * press searches the buttons of the active and persistent scenes by method and argument and hands
 * back the single match; a click checks the object it was given. Both ask the event system whether
 * a tap would reach the button, but a press accepts a covered button and a click does not.
 * Refusals are thrown as TapRefused, whose flag tells the caller whether waiting could help.
 */
#include "app/runner/button_press.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/parse_number.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "uianim/for_menu_animations.h"

namespace {

std::string argumentText(const eng::Button::Argument& a) {
  switch (a.index()) {
    case 1: return std::to_string(std::get<int>(a));
    case 2: return std::to_string(std::get<float>(a));
    case 3: return std::get<bool>(a) ? "true" : "false";
    default: return {};
  }
}

// The text is parsed as the argument's own type and compared by value, so "2.50" matches a float
// of 2.5.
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
    // A button without an argument matches only a command without one.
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
  // Only the first obstacle is named, from the widest to the narrowest.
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

std::string pixels(float v) { return std::to_string(std::lround(v)); }

// Why a tap on a pressable button does not reach it now, `reach` said.
std::string unreached(eng::Engine& engine, const eng::Button& b, eng::EventSystem::Reach reach,
                      const std::string& what) {
  const eng::GameObject& object = b.gameObject();
  if (reach == eng::EventSystem::Reach::offScreen) {
    // Stays "flat" when the object has no screen rectangle or one without width or height.
    std::string where = "flat";
    if (const auto r = eng::screenRectOf(object); r && r->z > 0.0f && r->w > 0.0f)
      where = "at [" + pixels(r->x) + ", " + pixels(r->y) + ", " + pixels(r->z) + ", " + pixels(r->w) + "]";
    return what + ": " + object.path() + " is not on the screen, " + where + " (screen " +
           std::to_string(engine.input().screenWidth()) + "x" + std::to_string(engine.input().screenHeight()) + ")";
  }
  // Asks what lies at the object's centre, the point a click would tap.
  const eng::Graphic* over = engine.events().raycast(eng::screenPointOf(object));
  return what + ": " + object.path() + " is covered" +
         (over ? " by " + over->gameObject().path() : std::string(" (nothing to tap at its centre)"));
}

}  // namespace

eng::Button& pressableButton(eng::Engine& engine, const std::string& method, const std::string& argument) {
  std::vector<eng::Button*> all;
  for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (const auto& root : scene->roots()) root->getComponentsInChildren<eng::Button>(all, true);
  // Every button calling the method is kept, pressable or not, so that a refusal can list what
  // stood in the way.
  std::vector<eng::Button*> calling, pressable;
  for (eng::Button* b : all) {
    if (b->onClickName() != method) continue;
    calling.push_back(b);
    if (b->isActiveAndEnabled() && b->interactable && passes(b->onClickArgument(), argument)) pressable.push_back(b);
  }
  if (pressable.size() == 1) {
    eng::Button& b = *pressable.front();
    // One under a pop-up is still pressed: walks through the stage press
    // the menu under today's bonus.
    using Reach = eng::EventSystem::Reach;
    Reach reach = engine.events().reach(b);
    if (reach != Reach::offScreen) return b;
    // As a first tap would: the page's entrance lands, then the press.
    if (auto* page = b.gameObject().getComponentInParent<ForMenuAnimations>(); page && page->entering()) {
      page->landEntrance();
      // Asked again because landing the entrance may have moved the button onto the screen.
      reach = engine.events().reach(b);
      if (reach != Reach::offScreen) return b;
    }
    // Marked as able to land, so the script tries again on later frames before giving up.
    throw TapRefused(unreached(engine, b, reach, "press"), true);
  }
  if (pressable.size() > 1)
    throw TapRefused("press: " + std::to_string(pressable.size()) + " active, interactable buttons call " +
                         called(method, argument) + ": " + joined(pressable),
                     false);
  // Waiting is not offered here: the script fails at once, listing the buttons that call the
  // method and what holds each back.
  throw TapRefused("press: no active, interactable button calls " + called(method, argument) +
                       (calling.empty() ? " (no button calls " + method + ")"
                                        : " (buttons that call " + method + ": " + joined(calling) + ")"),
                   false);
}

void requireTappable(eng::Engine& engine, const eng::GameObject& object) {
  const eng::Button* b = object.getComponentInParent<eng::Button>();
  using Reach = eng::EventSystem::Reach;
  // An object outside any button counts as unpressable, which passes the next check and leaves
  // only its centre to be tested. That also means b is never null where it is dereferenced below.
  const Reach reach = b ? engine.events().reach(*b) : Reach::unpressable;
  if (reach == Reach::offScreen || reach == Reach::covered) throw TapRefused(unreached(engine, *b, reach, "click"), true);
  const glm::vec2 at = eng::screenPointOf(object);
  const glm::vec2 screen(engine.input().screenWidth(), engine.input().screenHeight());
  // A centre exactly on the screen's edge still counts as on it.
  if (at.x < 0.0f || at.y < 0.0f || at.x > screen.x || at.y > screen.y)
    throw TapRefused("click: " + object.path() + " has its centre off the screen", true);
}
