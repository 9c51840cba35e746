#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/look/sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class ForMenuAnimations;
class GameManager;

// The fight's HUD: bars, live counters, the result pages with their figures,
// the pause, exit and story panels and the sound switch.
class UiManager : public eng::Behaviour<UiManager> {
 public:
  eng::Ref<eng::Image> playerHealth;  // fill = health / 100
  eng::Ref<eng::Image> scoreBarDown;  // fill = hits / target hits
  eng::Ref<ForMenuAnimations> levelComplete;
  eng::Ref<ForMenuAnimations> levelFail;
  eng::Ref<eng::Text> score;
  eng::Ref<eng::Text> hits;
  eng::Ref<eng::Text> target;
  std::array<eng::Ref<eng::Image>, 3> stars;
  std::array<eng::Ref<eng::Image>, 3> levelCompleteStars;
  eng::Ref<eng::GameObject> playAreaUi;
  eng::Ref<eng::GameObject> pauseUi;
  eng::Ref<eng::GameObject> exitUi;
  eng::Ref<eng::GameObject> storyUi;
  eng::Ref<eng::Text> levlCompTarget;
  eng::Ref<eng::Text> levlCompTime;
  eng::Ref<eng::Text> levelCompHits;
  eng::Ref<eng::Text> levelCompreward;
  eng::Ref<eng::Text> totalScoreVal;
  // Level-complete page: the coins this fight earned (hits and reward).
  // Once the page is up they count up from 0, then the balance climbs to
  // its new value; figures carrying a NumberCount count, others just show.
  eng::Ref<eng::Text> levelCompEarned;
  eng::Ref<eng::Image> soundTarget;
  // The selected enemy's health beside the player's: the bar, shown while an
  // enemy is selected, and its fill (health / 100).
  eng::Ref<eng::GameObject> enemyHealthBar;
  eng::Ref<eng::Image> enemyHealth;
  // The bars' captions, which carry the health they show as a number.
  eng::Ref<eng::Text> playerHealthText;
  eng::Ref<eng::Text> enemyHealthText;
  std::shared_ptr<const eng::Sprite> soundOff;  // shown while sound plays
  std::shared_ptr<const eng::Sprite> soundOn;   // shown while muted

  static void bindMethods(eng::Methods<UiManager>& m);

  void start() override;
  void update() override;

  void OnSoundClick();

 private:
  // A HUD line as it was last written from its figure.
  struct Line {
    int figure = 0;
    std::string text;
  };
  static void show(const eng::Ref<eng::Text>& text, const char* label, int figure, Line& line);
  static void caption(const eng::Ref<eng::Text>& text, const char* label, const eng::Ref<eng::Image>& bar, Line& line);
  void showSound(bool muted);
  void showEnemyHealth();
  void showEarnings(const GameManager& gm);

  bool earningsShown_ = false;
  Line scoreLine_, hitsLine_, targetLine_, playerLine_, enemyLine_;
};
