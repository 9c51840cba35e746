#pragma once

#include <initializer_list>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "uianim/for_menu_animations.h"

// The menu stage as its intro leaves it, for an intro cut short by a tap.
namespace stageIntro {

// The intro's delayed steps and routines of the stage controller end unrun.
void stopSteps(eng::Component& stage, std::initializer_list<const char*> steps);
// The opponent lies knocked down where its run ends.
void knockDown(const eng::Ref<eng::Animator>& opponent, glm::vec3 runEnd);
// The camera stands behind its marker, looking at it, as the follow leaves
// it once it has caught up.
void standBehind(eng::Transform& camera, const eng::Ref<eng::GameObject>& mark, float distance);
// Pages under way land at once.
void landEntrances(std::initializer_list<const eng::Ref<ForMenuAnimations>*> pages);

}  // namespace stageIntro
