/*
 * Steps an engine frame by frame at 60 frames a second and checks where buttons stand at chosen
 * moments. The first fixture covers a group that scales in and out together and switches itself
 * and a backdrop on and off. The second covers a single button that is pushed aside on activation
 * and then slides. Most checks sit about 0.05 s before or after an expected change, so that they
 * do not hang on one exact frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "uianim/button_anims.h"
#include "uianim/button_movement.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

void run(eng::Engine& engine, float seconds) {
  // Rounding matters because the division may fall just short of a whole number: 0.55 s must give
  // 33 frames, not 32.
  for (long frames = std::lround(seconds / frame); frames > 0; --frames) engine.step(frame);
}

// Three buttons that pop up together over a dark backdrop; the group is up
// when its scene starts, as the menus have it.
class ButtonGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject& canvas = eng::activeScene().createObject("Canvas");
    canvas.addComponent<eng::RectTransform>().setSizeDelta({1280, 720});
    eng::GameObject& dark = canvas.createChild("Dark");
    backdrop = &dark.addComponent<eng::Image>();
    backdrop->setEnabled(false);
    eng::GameObject& group = canvas.createChild("Group");
    group.addComponent<eng::RectTransform>();
    for (const char* name : {"A", "B", "C"}) {
      eng::GameObject& button = group.createChild(name);
      button.addComponent<eng::RectTransform>();
      button.addComponent<MoveUiBaseCanvas>().effect = MoveUiBaseCanvas::EffectType::scale;
    }
    anims = &group.addComponent<ButtonAnims>();
    anims->blackScreen = true;
    anims->_blackTexture = &dark;
    // The first frame runs only after the buttons exist and the fields are set, so the group finds
    // all of them when it sets itself up.
    engine.step(frame);
  }
  bool up() const { return anims->gameObject().activeSelf(); }
  float size(const char* name) const { return anims->gameObject().find(name)->transform().localScale().x; }

  eng::Engine engine;
  ButtonAnims* anims = nullptr;
  eng::Image* backdrop = nullptr;
};

TEST_F(ButtonGroup, HidesAfterSettingUpThenComesInAndGoesOutTogether) {
  ASSERT_EQ(anims->_buttons.size(), 3u);
  EXPECT_EQ(&anims->_buttons[1]->gameObject(), anims->gameObject().find("B"));
  EXPECT_TRUE(backdrop->enabled());
  // The group starts active and puts itself away within this quarter of a second, leaving its
  // buttons at scale 0 for the first entrance.
  run(engine, 0.25f);
  EXPECT_FALSE(up());
  EXPECT_FALSE(backdrop->enabled());
  EXPECT_EQ(size("A"), 0.0f);
  anims->CallAllAnims();
  EXPECT_TRUE(up());
  EXPECT_TRUE(backdrop->enabled());
  run(engine, 1.05f);
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(size(name), 1.0f) << name;
  anims->ReverseAll();
  run(engine, 0.1f);
  EXPECT_EQ(size("C"), 0.0f);
  // The buttons are already at 0, but the group stays active until about a second after
  // ReverseAll: still up at 0.95 s, gone at 1.05 s.
  run(engine, 0.85f);
  EXPECT_TRUE(up());
  run(engine, 0.1f);
  EXPECT_FALSE(up());
  EXPECT_FALSE(backdrop->enabled());
}

// Called back half a second after it was sent away, the group stays.
TEST_F(ButtonGroup, CalledBackWhileItsHideIsPendingItStays) {
  run(engine, 0.25f);
  anims->CallAllAnims();
  run(engine, 1.05f);
  anims->ReverseAll();
  run(engine, 0.5f);
  anims->CallAllAnims();
  // The hide asked for at ReverseAll would fall due about half a second into this run, so a hide
  // that was not called off would show here.
  run(engine, 1.5f);
  EXPECT_TRUE(up());
  EXPECT_EQ(size("B"), 1.0f);
}

TEST_F(ButtonGroup, WithoutABackdropTheDarkPictureIsLeftAlone) {
  anims->blackScreen = false;
  // Switched on by hand, the picture would go dark at the group's first hide if the script still
  // managed it.
  backdrop->setEnabled(true);
  run(engine, 0.25f);
  EXPECT_TRUE(backdrop->enabled());
  anims->CallAllAnims();
  backdrop->setEnabled(false);
  anims->ReverseAll();
  run(engine, 1.05f);
  EXPECT_FALSE(backdrop->enabled());
}

// A screen 1081 pixels wide pushes by 540, integer half of the width.
class SlidingButton : public ::testing::Test {
 protected:
  eng::GameObject& make(glm::vec2 pivot, glm::vec2 place, bool xDir) {
    eng::GameObject& canvas = eng::activeScene().createObject("Canvas");
    canvas.addComponent<eng::RectTransform>().setSizeDelta({1081, 721});
    eng::GameObject& o = canvas.createChild("Button");
    // The object stays inactive while it is built, so the push happens when the test activates it,
    // with direction and time already set.
    o.setActive(false);
    o.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {100, 50}, place);
    ButtonMovement& move = o.addComponent<ButtonMovement>();
    move.xDir = xDir;
    move.fromLeft = true;
    move.time = 0.5f;
    return o;
  }
  static eng::EngineConfig oddScreen() {
    eng::EngineConfig config;
    config.screenWidth = 1081;
    config.screenHeight = 721;
    return config;
  }
  eng::Engine engine{oddScreen()};
};

TEST_F(SlidingButton, IsPushedHalfAScreenAndSlidesToItsTarget) {
  struct Case {
    glm::vec2 pivot;
    bool xDir;
    float pushedTo, endsAt;  // anchored x on activation, local x at the end
  };
  // With the anchored x at 100, the push gives 100 - 540 = -440. A centred pivot also ends there,
  // a pivot on the right edge ends at local x 540, and without xDir x stays at 100.
  const Case cases[] = {
      {{0.5f, 0.5f}, true, 100 - 540, 100 - 540},
      {{1.0f, 0.5f}, true, 100 - 540, 540},
      {{0.5f, 0.5f}, false, 100, 100},
  };
  for (const Case& c : cases) {
    eng::GameObject& o = make(c.pivot, {100, 20}, c.xDir);
    o.setActive(true);
    EXPECT_EQ(o.getComponent<eng::RectTransform>()->anchoredPosition().x, c.pushedTo);
    // The slide takes 0.5 s, so 0.55 s leaves three frames to spare.
    run(engine, 0.55f);
    EXPECT_NEAR(o.transform().localPosition().x, c.endsAt, 1e-3f);
    // Destroying the parent takes away the whole canvas that make() built, and a frame passes
    // before the next case builds its own.
    eng::destroy(*o.parent());
    engine.step(frame);
  }
}

}  // namespace
