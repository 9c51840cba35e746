/*
 * Numbers the fighter's moves and states from 0 without gaps. A move inserted in the middle shifts
 * the later values, and with them the animator's numbers and the name lists.
 */
#pragma once

#include <string_view>

// The fighter's moves; the value is the animator's "SelectedkickNumber".
enum class kicks {
  empty,
  empty1,
  LegMiddle1,
  Up1,
  Up2,
  HandSpecialMiddle,
  HandMiddle,
  LegMiddle2,
  FinishMoveHands,
  LegMiddle3,
  SpecialLegUp,
  SpecialLegMiddle,
  DoorOpen1,
  DoorOpen2,
  FinishMoveUp1,
  FinishMoveUp2,
  ToCenterPoint,
  BackFlipHit,
  LegDown,
};

enum class playercharacterState { playing, dead, waiting };

std::string_view kicksName(kicks k);
std::string_view playercharacterStateName(playercharacterState s);
