#pragma once

#include <fstream>
#include <string>

#include "tests/app/temp_folder.h"

// A file with the given text in a folder of its own, removed afterwards.
class TempFile {
 public:
  explicit TempFile(const std::string& text, const std::string& name = "run.txt")
      : path_((folder_.path() / name).string()) {
    std::ofstream(path_) << text;
  }
  const std::string& path() const { return path_; }

 private:
  TempFolder folder_;
  std::string path_;
};
