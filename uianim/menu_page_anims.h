#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The main menu's build-up when it first starts, then two idle loops whenever
// it is up: the shines stretch in turn while the belt rocks, and the two
// character pictures swell by turns.
class MenuPageAnims : public eng::Behaviour<MenuPageAnims> {
 public:
  eng::Ref<eng::GameObject> MenuBelt;
  eng::Ref<eng::GameObject> MenuTyre1;
  eng::Ref<eng::GameObject> MenuTyre2;
  eng::Ref<eng::GameObject> MenuShine1;
  eng::Ref<eng::GameObject> MenuShine2;
  eng::Ref<eng::GameObject> RumbleTitle;
  eng::Ref<eng::GameObject> CrownTitle;
  eng::Ref<eng::GameObject> PlayBtn;
  eng::Ref<eng::GameObject> StoreBtn;
  eng::Ref<eng::GameObject> Char1;
  eng::Ref<eng::GameObject> Char2;

  static void bindMethods(eng::Methods<MenuPageAnims>& m);

  void start() override;
  void onEnable() override;

  void SetShinesScale1();
  void SetShinesScale2();
  void SetCharScale1();
  void SetCharScale2();

 private:
  void stretchShines(float first, float second, float beltTilt);

  bool builtUp = false;
};
