/*
 * Reads and replaces single characters in digit strings, treating positions past the end as '0'.
 */
#include "progress/stored_digit.h"

#include <cstddef>

char storedDigit(const std::optional<std::string>& value, int index) {
  if (!value || index < 0 || static_cast<std::size_t>(index) >= value->size()) return '0';
  return (*value)[static_cast<std::size_t>(index)];
}

std::string withStoredDigit(std::string value, int index, char digit) {
  // Returning early matters: -1 cast to size_t would wrap and write outside the string.
  if (index < 0) return value;
  const auto at = static_cast<std::size_t>(index);
  // "10" with '1' at index 4 grows to "10000", then becomes "10001".
  if (value.size() <= at) value.resize(at + 1, '0');
  value[at] = digit;
  return value;
}
