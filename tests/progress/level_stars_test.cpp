/*
 * Plays wins through keepStars and reads the outcome back from the stored "unlockedStars" string,
 * from its mirror in StaticVariables and through keptStars. The fixture writes and loads the
 * first-run values, so a test starts from twenty zeros.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_stars.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"

namespace {

class LevelStars : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mirrors are static and would otherwise carry values over from the test before.
    StaticVariables::reset();
    UnlockSetter::applyFirstRunValues();
    UnlockSetter::loadStoredValues();
  }
  std::string stored() { return engine.prefs().getString("unlockedStars"); }

  eng::Engine engine;
};

TEST_F(LevelStars, AWinKeepsItsStarsOnlyWhenTheyBeatTheKeptOnes) {
  struct Step {
    int level, stars;
    const char* kept;
  };
  // The steps share one store, so each expected string carries the earlier wins: 1 star after 3
  // leaves the 3, levels 20 and -1 lie outside 0..19 and change nothing, and 9 stars are kept as
  // 3.
  const Step steps[] = {
      {0, 3, "30000000000000000000"}, {0, 1, "30000000000000000000"}, {19, 2, "30000000000000000002"},
      {19, 3, "30000000000000000003"}, {7, 0, "30000000000000000003"}, {20, 3, "30000000000000000003"},
      {-1, 3, "30000000000000000003"}, {4, 9, "30003000000000000003"},
  };
  for (const Step& s : steps) {
    keepStars(s.level, s.stars);
    EXPECT_EQ(stored(), s.kept) << s.level << " " << s.stars;
    EXPECT_EQ(StaticVariables::unlockedStars, s.kept);
  }
  EXPECT_EQ(keptStars(0), 3);
  EXPECT_EQ(keptStars(1), 0);
  EXPECT_EQ(keptStars(4), 3);
}

// A string cut short or edited by hand is mended to twenty digits, and a
// digit that is no star count shows none and gives way to a real win.
TEST_F(LevelStars, AShortOrDamagedStringIsMendedOnTheNextWin) {
  engine.prefs().setString("unlockedStars", "2x");
  UnlockSetter::loadStoredValues();
  EXPECT_EQ(keptStars(0), 2);
  EXPECT_EQ(keptStars(1), 0);
  EXPECT_EQ(keptStars(12), 0);
  keepStars(1, 1);
  EXPECT_EQ(stored(), "21000000000000000000");
  keepStars(12, 2);
  EXPECT_EQ(stored(), "21000000000020000000");
}

}  // namespace
