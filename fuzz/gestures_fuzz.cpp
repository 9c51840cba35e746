// Any bytes as a stream of touches (fingers down, moving, lifted, cancelled,
// frames passing) on a fight screen with both recognisers and the fighter
// they drive: whatever the fingers do, the gesture code holds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "fight/character_control.h"
#include "fight/game_manager.h"
#include "input/new_swipe_script.h"
#include "input/swipe_script.h"
#include "progress/static_variables.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// Six bytes a touch: what happens, which finger, and where (pixels, well
// past the screen's edges either way).
void play(eng::Engine& engine, const std::uint8_t* touch) {
  const int finger = touch[1] % 4;
  const glm::vec2 at{static_cast<float>(static_cast<std::int16_t>(touch[2] | touch[3] << 8)),
                     static_cast<float>(static_cast<std::int16_t>(touch[4] | touch[5] << 8))};
  eng::Input& input = engine.input();
  switch (touch[0] % 5) {
    case 0: input.fingerDown(finger, at); break;
    case 1: input.fingerMove(finger, at); break;
    case 2: input.fingerUp(finger, at); break;
    case 3: input.fingerCancel(finger); break;
    default:
      for (int i = 0; i <= touch[1] % 8; ++i) engine.step(frame);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StaticVariables::reset();
  StaticVariables::tutoShown = "true";
  NewSwipeScript::swipesDirection = swipes::None;
  eng::Engine engine;
  eng::activeScene().createObject("GameManager").addComponent<GameManager>();
  eng::GameObject& player = eng::activeScene().createObject("Player");
  player.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  player.addComponent<CharacterControl>();
  eng::GameObject& recognisers = eng::activeScene().createObject("Input");
  recognisers.addComponent<NewSwipeScript>();
  recognisers.addComponent<SwipeScript>();
  // Past the fighter's opening lock, so gestures reach its moves.
  for (int i = 0; i < 190; ++i) engine.step(frame);
  for (std::size_t at = 0; at + 6 <= size; at += 6) play(engine, data + at);
  engine.step(frame);
  return 0;
}
