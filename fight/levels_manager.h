#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Sets an arena up for the chosen level: camera pose, the fighter's start
// point, and the level's layout (with the tutorial in a first fight).
class LevelsManager : public eng::Behaviour<LevelsManager> {
 public:
  std::vector<eng::Ref<eng::GameObject>> levls;
  std::vector<eng::Ref<eng::GameObject>> startPos;
  std::vector<eng::Ref<eng::GameObject>> camPos;
  eng::Ref<eng::GameObject> tutoreialObj;
  int selectedCam = 0;

  static void bindMethods(eng::Methods<LevelsManager>& m);

  void start() override;
  void After();

 private:
  int levelIndex() const;
};
