/*
 * Turns trigger touches into blows. Start finds the owning character among the parents, and the
 * enemy flag then sends each touch down one of two paths. An enemy hand is blocked or lands by the
 * tag it meets; a player limb scores and passes the fighter's selected move and damage to the
 * struck enemy. A GameManager must exist by the time a blow lands.
 */
#include "fight/hand_collider.h"

#include <glm/glm.hpp>

#include "audio/audio_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/game_manager.h"

bool HandCollider::specialHit = false;

namespace {

void playOnCamera(std::initializer_list<AudioManager::Clip AudioManager::*> clips) {
  for (auto clip : clips) AudioManager::playEffect(clip);
}

void spawn(const eng::Prefab& effect, glm::vec3 at) {
  if (effect) eng::instantiate(effect, at);
}

}  // namespace

void HandCollider::bindMethods(eng::Methods<HandCollider>& m) { m.add("After", &HandCollider::After); }

void HandCollider::start() {
  if (enemy) {
    _enemyChar = gameObject().getComponentInParent<EnemyCharacter>();
  } else {
    _instance = gameObject().getComponentInParent<CharacterControl>();
  }
}

void HandCollider::After() { gotHit = false; }

// The root's tag is read at each touch, not kept from start, because the fighter's tag changes
// while a move blocks.
bool HandCollider::sameTagAsRoot(const eng::Collider& other) const {
  return other.compareTag(transform().root().gameObject().tag());
}

void HandCollider::onTriggerEnter(eng::Collider& other) {
  if (enemy) {
    enemyHandTouched(other);
  } else {
    playerLimbTouched(other);
  }
}

void HandCollider::enemyHandTouched(eng::Collider& other) {
  // The first block or hit sets gotHit, and further touches are dropped until After clears it 0.8
  // seconds later, so one swing does not count twice.
  if (gotHit || sameTagAsRoot(other)) return;
  GameManager& gm = *GameManager::_instance;
  if (other.compareTag("Block")) {
    gotHit = true;
    invoke("After", 0.8f);
    spawn(gm._hitParticle1, transform().position());
    return;
  }
  if (!other.compareTag("Player")) return;
  playOnCamera({&AudioManager::gotHit});
  gotHit = true;
  invoke("After", 0.8f);
  spawn(gm._hitParticle, transform().position());
  if (_enemyChar) _enemyChar->GiveHit();
}

// A leg's effect sits one unit to the side of the fighter, chosen by the sign of the rotation's y:
// with the fighter at x 3 it appears at 4 or 2. A hand uses its own x.
glm::vec3 HandCollider::effectPoint() const {
  const eng::Transform& fighter = _instance->transform();
  const glm::vec3 f = fighter.position();
  const glm::vec3 own = transform().position();
  float x = own.x;
  if (leg) x = fighter.rotation().y >= 0.0f ? f.x + 1.0f : f.x - 1.0f;
  return {x, own.y, f.z - 0.5f};
}

void HandCollider::playerLimbTouched(eng::Collider& other) {
  if (sameTagAsRoot(other) || !other.compareTag("Enemy")) return;
  EnemyCharacter* struck = other.gameObject().getComponent<EnemyCharacter>();
  // Only a fighting enemy takes blows; a tagged prop or dummy is scenery.
  if (!struck || !_instance) return;
  const glm::vec3 at = effectPoint();
  if (leg) {
    playOnCamera({&AudioManager::kick1, &AudioManager::enemyReaction2});
  } else {
    playOnCamera({&AudioManager::Hit1, &AudioManager::enemyReaction1});
  }
  GameManager& gm = *GameManager::_instance;
  // The flag is shared by all limbs, and the first blow that lands uses it up.
  if (specialHit) {
    spawn(gm._specialHitEffect, at);
    specialHit = false;
  } else {
    spawn(gm._hitParticle1, at);
  }
  spawn(gm.scorePopUpeffect, at);
  // Hits and score are booked before the enemy takes the damage, so whatever GotHit sets off
  // already sees them.
  gm.currentHits += 1;
  gm.IncreaseScore(leg);
  struck->GotHit(_instance->selectedKick, _instance->damage);
}
