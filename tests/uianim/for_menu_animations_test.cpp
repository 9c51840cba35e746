#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "uianim/for_menu_animations.h"
#include "uianim/menu_stage_hooks.h"

namespace {

constexpr float frame = 1.0f / 60.0f;
const glm::vec2 buttonPlace{120, -200};
const glm::vec2 titlePin{0.5f, 1.0f};
const glm::vec2 barPin{0.5f, 0.0f};
const glm::vec2 titlePlace{0, -24};
const glm::vec2 barPlace{0, 18};

// One page with every part a page can have, laid out away from its origin
// so that slides show; it starts inactive, as the fight's pages do. It stands
// against the screen's right edge with its title and bar pinned to its top
// and bottom, as the menu stage's pages do, so an anchored place is not the
// local position.
class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    ForMenuAnimations::UpgradePageCount = 0;
    MenuStageHooks::pageShown = [this](Pages shown) { reported = shown; };
    engine.scenes().registerScene("Pages", [this](eng::Scene& s) {
      eng::GameObject& root = s.createObject("Page");
      eng::RectTransform& rect = root.addComponent<eng::RectTransform>();
      rect.setPivot({1.0f, 0.5f});
      rect.setSizeDelta({560, 620});
      page = &root.addComponent<ForMenuAnimations>();
      page->title = &part(root, "Title", titlePlace, titlePin).addComponent<eng::Image>();
      page->titleBG = &part(root, "TitleBG", titlePlace, titlePin).addComponent<eng::Image>();
      page->bgBoard = &part(root, "Board", {0, 0}).addComponent<eng::Image>();
      page->downBar = &part(root, "DownBar", barPlace, barPin);
      eng::GameObject& view = part(root, "View", {0, 0});
      view.addComponent<eng::Image>().setEnabled(false);
      page->viewRect = &view;
      page->buttons = {&part(root, "Button", buttonPlace)};
      eng::GameObject& caption = part(root, "Caption", {0, 100});
      caption.addComponent<eng::Text>().color = {0.2f, 0.4f, 0.6f, 1.0f};
      page->texts = {&caption};
      eng::GameObject& popUp = part(root, "PopUp", {0, 0});
      popUp.setActive(false);
      page->UpgaradePopUp = &popUp;
      root.setActive(false);
    });
    engine.scenes().loadScene("Pages");
    engine.step(frame);
  }
  void TearDown() override { MenuStageHooks::clear(); }
  static eng::GameObject& part(eng::GameObject& root, const char* name, glm::vec2 place,
                               glm::vec2 pin = glm::vec2(0.5f)) {
    eng::GameObject& o = root.createChild(name);
    eng::RectTransform& rect = o.addComponent<eng::RectTransform>();
    rect.place(pin, pin, pin, {100, 40}, place);
    return o;
  }
  void show(Pages kind) {
    page->_page = kind;
    page->gameObject().setActive(true);
    page->PlayAnimations(false);
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) engine.step(frame);
  }
  eng::GameObject& object(const char* name) { return *page->gameObject().find(name); }
  glm::vec3 scale(const char* name) { return object(name).transform().localScale(); }
  glm::vec2 place(const char* name) { return object(name).getComponent<eng::RectTransform>()->anchoredPosition(); }
  glm::vec3 local(const char* name) { return object(name).transform().localPosition(); }
  float textAlpha() { return object("Caption").getComponent<eng::Text>()->color.a; }

  void hide() { page->PlayAnimations(true); }
  // Each kind is a page of its own in the game; the upgrade page's exit
  // leaves its bar and title on the middle line for the next opening.
  void relayout() {
    object("Title").getComponent<eng::RectTransform>()->setAnchoredPosition(titlePlace);
    object("DownBar").getComponent<eng::RectTransform>()->setAnchoredPosition(barPlace);
  }
  bool shown() const { return page->gameObject().activeSelf(); }

  eng::Engine engine;
  ForMenuAnimations* page = nullptr;
  std::optional<Pages> reported;
};

// What each menu page looks like once its entrance is over, and how long its
// exit keeps it up.
struct MenuPageCase {
  Pages kind;
  glm::vec3 button;  // the buttons' scale
  glm::vec3 title;   // the title's scale
  float view;        // the view area's scale
  float texts;       // the texts' alpha
  float exit;        // seconds from the hide to the deactivation
};

