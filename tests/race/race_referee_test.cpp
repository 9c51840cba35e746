/*
 * Runs decide() over a table of how two racers ended and compares each verdict, given as a's
 * result and then b's, with no value while the race is still open.
 */
#include "race/race_referee.h"

#include <gtest/gtest.h>

namespace {

using namespace race;
using How = RacerEnd::How;
constexpr Result W = Result::won, L = Result::lost, D = Result::draw, N = Result::none;

TEST(RaceReferee, EndingsTable) {
  const struct {
    const char* ending;
    // The numbers after the ending are the frame, the enemies beaten and the hits. When both fall
    // on frame 400, 4 enemies with 1 hit wins over 3 with 50, so hits count only when frames and
    // enemies are equal.
    RacerEnd a, b;
    std::optional<Verdict> want;
  } cases[] = {
      {"both still fighting", {How::racing}, {How::racing}, std::nullopt},
      {"a clears while b fights", {How::cleared, 900}, {How::racing}, Verdict{W, L}},
      {"b clears after a fell", {How::fell, 400}, {How::cleared, 900}, Verdict{L, W}},
      {"both cleared, b first", {How::cleared, 901}, {How::cleared, 900}, Verdict{L, W}},
      {"both cleared on one frame", {How::cleared, 900}, {How::cleared, 900}, Verdict{D, D}},
      {"a fell, b still fighting", {How::fell, 400, 3, 9}, {How::racing}, std::nullopt},
      {"b fell later", {How::fell, 400, 5, 20}, {How::fell, 401, 0, 0}, Verdict{L, W}},
      {"fell together, a beat more enemies", {How::fell, 400, 4, 1}, {How::fell, 400, 3, 50}, Verdict{W, L}},
      {"fell together, same enemies, b more hits", {How::fell, 400, 3, 10}, {How::fell, 400, 3, 11}, Verdict{L, W}},
      {"fell together, all alike", {How::fell, 400, 3, 10}, {How::fell, 400, 3, 10}, Verdict{D, D}},
      {"b gone, a still fighting", {How::racing}, {How::gone}, std::nullopt},
      {"b gone, a clears", {How::cleared, 900}, {How::gone}, Verdict{W, L}},
      {"a gone, b falls", {How::gone}, {How::fell, 400}, Verdict{N, N}},
      {"both gone", {How::gone}, {How::gone}, Verdict{N, N}},
  };
  // A case's ending text is printed on failure, which tells apart rows that share one assertion.
  for (const auto& c : cases) EXPECT_EQ(decide(c.a, c.b), c.want) << c.ending;
}

}  // namespace
