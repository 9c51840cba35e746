/*
 * Checks the two helpers that read and write one digit of a progress string, above all on strings
 * too short for the index.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "progress/stored_digit.h"

namespace {

TEST(StoredDigit, AShortOrAbsentStringReadsAsZeroPastItsEnd) {
  struct Case {
    std::optional<std::string> value;
    int index;
    char digit;
  };
  const Case cases[] = {
      {"10100", 2, '1'}, {"10100", 4, '0'}, {"101", 4, '0'}, {"", 0, '0'}, {std::nullopt, 1, '0'}, {"11111", -1, '0'},
  };
  for (const Case& c : cases) EXPECT_EQ(storedDigit(c.value, c.index), c.digit) << c.value.value_or("<absent>");
}

TEST(StoredDigit, WritingPastTheEndPadsWithZeros) {
  EXPECT_EQ(withStoredDigit("10000", 3, '1'), "10010");
  // Indices count from zero: writing at 4 in "1" first fills positions 1 to 3 with zeros.
  EXPECT_EQ(withStoredDigit("1", 4, '1'), "10001");
  EXPECT_EQ(withStoredDigit("", 0, '1'), "1");
}

}  // namespace
