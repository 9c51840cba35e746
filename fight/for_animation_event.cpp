/*
 * Passes the events bound here by name to the one fighter in CharacterControl::_instance, and does
 * nothing when there is no fighter.
 */
#include "fight/for_animation_event.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "fight/character_control.h"

void ForAnimationEvent::bindMethods(eng::Methods<ForAnimationEvent>& m) {
  m.add("OnColliderOff", &ForAnimationEvent::OnColliderOff);
  m.add("OnColliderOn", &ForAnimationEvent::OnColliderOn);
  m.add("OnPunch", &ForAnimationEvent::OnPunch);
  m.add("SwipeFalse", &ForAnimationEvent::SwipeFalse);
}

void ForAnimationEvent::OnColliderOff() {
  if (CharacterControl* fighter = CharacterControl::_instance) fighter->gameObject().setTag("Block");
}

// Takes the "Block" tag off again, so that an enemy hand counts as a hit. It also enables the
// collider, while OnColliderOff changes only the tag.
void ForAnimationEvent::OnColliderOn() {
  CharacterControl* fighter = CharacterControl::_instance;
  if (!fighter) return;
  fighter->gameObject().setTag("Player");
  if (auto* body = fighter->gameObject().getComponent<eng::Collider>()) body->setEnabled(true);
}

void ForAnimationEvent::OnPunch() {
  if (CharacterControl* fighter = CharacterControl::_instance) fighter->OnPunch();
}

// Kept for the animations that still call it; swipes are no longer cleared from here.
void ForAnimationEvent::SwipeFalse() {}
