#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/levels_data.h"

// The shared state of the whole run: what one scene hands to the next and
// the mirrors of the stored progress. Everything starts at zero, false or
// absent at launch.
struct StaticVariables {
  static bool introShown;
  static bool soundVal;  // true while the sound is switched off
  static int selectedLevel;
  static int selectedThemeNumber;
  static int totalScore;
  static int unlockedLevels;
  static int currentJacket;
  static int currenttattoo;
  static int currentglouse;
  static int currentPower;
  static int currentNormalEnemyDead;
  static int currentFatEnemyDead;
  static std::shared_ptr<const std::vector<levelsData>> _levelsData;  // absent until the menu publishes it
  static std::optional<std::string> unlockedStars;
  static std::optional<std::string> unlockedGloues;
  static std::optional<std::string> unlockedStrength;
  static std::optional<std::string> unlockedtattoos;
  static std::optional<std::string> unlockedJackets;
  static std::optional<std::string> tutoShown;
  // The level (0..19) the next selection screens open on, asked for by the
  // fight's result buttons; absent: the newest open level.
  static std::optional<int> levelToShow;
  // The fight running was chosen on the scene-based level selection; false
  // for one chosen on the menu stage or started directly.
  static bool levelSelectionFlow;

  // The level record of selectedLevel, or nothing when the table is absent or
  // the index lies outside it.
  static const levelsData* selectedLevelRecord();
  // A fight is the guided tutorial while tutoShown holds "false"; anything
  // else, absent included, counts as a finished tutorial.
  static bool tutorialRunning();
  // Back to the launch state (tests run many launches in one process).
  static void reset();
};
