#pragma once

#include "progress/upgrade_page_list.h"
#include "uianim/pages.h"

class MenuUnlockElementCheck;

// What a page of the menu stage asks of the stage around it without knowing
// it: the stage controller implements this and registers itself while it is
// enabled, so the pages and the equipment counter never include it.
class MenuStagePages {
 public:
  // The enabled stage, or none.
  inline static MenuStagePages* active = nullptr;

  // A page's object comes on, before anything on it is placed.
  virtual void wakePage(Pages page) = 0;
  // A page comes on and plays its entrance.
  virtual void showPage(Pages page) = 0;
  // A page plays its exit.
  virtual void hidePage(Pages page) = 0;
  // The camera swings to the page's marker.
  virtual void aimCamera(Pages page) = 0;
  // One page out, the next in, and the camera off to the new page's marker.
  void turnPage(Pages from, Pages to) {
    hidePage(from);
    showPage(to);
    aimCamera(to);
  }
  // A method of the stage called by its name after `seconds` of game time.
  virtual void later(const char* method, float seconds) = 0;
  // The equipment counter on the stage, or none.
  virtual MenuUnlockElementCheck* counter() const = 0;

  // The upgrade page, for the counter: the category shown, the buy and
  // equip controls brought up to date, and the store opened from the page.
  virtual upgradePageList upgradeCategory() const = 0;
  virtual void showItemControls(int item) = 0;
  virtual void openStoreFromUpgrades() = 0;

 protected:
  ~MenuStagePages() = default;
};
