/*
 * Runs one enemy from spawn to removal. start gives the body its own material, dresses it, takes a
 * side and joins the roster; update then walks it, and only the body EnemyManager has selected
 * goes on to decide about attacking or retreating. GotHit ends in a reaction or in die, which
 * schedules two later steps: After2 leaves the roster, and AfterDead begins the fade that destroys
 * the object. The player reference, kind and texture have to be set before start, which reads
 * them.
 */
#include "fight/enemy_character.h"

#include <glm/gtx/norm.hpp>

#include "audio/audio_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/prefs/pref_store.h"
#include "fight/character_control.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/stored_limits.h"

void EnemyCharacter::bindMethods(eng::Methods<EnemyCharacter>& m) {
  // die and AfterDead name these methods by the same strings, so a rename has to be made in both
  // places.
  m.add("After2", &EnemyCharacter::After2);
  m.add("AfterDead", &EnemyCharacter::AfterDead);
  m.add("changeAlpha", &EnemyCharacter::changeAlpha);
}

// Every enabling restores the full allowance of retreats that canMoveBackFor limits.
void EnemyCharacter::onEnable() { currentMoveBack = 0.0f; }

void EnemyCharacter::start() {
  if (StaticVariables::tutorialRunning()) distance = 4.0f;
  if (weapon) weapon->gameObject().setActive(weaponIsThere);
  // An armed body draws its weapon here, 0 to 4, replacing any selectedWeapon written earlier.
  // dress uses the number as an index, so weaponMeshes needs at least five entries.
  if (weaponIsThere) selectedWeapon = eng::random().range(0, 5);
  healthVal = 100.0f;
  _self = gameObject().getComponentInChildren<eng::Animator>();
  if (!bodyCollider) bodyCollider = gameObject().getComponent<eng::Collider>();
  if (mainMesh)
    if (auto* renderer = mainMesh->getComponent<eng::MeshRenderer>()) {
      // The old material is remembered before material() is called, because wearOwnClothes finds
      // the other body parts by comparing their pointers with it.
      const std::shared_ptr<eng::Material> clothes = renderer->sharedMaterial;
      renderer->material();
      mat = renderer->sharedMaterial;
      wearOwnClothes(clothes);
    }
  dress();

  // The side is settled once here; later targets are computed from this fromLeft even if the
  // fighter moves past the body.
  fromLeft = takeStance(transform());
  // Joins the roster only after the stance is taken, since EnemyManager picks its tutorial enemies
  // by fromLeft.
  EnemyManager::_instance->_enemies.emplace_back(this);
  chooseAttack();
}

// The body's parts share one cloth, so the whole body takes the texture and
// fades as one.
void EnemyCharacter::wearOwnClothes(const std::shared_ptr<eng::Material>& clothes) {
  std::vector<eng::MeshRenderer*> renderers;
  gameObject().getComponentsInChildren(renderers, true);
  for (eng::MeshRenderer* r : renderers)
    if (r->sharedMaterial == clothes) r->sharedMaterial = mat;
}

// Texture and weapon by kind; some clothes have no extra mesh.
void EnemyCharacter::dress() {
  const EnemyManager& roster = *EnemyManager::_instance;
  // The mesh is assigned even for an unarmed body, whose weapon object start has merely
  // deactivated, so the index must be valid there too; at() throws otherwise.
  if (weapon) weapon->mesh = roster.weaponMeshes.at(static_cast<std::size_t>(selectedWeapon));
  const auto t = static_cast<std::size_t>(selectedTextureType);
  if (mat) mat->mainTexture = roster.texturesOf(_type).at(t);
  if (_type == enemyType::_enemy5 && extraMesh)
    if (auto* shirt = extraMesh->getComponent<eng::MeshRenderer>()) shirt->material().mainTexture = roster._enemy5Shirts.at(t);
  if (hidesExtraMesh(_type, selectedTextureType) && extraMesh) extraMesh->setActive(false);
}

