/*
 * Hands out one sprite per arena, whose texture carries a function that builds the arena's stage
 * with a camera in it. Asking for a sprite builds no scene; that happens when `view` is called.
 */
#include "scenes/arena_pictures.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/camera.h"
#include "fight/arena_content.h"
#include "scenes/arena_stage.h"
#include "scenes/game_content.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 320;

std::unique_ptr<eng::Scene> arenaView(int theme) {
  // Themes count from 1, arenas from 0; at() throws if the content has fewer arenas.
  const ArenaSpec& arena = loadedArenaContent().arenas.at(static_cast<std::size_t>(theme - 1));
  auto scene = std::make_unique<eng::Scene>("Picture" + arena.scene);
  buildArenaStageInSteps(*scene, arena).finish();
  // From about where a fight is watched, looking a little higher, to take in the place.
  eng::GameObject& eye = scene->createObject("Main Camera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({1.5f, 2.6f, -7.5f});
  eye.transform().setEulerAngles({3.0f, -6.0f, 0.0f});
  auto& camera = eye.addComponent<eng::Camera>();
  camera.backgroundColor = arena.look.sky;
  camera.fieldOfView = 50.0f;
  return scene;
}

}  // namespace

std::shared_ptr<const eng::Sprite> arenaPicture(int theme) {
  static std::array<std::shared_ptr<const eng::Sprite>, 4> made;
  // Checked before the slot is indexed, so a theme outside 1 to 4 gives null.
  if (theme < 1 || theme > static_cast<int>(made.size())) return nullptr;
  auto& slot = made[static_cast<std::size_t>(theme - 1)];
  if (slot) return slot;
  auto picture = std::make_shared<eng::Texture>();
  picture->name = "ArenaPicture" + std::to_string(theme);
  picture->width = kWidth;
  picture->height = kHeight;
  // `theme` is captured by value, because the function runs after this call has returned.
  picture->view = [theme] { return arenaView(theme); };
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = picture->name;
  sprite->texture = std::move(picture);
  slot = std::move(sprite);
  return slot;
}
