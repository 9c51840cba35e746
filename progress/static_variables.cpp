/*
 * Holds the single copy of the state that scenes share, along with its launch values. The fields
 * are plain statics that other code reads and writes directly; the functions here add a
 * bounds-checked lookup, the tutorial test and a return to launch values.
 */
#include "progress/static_variables.h"

bool StaticVariables::introShown = false;
bool StaticVariables::soundVal = false;
int StaticVariables::selectedLevel = 0;
int StaticVariables::selectedThemeNumber = 0;
int StaticVariables::totalScore = 0;
int StaticVariables::unlockedLevels = 0;
int StaticVariables::currentJacket = 0;
int StaticVariables::currenttattoo = 0;
int StaticVariables::currentglouse = 0;
int StaticVariables::currentPower = 0;
int StaticVariables::currentNormalEnemyDead = 0;
int StaticVariables::currentFatEnemyDead = 0;
std::shared_ptr<const std::vector<levelsData>> StaticVariables::_levelsData;
std::optional<std::string> StaticVariables::unlockedStars;
std::optional<std::string> StaticVariables::unlockedGloues;
std::optional<std::string> StaticVariables::unlockedStrength;
std::optional<std::string> StaticVariables::unlockedtattoos;
std::optional<std::string> StaticVariables::unlockedJackets;
std::optional<std::string> StaticVariables::tutoShown;
std::optional<int> StaticVariables::levelToShow;
bool StaticVariables::levelSelectionFlow = false;

// The pointer leads into the shared table, so it must not be kept past a replacement or reset of
// _levelsData.
const levelsData* StaticVariables::selectedLevelRecord() {
  if (!_levelsData || selectedLevel < 0 || selectedLevel >= static_cast<int>(_levelsData->size())) return nullptr;
  return &(*_levelsData)[static_cast<std::size_t>(selectedLevel)];
}

// An absent optional compares unequal to any text, so no separate check is needed before the
// comparison.
bool StaticVariables::tutorialRunning() { return tutoShown == "false"; }

// Fields are restored one by one: a new field needs a line here as well as its definition above,
// or its value leaks from one simulated launch into the next.
void StaticVariables::reset() {
  introShown = false;
  soundVal = false;
  selectedLevel = 0;
  selectedThemeNumber = 0;
  totalScore = 0;
  unlockedLevels = 0;
  currentJacket = 0;
  currenttattoo = 0;
  currentglouse = 0;
  currentPower = 0;
  currentNormalEnemyDead = 0;
  currentFatEnemyDead = 0;
  // This gives up one share of the table; another holder of the pointer keeps it alive.
  _levelsData.reset();
  unlockedStars.reset();
  unlockedGloues.reset();
  unlockedStrength.reset();
  unlockedtattoos.reset();
  unlockedJackets.reset();
  tutoShown.reset();
  levelSelectionFlow = false;
  levelToShow.reset();
}