const MenuPageCase menuPages[] = {
    {Pages::Menu, {1, 1, 0}, {1, 1, 1}, 0.0f, 0.0f, 0.5f},
    {Pages::Settings, {1, 1, 0}, {1, 1, 0}, 0.0f, 1.0f, 0.8f},
    {Pages::Upgrades, {1, 1, 0}, {1, 1, 0}, 0.85f, 1.0f, 0.8f},
    {Pages::ThemeSelection, {1, 1, 0}, {1, 1, 0}, 0.85f, 1.0f, 0.8f},
    {Pages::LevlSelection, {1, 1, 0}, {1, 1, 0}, 0.0f, 1.0f, 0.8f},
    {Pages::Store, {1, 1, 0}, {1, 1, 0}, 0.0f, 1.0f, 0.8f},
    {Pages::coinStore, {1, 1, 0}, {1, 1, 0}, 1.0f, 1.0f, 0.8f},
};

std::string nameOf(Pages kind) { return std::to_string(static_cast<int>(kind)); }

TEST_F(Page, AMenuPageComesInReportsItselfAndGoesOutAgain) {
  for (const MenuPageCase& c : menuPages) {
    SCOPED_TRACE("page " + nameOf(c.kind));
    relayout();
    reported.reset();
    show(c.kind);
    EXPECT_EQ(reported, c.kind);
    run(3.0f);
    EXPECT_EQ(scale("Button"), c.button);
    EXPECT_EQ(scale("Title"), c.title);
    EXPECT_EQ(scale("View"), glm::vec3(c.view, c.view, 0.0f));
    EXPECT_EQ(place("Title"), titlePlace);
    EXPECT_EQ(place("DownBar"), barPlace);
    EXPECT_EQ(textAlpha(), c.texts);
    EXPECT_EQ(page->title->color.a, 1.0f);
    reported.reset();
    hide();
    run(c.exit - 0.05f);
    EXPECT_TRUE(shown());
    run(0.1f);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(reported) << "a hide leaves the page shown last as it was";
    EXPECT_EQ(scale("Button"), glm::vec3(1.0f));
  }
}

