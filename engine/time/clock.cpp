#include "engine/time/clock.h"

#include <ctime>

namespace eng {

Date Clock::today() const {
  if (fixed_) return *fixed_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // Without a local time zone the UTC day is the best answer left.
  if (localtime_r(&now, &local) == nullptr) return Date::fromDays(now / 86400);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Clock::setToday(Date date) { fixed_ = date; }

void Clock::clearFixedDate() { fixed_.reset(); }

}  // namespace eng
