#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "uianim/pages.h"

namespace eng {
class Image;
}

// The entrance and exit of one page. Activating the page's object hides its
// parts at once; PlayAnimations(false) brings them in with staggered tweens,
// PlayAnimations(true) takes them out and deactivates the page. The fight's
// two result pages have no exit: reversing them plays the entrance again.
// The menu stage's entrances tell the stage which page they bring in.
class ForMenuAnimations : public eng::Behaviour<ForMenuAnimations> {
 public:
  Pages _page = Pages::Menu;
  eng::Ref<eng::Image> title;
  eng::Ref<eng::Image> titleBG;  // may be absent
  eng::Ref<eng::Image> bgBoard;
  std::vector<eng::Ref<eng::GameObject>> buttons;
  std::vector<eng::Ref<eng::GameObject>> texts;
  eng::Ref<eng::GameObject> downBar;   // may be absent
  eng::Ref<eng::GameObject> viewRect;  // may be absent
  glm::vec2 pos1{0.0f};
  glm::vec2 pos2{0.0f};
  // Openings of the upgrade page since its pop-up was last shown, over the run.
  static int UpgradePageCount;
  eng::Ref<eng::GameObject> UpgaradePopUp;

  // The delays and times of a page's standard entrance.
  struct Timing {
    float parts;          // delay of the bar's and the title's pop
    float fillTime, fillDelay;
    float buttonScale, buttonDelay;
    float barDelay, barTime;
    float titleDelay, titleTime;
  };

  static void bindMethods(eng::Methods<ForMenuAnimations>& m);

  void onEnable() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

  void PlayAnimations(bool reverse);
  // True from an entrance's call until its last tween has ended.
  bool entering() const { return entering_; }
  // The entrance under way lands at once, as soon as every part of the page
  // has started: its tweens jump to their ends and its delayed steps run. A
  // tap during an entrance does the same.
  void finishEntrance();
  // The entrance under way lands now, tweens and delayed steps alike, once
  // the page has had its first frame.
  void landEntrance();
  void OnMenuPageCall();
  void OnMenuPageReverse();
  void OnSettingsPageCall();
  void OnSettingsPageReverse();
  void OnUpgradePageCall();
  void OnUpgradePageReverse();
  void OnThemeSelctionCall();
  void OnThemeSelctionBack();
  void OnLevelSelPageCall();
  void OnLevelSelPageReverse();
  void OnStorePageCall();
  void OnStorePageReverse();
  void OnCoinPageCall();
  void OnCoinPageReverse();
  void OnLevelCompleteCall();
  void OnLevelFailCall();

  void ChangeAlphaVal(float val);
  void ChangeAlphaVal1(float Val);
  void FillAmount(float Val);
  void After();
  void AfterVIew();

 private:
  // The first step of every menu page's entrance.
  void showAs(Pages page);
  // Scale-ins of bar and title, then the fill.
  void standardIn(const Timing& t);
  void growButtons(const Timing& t);
  // The bar and the title slide back from local y 0 to where they stand.
  void standardSlides(const Timing& t);
  void fadeTextsIn();
  void growView(float size, float delay, float time);
  void riseTo(eng::GameObject* part, glm::vec2 place, float time);
  void standardOut();
  void reverseBoard();
  void setTextAlpha(float alpha);
  // The title and the bar back where the page lays them out, their slides
  // dropped.
  void settleParts();

  std::vector<glm::vec3> pos;  // the buttons' anchored positions at activation
  // The title's and the bar's anchored positions as the page lays them out,
  // taken at the first activation.
  std::optional<glm::vec2> titleHome, barHome;
  bool begun_ = false;  // its first frame has run
  bool entering_ = false;
  bool finishAsked_ = false;
  std::optional<double> settlesAt_;  // game time the entrance's last tween ends
};
