/*
 * Compares two racers' ends by fixed rules and keeps no state, so swapping the arguments only
 * swaps the verdict's sides.
 */
#include "race/race_referee.h"

#include <utility>

namespace race {

namespace {

using How = RacerEnd::How;

constexpr Verdict draw{Result::draw, Result::draw};

Verdict winner(bool aWins) { return aWins ? Verdict{Result::won, Result::lost} : Verdict{Result::lost, Result::won}; }

Verdict bothCleared(const RacerEnd& a, const RacerEnd& b) { return a.frame == b.frame ? draw : winner(a.frame < b.frame); }

// The later fall wins, then more enemies beaten, then more hits.
Verdict bothFell(const RacerEnd& a, const RacerEnd& b) {
  const std::pair<long long, long long> figures[] = {
      {a.frame, b.frame}, {a.enemiesBeaten, b.enemiesBeaten}, {a.hits, b.hits}};
  // The first figure that differs decides: both falling at frame 900 with 12 and 10 enemies
  // beaten, a wins.
  for (const auto& [x, y] : figures)
    if (x != y) return winner(x > y);
  return draw;
}

}  // namespace

std::optional<Verdict> decide(const RacerEnd& a, const RacerEnd& b) {
  if (a.how == How::cleared && b.how == How::cleared) return bothCleared(a, b);
  if (a.how == How::cleared) return winner(true);
  if (b.how == How::cleared) return winner(false);
  // Must follow the clears: a clear settles the race while the other still fights, but a fall has
  // to wait.
  if (a.how == How::racing || b.how == How::racing) return std::nullopt;
  if (a.how == How::fell && b.how == How::fell) return bothFell(a, b);
  return Verdict{Result::none, Result::none};
}

}  // namespace race
