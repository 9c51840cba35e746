#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class FlashNote;

// The handlers of the buttons of the menu scene "NewMenu" and of the arena and
// level selection scenes. Every scene change goes through the loading screen.
class ButtonActions : public eng::Behaviour<ButtonActions> {
 public:
  eng::Ref<FlashNote> moreGamesNote;  // the menu's answer to "MORE GAMES"

  void MenuPlay();
  // To the 3D menu stage, where the fighter stands, gears up and picks a fight.
  void MenuStage();
  void MoreGames();
  // Straight to the races, without the loading screen.
  void OnMultiPLayerClick();
  void Store();
  void Home();
  void ThemeSelNext();
  void ThemeSelPrev();
  void Theme1Sel() { chooseTheme(1); }
  void Theme2Sel() { chooseTheme(2); }
  void Theme3Sel() { chooseTheme(3); }
  void Theme4Sel() { chooseTheme(4); }
  void LvlSelNext();
  void LvlSelPrev();
  // Back from the level choice to the arena choice.
  void LvlSelBack();
  void Level1Sel() { chooseLevel(1); }
  void Level2Sel() { chooseLevel(2); }
  void Level3Sel() { chooseLevel(3); }
  void Level4Sel() { chooseLevel(4); }
  void Level5Sel() { chooseLevel(5); }
  void GoToGamePlay();

  static void bindMethods(eng::Methods<ButtonActions>& m);

  // Writes the target for the loading screen and opens it.
  static void goTo(std::string_view scene);
  // Fights level `number` (1..20) as a choice on the level selection does,
  // open or not, without asking for an advertisement.
  static void playLevel(int number);

 private:
  void chooseTheme(int theme);
  void chooseLevel(int level);
};
