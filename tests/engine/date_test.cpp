/*
 * Checks calendar dates against their three other forms: the month-first text with a time of day,
 * the ISO text and the day count from 1970-01-01. Tables feed dates and texts through the
 * conversions, and a walk over eight centuries checks that consecutive counts give consecutive
 * dates. Parsers answer a bad text with std::nullopt, so rejection is a comparison with it. The
 * last test covers a clock whose day can be fixed and released.
 */
#include "engine/time/date.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/clock.h"

using eng::Date;

namespace {

struct TextCase {
  Date date;
  const char* text;
  const char* iso;
  int64_t days;
};

class DateText : public testing::TestWithParam<TextCase> {};

TEST_P(DateText, RoundTrips) {
  const TextCase& c = GetParam();
  EXPECT_EQ(eng::toDefaultText(c.date), c.text);
  EXPECT_EQ(eng::parseDefaultText(c.text), c.date);
  EXPECT_EQ(c.date.iso(), c.iso);
  EXPECT_EQ(Date::fromIso(c.iso), c.date);
  EXPECT_EQ(c.date.daysSinceEpoch(), c.days);
  EXPECT_EQ(Date::fromDays(c.days), c.date);
}

// Days before 1970 are negative, so 1969-12-31 is -1. The default text pads only the year, to four
// digits: year 1 gives 1/1/0001.
INSTANTIATE_TEST_SUITE_P(, DateText,
                         testing::Values(TextCase{{2026, 12, 22}, "12/22/2026 12:00:00 AM", "2026-12-22", 20809},
                                         TextCase{{2024, 2, 29}, "2/29/2024 12:00:00 AM", "2024-02-29", 19782},
                                         TextCase{{2000, 3, 1}, "3/1/2000 12:00:00 AM", "2000-03-01", 11017},
                                         TextCase{{1970, 1, 1}, "1/1/1970 12:00:00 AM", "1970-01-01", 0},
                                         TextCase{{1969, 12, 31}, "12/31/1969 12:00:00 AM", "1969-12-31", -1},
                                         TextCase{{1, 1, 1}, "1/1/0001 12:00:00 AM", "0001-01-01", -719162},
                                         TextCase{{9999, 12, 31}, "12/31/9999 12:00:00 AM", "9999-12-31", 2932896}));

TEST(Date, EveryDayFollowsTheCalendar) {
  Date previous = Date::fromDays(Date{1599, 12, 31}.daysSinceEpoch());
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  ASSERT_EQ(previous, (Date{1599, 12, 31}));
  // The span holds 1600, 2000 and 2400, which are leap years, and 1700, 1800 and 1900, which are
  // not, so the century rules are walked through too.
  for (int64_t days = previous.daysSinceEpoch() + 1; days <= Date{2401, 1, 1}.daysSinceEpoch(); ++days) {
    Date date = Date::fromDays(days);
    bool nextDay = date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
    bool nextMonth = date.year == previous.year && date.month == previous.month + 1 && date.day == 1;
    bool nextYear = date.year == previous.year + 1 && date.month == 1 && date.day == 1 && previous.month == 12;
    ASSERT_TRUE(nextDay || nextMonth || nextYear) << previous.iso() << " then " << date.iso();
    ASSERT_EQ(date.daysSinceEpoch(), days);
    ASSERT_EQ(Date::fromIso(date.iso()), date);
    previous = date;
  }
}

TEST(Date, ParseIgnoresAValidTimeOfDay) {
  EXPECT_EQ(eng::parseDefaultText("3/1/2026 5:30:00 PM"), (Date{2026, 3, 1}));
  EXPECT_EQ(eng::parseDefaultText("12/31/2026 11:59:59 PM"), (Date{2026, 12, 31}));
  // Leading zeros are accepted, though toDefaultText does not write them.
  EXPECT_EQ(eng::parseDefaultText("03/01/2026 12:00:00 AM"), (Date{2026, 3, 1}));
}

class DateMalformed : public testing::TestWithParam<std::string> {};

TEST_P(DateMalformed, IsRejected) { EXPECT_EQ(eng::parseDefaultText(GetParam()), std::nullopt); }

// Besides days absent from the calendar (1900 had no February 29), the list holds a month too
// large for a 64-bit integer, hours outside 1 to 12, stray spaces and other layouts. The explicit
// length of 21 keeps the trailing NUL, which a plain C string would lose.
INSTANTIATE_TEST_SUITE_P(, DateMalformed,
                         testing::Values("", "garbage", "13/1/2026 12:00:00 AM", "0/1/2026 12:00:00 AM",
                                         "2/30/2026 12:00:00 AM", "2/29/2025 12:00:00 AM", "2/29/1900 12:00:00 AM",
                                         "4/31/2026 12:00:00 AM", "1/0/2026 12:00:00 AM", "1/1/0000 12:00:00 AM",
                                         "1/1/99999 12:00:00 AM", "123/1/2026 12:00:00 AM",
                                         "99999999999999999999/1/2026 12:00:00 AM", "1/1/2026 99999999999:00:00 AM",
                                         "-1/1/2026 12:00:00 AM", "12/22/2026", "12/22/2026 12:00:00",
                                         "12/22/2026 12:00:00 am", "12/22/2026 13:00:00 AM", "12/22/2026 0:00:00 AM",
                                         "12/22/2026 12:60:00 AM", "12/22/2026 12:00:60 AM", "12/22/2026 12:0:00 AM",
                                         " 1/1/2026 12:00:00 AM", "1/1/2026 12:00:00 AM ", "1/1/2026  12:00:00 AM",
                                         "1/1/2026 12:00:00 AMX", std::string("1/1/2026 12:00:00 AM\0", 21),
                                         "2026-12-22", "22.12.2026 00:00:00", "\xD9\xA1/1/2026 12:00:00 AM"));

TEST(Date, EveryCutOfAValidTextIsRejected) {
  const std::string text = "12/22/2026 11:45:30 PM";
  // Cuts run from the empty text to 21 of the 22 characters; the cut after ten leaves a whole
  // date, which is still rejected without its time.
  for (size_t length = 0; length < text.size(); ++length)
    EXPECT_EQ(eng::parseDefaultText(text.substr(0, length)), std::nullopt) << text.substr(0, length);
}

TEST(Date, IsoRejectsOtherShapes) {
  for (const char* text : {"2026-2-01", "2026-02-30", "20260201", "2026-02-01x", "0000-01-01", "2026/02/01", ""})
    EXPECT_EQ(Date::fromIso(text), std::nullopt) << text;
}

TEST(Date, DaysBetweenCountsCalendarDays) {
  struct Case {
    Date from, to;
    double days;
  };
  // The sign follows the direction, and leap days count: 2024-02-28 to 2024-03-01 is 2, the same
  // span in 2025 is 1.
  const Case cases[] = {{{2026, 1, 31}, {2026, 2, 1}, 1},   {{2026, 12, 31}, {2027, 1, 1}, 1},
                        {{2024, 2, 28}, {2024, 3, 1}, 2},   {{2025, 2, 28}, {2025, 3, 1}, 1},
                        {{2027, 1, 1}, {2026, 12, 31}, -1}, {{2026, 5, 5}, {2026, 5, 5}, 0},
                        {{2026, 1, 1}, {2027, 1, 1}, 365},  {{2024, 1, 1}, {2025, 1, 1}, 366}};
  for (const Case& c : cases) EXPECT_EQ(eng::daysBetween(c.from, c.to), c.days) << c.from.iso() << " " << c.to.iso();
}

TEST(DateClock, FixedDateWinsUntilCleared) {
  eng::Clock clock;
  clock.setToday({2001, 2, 3});
  EXPECT_EQ(clock.today(), (Date{2001, 2, 3}));
  clock.clearFixedDate();
  // The released clock's answer depends on the day of the run, so only loose conditions can be
  // checked.
  EXPECT_NE(clock.today(), (Date{2001, 2, 3}));
  EXPECT_GE(clock.today().year, 2024);
}

}  // namespace
