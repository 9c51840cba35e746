// Any bytes as a recording to replay: the loader accepts the file or refuses
// it in one line, and never crashes, hangs, wraps a number or allocates
// without bound. Each input is tried as it is and, when it could be a
// recording's body, signed as the game signs one, so the checks behind the
// checksum are reached too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/runner/recording.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratch() {
  static const fs::path file = fs::temp_directory_path() / ("swipebrawl-fuzz-" + std::to_string(getpid()) + ".rec");
  return file;
}

// The body's text with the checksum the game would write for it.
std::string signedText(const std::string& body) {
  return body.substr(0, body.size() - 1) + ",\"checksum\":\"" + Recording::checksumOf(body) + "\"}";
}

void load(const std::string& text) {
  std::ofstream(scratch(), std::ios::binary | std::ios::trunc) << text;
  try {
    Recording::load(scratch().string());
  } catch (const std::runtime_error&) {
    // A refused recording is the loader doing its job; only crashes count.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  load(text);
  if (text.size() > 1 && text.front() == '{' && text.back() == '}') load(signedText(text));
  return 0;
}
