/*
 * Runs MoveUiBaseCanvas in a real engine, one fixed 1/60 s frame at a time, and checks where its
 * effects start, arrive and leave. Most tests build an element with make, which also runs its
 * first frame, then trigger Call, Reverse or a key, pass time with run and read the result with
 * probe. Since probe reads through the pointers make sets, make has to come first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "uianim/move_ui_base_canvas.h"

namespace {

using Effect = MoveUiBaseCanvas::EffectType;

constexpr float frame = 1.0f / 60.0f;

// One element under a UI root, hanging from the root's edge on its pivot's
// side; each effect is read through the one quantity it animates.
class UiElement : public ::testing::Test {
 protected:
  MoveUiBaseCanvas& make(Effect effect, glm::vec2 pivot, glm::vec2 place, glm::vec2 rootSize = {1280, 720}) {
    eng::GameObject& root = eng::activeScene().createObject("Canvas");
    root.addComponent<eng::RectTransform>().setSizeDelta(rootSize);
    eng::GameObject& o = root.createChild("Element");
    o.addComponent<eng::RectTransform>().place(pivot, pivot, pivot, {100, 50}, place);
    image = &o.addComponent<eng::Image>();
    image->color = {1, 0, 0, 1};
    MoveUiBaseCanvas& ui = o.addComponent<MoveUiBaseCanvas>();
    ui.effect = effect;
    ui.effectType = eng::EaseType::linear;
    element = &ui;
    // The first frame runs the start step, so effect has to be set before it, and the hidden state
    // can be read as soon as make returns.
    engine.step(frame);
    return ui;
  }
  void run(float seconds) {
    // Rounds to whole frames, so 0.5 s is 30 steps and float error in the division can't drop one.
    for (long frames = std::lround(seconds / frame); frames > 0; --frames) engine.step(frame);
  }
  float probe() const {
    const eng::Transform& t = element->transform();
    switch (element->effect) {
      case Effect::up:
      case Effect::down: return t.localPosition().y;
      case Effect::alphaFade: return image->color.a;
      case Effect::clockRadius: return image->fillAmount();
      case Effect::scale: return t.localScale().x;
      default: return t.localPosition().x;
    }
  }

  eng::Engine engine;
  MoveUiBaseCanvas* element = nullptr;
  eng::Image* image = nullptr;
};

// Places are anchored, but the expected slide values are local to the root's centre: 100 from the
// left edge of a 1280 root is -640 + 100 = -540, and hidden lies 400 further out at -940. For
// right, -50 is laid out at 590 and hidden at 990, yet the entrance ends at 640 - (-50) = 690.
struct EffectCase {
  const char* name;
  Effect effect;
  glm::vec2 pivot;
  glm::vec2 place;  // anchored, as laid out
  // With a size of zero, left hides at 100 - 400 = -300, but its entrance still ends at -540.
  glm::vec2 rootSize;
  float hidden, shown, gone;  // the animated quantity at start, after Call, after Reverse
};

// The root is 1280 x 720 unless a row says otherwise; slides move 400.
const EffectCase effects[] = {
    {"left, from the left edge", Effect::left, {0, 0.5f}, {100, 0}, {1280, 720}, -940, -540, -940},
    {"left, under a root of no size", Effect::left, {0, 0.5f}, {100, 0}, {0, 0}, -300, -540, -940},
    {"left, centred pivot goes to the middle", Effect::left, {0.5f, 0.5f}, {120, 0}, {1280, 720}, -280, 0, -400},
    {"right subtracts its laid-out x", Effect::right, {1, 0.5f}, {-50, 0}, {1280, 720}, 990, 690, 1090},
    {"up, from the top edge", Effect::up, {0.5f, 1}, {0, -20}, {1280, 720}, 740, 340, 740},
    {"down, from the bottom edge", Effect::down, {0.5f, 0}, {0, 30}, {1280, 720}, -730, -330, -730},
    {"alpha fade", Effect::alphaFade, {0.5f, 0.5f}, {0, 0}, {1280, 720}, 0, 1, 0},
    {"clock radius", Effect::clockRadius, {0.5f, 0.5f}, {0, 0}, {1280, 720}, 0, 1, 0},
    {"scale", Effect::scale, {0.5f, 0.5f}, {0, 0}, {1280, 720}, 0, 1, 0},
    {"direct play never moves", Effect::directPlay, {0, 0.5f}, {100, 0}, {1280, 720}, -540, -540, -540},
};

// With no time set an effect takes one second; the scale exit takes its own
// time, which is 0 here.
TEST_F(UiElement, EachEffectStartsHiddenComesInAndGoesOut) {
  for (const EffectCase& c : effects) {
    SCOPED_TRACE(c.name);
    MoveUiBaseCanvas& ui = make(c.effect, c.pivot, c.place, c.rootSize);
    EXPECT_NEAR(probe(), c.hidden, 1e-3f);
    ui.Call();
    run(0.5f);
    // A linear effect is half way after 30 frames; 2% of a 400-unit slide is 8, just over the 6.7
    // moved in one frame, so one frame of slip passes.
    EXPECT_NEAR(probe(), (c.hidden + c.shown) / 2, 0.02f * std::abs(c.shown - c.hidden) + 1e-3f);
    run(0.55f);
    EXPECT_NEAR(probe(), c.shown, 1e-3f);
    ui.Reverse();
    engine.step(frame);
    if (c.effect == Effect::scale) {
      EXPECT_EQ(probe(), 0.0f) << "the scale exit has no time of its own";
    }
    run(0.5f);
    if (c.effect != Effect::scale) {
      // By now 31 frames have passed since Reverse, so the slack is doubled to 16 units in 400, a
      // little over two frames.
      EXPECT_NEAR(probe(), (c.shown + c.gone) / 2, 0.04f * std::abs(c.gone - c.shown) + 1e-3f);
    }
    run(0.55f);
    EXPECT_NEAR(probe(), c.gone, 1e-3f);
    // From here until the next make, probe must not be used: element and image still point into
    // the destroyed hierarchy.
    eng::destroy(ui.transform().root().gameObject());
    engine.step(frame);
  }
}

TEST_F(UiElement, AFadingImageTurnsWhiteAndKeepsOnlyItsAlphaMoving) {
  MoveUiBaseCanvas& ui = make(Effect::alphaFade, {0.5f, 0.5f}, {0, 0});
  EXPECT_EQ(image->color, glm::vec4(1, 1, 1, 0));
  ui.Call();
  run(0.5f);
  EXPECT_EQ(glm::vec3(image->color), glm::vec3(1.0f));
}

TEST_F(UiElement, TheDirectPlayFlagPlaysTheEntranceFromTheStartPlace) {
  // Built by hand rather than with make, because directPlay and delay have to be set before the
  // first frame.
  eng::GameObject& root = eng::activeScene().createObject("Canvas");
  root.addComponent<eng::RectTransform>().setSizeDelta({1280, 720});
  eng::GameObject& o = root.createChild("Element");
  o.addComponent<eng::RectTransform>().place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 50}, {100, 0});
  MoveUiBaseCanvas& ui = o.addComponent<MoveUiBaseCanvas>();
  ui.directPlay = true;
  ui.delay = 0.5f;
  ui.effectType = eng::EaseType::linear;
  engine.step(frame);
  EXPECT_EQ(o.transform().localPosition().x, -940.0f);
  run(0.5f);
  EXPECT_NEAR(o.transform().localPosition().x, -940.0f, 1e-3f);
  run(1.05f);
  EXPECT_NEAR(o.transform().localPosition().x, -540.0f, 1e-3f);
}

// The start step runs once: showing the element again neither hides it nor
// flips the distance back.
TEST_F(UiElement, TheStartStateIsTakenOnceInTheElementsLife) {
  MoveUiBaseCanvas& ui = make(Effect::up, {0.5f, 1}, {0, -20});
  EXPECT_EQ(ui.addValue, -400.0f);
  ui.Call();
  run(1.05f);
  ui.gameObject().setActive(false);
  engine.step(frame);
  ui.gameObject().setActive(true);
  // Gives a repeated start step time to show: it would flip addValue to 400 and move the element
  // off 340.
  run(0.2f);
  EXPECT_EQ(ui.addValue, -400.0f);
  EXPECT_NEAR(probe(), 340.0f, 1e-3f);
}

TEST_F(UiElement, TheTestKeysPlayTheExitAndTheEntrance) {
  make(Effect::scale, {0.5f, 0.5f}, {0, 0});
  engine.input().keyPressed(eng::Key::C);
  run(1.05f);
  EXPECT_EQ(probe(), 1.0f);
  engine.input().keyPressed(eng::Key::R);
  run(0.1f);
  EXPECT_EQ(probe(), 0.0f);
}

// A looping slide keeps coming in from its start place.
TEST_F(UiElement, ALoopingSlideStartsOverForEver) {
  MoveUiBaseCanvas& ui = make(Effect::down, {0.5f, 0}, {0, 30});
  ui.loopType = eng::LoopType::loop;
  ui.Call();
  run(10.25f);
  // Ten one-second passes and a quarter of the next give -730 + 100 = -630; the tolerance of 2 is
  // less than one frame's 6.7 units.
  EXPECT_NEAR(probe(), -730.0f + 400.0f * 0.25f, 2.0f);
}

}  // namespace
