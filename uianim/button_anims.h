#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "uianim/move_ui_base_canvas.h"

// A group of UI elements, one per direct child, that come in together and go
// out together, with an optional dark backdrop shown while the group is.
// The group must be active when its scene starts: its children take their
// hidden start places in its first 0.2 s, then it hides until called.
class ButtonAnims : public eng::Behaviour<ButtonAnims> {
 public:
  std::vector<eng::Ref<MoveUiBaseCanvas>> _buttons;  // rebuilt from the children at start
  bool blackScreen = false;
  eng::Ref<eng::GameObject> _blackTexture;

  static void bindMethods(eng::Methods<ButtonAnims>& m);

  void onEnable() override;
  void start() override;
  void onDisable() override;

  void CallAllAnims();
  void ReverseAll();
  void After1();
  void After();

 private:
  void showBackdrop(bool shown) const;
};
