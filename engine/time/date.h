#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A calendar day in the proleptic Gregorian calendar, with no time zone: the
// daily bonus only ever compares whole local days.
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;

  auto operator<=>(const Date&) const = default;

  // "YYYY-MM-DD", years 1 to 9999; nothing for anything else or a day the
  // calendar does not have.
  static std::optional<Date> fromIso(std::string_view text);
  std::string iso() const;

  // Days since 1970-01-01 (negative before it), and back.
  int64_t daysSinceEpoch() const;
  static Date fromDays(int64_t days);
};

// The date at midnight in the platform's default date-and-time text, the form
// the daily bonus has always stored: "12/22/2026 12:00:00 AM".
std::string toDefaultText(Date date);
// Reads that form back ("M/D/YYYY h:mm:ss AM" or "PM"); the time of day must
// be valid and is then ignored. Nothing for any other text.
std::optional<Date> parseDefaultText(std::string_view text);

double daysBetween(Date from, Date to);

}  // namespace eng
