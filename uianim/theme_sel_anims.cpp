/*
 * On start each button that is set scales up from zero in x and y with an elastic ease.
 */
#include "uianim/theme_sel_anims.h"

#include "engine/tween/tween.h"

void ThemeSelAnims::start() {
  for (eng::GameObject* button : {HomeBtn.get(), moreBtn.get()})
    if (button)
      eng::scaleFrom(*button, {.x = 0, .y = 0, .time = 0.7f, .delay = 0.1f, .ease = eng::EaseType::easeOutElastic});
}
