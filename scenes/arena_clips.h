#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

// The fighters' animation sets, built once from key poses and shared by
// every fighter of their side.
namespace clips {

// The player's moves by "SelectedkickNumber", crouch, reactions, death,
// intro and the win; curves address the rig below the fighter's "Model".
std::shared_ptr<const eng::AnimatorController> playerController();

// An enemy's runs, attacks 0 to 6, reactions 7, 9 and 10 and deaths 0 to 2;
// the animator sits on the enemy's "Model" itself.
std::shared_ptr<const eng::AnimatorController> enemyController();

// The menu stage's fighter: "Jump" onto the stand, "Hit" for the intro's
// flip kick, and "GoStandIdle" for the upgrade page's stance. The two lists
// name the animation events of the jump's landing and of the kick's blow.
std::shared_ptr<const eng::AnimatorController> menuFighterController(const std::vector<std::string>& landing,
                                                                     const std::vector<std::string>& strike);

}  // namespace clips
