/*
 * Runs the entrance animations of the menu and arena screens frame by frame and compares where
 * parts start with where they come to rest. Each test enters a scene, reads the layout or steps
 * one frame to catch the starting pose, then runs long enough for the motion to end. The emblem
 * test instead measures only the settled layout, on several screen sizes.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_manager.h"
#include "progress/static_variables.h"
#include "tests/scenes/menu_stage_fixture.h"
#include "tests/scenes/screen_boxes.h"
#include "uianim/for_menu_animations.h"
#include "uianim/menu_page_anims.h"
#include "uianim/theme_sel_anims.h"

namespace {

// The real screens on a fresh store, on a later visit of the stage so the
// menu page shows at once.
class Decorated : public MenuStageTest {
 protected:
  // The flag must be set after the base SetUp, which resets the static variables and would undo an
  // earlier assignment.
  void SetUp() override {
    MenuStageTest::SetUp();
    StaticVariables::introShown = true;
  }
  void enter(const char* scene) { enterScene(scene); }
  static glm::vec2 place(const eng::GameObject& o) { return o.getComponent<eng::RectTransform>()->anchoredPosition(); }
};

// The emblem finds its pieces and the page's play and store buttons by name;
// a renamed button would quietly stay out of the build-up.
TEST_F(Decorated, TheMainPageBuildsUpWithItsButtonsAndTheCoinsDropIn) {
  enter("Menu");
  eng::GameObject& page = *eng::activeScene().find("Canvas/menuPage", true);
  // The resting place is read before the first step, while the button still stands where the scene
  // laid it out. One frame later the build-up has moved it below the screen, and the final check
  // needs the original place.
  const glm::vec2 playPlace = place(*page.find("OnPlayClickButton"));
  engine.step(frame);
  const MenuPageAnims* anims = page.getComponent<MenuPageAnims>();
  ASSERT_NE(anims, nullptr);
  for (const auto* part : {&anims->MenuBelt, &anims->MenuTyre1, &anims->MenuTyre2, &anims->MenuShine1,
                           &anims->MenuShine2, &anims->RumbleTitle, &anims->CrownTitle, &anims->PlayBtn,
                           &anims->StoreBtn, &anims->Char1, &anims->Char2})
    EXPECT_TRUE(*part);
  EXPECT_LT(anims->PlayBtn->transform().position().y, -900.0f) << "the play button starts below the screen";
  const eng::GameObject& coins = *eng::findObject("CoinBalance");
  const glm::vec2 coinPlace{-24, -24};
  // With a resting y of -24, the balance must start higher than 276.
  EXPECT_GT(place(coins).y, coinPlace.y + 300) << "the coins start above the screen";
  run(5.0f);
  EXPECT_TRUE(page.activeSelf());
  EXPECT_NEAR(place(*anims->PlayBtn).y, playPlace.y, 1e-2f);
  EXPECT_NEAR(place(coins).y, coinPlace.y, 1e-2f);
  EXPECT_NE(anims->MenuBelt->transform().localEulerAngles().z, 0.0f) << "the belt rocks";
}

// From 4:3 to 21:9 the emblem stays whole on the screen and clear of the page.
TEST_F(Decorated, TheEmblemFitsBesideTheMainPageOnEveryScreen) {
  const glm::ivec2 sizes[] = {{1024, 768}, {800, 600}, {1280, 720}, {2340, 1080}, {2560, 1080}};
  for (const glm::ivec2 screen : sizes) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    // The size is set before the scene is entered, so each pass builds and settles the page at its
    // own size.
    engine.input().setScreenSize(screen.x, screen.y);
    enter("Menu");
    run(5.0f);
    const eng::GameObject& page = *eng::activeScene().find("Canvas/menuPage", true);
    const std::optional<glm::vec4> emblem = boxOf(*page.find("Emblem"));
    const std::optional<glm::vec4> board = boxOf(*page.find("BgBoard"));
    // Either box may be empty, and the checks below dereference both.
    ASSERT_TRUE(emblem && board);
    EXPECT_TRUE(inside(*emblem, screen));
    EXPECT_FALSE(overlap(*emblem, *board));
  }
}

TEST_F(Decorated, TheArenaScreensHomeButtonSpringsUp) {
  enter("ThemeSelection");
  engine.step(frame);
  const ThemeSelAnims* anims = eng::findObject("Canvas")->getComponent<ThemeSelAnims>();
  ASSERT_NE(anims, nullptr);
  ASSERT_TRUE(anims->HomeBtn);
  // One frame in, the button is still at scale zero; a second later it must be at full size.
  EXPECT_EQ(anims->HomeBtn->transform().localScale().x, 0.0f);
  run(1.0f);
  EXPECT_NEAR(anims->HomeBtn->transform().localScale().x, 1.0f, 1e-3f);
}

}  // namespace
