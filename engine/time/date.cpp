/*
 * Turns calendar days into text and day counts, and back again. Both parsers feed their text
 * through Reader, which remembers a mismatch, so they ask readAll() once at the end and then let
 * validDate decide whether the calendar has that day. The day-count pair works in 64-bit integers
 * on eras of 400 years, each 146097 days long, and daysBetween subtracts two such counts.
 */
#include "engine/time/date.h"

#include <cstdio>

namespace eng {

namespace {

// Year 0 is refused although four digits can spell it; 9999 is the most the four-digit field
// holds.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<Date> validDate(int year, int month, int day) {
  // The month has to be checked before the day, because daysInMonth uses it as an array index.
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  return Date{year, month, day};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Walks a text field by field; after the first mismatch every read fails, so
// a parse reads as a straight list of the fields it expects.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  // A number of minDigits to maxDigits digits, and no more digits after it.
  int number(size_t minDigits, size_t maxDigits) {
    size_t count = 0;
    int value = 0;
    while (!failed_ && count < rest_.size() && isDigit(rest_[count])) {
      // A digit beyond the limit fails the read: with maxDigits 2, "123" fails at the 3. This also
      // keeps value from overflowing on a long run of digits.
      if (count == maxDigits) failed_ = true;
      value = value * 10 + (rest_[count] - '0');
      ++count;
    }
    if (count < minDigits) failed_ = true;
    if (failed_) return 0;
    rest_.remove_prefix(count);
    return value;
  }

  bool accept(std::string_view literal) {
    if (failed_ || !rest_.starts_with(literal)) return false;
    rest_.remove_prefix(literal.size());
    return true;
  }

  void expect(std::string_view literal) {
    if (!accept(literal)) failed_ = true;
  }

  bool readAll() const { return !failed_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace

std::optional<Date> Date::fromIso(std::string_view text) {
  Reader in(text);
  int year = in.number(4, 4);
  in.expect("-");
  int month = in.number(2, 2);
  in.expect("-");
  int day = in.number(2, 2);
  if (!in.readAll()) return std::nullopt;
  return validDate(year, month, day);
}

std::string Date::iso() const {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

// Counts from 1 March so that the leap day falls at the end of each year.
int64_t Date::daysSinceEpoch() const {
  int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  // Integer division truncates towards zero, so a negative y is shifted to round down: -1 gives
  // -400 / 400, era -1.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yearOfEra = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
  // and so on.
  int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01, y is 1969, era 4 and dayOfEra 135080, so 584388 + 135080 - 719468 gives 0.
  return era * 146097 + dayOfEra - 719468;
}

Date Date::fromDays(int64_t days) {
  int64_t shifted = days + 719468;
  int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  int64_t dayOfEra = shifted - era * 146097;
  // Takes the leap days out before dividing by 365. The era's last day, 146096, becomes 145999 and
  // stays in year 399 instead of spilling into a year 400.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return Date{year, month, day};
}

std::string toDefaultText(Date date) {
  char text[64];
  // The year is padded because parseDefaultText insists on four digits; month and day may have
  // one.
  std::snprintf(text, sizeof text, "%d/%d/%04d 12:00:00 AM", date.month, date.day, date.year);
  return text;
}

std::optional<Date> parseDefaultText(std::string_view text) {
  Reader in(text);
  int month = in.number(1, 2);
  in.expect("/");
  int day = in.number(1, 2);
  in.expect("/");
  int year = in.number(4, 4);
  in.expect(" ");
  int hour = in.number(1, 2);
  in.expect(":");
  int minute = in.number(2, 2);
  in.expect(":");
  int second = in.number(2, 2);
  in.expect(" ");
  if (!in.accept("AM")) in.expect("PM");
  if (!in.readAll() || hour < 1 || hour > 12 || minute > 59 || second > 59) return std::nullopt;
  return validDate(year, month, day);
}

double daysBetween(Date from, Date to) { return static_cast<double>(to.daysSinceEpoch() - from.daysSinceEpoch()); }

}  // namespace eng
