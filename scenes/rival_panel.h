#pragma once

namespace eng {
class GameObject;
}

// The race's part of the fight HUD: the rival's health, hits and enemies left
// under the player's own health, and a line for the race's news, with the
// link that fills them (on the referee's object). None of it takes touches,
// so a fight plays the same with the panel shown or hidden.
void buildRivalPanel(eng::GameObject& referee, eng::GameObject& canvas, eng::GameObject& playArea);
