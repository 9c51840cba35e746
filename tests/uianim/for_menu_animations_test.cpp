#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "uianim/for_menu_animations.h"

namespace {

constexpr float frame = 1.0f / 60.0f;
const glm::vec2 buttonPlace{120, -200};
const glm::vec2 titlePlace{0, 230};
const glm::vec2 barPlace{0, -250};

// One page with every part a page can have, laid out away from its origin
// so that slides show; it starts inactive, as the fight's pages do.
class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().registerScene("Pages", [this](eng::Scene& s) {
      eng::GameObject& root = s.createObject("Page");
      root.addComponent<eng::RectTransform>();
      page = &root.addComponent<ForMenuAnimations>();
      page->title = &part(root, "Title", titlePlace).addComponent<eng::Image>();
      page->titleBG = &part(root, "TitleBG", titlePlace).addComponent<eng::Image>();
      page->bgBoard = &part(root, "Board", {0, 0}).addComponent<eng::Image>();
      page->downBar = &part(root, "DownBar", barPlace);
      eng::GameObject& view = part(root, "View", {0, 0});
      view.addComponent<eng::Image>().setEnabled(false);
      page->viewRect = &view;
      page->buttons = {&part(root, "Button", buttonPlace)};
      eng::GameObject& caption = part(root, "Caption", {0, 100});
      caption.addComponent<eng::Text>().color = {0.2f, 0.4f, 0.6f, 1.0f};
      page->texts = {&caption};
      root.setActive(false);
    });
    engine.scenes().loadScene("Pages");
    engine.step(frame);
  }
  static eng::GameObject& part(eng::GameObject& root, const char* name, glm::vec2 place) {
    eng::GameObject& o = root.createChild(name);
    o.addComponent<eng::RectTransform>().setAnchoredPosition(place);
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
  float textAlpha() { return object("Caption").getComponent<eng::Text>()->color.a; }

  eng::Engine engine;
  ForMenuAnimations* page = nullptr;
};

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
  EXPECT_EQ(place("Title").y, 0.0f) << "the title jumps to its parent's middle and slides back";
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
