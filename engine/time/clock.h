#pragma once

#include <optional>

#include "engine/time/date.h"

namespace eng {

// The calendar day the game believes it is. Tests and the runner's --today
// pin it so that day-by-day rewards can be played through on demand.
class Clock {
 public:
  // The fixed date when one is set, else the local date of the system clock.
  Date today() const;
  void setToday(Date date);
  void clearFixedDate();

 private:
  std::optional<Date> fixed_;
};

}  // namespace eng
