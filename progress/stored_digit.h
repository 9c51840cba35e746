#pragma once

#include <optional>
#include <string>

// The stars string and the owned-items strings hold one digit per level or
// item. A string cut short (edited by hand, or from an older build) reads as
// '0' past its end instead of reading beyond it.
char storedDigit(const std::optional<std::string>& value, int index);

// `value` with `digit` at `index`, padded with '0' up to it when it is shorter.
std::string withStoredDigit(std::string value, int index, char digit);
