#pragma once

#include <cstdint>
#include <string>

// Numbers from the system's secure random source, so nobody can guess the
// next room code from the last one.
class SecureRandom {
 public:
  // Throws std::runtime_error when the system has no random bytes to give.
  static std::uint64_t number();
  // Six characters of the room alphabet.
  static std::string roomCode();
};
