#pragma once

#include <stdexcept>
#include <string>

// A mistake in what the user asked for (an option, a script line, a scene
// name): reported in one line with exit code 2, unlike a failure of the game.
class UsageError : public std::invalid_argument {
 public:
  explicit UsageError(const std::string& message) : std::invalid_argument(message) {}
};
