#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/look/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The loading screen: loads the scene named in loadLevelName asynchronously
// and shows its progress.
class LevelProgress : public eng::Behaviour<LevelProgress> {
 public:
  eng::Ref<eng::Text> loadingText;
  eng::Ref<eng::Image> ProgressBar;  // filled image
  eng::Ref<eng::Image> loadingBG;
  std::shared_ptr<const eng::AsyncLoad> async;  // none until the load starts
  // The scene to load next; none until a caller sets it. Kept after use.
  static std::optional<std::string> loadLevelName;
  std::vector<eng::Ref<eng::GameObject>> textDisplay;  // all inactive; one is shown
  std::vector<std::shared_ptr<const eng::Sprite>> _images;

  void start() override;
  void update() override;
  eng::Routine LoadLevel(std::string Level);
  void describe(nlohmann::json& out) const override;

 private:
  void showRandomBackground();
  void showRandomMessage();
};
