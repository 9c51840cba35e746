#pragma once

#include <initializer_list>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "uianim/for_menu_animations.h"

// The menu stage's intro fight, where it leaves the stage, and an intro cut
// short by a tap.
namespace stageIntro {

// Where the opponent's run of the intro ends, in front of the fighter.
inline const glm::vec3 opponentRunEnd{-3.65f, 29.879f, 18.077f};

// The fighter stands on its stand, idle, as the intro leaves it.
void standFighter(const eng::Ref<eng::Animator>& fighter);
// The intro's delayed steps and routines of the stage controller end unrun.
void stopSteps(eng::Component& stage, std::initializer_list<const char*> steps);
// The stage lands where the intro ends: the camera's fly-in off and the
// camera behind `mark` looking at it, the fighter on its stand, the opponent
// knocked down where its run ends.
void land(eng::Component& camera, const eng::Ref<eng::Animator>& fighter, const eng::Ref<eng::Animator>& opponent,
          const eng::Ref<eng::GameObject>& mark, float distance);
// Pages under way land at once.
void landEntrances(std::initializer_list<const eng::Ref<ForMenuAnimations>*> pages);

}  // namespace stageIntro
