/*
 * Builds the loading screen: a backdrop, a turning sign, a set of tips and a progress bar. A
 * single LevelProgress component is made first, and the helpers store in it the widgets and
 * pictures it works with. The spinner stands apart, with a component of its own.
 */
#include <array>
#include <string>

#include "engine/core/scene.h"
#include "menus/level_progress.h"
#include "menus/load_rotater.h"
#include "scenes/art.h"
#include "scenes/flow_builders.h"
#include "scenes/flow_look.h"

namespace {

// A vertical gradient, given by its colours at the top and the bottom, and the name its sprite is
// made under.
struct Backdrop {
  const char* name;
  glm::vec4 top;
  glm::vec4 bottom;
};

constexpr std::array<Backdrop, 4> backdrops{{
    {"LoadingDusk", {0.38f, 0.16f, 0.30f, 1.0f}, {0.05f, 0.03f, 0.08f, 1.0f}},
    {"LoadingNight", {0.10f, 0.16f, 0.40f, 1.0f}, {0.02f, 0.02f, 0.07f, 1.0f}},
    {"LoadingEmber", {0.45f, 0.20f, 0.06f, 1.0f}, {0.06f, 0.02f, 0.01f, 1.0f}},
    {"LoadingSteel", {0.20f, 0.30f, 0.33f, 1.0f}, {0.03f, 0.04f, 0.05f, 1.0f}},
}};

constexpr std::array<const char*, 6> tips{
    "Swipe left or right to kick the enemy on that side.",
    "Tap the left or right half of the screen to punch that way.",
    "Swipe down to crouch.",
    "When the last enemy is nearly beaten, your next kick or punch is a finishing move.",
    "Land enough hits in a fight to earn all three stars.",
    "Every landed hit and every won fight adds coins to your balance.",
};

// The tips lie on top of each other at one place and start hidden, so they have to be shown one at
// a time. A new entry in `tips` needs no change here except the array's size.
void messages(eng::GameObject& canvas, LevelProgress& progress) {
  eng::GameObject& group = kit::group(canvas, "Messages", kit::centred({1000, 80}, {0, -110}));
  for (std::size_t i = 0; i < tips.size(); ++i) {
    eng::Text& tip = kit::label(group, "Message" + std::to_string(i + 1), kit::centred({1000, 80}), tips[i], 30);
    tip.gameObject().setActive(false);
    progress.textDisplay.emplace_back(tip.gameObject());
  }
}

void bar(eng::GameObject& canvas, LevelProgress& progress) {
  // The frame is 820 by 44 and the fill 800 by 26, which leaves a rim of 10 units at the sides and
  // 9 above and below.
  kit::picture(canvas, "BarFrame", kit::centred({820, 44}, {0, -220}), {0.0f, 0.0f, 0.0f, 0.55f}, art::roundedPanel());
  eng::Image& fill = kit::picture(canvas, "ProgressBar", kit::centred({800, 26}, {0, -220}), kit::accent);
  fill.type = eng::Image::Type::filled;
  fill.fillMethod = eng::Image::FillMethod::horizontal;
  progress.ProgressBar = fill;
  progress.loadingText = kit::label(canvas, "LoadingText", kit::centred({600, 50}, {0, -175}), "Loading 0%", 30);
}

void spinner(eng::GameObject& canvas) {
  eng::Image& glow = kit::picture(canvas, "SpinnerGlow", kit::centred({200, 200}, {0, 80}), {1.0f, 0.8f, 0.4f, 0.25f},
                                  art::circle());
  eng::Image& sign = kit::picture(canvas, "Spinner", kit::centred({140, 140}, {0, 80}), {1.0f, 0.75f, 0.2f, 1.0f},
                                  art::star());
  // The glow is a sibling of the star, not its child, so it does not inherit the star's transform;
  // the component reaches it through `bg`.
  sign.gameObject().addComponent<loadRotater>().bg = glow.gameObject();
}

}  // namespace

void buildLoading(eng::Scene& scene) {
  LevelProgress& progress = scene.createObject("LevelProgress").addComponent<LevelProgress>();
  eng::GameObject& canvas = kit::canvas(scene);
  // Plain white, so that a backdrop sprite put here shows in its own colours.
  progress.loadingBG = kit::picture(kit::fill(canvas, "Backdrop"), "LoadingBG", kit::whole(), kit::white);
  for (const Backdrop& b : backdrops) progress._images.push_back(art::gradient(b.name, b.top, b.bottom));
  spinner(canvas);
  messages(canvas, progress);
  bar(canvas, progress);
}
