#pragma once

#include <optional>
#include <string_view>

// The five enemy kinds; the value indexes the roster's templates and texture
// lists. The fifth kind is the fat one.
enum class enemyType { _enemy1, _enemy2, _enemy3, _enemy4, _enemy5 };
inline constexpr int enemyTypeCount = 5;

// The reaction animations, sent as "SelectedReactNumber".
enum class HitReaction {
  OnHeadHeavy,
  OnHeadHeavy1,
  empty,
  OnHeadSmall,
  OnHeadHeavy2,
  OnStomockHeavy,
  OnStomockSmall,
  OnHeadHeavy3,
  OnStomockSmall1,
  OnStomockHeavy1,
  OncenterPoint,
  OnHeadHeavy4,
};

enum class enemycharacterState { idle, run, hitting, readytoHitPlayer, movingBack };

std::string_view enemyTypeName(enemyType t);
std::optional<enemyType> enemyTypeFromName(std::string_view name);
std::string_view enemycharacterStateName(enemycharacterState s);
