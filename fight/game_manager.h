#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "fight/game_state.h"

class LevelsManager;
class TutorialManager;
class UiManager;

// The referee of one fight: takes the level's rules, counts hits and score,
// lights the stars and decides the outcome once, paying and unlocking on a
// win and offering the skip after repeated losses.
class GameManager : public eng::Behaviour<GameManager> {
 public:
  static GameManager* _instance;

  eng::Prefab _hitParticle;       // where an enemy's hand lands on the player
  eng::Prefab _hitParticle1;      // an ordinary hit and a blocked enemy hit
  eng::Prefab scorePopUpeffect;   // the floating score of a hit
  eng::Prefab _specialHitEffect;  // a finishing-move hit
  eng::Ref<UiManager> _uiManager;
  eng::Ref<LevelsManager> _levelManager;
  int currentTargetCount = 0;
  int currentHits = 0;
  int currentScore = 0;
  // The level's rules as set with the scene; the level table overrides them.
  int targetCount = 0;
  int targetHits = 1;  // the star bar divides by it
  int reward = 0;
  int targetTime = 0;
  int currentStrength = 0;
  int currentShield = 0;
  float val = 0.0f;
  float gameTime = 0.0f;
  float startTimeofGame = 0.0f;
  bool readTime = false;
  int gotStars = 0;
  gameState _state = gameState::playing;
  eng::Ref<TutorialManager> _tutoManager;
  eng::Ref<eng::GameObject> SkipLevelPopUp;
  // Losses since the last win or skip check, over the whole run.
  static int LevelFailCount2;
  int arenaIndex = 0;  // the arena this fight scene holds (0..3), set with the scene

  static void bindMethods(eng::Methods<GameManager>& m);
  // A won or lost fight takes no more gestures; without a referee nothing is decided.
  static bool fightDecided();
  // The level fought (0..19): this arena's level at the selected place.
  int playedLevel() const;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void describe(nlohmann::json& out) const override;

  void IncreaseScore(bool fromLeg);
  // A won race fight's coins, with the race bonus when it was earned, in one write.
  void payRaceWin(int bonus);
  // The race bonus of a race won by falling last: the fall itself pays nothing.
  void payRaceBonus(int bonus);
  void OnlevelComplete();
  void OnLevelFail();
  void OnDelayComplete();
  void ShowSkipLevelPopUp();
  void ShowLfPage();

 private:
  void takeLevelRules();
  void lightStars();
  void payWin(int bonus);
  static void keepBest(int balance);
  void advanceSceneFlowUnlock();
  void showWinFigures(int balance);
  int starsLit() const;
  void popInResultStars();
  void showFailPage();
};
