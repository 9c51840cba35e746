#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/look/mesh.h"
#include "engine/look/texture.h"
#include "fight/enemy_enums.h"

class EnemyCharacter;

// The roster: the living enemies, the one selected to come in and attack,
// and what every enemy is dressed from. An empty roster completes the level.
class EnemyManager : public eng::Behaviour<EnemyManager> {
 public:
  using Textures = std::vector<std::shared_ptr<const eng::Texture>>;

  std::vector<eng::Ref<EnemyCharacter>> _enemies;
  eng::Ref<EnemyCharacter> selectedEnemy;
  static EnemyManager* _instance;
  std::vector<std::shared_ptr<const eng::Mesh>> weaponMeshes;
  Textures _enemy1;
  Textures _enemy2;
  Textures _enemy3;
  Textures _enemy4;
  Textures _enemy5;
  Textures _enemy5Shirts;
  std::vector<eng::Prefab> _enemisPrefab;
  static float demoCount;

  static void bindMethods(eng::Methods<EnemyManager>& m);

  void onEnable() override;
  void onDisable() override;
  void start() override;

  void After();
  void SetNext();
  void SetNextTuto();
  void SetNextFromEnemy();
  void CreateEnemy(enemyType _type, bool fromRight);

  const Textures& texturesOf(enemyType type) const;

 private:
  void select(EnemyCharacter& enemy);
  int livingCount() const { return static_cast<int>(_enemies.size()); }
  EnemyCharacter* randomEnemy() const;
};
