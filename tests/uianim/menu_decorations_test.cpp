/*
 * Checks the moving ornaments of the menu by stepping an engine and reading positions, angles and
 * scales at set times. The main menu tests share a scene of bare objects wired into one animation
 * component, which has already run one frame when a test begins. The others each build what they
 * need: circling sparks, a fan, a jumping fighter and a tool that unlocks levels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "progress/player_prefs_strings.h"
#include "uianim/delit.h"
#include "uianim/helicopter_fan.h"
#include "uianim/menu_character.h"
#include "uianim/menu_page_anims.h"
#include "uianim/menu_stage_hooks.h"
#include "uianim/type3_script.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

class Decoration : public ::testing::Test {
 protected:
  // The hooks are static and outlast a test. The fighter test's hook refers to a local counter, so
  // it must be gone before another test could call it.
  void TearDown() override { MenuStageHooks::clear(); }
  void run(float seconds, float dt = frame) {
    for (long frames = std::lround(seconds / dt); frames > 0; --frames) engine.step(dt);
  }
  eng::GameObject& make(const char* name, glm::vec3 at = glm::vec3(0.0f)) {
    eng::GameObject& o = eng::activeScene().createObject(name);
    o.transform().setPosition(at);
    return o;
  }

  eng::Engine engine;
};

struct MainMenu : Decoration {
  void SetUp() override {
    eng::GameObject& menu = make("Menu");
    anims = &menu.addComponent<MenuPageAnims>();
    anims->MenuBelt = &make("Belt", {100, 50, 0});
    anims->MenuShine1 = &make("Shine1");
    anims->MenuShine2 = &make("Shine2");
    anims->PlayBtn = &make("Play", {0, -200, 0});
    anims->Char1 = &make("Char1");
    anims->Char2 = &make("Char2");
    // This frame starts the component once every object is assigned; by its end the play button
    // has moved from -200 down to -1000.
    engine.step(frame);
  }
  float playY() const { return anims->PlayBtn->transform().position().y; }
  float beltTilt() const {
    const float z = anims->MenuBelt->transform().eulerAngles().z;
    // Euler angles may come back as 0 to 360, so a tilt of -10 can read as 350; taking off 360
    // gives the signed angle again.
    return z > 180.0f ? z - 360.0f : z;
  }

  MenuPageAnims* anims = nullptr;
};

TEST_F(MainMenu, ThePlayButtonRisesFromBelowBetweenThreeSecondsAndThreeAndAHalf) {
  EXPECT_EQ(playY(), -1000.0f);
  run(2.95f);
  EXPECT_EQ(playY(), -1000.0f);
  run(0.9f);
  EXPECT_NEAR(playY(), -200.0f, 1e-3f);
  EXPECT_EQ(anims->MenuBelt->transform().position(), glm::vec3(100, 50, 0));
}

// The belt rocks to -10 and +10 degrees every 1.6 s, for as long as the
// menu is up; each picture swells to 0.55 in turn.
TEST_F(MainMenu, TheIdleLoopsKeepGoing) {
  run(4.55f);
  EXPECT_NEAR(beltTilt(), -10.0f, 0.1f);
  EXPECT_NEAR(anims->MenuShine2->transform().localScale().x, 1.6f, 1e-3f);
  run(1.6f);
  EXPECT_NEAR(beltTilt(), 10.0f, 0.1f);
  EXPECT_NEAR(anims->MenuShine1->transform().localScale().x, 1.6f, 1e-3f);
  // Nine more swings of 1.6 s are an odd number, so the belt goes from +10 to the opposite side,
  // -10.
  run(1.6f * 9);
  EXPECT_NEAR(beltTilt(), -10.0f, 0.1f);
  for (int beat = 0; beat < 4; ++beat) {
    // A step of 0.9 s does not match the 1.6 s beat, so the four samples catch the pictures at
    // different points of their swelling.
    run(0.9f);
    const float c1 = anims->Char1->transform().localScale().x;
    const float c2 = anims->Char2->transform().localScale().x;
    EXPECT_GE(std::min(c1, c2), 0.5f - 1e-3f);
    EXPECT_LE(std::max(c1, c2), 0.55f + 1e-3f);
  }
}

// Leaving the menu for a while drops the loop step that came due meanwhile;
// back on the menu, the belt rocks again, and the build-up is not replayed.
TEST_F(MainMenu, TheIdleLoopsTakeUpAgainWhenTheMenuIsBack) {
  run(5.0f);
  anims->gameObject().setActive(false);
  // Three seconds is longer than one 1.6 s swing, so a loop step is certain to fall due while the
  // menu is inactive.
  run(3.0f);
  anims->gameObject().setActive(true);
  run(1.55f);
  // Which side the belt is on after the break is left open; the next swing only has to reach the
  // opposite one.
  EXPECT_NEAR(std::abs(beltTilt()), 10.0f, 0.1f);
  const float tilt = beltTilt();
  run(1.6f);
  EXPECT_NEAR(beltTilt(), -tilt, 0.1f);
  // This is 3.15 s after the return. A replayed entrance would still have the button on its way
  // up, since it rises between 3 and 3.5 s.
  EXPECT_NEAR(playY(), -200.0f, 1e-3f);
}

// The sparks go round opposite corners of one rectangle, lap after lap: a
// horizontal leg takes a second, a vertical one half. Each leg takes over
// from the last in the frame it would end, so a corner may be missed by up
// to a frame's travel.
TEST(Type3Script, TheSparksCircleTheIconOnOppositeCornersForEver) {
  eng::Engine engine;
  eng::GameObject& icon = eng::activeScene().createObject("Icon");
  icon.transform().setPosition({2, 1.9f, 0});
  type3Script& script = icon.addComponent<type3Script>();
  eng::GameObject& one = eng::activeScene().createObject("Spark1");
  eng::GameObject& two = eng::activeScene().createObject("Spark2");
  script.type3Spark1 = &one;
  script.type3Spark2 = &two;
  script.MGIcon = &icon;
  // For an icon at (2, 1.9) the corners lie at x 0.82 and 3.13 and at y 1.48 and 2.25. The heights
  // are counted from 1, not from the icon's own 1.9.
  const float left = 2 - 1.18f, right = 2 + 1.13f, low = 1 + 0.48f, high = 1 + 1.25f;
  // A horizontal leg covers 3.13 - 0.82 = 2.31 units in 60 frames, so this is one frame's travel,
  // about 0.04.
  const float reach = 2.31f / 60;
  glm::vec2 lowest(1e9f), highest(-1e9f);
  int laps = 0;
  bool atLeft = false;
  // Of the 20 s run, the first 3 s are skipped, which leaves 17 s. A lap takes 1 + 0.5 + 1 + 0.5 =
  // 3 s, enough for the five laps asked for below.
  for (int f = 0; f < 20 * 60; ++f) {
    engine.step(frame);
    if (f < 180) continue;  // the sparks set out from wherever they stood
    const glm::vec3 p1 = one.transform().position(), p2 = two.transform().position();
    lowest = glm::min(lowest, glm::vec2(p1));
    highest = glm::max(highest, glm::vec2(p1));
    // The sparks mirror each other from left to right: their x values add up to 0.82 + 3.13 = 3.95
    // while their heights are equal.
    EXPECT_NEAR(p1.x + p2.x, left + right, 0.01f);
    EXPECT_NEAR(p1.y, p2.y, 1e-4f);
    const bool nowAtLeft = std::abs(p1.x - left) < reach;
    // Counts only the arrival at the left side. The spark stays there for the whole vertical leg,
    // and without atLeft each of those frames would count as a lap.
    laps += nowAtLeft && !atLeft;
    atLeft = nowAtLeft;
  }
  EXPECT_NEAR(lowest.x, left, reach);
  EXPECT_NEAR(highest.x, right, reach);
  EXPECT_NEAR(lowest.y, low, reach);
  EXPECT_NEAR(highest.y, high, reach);
  EXPECT_GE(laps, 5);
  const float pulse = icon.transform().localScale().x;
  EXPECT_TRUE(pulse >= 0.7f - 1e-3f && pulse <= 1.0f + 1e-3f) << pulse;
}

TEST_F(Decoration, AFanTurnsAtItsSpeedWhateverTheFrameRate) {
  for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
    eng::GameObject& fan = make("Fan");
    fan.addComponent<HelicopterFan>().speed = 360.0f;
    engine.step(dt);
    const float before = fan.transform().eulerAngles().y;
    for (int f = 0; f < 8; ++f) engine.step(dt);
    // Adding 360 before the remainder handles a turn past 360: from 350 to 38 gives 48, the angle
    // for 8 frames at 1/60 s. The longest case turns 96 degrees, so no full turn can be hidden.
    EXPECT_NEAR(std::fmod(fan.transform().eulerAngles().y - before + 360.0f, 360.0f), 360.0f * 8 * dt, 0.05f) << dt;
    eng::destroy(fan);
  }
}

TEST_F(Decoration, TheMenuFighterJumpsOffItsCarrierOntoTheStand) {
  eng::GameObject& carrier = make("Carrier", {5, 0, 0});
  eng::GameObject& fighter = carrier.createChild("Fighter");
  MenuCharacter& character = fighter.addComponent<MenuCharacter>();
  int hits = 0;
  MenuStageHooks::hitParticles = [&hits] { ++hits; };
  engine.step(frame);
  // The methods are looked up by name and called directly, so no animation has to play to trigger
  // them.
  character.method("Onjump").plain(character);
  EXPECT_EQ(fighter.parent(), nullptr);
  run(0.55f);
  // The landing place is in world coordinates and owes nothing to the carrier at x 5, from which
  // the fighter has been detached.
  EXPECT_EQ(fighter.transform().position(), glm::vec3(-2.29f, 30.0f, 16.5f));
  character.method("HitParticleOnFlipHit").plain(character);
  EXPECT_EQ(hits, 1);
}

TEST_F(Decoration, TheDevelopersToolOpensEveryLevel) {
  make("Tool").addComponent<Delit>();
  engine.step(frame);
  EXPECT_NE(Delit::myScript, nullptr);
  // The fallback is 0, so reading 20 shows that the value was really stored.
  EXPECT_EQ(engine.prefs().getInt(prefKey(playerprefsStrings::unlockedLevls), 0), 20);
}

}  // namespace
