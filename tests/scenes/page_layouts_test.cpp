#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/clock.h"
#include "engine/time/date.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/game_manager.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"
#include "progress/wallet.h"
#include "tests/scenes/menu_stage_fixture.h"

namespace {

struct Screen {
  const char* name;
  int width, height;
  float pixelsPerCss;
};

// The desktop window, and two phones in landscape whose buttons grow to a thumb.
const Screen screens[] = {
    {"window1280x720", 1280, 720, 1.0f},
    {"phone844x390at3", 2532, 1170, 3.0f},
    {"phone640x360at2", 1280, 720, 2.0f},
};

// What a player sees as one thing: a button with all drawn on it, or a text
// standing on its own; its box on the screen, cut to the screen.
struct Shown {
  std::string path;
  glm::vec4 rect;
};

bool drawn(const eng::GameObject& o) {
  if (const auto* t = o.getComponent<eng::Text>())
    return t->isActiveAndEnabled() && !t->text.empty() && t->color.a > 0.02f;
  if (const auto* i = o.getComponent<eng::Image>()) return i->isActiveAndEnabled() && i->color.a > 0.02f;
  return false;
}

std::optional<glm::vec4> cut(glm::vec4 r, glm::ivec2 screen) {
  const glm::vec2 low = glm::max(glm::vec2(r), glm::vec2(0.0f));
  const glm::vec2 high = glm::min(glm::vec2(r.x + r.z, r.y + r.w), glm::vec2(screen));
  if (high.x - low.x < 0.5f || high.y - low.y < 0.5f) return std::nullopt;
  return glm::vec4(low, high - low);
}

glm::vec4 joined(glm::vec4 a, glm::vec4 b) {
  const glm::vec2 low = glm::min(glm::vec2(a), glm::vec2(b));
  const glm::vec2 high = glm::max(glm::vec2(a.x + a.z, a.y + a.w), glm::vec2(b.x + b.z, b.y + b.w));
  return glm::vec4(low, high - low);
}

// The drawn box of a button and everything on it.
std::optional<glm::vec4> drawnBox(const eng::GameObject& o, glm::ivec2 screen) {
  if (!o.activeInHierarchy()) return std::nullopt;
  std::optional<glm::vec4> box;
  if (const auto r = eng::screenRectOf(o); r && drawn(o)) box = cut(*r, screen);
  for (const auto& child : o.children())
    if (const auto r = drawnBox(*child, screen)) box = box ? joined(*box, *r) : *r;
  return box;
}

// The UI in the order it is drawn, each with its place in that order, and
// the opaque pictures that may hide what was drawn before them.
struct Drawing {
  glm::ivec2 screen;
  std::vector<Shown> shown;
  std::vector<std::size_t> drawnAt;
  std::vector<std::pair<std::size_t, glm::vec4>> covers;
  std::vector<std::pair<std::size_t, glm::vec4>> layers;
  std::size_t count = 0;
};

bool opaque(const eng::GameObject& o) {
  const auto* i = o.getComponent<eng::Image>();
  return i && i->isActiveAndEnabled() && i->color.a > 0.98f;
}

void collect(const eng::GameObject& o, Drawing& d, bool insideButton = false) {
  if (!o.activeInHierarchy()) return;
  const std::size_t at = d.count++;
  if (const auto r = eng::screenRectOf(o); r && !insideButton) {
    if (opaque(o)) d.covers.emplace_back(at, *r);
    if (drawn(o) && o.getComponent<eng::Image>()) d.layers.emplace_back(at, *r);
  }
  if (const auto* b = o.getComponent<eng::Button>(); b && b->isActiveAndEnabled() && !insideButton) {
    if (const auto box = drawnBox(o, d.screen)) {
      d.shown.push_back({o.path(), *box});
      d.drawnAt.push_back(at);
    }
    insideButton = true;
  } else if (!insideButton && o.getComponent<eng::Text>() && drawn(o)) {
    if (const auto r = eng::screenRectOf(o))
      if (const auto box = cut(*r, d.screen)) {
        d.shown.push_back({o.path(), *box});
        d.drawnAt.push_back(at);
      }
  }
  for (const auto& child : o.children()) collect(*child, d, insideButton);
}

bool contains(glm::vec4 outer, glm::vec4 inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.z <= outer.x + outer.z + 0.5f &&
         inner.y + inner.w <= outer.y + outer.w + 0.5f;
}

// What is drawn after the last picture over the whole screen (a backdrop,
// or the shade of a pop-up over a page, the page lying in its shade); of
// that, a text or button wholly under an opaque picture drawn after it is
// hidden.
std::vector<Shown> shownNow(eng::Engine& engine, glm::ivec2 screen) {
  Drawing d{screen, {}, {}, {}, {}, 0};
  for (const auto& root : engine.activeScene().roots()) collect(*root, d);
  const glm::vec4 whole(0.0f, 0.0f, screen);
  std::size_t layer = 0;
  for (const auto& [at, rect] : d.layers)
    if (contains(rect, whole)) layer = std::max(layer, at);
  std::vector<Shown> out;
  for (std::size_t i = 0; i < d.shown.size(); ++i)
    if (d.drawnAt[i] > layer && std::none_of(d.covers.begin(), d.covers.end(), [&](const auto& cover) {
          return cover.first > d.drawnAt[i] && contains(cover.second, d.shown[i].rect);
        }))
      out.push_back(d.shown[i]);
  return out;
}

std::string paths(const std::vector<Shown>& shown) {
  std::string out;
  for (const Shown& o : shown) out += "\n  " + o.path;
  return out;
}

std::string cssText(glm::vec4 r, float pixelsPerCss) {
  std::ostringstream out;
  r /= pixelsPerCss;
  out << " [" << r.x << ", " << r.y << ", " << r.z << ", " << r.w << "]";
  return out.str();
}

std::string overlaps(const std::vector<Shown>& shown, float pixelsPerCss) {
  std::ostringstream out;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const glm::vec4 a = shown[i].rect, b = shown[j].rect;
      const float dx = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
      const float dy = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
      if (dx > 0.5f && dy > 0.5f)
        out << "\n  " << shown[i].path << cssText(a, pixelsPerCss) << " x " << shown[j].path << cssText(b, pixelsPerCss)
            << " by " << dx / pixelsPerCss << " x " << dy / pixelsPerCss << " CSS px";
    }
  return out.str();
}

