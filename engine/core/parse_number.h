#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace eng {

// The whole of `text` as a number in the C locale's plain decimal form (no
// leading space or '+', no hex), or nothing. Integers always go through
// from_chars; floating-point numbers too where the standard library has it
// (the browser build's does not, and reads them with strtod instead).
double parseDoubleFallback(std::string_view text, bool& ok);

template <class T>
std::optional<T> parseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
#if !defined(__cpp_lib_to_chars) || __cpp_lib_to_chars < 201611L
  if constexpr (std::is_floating_point_v<T>) {
    bool ok = false;
    const double value = parseDoubleFallback(text, ok);
    if (!ok) return std::nullopt;
    return static_cast<T>(value);
  } else
#endif
  {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
  }
}

}  // namespace eng
