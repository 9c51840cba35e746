#pragma once

namespace eng {
class GameObject;
}
class ForMenuAnimations;

// The menus' moving decorations. The screens' builders call each of these
// once.
namespace decor {

// The main page's emblem: a belt flies in with two tyres, the words and the
// shines pop up, the play and store buttons rise, then it rocks and glows.
void decorateMainPage(ForMenuAnimations& page);

// A vent fan that spins and a neon sign whose icon pulses with two sparks
// running round it.
void decorateRooftop(eng::GameObject& set);

// A panel hanging from the top of the screen drops in when the scene starts.
void dropIn(eng::GameObject& panel);

// The screen's corner buttons spring up when it starts.
void popCornerButtons(eng::GameObject& canvas);

}  // namespace decor