// Pressing back and at once forward again: the hide of a moment ago must not
// take the page that is wanted again away.
TEST_F(Page, APageShownAgainWhileItsHideIsPendingStaysShown) {
  for (const MenuPageCase& c : menuPages) {
    SCOPED_TRACE("page " + nameOf(c.kind));
    show(c.kind);
    run(3.0f);
    hide();
    run(0.3f);
    show(c.kind);
    run(3.0f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(scale("Button"), c.button);
    EXPECT_EQ(scale("Title"), c.title);
    page->gameObject().setActive(false);
  }
}

// A page left before its title and bar have slid home, and opened again at
// once or once it has gone: they still end where the page lays them out.
TEST_F(Page, APageLeftMidEntranceComesBackLaidOut) {
  for (const MenuPageCase& c : menuPages) {
    SCOPED_TRACE("page " + nameOf(c.kind));
    for (float leaveAfter : {0.1f, 0.5f, 1.0f}) {
      for (float backAfter : {0.2f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "left after " << leaveAfter << " s, back after " << backAfter << " s");
        show(c.kind);
        run(leaveAfter);
        hide();
        run(backAfter);
        show(c.kind);
        run(3.0f);
        EXPECT_EQ(place("Title"), titlePlace);
        EXPECT_EQ(place("DownBar"), barPlace);
        hide();
        run(1.0f);
      }
    }
  }
}

TEST_F(Page, TheMenuTitleDropsFromThreeTimesItsSizeWhileItFadesIn) {
  page->title->setEnabled(false);
  show(Pages::Menu);
  EXPECT_TRUE(page->title->enabled());
  EXPECT_EQ(scale("Title"), glm::vec3(3, 3, 1));
  EXPECT_EQ(page->title->color, glm::vec4(1, 1, 1, 0));
  run(1.05f);
  EXPECT_NEAR(page->title->color.a, 0.5f, 0.05f);
  EXPECT_LT(scale("Title").x, 3.0f);
  run(0.85f);
  EXPECT_EQ(scale("Button").x, 0.0f) << "the buttons widen last";
  hide();
  EXPECT_FALSE(page->title->enabled()) << "the title vanishes at once";
}

TEST_F(Page, TheUpgradePopUpComesWithEveryThirdOpeningAndGoesWithTheExit) {
  const eng::GameObject& popUp = object("PopUp");
  for (int opening = 1; opening <= 6; ++opening) {
    show(Pages::Upgrades);
    EXPECT_EQ(popUp.activeSelf(), opening % 3 == 0) << "opening " << opening;
    run(2.0f);
    hide();
    EXPECT_FALSE(popUp.activeSelf());
    run(1.0f);
  }
}

// The bar and the title rise from the page's middle line to the places they
// had at the first activation, on every opening.
TEST_F(Page, TheUpgradeBarAndTitleRiseToTheirFirstPlaces) {
  show(Pages::Upgrades);
  EXPECT_EQ(page->pos1, barPlace);
  EXPECT_EQ(place("DownBar").x, barPlace.x);
  EXPECT_EQ(local("DownBar").y, 0.0f) << "the bar starts on the page's middle line";
  run(2.0f);
  EXPECT_EQ(place("DownBar"), barPlace);
  hide();
  run(1.0f);
  object("DownBar").getComponent<eng::RectTransform>()->setAnchoredPosition({0, -100});
  show(Pages::Upgrades);
  run(2.0f);
  EXPECT_EQ(place("DownBar"), barPlace);
  EXPECT_EQ(place("Title"), titlePlace);
}

TEST_F(Page, ActivationHidesEveryPart) {
  page->gameObject().setActive(true);
  EXPECT_EQ(scale("Title"), glm::vec3(0.0f));
  EXPECT_EQ(scale("DownBar"), glm::vec3(0.0f));
  EXPECT_EQ(scale("View"), glm::vec3(0.0f));
  EXPECT_EQ(scale("Button"), glm::vec3(0, 1, 0));
  EXPECT_EQ(page->titleBG->fillAmount(), 0.0f);
  engine.step(frame);
  EXPECT_EQ(textAlpha(), 0.0f);
}

// The win slows time to 0.6; the page brings it back and grows in.
TEST_F(Page, LevelCompleteEntranceEndsAtHalfSizeButtonsAndVisibleTexts) {
  engine.time().setTimeScale(0.6f);
  show(Pages::levelComplete);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_EQ(local("Title").y, 0.0f) << "the title jumps to its parent's middle and slides back";
  run(0.45f);
  EXPECT_EQ(scale("Button").x, 0.0f);
  EXPECT_EQ(scale("Title"), glm::vec3(0.0f));
  run(3.0f);
  EXPECT_EQ(scale("Button"), glm::vec3(0.5f, 0.5f, 0.0f));
  EXPECT_EQ(scale("Title"), glm::vec3(1, 1, 0));
  EXPECT_EQ(scale("DownBar"), glm::vec3(1, 1, 0));
  EXPECT_EQ(scale("View"), glm::vec3(0.0f));
  EXPECT_EQ(place("Title"), titlePlace);
  EXPECT_EQ(place("DownBar"), barPlace);
  EXPECT_EQ(textAlpha(), 1.0f);
  EXPECT_EQ(object("Caption").getComponent<eng::Text>()->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(page->titleBG->fillAmount(), 1.0f);
}

TEST_F(Page, LevelFailEntranceGrowsTheBoardAndSwitchesTheViewOnOnly) {
  show(Pages::levelFail);
  EXPECT_EQ(scale("Board"), glm::vec3(0.0f));
  run(0.95f);
  EXPECT_EQ(scale("Button").x, 0.0f);
  run(0.7f);
  EXPECT_FALSE(page->viewRect->getComponent<eng::Image>()->enabled());
  run(0.2f);
  EXPECT_TRUE(page->viewRect->getComponent<eng::Image>()->enabled());
  run(2.0f);
  EXPECT_EQ(scale("Board"), glm::vec3(1, 1, 0));
  EXPECT_EQ(scale("Button"), glm::vec3(0.5f, 0.5f, 0.0f));
  EXPECT_EQ(scale("Title"), glm::vec3(1, 1, 0));
  EXPECT_EQ(scale("View"), glm::vec3(0.0f));
  EXPECT_EQ(place("DownBar"), barPlace);
  EXPECT_EQ(textAlpha(), 0.0f);
}

TEST_F(Page, AResultPageHasNoExitAndStaysOpen) {
  for (Pages kind : {Pages::levelComplete, Pages::levelFail}) {
    show(kind);
    run(3.0f);
    page->PlayAnimations(true);
    run(3.0f);
    EXPECT_TRUE(page->gameObject().activeSelf());
    EXPECT_EQ(scale("Button"), glm::vec3(0.5f, 0.5f, 0.0f));
    page->gameObject().setActive(false);
  }
}

TEST_F(Page, DeactivationLeavesThePageAsItWasLaidOut) {
  show(Pages::levelComplete);
  run(3.0f);
  object("Button").getComponent<eng::RectTransform>()->setAnchoredPosition({0, 0});
  page->After();
  EXPECT_FALSE(page->gameObject().activeSelf());
  EXPECT_EQ(scale("Button"), glm::vec3(1.0f));
  EXPECT_EQ(place("Button"), buttonPlace);
  EXPECT_EQ(textAlpha(), 0.0f);
}

}  // namespace
