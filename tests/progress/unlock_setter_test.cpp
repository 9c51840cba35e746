/*
 * Runs the progress set-up component in a scene of one object and checks both what the pref store
 * holds afterwards and what the StaticVariables mirrors hold. A store without "unlockedStars" gets
 * the first-run values; one that has it is loaded as it stands, apart from numbers brought into
 * range. The mirrors are static, so the fixture clears them before its tests. The last test calls
 * loadStoredValues directly, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"

namespace {

using Entries = std::vector<eng::PrefEntry>;

// A first scene with only the progress set-up in it.
class FirstScene : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticVariables::reset();
    engine.scenes().registerScene("First", [](eng::Scene& s) { s.createObject("Setter").addComponent<UnlockSetter>(); });
  }
  // Loads the scene and runs one frame, which carries out the set-up. Tests fill the store before
  // calling it, because the set-up acts on what it finds there.
  void start() {
    engine.scenes().loadScene("First");
    engine.step(1.0f / 60.0f);
  }
  eng::Engine engine;
};

// The whole store after a first run. It is compared with entries() as a list, so the order
// matters: sorted by key, with capitals ahead of lower case letters.
const Entries firstRun{
    {"FatEnemyDeadCount", 0},
    {"IntroTextShown", std::string("false")},
    {"currentSelectedGlouse", 0},
    {"currentSelectedJacket", 0},
    {"currentSelectedPower", 0},
    {"currentSelectedTatoo", 5},
    {"normalEnemyDeadCount", 0},
    {"totalScore", 0},
    {"tutoComplete", std::string("false")},
    {"unlockedGlouses", std::string("00000")},
    {"unlockedJackets", std::string("10000")},
    {"unlockedLevls", 1},
    {"unlockedStars", std::string("00000000000000000000")},
    {"unlockedStrength", std::string("00000")},
    {"unlockedTatoos", std::string("00000")},
};

TEST_F(FirstScene, AFreshStoreGetsTheFifteenFirstRunValuesAndTheMirrorsFollow) {
  start();
  EXPECT_EQ(engine.prefs().entries(), firstRun);
  EXPECT_EQ(StaticVariables::unlockedStars, "00000000000000000000");
  EXPECT_EQ(StaticVariables::unlockedLevels, 1);
  EXPECT_EQ(StaticVariables::unlockedJackets, "10000");
  EXPECT_EQ(StaticVariables::unlockedGloues, "00000");
  EXPECT_EQ(StaticVariables::unlockedStrength, "00000");
  EXPECT_EQ(StaticVariables::unlockedtattoos, "00000");
  EXPECT_EQ(StaticVariables::currentJacket, 0);
  EXPECT_EQ(StaticVariables::currenttattoo, 5);
  EXPECT_EQ(StaticVariables::tutoShown, "false");
}

// The stars string alone tells a fresh store; the keys outside the list
// survive the reset.
TEST_F(FirstScene, LosingOnlyTheStarsStringResetsEveryFirstRunValue) {
  eng::PrefStore& p = engine.prefs();
  for (const eng::PrefEntry& e : firstRun) {
    // Each key gets a value unlike its first-run one, numbers raised by 7 and strings set to
    // "11111", so a key left out of the reset would show in the comparison.
    if (const int* n = std::get_if<int>(&e.value)) {
      p.setInt(e.key, *n + 7);
    } else {
      p.setString(e.key, "11111");
    }
  }
  p.deleteKey("unlockedStars");
  p.setInt("BestScore", 4000);
  p.setInt("TotalUnlockedLevels", 9);
  start();
  Entries expected = firstRun;
  expected.insert(expected.begin(), eng::PrefEntry{"BestScore", 4000});
  expected.push_back({"TotalUnlockedLevels", 9});
  // The sort moves "TotalUnlockedLevels" from the end to its place after "IntroTextShown",
  // matching the order of entries().
  std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  EXPECT_EQ(p.entries(), expected);
}

TEST_F(FirstScene, AnAdvancedStoreIsLoadedAsItIs) {
  eng::PrefStore& p = engine.prefs();
  // This string marks the store as not fresh; without it start() would replace the values set
  // below with first-run ones.
  p.setString("unlockedStars", "00000000000000000000");
  p.setInt("unlockedLevls", 7);
  p.setInt("totalScore", 1500);
  p.setString("unlockedGlouses", "11000");
  p.setInt("currentSelectedGlouse", 1);
  p.setInt("currentSelectedPower", 3);
  p.setInt("normalEnemyDeadCount", 41);
  p.setInt("FatEnemyDeadCount", 6);
  p.setString("tutoComplete", "true");
  StaticVariables::tutoShown = "false";  // set in memory by a level button; the load replaces it
  start();
  EXPECT_EQ(p.getInt("unlockedLevls"), 7);
  EXPECT_EQ(StaticVariables::unlockedLevels, 7);
  EXPECT_EQ(StaticVariables::totalScore, 1500);
  EXPECT_EQ(StaticVariables::unlockedGloues, "11000");
  EXPECT_EQ(StaticVariables::currentglouse, 1);
  EXPECT_EQ(StaticVariables::currentPower, 3);
  EXPECT_EQ(StaticVariables::currentNormalEnemyDead, 41);
  EXPECT_EQ(StaticVariables::currentFatEnemyDead, 6);
  EXPECT_EQ(StaticVariables::tutoShown, "true");
  // Loading adds no "BestScore" entry to a store that had none.
  EXPECT_FALSE(p.hasKey("BestScore"));
}

TEST(PlayerPrefsStrings, KeysAreTheMemberNamesLetterForLetter) {
  EXPECT_EQ(prefKey(playerprefsStrings::unlockedLevls), "unlockedLevls");
  EXPECT_EQ(prefKey(playerprefsStrings::currentSelectedGlouse), "currentSelectedGlouse");
  EXPECT_EQ(prefKey(playerprefsStrings::BestScore), "BestScore");
  EXPECT_EQ(static_cast<int>(playerprefsStrings::BestScore), 14);
}

// Numbers the game never writes (an edited or damaged store) are brought
// into range at load and stored so; numbers at the limit are kept.
TEST_F(FirstScene, StoredNumbersOutOfRangeAreClampedAndStoredSo) {
  // Unlocked levels are held to 1..20, so 999 becomes 20 and -4 becomes 1. A negative score
  // becomes 0, while INT_MAX passes unchanged for the score and the dead count. The mirror is a
  // pointer, so each row names the static that its key is loaded into.
  const struct {
    const char* key;
    int stored, loaded;
    const int* mirror;
  } cases[] = {
      {"unlockedLevls", 999, 20, &StaticVariables::unlockedLevels},
      {"unlockedLevls", -4, 1, &StaticVariables::unlockedLevels},
      {"totalScore", -2147483282, 0, &StaticVariables::totalScore},
      {"totalScore", INT_MAX, INT_MAX, &StaticVariables::totalScore},
      {"normalEnemyDeadCount", INT_MAX, INT_MAX, &StaticVariables::currentNormalEnemyDead},
  };
  for (const auto& c : cases) {
    engine.prefs().setString("unlockedStars", "00000000000000000000");
    engine.prefs().setInt(c.key, c.stored);
    UnlockSetter::loadStoredValues();
    EXPECT_EQ(*c.mirror, c.loaded) << c.key << " " << c.stored;
    EXPECT_EQ(engine.prefs().getInt(c.key), c.loaded) << c.key << " " << c.stored;
  }
}

}  // namespace
