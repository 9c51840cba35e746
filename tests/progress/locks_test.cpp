#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "progress/levels_locks_check.h"
#include "progress/static_variables.h"
#include "progress/theme_lock_check.h"

namespace {

// Both selection screens in one scene: a strip per screen, parked on a page
// that no progress value slides to, and the lock overlays.
class Locks : public ::testing::Test {
 protected:
  void enter(std::optional<int> totalUnlocked, int selectedTheme) {
    if (totalUnlocked) engine.prefs().setInt("TotalUnlockedLevels", *totalUnlocked);
    engine.prefs().setInt("SelectedTheme", selectedTheme);
    engine.scenes().registerScene("Selection", [this](eng::Scene& s) {
      s.createObject("Themes").transform().setLocalPosition({-2500, 0, 0});
      s.createObject("Levels").transform().setLocalPosition({-2500, 0, 0});
      auto& themes = s.createObject("ThemeLockCheck").addComponent<ThemeLockCheck>();
      auto& levels = s.createObject("LevelsLocksCheck").addComponent<LevelsLocksCheck>();
      eng::Ref<eng::GameObject>* fields[] = {&themes.Theme2Lock,  &themes.Theme3Lock,  &themes.Theme4Lock,
                                             &levels.Level2Lock,  &levels.Level3Lock,  &levels.Level4Lock,
                                             &levels.Level5Lock};
      for (std::size_t i = 0; i < locks.size(); ++i) *fields[i] = locks[i] = &s.createObject("Lock");
    });
    engine.scenes().loadScene("Selection");
    for (int frame = 0; frame < 20; ++frame) engine.step(1.0f / 60.0f);
  }
  // Which of theme locks 2..4 and level locks 2..5 are still shown.
  std::array<bool, 7> shown() const {
    std::array<bool, 7> out{};
    for (std::size_t i = 0; i < locks.size(); ++i) out[i] = locks[i]->activeSelf();
    return out;
  }
  static float x(const char* strip) { return eng::findObject(strip)->transform().localPosition().x; }

  eng::Engine engine;
  std::array<eng::GameObject*, 7> locks{};
};

struct LockCase {
  std::optional<int> totalUnlocked;
  int selectedTheme;
  std::array<bool, 7> shown;  // theme locks 2..4, level locks 2..5
  float themesX;
  float levelsX;
};

class LockTable : public Locks, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTable, HidesTheOpenChoicesAndShowsTheNewestPage) {
  const LockCase& c = GetParam();
  enter(c.totalUnlocked, c.selectedTheme);
  EXPECT_EQ(shown(), c.shown);
  EXPECT_EQ(x("Themes"), c.themesX);
  EXPECT_EQ(x("Levels"), c.levelsX);
}

constexpr bool on = true;
constexpr bool off = false;

INSTANTIATE_TEST_SUITE_P(
    Progress, LockTable,
    ::testing::Values(
        // No key: nothing opens and neither strip moves.
        LockCase{std::nullopt, 1, {on, on, on, on, on, on, on}, -2500, -2500},
        LockCase{0, 1, {on, on, on, on, on, on, on}, -2500, -2500},
        // A fresh player: every lock stays, both strips show their first page.
        LockCase{1, 1, {on, on, on, on, on, on, on}, 0, 0},
        // Arena 2 loses its lock one level before it can be chosen.
        LockCase{5, 1, {off, on, on, off, off, off, off}, 0, -4000},
        LockCase{5, 2, {off, on, on, on, on, on, on}, 0, -4000},
        LockCase{7, 1, {off, on, on, off, off, off, off}, -1000, -1000},
        LockCase{7, 2, {off, on, on, off, on, on, on}, -1000, -1000},
        LockCase{20, 4, {off, off, off, off, off, off, off}, -3000, -4000},
        // An arena out of range opens no level, yet the strip still follows progress.
        LockCase{20, 0, {off, off, off, on, on, on, on}, -3000, -4000},
        LockCase{20, 5, {off, off, off, on, on, on, on}, -3000, -4000},
        // Beyond the last level nothing slides.
        LockCase{21, 1, {off, off, off, off, off, off, off}, -2500, -2500}));

// Back from a fight the strips show the level asked for, once: the level
// strip only in that level's own arena, and the next visit follows progress.
TEST_F(Locks, AskedForLevelIsShownOnceInItsOwnArena) {
  StaticVariables::levelToShow = 12;
  enter(20, 3);
  EXPECT_EQ(x("Themes"), -2000.0f);
  EXPECT_EQ(x("Levels"), -2000.0f);
  EXPECT_EQ(StaticVariables::levelToShow, std::nullopt);
  StaticVariables::levelToShow = 12;
  enter(20, 1);
  EXPECT_EQ(x("Themes"), -2000.0f);
  EXPECT_EQ(x("Levels"), -4000.0f) << "another arena shows the newest page";
  enter(8, 1);
  EXPECT_EQ(x("Themes"), -1000.0f);
  EXPECT_EQ(x("Levels"), -2000.0f);
}

}  // namespace
