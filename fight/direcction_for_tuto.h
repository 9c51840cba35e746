#pragma once

// The move the tutorial's current step expects.
enum class direcctionForTuto { tap, right, rightUp, tapLeft, left, leftUp, up };
