#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "fight/direcction_for_tuto.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The first fight's lessons: one instruction at a time, seven moves, then
// the tutorial is done for good.
class TutorialManager : public eng::Behaviour<TutorialManager> {
 public:
  direcctionForTuto _direction = direcctionForTuto::tap;
  int number = 0;
  eng::Ref<eng::Image> _arrow;
  eng::Ref<eng::Image> _textBoard;
  eng::Ref<eng::Text> textTuto;
  // Between an accepted move and the next instruction every input is ignored.
  static bool tutoDone;

  static void bindMethods(eng::Methods<TutorialManager>& m);

  void start() override;
  void ShowTuto();
  void ClearTextAndImage();
  eng::Routine After();

 private:
  void showStep(direcctionForTuto direction, const char* instruction, bool arrow, float rx, float ry, float rz);
  void finish();
  void setText(const char* instruction, bool board);
  void showArrow(bool shown);
};
