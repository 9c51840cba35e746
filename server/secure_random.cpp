/*
 * Fills numbers and room codes with bytes from getrandom, and throws when the system call fails.
 */
#include "server/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "race/race_protocol.h"

namespace {

void fill(void* out, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  while (size > 0) {
    const ssize_t got = getrandom(bytes, size, 0);
    if (got < 0) {
      // A signal interrupted the call before it gave any bytes, so it is simply repeated.
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("no secure random bytes: ") + std::strerror(errno));
    }
    // A call may give fewer bytes than asked; the loop goes on from there.
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
}

}  // namespace

std::uint64_t SecureRandom::number() {
  std::uint64_t n = 0;
  fill(&n, sizeof n);
  return n;
}

std::string SecureRandom::roomCode() {
  const std::size_t letters = race::roomAlphabet.size();
  // Draws past the largest multiple of the alphabet would favour its first letters.
  const unsigned limit = 256 - 256 % letters;
  std::string code;
  while (code.size() < race::roomCodeLength) {
    unsigned char b = 0;
    fill(&b, 1);
    // With 30 letters, for example, the limit is 240, and bytes 240 to 255 are drawn again.
    if (b < limit) code += race::roomAlphabet[b % letters];
  }
  return code;
}
