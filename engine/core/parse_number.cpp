#include "engine/core/parse_number.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace eng {

// strtod also takes what from_chars refuses (leading space, '+', hex), and
// the game never changes the C locale, so '.' stays the decimal point.
double parseDoubleFallback(std::string_view text, bool& ok) {
  ok = false;
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+') return 0.0;
  if (text.find_first_of("xX") != std::string_view::npos) return 0.0;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  ok = end == copy.c_str() + copy.size() && errno != ERANGE;
  return value;
}

}  // namespace eng
