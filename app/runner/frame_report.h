#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

// How long each frame's work took on the wall clock, kept in fixed memory
// however long the run: the count, the longest frame exactly and the median
// to a hundredth of a millisecond (to ten milliseconds past 100 ms).
class FrameReport {
 public:
  void add(std::chrono::steady_clock::duration frame);
  long long frames() const { return frames_; }
  double longestMs() const { return longestMs_; }
  double medianMs() const;
  // {"frames":N,"longestFrameMs":X,"medianFrameMs":Y}
  std::string json() const;

 private:
  static constexpr std::size_t fineBins = 10'000;   // 0.01 ms each, up to 100 ms
  static constexpr std::size_t coarseBins = 1'000;  // 10 ms each, up to 10 s; slower frames go in the last
  static std::size_t binOf(double ms);
  static double msOf(std::size_t bin);

  std::array<std::uint64_t, fineBins + coarseBins> counts_{};
  long long frames_ = 0;
  double longestMs_ = 0.0;
};
