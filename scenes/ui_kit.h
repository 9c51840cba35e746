#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Small builders for the game's screens: every screen is made of the same
// canvas, panels, pictures, captions and buttons.
namespace kit {

// Where an element sits in its parent: one anchor point (or a stretch from
// anchor to anchorMax), its pivot, size and anchored position, in canvas units.
struct Place {
  glm::vec2 anchor{0.5f};
  std::optional<glm::vec2> anchorMax = std::nullopt;
  glm::vec2 pivot{0.5f};
  glm::vec2 size{100.0f};
  glm::vec2 pos{0.0f};
};

// The screens' colours: buttons in accent or quiet, second lines muted,
// coins gold.
const glm::vec4 white{1.0f};
const glm::vec4 accent{0.95f, 0.6f, 0.15f, 1.0f};
const glm::vec4 quiet{0.22f, 0.27f, 0.5f, 1.0f};
const glm::vec4 muted{0.75f, 0.78f, 0.88f, 1.0f};
const glm::vec4 gold{1.0f, 0.82f, 0.2f, 1.0f};

// Centred in the parent.
Place centred(glm::vec2 size, glm::vec2 pos = {0.0f, 0.0f});
// Pinned to a point of the parent (a corner, an edge's middle), pivot there too.
Place pinned(glm::vec2 anchor, glm::vec2 size, glm::vec2 pos);
// Stretched between two anchor points, grown by sizeDelta.
Place stretched(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta);
// Covering the whole parent.
Place whole();

// A full-screen canvas at the root of the scene.
eng::GameObject& canvas(eng::Scene& scene, std::string name = "Canvas", int sortingOrder = 0);
// An empty rectangle, for groups and pages.
eng::GameObject& group(eng::GameObject& parent, std::string name, Place place);
// A rectangle stretched over its whole parent.
eng::GameObject& fill(eng::GameObject& parent, std::string name);
eng::Image& image(eng::GameObject& parent, std::string name, Place place, glm::vec4 color,
                  std::shared_ptr<const eng::Sprite> sprite = nullptr);
// An image that lets touches through to what lies beneath it.
eng::Image& picture(eng::GameObject& parent, std::string name, Place place, glm::vec4 color,
                    std::shared_ptr<const eng::Sprite> sprite = nullptr);
eng::Text& label(eng::GameObject& parent, std::string name, Place place, std::string text, int fontSize = 28,
                 glm::vec4 color = white, eng::Text::Align align = eng::Text::Align::center);
// A panel button with a caption child named "Text", calling target.method(argument).
eng::Button& button(eng::GameObject& parent, std::string name, Place place, std::string caption,
                    eng::Component& target, std::string method, eng::Button::Argument argument = {},
                    glm::vec4 color = accent);

// Keeps `element` clear of `other` by `gap` should that grow (a button grown
// to a thumb's size): it steps `away`, one of the four directions.
// With `wholeRow` it steps even where `other` lies wholly beside it, so a row
// of elements given the same `other` steps together.
void keepClear(eng::GameObject& element, eng::GameObject& other, glm::vec2 away, float gap, bool wholeRow = false);
// Keeps the elements under `group` (a row, a grid) `gap` apart should some
// grow: they spread out evenly from their middle.
void keepApart(eng::GameObject& group, float gap);

}  // namespace kit
