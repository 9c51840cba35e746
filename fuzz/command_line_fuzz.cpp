// Any bytes as a command line, split into arguments at zero bytes: the
// options are read or refused with a message naming the option.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/runner/run_options.h"
#include "app/runner/usage_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"swipebrawl"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  try {
    parseRunOptions(static_cast<int>(argv.size()), argv.data());
  } catch (const UsageError&) {
  }
  return 0;
}
