// Any bytes as a run script: a line is accepted or refused with a message,
// never a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/runner/script.h"
#include "app/runner/usage_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    Script::parse(in, "fuzz.script");
  } catch (const UsageError&) {
  }
  return 0;
}
