// Any bytes as a race message from either side: refused with a ProtocolError,
// or accepted as a message that writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "race/race_protocol.h"

namespace {

template <class Parse>
void check(std::string_view text, Parse parse) {
  try {
    const std::string written = race::writeMessage(parse(text));
    if (race::writeMessage(parse(written)) != written) std::abort();
  } catch (const race::ProtocolError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text, race::parseClientMessage);
  check(text, race::parseServerMessage);
  return 0;
}
