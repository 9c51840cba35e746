/*
 * Carries out the steps that bodies on the enemies' side share: taking a side of the fighter,
 * picking an attack, reacting to a blow and falling. Results are left in the shared fields, mainly
 * target and dead, which the owner's update reads on later frames. takeStance has to come first,
 * because it stores the y and z that showReaction builds its target from.
 */
#include "fight/enemy_body.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "fight/character_control.h"
#include "fight/enemy_legs.h"

namespace {

void tellFighter(float health) {
  if (CharacterControl* fighter = CharacterControl::_instance) fighter->selectedEnemyHealth = health;
}

}  // namespace

// With the fighter at x 10 and an offset of 1.3, a body on the left gets 8.7 and one on the right
// 11.3.
float EnemyBody::besidePlayer(float offset, bool fromLeft) const {
  const float px = player->transform().position().x;
  return fromLeft ? px - offset : px + offset;
}

bool EnemyBody::takeStance(eng::Transform& body) {
  const glm::vec3 own = body.position();
  const glm::vec3 fighter = player->transform().position();
  // An equal x counts as the right side.
  const bool fromLeft = own.x < fighter.x;
  body.setEulerAngles({0.0f, fromLeft ? 90.0f : 270.0f, 0.0f});
  target = fighter;
  target.x = besidePlayer(minDistancePlayer, fromLeft);
  y = own.y;
  z = own.z;
  target.y = y;
  target.z = z;
  return fromLeft;
}

void EnemyBody::chooseAttack() {
  if (_self) _self->setInteger("SelectedkickNumber", weaponIsThere ? eng::random().range(4, 7) : eng::random().range(0, 4));
}

void EnemyBody::showReaction(kicks kick, bool fromLeft) {
  _hitReact = reactionTo(kick);
  if (_self) {
    _self->setInteger("SelectedReactNumber", static_cast<int>(_hitReact));
    _self->setTrigger("React");
  }
  // Reads healthVal as it stands, so the caller subtracts the damage first.
  tellFighter(healthVal);
  target = {besidePlayer(minDistancePlayer, fromLeft), y, z};
}

void EnemyBody::fall(kicks kick, EnemyLegs& legs) {
  if (_self) {
    _self->setInteger("SelectedDeadNumber", deathNumberFor(kick));
    _self->setTrigger("Dead");
  }
  legs.stopRunning(_self.get());
  dead = true;
  tellFighter(0.0f);
  if (bodyCollider) bodyCollider->setEnabled(false);
}
