/*
 * Looks up a gesture's name by its enum value, so the table must follow the enum's order.
 */
#include "input/swipes.h"

#include <array>

std::string_view swipesName(swipes s) {
  static constexpr std::array<std::string_view, 9> names{"left",    "right",   "up",       "down", "rightUp",
                                                          "leftUp",  "tapLeft", "tapRight", "None"};
  return names[static_cast<std::size_t>(s)];
}
