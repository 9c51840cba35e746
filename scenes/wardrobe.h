#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/look/material.h"
#include "engine/look/sprite.h"
#include "engine/look/texture.h"
#include "progress/upgrade_page_list.h"
#include "scenes/arena_rig.h"

class MenuUnlockElementCheck;

// What the player's fighter can wear, drawn once and shared by the menu
// stage and the arenas: a texture per jacket, glove and tattoo (the sixth
// tattoo is bare skin), and the figure with its jacket model and glove spikes.
namespace wardrobe {

using Textures = std::vector<std::shared_ptr<const eng::Texture>>;

const Textures& jacketTextures();
const Textures& gloveTextures();
const Textures& tattooTextures();
// The five item pictures of a category on the upgrade page.
std::vector<std::shared_ptr<const eng::Sprite>> itemPictures(upgradePageList category);

// The player's figure: the jacket, skin and glove materials whose textures
// the worn items set, the jacket model and both spikes.
struct Fighter {
  rig::Parts parts;
  std::shared_ptr<eng::Material> jacketMaterial, skinMaterial, gloveMaterial;
  eng::GameObject* jacket = nullptr;
  std::array<eng::GameObject*, 2> spikes{};
};

// Builds the figure under `root` dressed in what is worn now.
Fighter buildPlayerFigure(eng::GameObject& root, float rootHeight);

// Hands the menu's equipment counter the figure it dresses and the textures.
void wire(MenuUnlockElementCheck& counter, const Fighter& fighter);

}  // namespace wardrobe