class PageLayouts : public MenuStageTest {
 protected:
  // Long enough for the page's entrance to end.
  void press(const std::string& name, float seconds = 3.0f) {
    eng::GameObject* o = eng::findObject(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_NE(o->getComponent<eng::Button>(), nullptr) << name;
    o->getComponent<eng::Button>()->click();
    run(seconds);
  }
  void backKey() {
    engine.input().keyPressed(eng::Key::Escape);
    run(1.5f);
  }
  // Each visit on a day of its own, so today's bonus waits on every one.
  void stage() {
    engine.clock().setToday(eng::Date::fromDays(20000 + visits_++));
    StaticVariables::introShown = true;
    enterScene("Menu");
    run(1.5f);
  }
  void flow(const char* scene) {
    engine.scenes().loadScene(scene);
    run(1.5f);
  }
  // Past the tutorial, so the back key offers to leave.
  void fight() {
    StaticVariables::tutoShown = "true";
    engine.prefs().setString(prefKey(playerprefsStrings::tutoComplete), "true");
    enterScene("SS_Level1");
    run(1.5f);
  }
  GameManager& referee() { return *GameManager::_instance; }
  // Each page opens on a first launch's progress, whatever the last one bought or claimed.
  void freshStore() {
    for (const eng::PrefEntry& entry : engine.prefs().entries()) engine.prefs().deleteKey(entry.key);
    StaticVariables::reset();
    UnlockSetter::applyFirstRunValues();
    UnlockSetter::loadStoredValues();
  }

 private:
  int visits_ = 0;
};

// A page, the way a player opens it, and one thing that shows only there.
struct Page {
  const char* name;
  std::function<void()> open;
  const char* shows;
};

// Every page a player opens on the stage, in a fight and on the flow screens,
// on the desktop window and on two phones in landscape: no two buttons or
// texts shown on the page overlap on the screen.
TEST_F(PageLayouts, NoTwoButtonsOrTextsOverlapOnAnyPage) {
  const Page pages[] = {
      {"stage: today's bonus", [this] { stage(); }, "Canvas/DailyBonus/_dailyBonus/Board/CloseBonus"},
      {"stage: today's bonus claimed",
       [this] {
         stage();
         press("Claim");
       },
       "Canvas/DailyBonus/_dailyBonus/Board/claimedText"},
      {"stage: menu",
       [this] {
         stage();
         press("CloseBonus");
       },
       "Canvas/menuPage/OnPlayClickButton"},
      {"stage: settings",
       [this] {
         stage();
         press("CloseBonus");
         press("OnSettingsClickButton");
       },
       "Canvas/settingsPage/settignImage/Motto"},
      {"stage: credits",
       [this] {
         stage();
         press("CloseBonus");
         press("OnSettingsClickButton");
         press("CreditsButton", 0.9f);  // shown between the fades
       },
       "Canvas/settingsPage/CreditText"},
      {"stage: store",
       [this] {
         stage();
         press("CloseBonus");
         press("StoreClcikButton");
       },
       "Canvas/storePage/UpgradesButton"},
      {"stage: upgrades",
       [this] {
         stage();
         press("CloseBonus");
         press("StoreClcikButton");
         press("UpgradesButton");
       },
       "Canvas/upgradePage/viewRect/ItemRow/Item2/upgradeElement2"},
      {"stage: gear, short of coins",
       [this] {
         stage();
         press("CloseBonus");
         press("OnPlayClickButton");
         press("Theme1");
         press("UpgradeButton");
         press("Btn_Buy", 0.3f);
       },
       "Canvas/CoinsShortNote/Text"},
      {"stage: gear, bought",
       [this] {
         stage();
         press("CloseBonus");
         press("OnPlayClickButton");
         press("Theme1");
         wallet::earn(5000);
         press("UpgradeButton");
         press("Btn_Buy");
       },
       "Canvas/upgradePage/viewRect/equipBtn"},
      {"stage: arenas",
       [this] {
         stage();
         press("CloseBonus");
         press("OnPlayClickButton");
       },
       "Canvas/themeSelctionPage/themeName"},
      {"stage: levels",
       [this] {
         stage();
         press("CloseBonus");
         press("OnPlayClickButton");
         press("Theme1");
       },
       "Canvas/levelSelPage/levelInfoPlay/playFromLevelSel"},
      {"stage: leave the game",
       [this] {
         stage();
         press("CloseBonus");
         backKey();
       },
       "Canvas/exitPopUp/Board/ExitYesButton"},
      {"fight: HUD", [this] { fight(); }, "FightCanvas/PlayAreaUi/PauseButton"},
      {"fight: paused",
       [this] {
         fight();
         press("PauseButton");
       },
       "FightCanvas/PauseUi/Board/ResumeButton"},
      {"fight: leave the fight",
       [this] {
         fight();
         backKey();
       },
       "FightCanvas/ExitUi/Board/ExitYesButton"},
      {"fight: won",
       [this] {
         fight();
         referee().OnlevelComplete();
         run(6.0f);
       },
       "FightCanvas/LevelComplete/CompleteNextFightButton"},
      {"fight: lost",
       [this] {
         fight();
         referee().OnLevelFail();
         run(6.0f);
       },
       "FightCanvas/LevelFail/FailRetryButton"},
      {"fight: stuck here",
       [this] {
         fight();
         referee().ShowSkipLevelPopUp();
         run(1.5f);
       },
       "FightCanvas/SkipLevelPopUp/Board/SkipYesButton"},
      {"flow: menu", [this] { flow("NewMenu"); }, "Canvas/PlayButton"},
      {"flow: leave the game",
       [this] {
         flow("NewMenu");
         backKey();
       },
       "Canvas/exitPopUp/Board/ExitNoButton"},
      {"flow: arenas", [this] { flow("ThemeSelection"); }, "Canvas/PrevButton"},
      {"flow: levels", [this] { flow("LevelSelection"); }, "Canvas/BackButton"},
      {"flow: store", [this] { flow("Store"); }, "Canvas/CoinBalance/CoinsText"},
      {"flow: multiplayer", [this] { flow("MultiPlayer"); }, "Canvas/Races/CodePad/JoinButton"},
  };
  for (const Screen& s : screens) {
    for (const Page& page : pages) {
      SCOPED_TRACE(std::string(page.name) + " at " + s.name);
      engine.input().setScreenSize(s.width, s.height);
      engine.input().setPixelsPerCssPixel(s.pixelsPerCss);
      freshStore();
      page.open();
      if (HasFatalFailure()) return;
      const std::vector<Shown> shown = shownNow(engine, {s.width, s.height});
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const Shown& o) { return o.path == page.shows; }))
          << page.shows << " is not shown; shown:" << paths(shown);
      EXPECT_EQ(overlaps(shown, s.pixelsPerCss), "");
    }
  }
}

}  // namespace