void EnemyCharacter::update() {
  // Walking comes before the selection test so that waiting bodies move as well.
  movementStep();
  if (EnemyManager::_instance->selectedEnemy.get() != this) {
    // Recomputed every frame so the queue follows the fighter: with him at x 10 and a distance of
    // 6.5, a body on the left waits at 3.5.
    if (!dead) target = {besidePlayer(distance), y, z};
    return;
  }
  if (dead) return;
  const float d = glm::distance(playerPosition(), transform().position());
  if (d < 2.0f) {
    if (healthVal > 0.0f) attackDecision();
  } else if (_state == enemycharacterState::readytoHitPlayer) {
    target = {besidePlayer(minDistancePlayer), y, z};
  }
  const float now = eng::time().now();
  // After a retreat at second 20 an idle enemy is ready again once second 23 has passed.
  // waitTimeForEscape starts at 0, so one that never retreated only needs the clock to be past 3.
  if (_state == enemycharacterState::idle && now > waitTimeForEscape + 3.0f) {
    _state = enemycharacterState::readytoHitPlayer;
    currentTime = now;
  }
}

void EnemyCharacter::prefetch() const {
  __builtin_prefetch(this);
  const auto* from = reinterpret_cast<const char*>(&player);
  // Points at the last byte of distance. The span from player to here relies on the declaration
  // order of both classes; fields inserted between them make it longer.
  const auto* last = reinterpret_cast<const char*>(&distance + 1) - 1;
  for (const char* at = from; at < last; at += 64) __builtin_prefetch(at);
  // Steps of 64 can miss the final cache line: a 70-byte span starting at byte 60 of a line
  // touches three lines, while the loop reaches only bytes 60 and 124, in the first two.
  __builtin_prefetch(last);
}

void EnemyCharacter::movementStep() {
  // _state, currentTime and target go in by reference, so a run that starts or ends here already
  // counts in this frame's attack decision.
  if (!dead) legs_.step(transform(), target, fromLeft, speed, _self, _state, currentTime);
}

void EnemyCharacter::attackDecision() {
  if (GameManager::_instance->_state == gameState::levelFailed) return;
  if (retreat()) return;
  const float now = eng::time().now();
  // A running body has to arrive before it swings, and one already hitting has to finish its
  // window.
  if (_state != enemycharacterState::run && _state != enemycharacterState::hitting) startAttack();
  // With waitTime 2.5, a window opened at second 10 closes after 12.5. Clearing canHitNow also
  // permits the next retreat, and the idle state lets a later frame attack again.
  if (now > currentTime + waitTime && _state == enemycharacterState::hitting) {
    canHitNow = false;
    currentTime = now;
    _state = enemycharacterState::idle;
  }
}

// A weakened enemy backs off to its waiting place a limited number of times;
// returns true when the decision ends here.
bool EnemyCharacter::retreat() {
  // Needs health of 50 or less, retreats left, and no retreat since the last attack window closed.
  // With canMoveBackFor at 2, the third attempt returns false and the enemy keeps attacking.
  if (!(healthVal <= 50.0f && currentMoveBack < canMoveBackFor && !canHitNow)) return false;
  const float now = eng::time().now();
  waitTimeForEscape = now;
  currentTime = now;
  // Already heading for the waiting place: the timers are refreshed but no retreat is used up. The
  // exact float comparison matches only while the fighter's x gives the same result as when target
  // was set.
  if (target.x == besidePlayer(distance)) return true;
  canHitNow = true;
  currentMoveBack += 1.0f;
  // May hand the selection to another enemy, or to this one again, while it backs away.
  EnemyManager::_instance->SetNextFromEnemy();
  currentTime = now;
  target.x = besidePlayer(distance);
  return true;
}

void EnemyCharacter::startAttack() {
  const CharacterControl* fighter = CharacterControl::_instance;
  const bool fighterAlive = fighter && fighter->_state != playercharacterState::dead;
  // In the tutorial the enemy squares up without swinging.
  if (_self && fighterAlive && !StaticVariables::tutorialRunning()) _self->setTrigger("Hit");
  SetColliders(true);
  // Takes the fighter's z rather than the stored one, so the enemy also closes the gap in depth;
  // only x is then shifted to the fighting distance.
  target = playerPosition();
  target.x = besidePlayer(minDistancePlayer);
  _state = enemycharacterState::hitting;
  currentTime = eng::time().now();
}

