#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MenuStagePages;

// The menu stage's arena strip and level page: the four arena cards with
// their locks, the five levels of the chosen arena with their facts and
// stars, and the button that starts the fight. Part of the stage controller
// (`MenuManager` derives from it); it turns pages through the stage.
class ArenaChoice {
 public:
  // Set by the result page: the stage opens on the level after the one played.
  static bool gotoLevelSelction;

  eng::Ref<eng::Button> playFromLevelSel;
  eng::Ref<eng::Button> nextTheme;
  eng::Ref<eng::Button> preTheme;
  eng::Ref<eng::Button> nextLevel;
  eng::Ref<eng::Button> preLevel;
  eng::Ref<eng::GameObject> playText;
  eng::Ref<eng::Text> levelNo;
  eng::Ref<eng::GameObject> scrollVal;
  std::array<eng::Ref<eng::Text>, 4> _levelInfoTexts;  // target, time, hits, reward
  std::array<eng::Ref<eng::Image>, 3> stars;
  eng::Ref<eng::GameObject> levelInfoPlay;
  eng::Ref<eng::Text> themeName;
  eng::Ref<eng::GameObject> theme2LockText;
  eng::Ref<eng::GameObject> theme3LockText;
  eng::Ref<eng::GameObject> theme4LockText;
  eng::Ref<eng::GameObject> theme2LockTex;
  eng::Ref<eng::GameObject> theme3Tex;
  eng::Ref<eng::GameObject> theme4Tex;

  void OnPlayClick();
  void DirectToLevelSel();
  void NextThemeClicked();
  void PrevThemeClicked();
  void OnThemeLockClick();
  void AfterTheme1();
  void AfterTheme2();
  void AfterTheme3();
  void OnTheme(int number);
  void OnThemeBack();
  void SetLevelDetailsFromThemeSel();
  void OnLevels(int number);
  void OnLevelNextButton();
  void OnLevelPrevButton();
  void SetLevelDetails(int number);
  void SetTextsForLevels(int number);
  void GamePlayButtonClick();
  void LevelSelBackClick();
  void LevelSelHomeClick();

 protected:
  ArenaChoice() = default;
  ArenaChoice(const ArenaChoice&) = default;
  ArenaChoice& operator=(const ArenaChoice&) = default;
  ~ArenaChoice() = default;

  // The stage this choice is part of.
  virtual MenuStagePages& stage() = 0;

  int displayingTheme = 0;  // the arena card in view

 private:
  void clearLocks();
  void showThemeName();
  void setThemeSteppers();
  void placeStrip();
  void stepStrip();
  void popLockMessage(const eng::Ref<eng::GameObject>& message, const char* shrink);
  void setLevelSteppers(int level);
  void showStars(int level);
  void makePlayable();
  bool themeLocked(int theme) const;

  float lastVal = 0.0f;
};
