#pragma once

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
// PlayAnimations(true) takes them out and deactivates the page. Only the
// fight's two result pages are choreographed so far, and they have no exit:
// reversing them plays the entrance again; the menu pages come with the menu.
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

  static void bindMethods(eng::Methods<ForMenuAnimations>& m);

  void onEnable() override;
  void start() override;
  void onDisable() override;

  void PlayAnimations(bool reverse);
  void OnLevelCompleteCall();
  void OnLevelFailCall();

  void ChangeAlphaVal(float val);
  void ChangeAlphaVal1(float Val);
  void FillAmount(float Val);
  void After();
  void AfterVIew();

 private:
  struct Timing {
    float parts;          // delay of the bar's and the title's pop
    float fillTime, fillDelay;
    float buttonScale, buttonDelay;
    float barDelay, barTime;
    float titleDelay, titleTime;
  };
  // Scale-ins of bar and title, the fill and the buttons' widening.
  void standardIn(const Timing& t);
  // The bar and the title slide back from local y 0 to where they stand.
  void standardSlides(const Timing& t);
  void fadeTextsIn();
  void setTextAlpha(float alpha);

  std::vector<glm::vec3> pos;  // the buttons' anchored positions at activation
};
