#pragma once

#include <optional>

#include "race/race_protocol.h"

// The rules that decide a race between two racers, from what the server
// knows of each one's end of the fight. Only ends the server has replayed and
// reproduced count: a claim it could not reproduce makes that racer gone.
namespace race {

struct RacerEnd {
  // gone: left the race, was silent for 5 s, or claimed an end the replay did not show.
  enum class How { racing, cleared, fell, gone };
  How how = How::racing;
  long long frame = 0;  // the frame it cleared or fell at
  int enemiesBeaten = 0;
  int hits = 0;
};

struct Verdict {
  Result a = Result::none;
  Result b = Result::none;
  bool operator==(const Verdict&) const = default;
};

// The first to clear wins; a racer out at 0 health loses to one who clears or
// falls later, then to one with more enemies beaten, then more hits, else a
// draw. A racer gone before its end loses to one who clears; when the other
// falls instead, nobody wins. Empty while the race is still open.
std::optional<Verdict> decide(const RacerEnd& a, const RacerEnd& b);

}  // namespace race
