#pragma once

// What a fight asks of the screens around it without knowing them: the fight
// screen's button handler registers itself here when it starts, so the fight
// never reaches up into the menus.
class FightExits {
 public:
  // The handler of the running fight screen, or none.
  inline static FightExits* active = nullptr;

  // The fight is decided: the back key may no longer open the exit pop-up.
  virtual void closeExitPopUpAccess() = 0;
  // A skipped level goes on as the level-complete page's next button does.
  virtual void LevelCompleteNext() = 0;
  // Too few coins for a skip: the menu stage, opened on its store page.
  virtual void openMenuStore() = 0;

 protected:
  ~FightExits() = default;
};
