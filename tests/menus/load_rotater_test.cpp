/*
 * Runs a loadRotater component in a small scene and checks its three effects: the dotted caption,
 * the turning sign and the fading backdrop. Each test calls enter() with the parts it needs, then
 * steps the engine by hand and reads the components back by object name. Time comes only from
 * those steps, so the frame counts below decide the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/text_mesh.h"
#include "engine/ui/image.h"
#include "menus/load_rotater.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

class Rotater : public ::testing::Test {
 protected:
  void enter(bool withCaption, bool withBackdrop) {
    engine.scenes().registerScene("Sign", [=](eng::Scene& s) {
      auto& sign = s.createObject("Sign").addComponent<loadRotater>();
      if (withCaption) sign.loadingTxt = s.createObject("Caption").addComponent<eng::TextMesh>();
      if (withBackdrop) {
        auto& backdrop = s.createObject("Backdrop").addComponent<eng::Image>();
        backdrop.color = {1, 1, 1, 0.5f};
        sign.bg = backdrop.gameObject();
      }
    });
    engine.scenes().loadScene("Sign");
    engine.step(frame);
  }
  eng::Engine engine;
};

TEST_F(Rotater, CountsDotsEveryHalfSecondAfterAFirstSecond) {
  enter(true, false);
  const eng::TextMesh& caption = *eng::findObject("Caption")->getComponent<eng::TextMesh>();
  std::vector<std::string> seen;
  // Fifteen frames shift the samples a quarter of a second off the half-second marks, so rounding
  // in the summed frame times cannot move a dot across a sample.
  for (int i = 0; i < 15; ++i) engine.step(frame);
  for (int half = 0; half < 6; ++half) {
    for (int i = 0; i < 30; ++i) engine.step(frame);
    seen.push_back(caption.text);
  }
  // Between the dots, at 0.75 s, 1.25 s, 1.75 s ...
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading.", "Loading..",
                                            "Loading..."}));
}

TEST_F(Rotater, SpinsThreeDegreesAFrameWhateverTheFrameTime) {
  enter(false, false);
  // Long and short frames alternate, so a turn scaled by time would miss the expected angle. Ten
  // turns of -3 degrees make -30, read back as 330.
  for (int i = 0; i < 10; ++i) engine.step(i % 2 ? frame : 4 * frame);
  EXPECT_NEAR(eng::findObject("Sign")->transform().localEulerAngles().z, 330.0f, 1e-3f);
}

TEST_F(Rotater, TheBackdropStartsClearAndFadesBackToItsOwnAlpha) {
  enter(false, true);
  const eng::Image& backdrop = *eng::findObject("Backdrop")->getComponent<eng::Image>();
  engine.step(frame);
  EXPECT_EQ(backdrop.color.a, 0.0f);
  for (int i = 0; i < 200; ++i) engine.step(frame);
  EXPECT_FLOAT_EQ(backdrop.color.a, 0.5f);
}

}  // namespace
