/*
 * Runs one table of texts through both the public parser and its fallback for doubles, then checks
 * that integers refuse fractions, overflow and empty text.
 */
#include "engine/core/parse_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

// An empty value means the text must be refused as a whole, even when it starts with a valid
// number, as "1.5x" does.
struct NumberCase {
  std::string_view text;
  std::optional<double> value;
};

// The same answers whichever way the standard library reads the number: the
// fallback is checked directly, since this build may not use it.
const NumberCase kCases[] = {
    {"0.25", 0.25}, {"-3", -3.0},   {"1e3", 1000.0},    {"60", 60.0},        {".5", 0.5},
    {"", {}},       {" 1", {}},     {"+1", {}},         {"1 ", {}},          {"1.5x", {}},
    {"0x10", {}},   {"1e999", {}},  {"one", {}},        {"1,5", {}},
};

TEST(ParseNumber, DoublesReadTheWholeTextOrNothing) {
  for (const NumberCase& c : kCases) {
    EXPECT_EQ(eng::parseNumber<double>(c.text), c.value) << '"' << c.text << '"';
    bool ok = false;
    const double fallback = eng::parseDoubleFallback(c.text, ok);
    EXPECT_EQ(ok, c.value.has_value()) << '"' << c.text << '"';
    // Both sides are tested so that a wrongly accepted text, already reported above, does not
    // dereference an empty optional.
    if (ok && c.value) {
      EXPECT_EQ(fallback, *c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ParseNumber, IntegersRefuseFractionsAndOverflow) {
  EXPECT_EQ(eng::parseNumber<int>("42"), 42);
  EXPECT_EQ(eng::parseNumber<int>("-7"), -7);
  EXPECT_EQ(eng::parseNumber<int>("4.2"), std::nullopt);
  // Beyond the 2147483647 a 32-bit int can hold, so it must be refused and not wrapped or clamped.
  EXPECT_EQ(eng::parseNumber<int>("99999999999"), std::nullopt);
  EXPECT_EQ(eng::parseNumber<int>(""), std::nullopt);
}

}  // namespace
