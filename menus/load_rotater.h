#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/look/text_mesh.h"

// A spinning loading sign with a "Loading." caption whose dots count up, and
// a backdrop that fades in.
class loadRotater : public eng::Behaviour<loadRotater> {
 public:
  eng::Ref<eng::GameObject> bg;        // may be absent
  eng::Ref<eng::TextMesh> loadingTxt;  // may be absent

  void start() override;
  void update() override;
  void loadingprogress();

  static void bindMethods(eng::Methods<loadRotater>& m) { m.add("loadingprogress", &loadRotater::loadingprogress); }
};
