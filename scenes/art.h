#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/look/sprite.h"
#include "engine/look/texture.h"

// The game's pictures, drawn by code the first time they are shown and shared. Sprites are
// white where they are coloured, so one picture serves every tint.
namespace art {

std::shared_ptr<const eng::Sprite> roundedPanel();  // rounded rectangle with a soft rim
std::shared_ptr<const eng::Sprite> solid();         // plain white square
std::shared_ptr<const eng::Sprite> circle();
std::shared_ptr<const eng::Sprite> star();
std::shared_ptr<const eng::Sprite> arrow();        // points to the left of the screen
std::shared_ptr<const eng::Sprite> lock();
std::shared_ptr<const eng::Sprite> coin();
std::shared_ptr<const eng::Sprite> tick();  // a check mark, for something done
std::shared_ptr<const eng::Sprite> speakerOn();
std::shared_ptr<const eng::Sprite> speakerOff();
// A vertical gradient background, by name, made once.
std::shared_ptr<const eng::Sprite> gradient(const std::string& name, glm::vec4 top, glm::vec4 bottom);

// A texture of stripes or checks for clothes and floors.
std::shared_ptr<const eng::Texture> pattern(const std::string& name, glm::vec4 a, glm::vec4 b, int stripes,
                                            bool checks);

// A building's face at night: rows of windows, some lit, in a dark wall;
// repeats seamlessly.
std::shared_ptr<const eng::Texture> windows(const std::string& name, glm::vec4 wall, glm::vec4 lit);

// Courses of bricks in a mortar colour; repeats seamlessly.
std::shared_ptr<const eng::Texture> bricks(const std::string& name, glm::vec4 brick, glm::vec4 mortar);

// Upright ribs, as on a steel container's sides; repeats seamlessly.
std::shared_ptr<const eng::Texture> ribs(const std::string& name, glm::vec4 rib, glm::vec4 groove, int count);

// A soft round glow, white in the middle and clear at the rim: lamp light
// on the ground, dust.
std::shared_ptr<const eng::Texture> softGlow();

}  // namespace art
