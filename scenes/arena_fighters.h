#pragma once

#include <memory>
#include <string>

#include "engine/core/prefab.h"
#include "engine/core/scene_manager.h"
#include "engine/look/mesh.h"
#include "fight/arena_content.h"
#include "scenes/arena_rig.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class CharacterControl;

struct PlayerFighter {
  CharacterControl* control = nullptr;
  eng::GameObject* root = nullptr;
  eng::GameObject* cameraTarget = nullptr;
};

// The player's fighter, tagged "Player", dressed in the equipment worn: the
// figure, its body and moves, then its hit boxes, a step each. `built` is
// filled in as the steps run.
eng::BuildTask buildPlayerFighterInSteps(eng::Scene& scene, PlayerFighter& built);

// How an enemy kind looks, for the stages that show one outside a fight.
rig::Build enemyFighterLook(enemyType kind);

// The template of one enemy kind with its pace in this arena.
eng::Prefab buildEnemyTemplate(enemyType kind, const EnemyTemplateSpec& pace);

// The tutorial's sparring partner, standing beside `player` under `parent`.
void buildSparringPartner(eng::GameObject& parent, eng::GameObject& player);

// A weapon mesh by its name in the arenas file.
std::shared_ptr<const eng::Mesh> weaponMesh(const std::string& name);
