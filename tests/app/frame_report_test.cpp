/*
 * Feeds frame durations to a FrameReport and checks the frame count, longest frame and median in
 * its JSON.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/frame_report.h"

namespace {

using std::chrono::microseconds;

TEST(FrameReport, KeepsTheLongestExactlyAndTheMedianToItsBin) {
  const struct {
    std::vector<microseconds> frames;
    double longest, median;
  } cases[] = {
      {{}, 0.0, 0.0},
      {{microseconds(16'000)}, 16.0, 16.0},
      {{microseconds(3'000), microseconds(1'000), microseconds(2'000)}, 3.0, 2.005},
      {{microseconds(1'000), microseconds(1'000), microseconds(900'000)}, 900.0, 1.005},
      // Past 100 ms the bins are 10 ms wide; past 10 s they end.
      {{microseconds(250'000)}, 250.0, 250.0},
      {{microseconds(30'000'000), microseconds(20'000'000), microseconds(40'000'000)}, 40'000.0, 10'095.0},
  };
  for (const auto& c : cases) {
    FrameReport report;
    for (microseconds f : c.frames) report.add(f);
    const nlohmann::json j = nlohmann::json::parse(report.json());
    EXPECT_EQ(j["frames"], c.frames.size());
    EXPECT_DOUBLE_EQ(j["longestFrameMs"].get<double>(), c.longest);
    // The expected medians are bin middles held to the longest frame: 2 ms gives 2.005, but a lone
    // 16 ms frame gives 16.0, not 16.005. Three frames past 10 s give 10,095, the middle of the
    // last 10 ms bin.
    EXPECT_NEAR(j["medianFrameMs"].get<double>(), c.median, 1e-9) << c.frames.size();
  }
}

}  // namespace
