/*
 * Turns both enums into text with the value as array index, so each list must keep its enum's
 * order and length.
 */
#include "fight/kicks.h"

#include <array>

// ToCenterPoint has the value 16 and reads names[16]; the cast does no range check.
std::string_view kicksName(kicks k) {
  static constexpr std::array<std::string_view, 19> names{
      "empty",           "empty1",        "LegMiddle1",    "Up1",          "Up2",
      "HandSpecialMiddle", "HandMiddle",  "LegMiddle2",    "FinishMoveHands", "LegMiddle3",
      "SpecialLegUp",    "SpecialLegMiddle", "DoorOpen1",  "DoorOpen2",    "FinishMoveUp1",
      "FinishMoveUp2",   "ToCenterPoint", "BackFlipHit",   "LegDown"};
  return names[static_cast<std::size_t>(k)];
}

std::string_view playercharacterStateName(playercharacterState s) {
  static constexpr std::array<std::string_view, 3> names{"playing", "dead", "waiting"};
  return names[static_cast<std::size_t>(s)];
}
