#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/runner/script_command.h"

// Timed commands that drive a run as a player would: touches, keys, clicks on
// named UI objects, scene loads and state dumps.
class Script {
 public:
  Script() = default;
  // Throws UsageError "FILE:LINE: what is wrong" for the first bad line, or
  // when the file cannot be read.
  static Script load(const std::string& path);
  static Script parse(std::istream& in, const std::string& sourceName);

  // By time; lines with the same time keep their order in the file.
  const std::vector<ScriptCommand>& commands() const { return commands_; }
  // "FILE:LINE" of a command, for messages.
  std::string where(const ScriptCommand& command) const;

 private:
  std::string source_;
  std::vector<ScriptCommand> commands_;
};
