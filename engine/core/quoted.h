#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Text from outside (a script word, an option, a name) made safe to print in
// one line of a message: in double quotes, control bytes escaped, and cut
// with an ellipsis after `longest` bytes so a huge name is not echoed whole.
std::string quoted(std::string_view text, std::size_t longest = 80);

}  // namespace eng
