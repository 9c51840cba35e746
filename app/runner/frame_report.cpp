/*
 * Sorts frame times into a histogram of fine bins followed by coarse ones, and reads the median
 * back by counting through them.
 */
#include "app/runner/frame_report.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr double fineMs = 0.01;
constexpr double coarseMs = 10.0;

}  // namespace

std::size_t FrameReport::binOf(double ms) {
  const double fineEnd = fineBins * fineMs;
  if (ms < fineEnd) return static_cast<std::size_t>(std::max(ms, 0.0) / fineMs);
  // 250 ms is 15 coarse steps past 100 ms, so it goes into bin 10015.
  return fineBins + std::min(static_cast<std::size_t>((ms - fineEnd) / coarseMs), coarseBins - 1);
}

// The middle of a bin.
double FrameReport::msOf(std::size_t bin) {
  if (bin < fineBins) return (static_cast<double>(bin) + 0.5) * fineMs;
  return fineBins * fineMs + (static_cast<double>(bin - fineBins) + 0.5) * coarseMs;
}

void FrameReport::add(std::chrono::steady_clock::duration frame) {
  const double ms = std::chrono::duration<double, std::milli>(frame).count();
  ++counts_[binOf(ms)];
  ++frames_;
  longestMs_ = std::max(longestMs_, ms);
}

double FrameReport::medianMs() const {
  if (frames_ == 0) return 0.0;
  // For an even count this is the lower of the two middle frames: the second of four.
  const auto middle = static_cast<std::uint64_t>((frames_ + 1) / 2);
  std::uint64_t seen = 0;
  for (std::size_t bin = 0; bin < counts_.size(); ++bin) {
    seen += counts_[bin];
    // A bin's middle can lie above every frame in it: a lone 250 ms frame would read 255 without
    // the cap.
    if (seen >= middle) return std::min(msOf(bin), longestMs_);
  }
  return longestMs_;
}

std::string FrameReport::json() const {
  std::ostringstream out;
  out.precision(10);
  out << "{\"frames\":" << frames_ << ",\"longestFrameMs\":" << longestMs_ << ",\"medianFrameMs\":" << medianMs()
      << "}";
  return out.str();
}
