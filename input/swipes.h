#pragma once

// The gestures a recogniser hands to the fighter. The up-right and up-left
// swipes travel as right and left with the fighter's up flag raised.
enum class swipes { left, right, up, down, rightUp, leftUp, tapLeft, tapRight, None };