void EnemyCharacter::GotHit(kicks _kick, float damage) {
  // A body already beaten is not beaten again: a second limb landing on it
  // would hand the roster a second death and pay the level twice.
  if (healthVal <= 0.0f) return;
  // Restarting the timer prolongs an attack window that is already open.
  currentTime = eng::time().now();
  healthVal -= damage;
  if (healthVal <= 0.0f) {
    die(_kick);
    return;
  }
  // Switching the hands off ends the current swing's reach; the next startAttack turns them on
  // again.
  SetColliders(false);
  showReaction(_kick, fromLeft);
}

void EnemyCharacter::die(kicks kick) {
  SetColliders(false);
  // The roster moves on after half a second, well before the fade, which waits 2 or 4 seconds
  // depending on the kick.
  invoke("After2", 0.5f);
  AudioManager::playEffect(&AudioManager::enemyDie);
  fall(kick, legs_);
  invoke("AfterDead", fadeDelayFor(kick));
}

void EnemyCharacter::GiveHit() {
  AudioManager::playEffect(weaponIsThere ? &AudioManager::enemyWithWeapon : &AudioManager::enemyHit1);
  if (CharacterControl* fighter = CharacterControl::_instance) fighter->GotHit(static_cast<int>(strength));
}

void EnemyCharacter::MoveBack(float Dis) {
  const glm::vec3 p = playerPosition();
  transform().setPosition({fromLeft ? p.x - Dis : p.x + Dis, p.y - 0.4f, p.z});
  // Stops walking and attack decisions, yet health stays as it was and the body remains in the
  // roster.
  dead = true;
}

void EnemyCharacter::SetColliders(bool status) {
  if (handcollider1) handcollider1->setEnabled(status);
  if (handCollider2) handCollider2->setEnabled(status);
}

void EnemyCharacter::After2() {
  EnemyManager& roster = *EnemyManager::_instance;
  // Must precede SetNext, which treats an empty roster as a completed level and would otherwise
  // still count this body.
  std::erase_if(roster._enemies, [this](const eng::Ref<EnemyCharacter>& e) { return e.get() == this; });
  roster.SetNext();
}

void EnemyCharacter::AfterDead() {
  if (mat) mat->shader = "Transparent/Diffuse";
  startRoutine("changeAlpha");
}

eng::Routine EnemyCharacter::changeAlpha() {
  float a = 1.0f;
  while (a > 0.0f) {
    if (mat) mat->color = {0.5f, 0.5f, 0.5f, a};
    // Subtracts twice one frame's time per 0.2 second wait. At 0.02 seconds a frame that is 0.04 a
    // step, so about 25 steps or five seconds.
    a -= 2.0f * eng::time().deltaTime();
    co_await eng::waitSeconds(0.2f);
  }
  eng::destroy(gameObject());
  // Deaths are counted once the fade is over, with a separate stored counter for the fifth kind.
  if (_type == enemyType::_enemy5) {
    StaticVariables::currentFatEnemyDead = addSaturated(StaticVariables::currentFatEnemyDead, 1);
    eng::prefs().setInt(std::string(prefKey(playerprefsStrings::FatEnemyDeadCount)), StaticVariables::currentFatEnemyDead);
  } else {
    StaticVariables::currentNormalEnemyDead = addSaturated(StaticVariables::currentNormalEnemyDead, 1);
    eng::prefs().setInt(std::string(prefKey(playerprefsStrings::normalEnemyDeadCount)),
                        StaticVariables::currentNormalEnemyDead);
  }
}

float EnemyCharacter::besidePlayer(float offset) const { return EnemyBody::besidePlayer(offset, fromLeft); }

glm::vec3 EnemyCharacter::playerPosition() const { return player->transform().position(); }
