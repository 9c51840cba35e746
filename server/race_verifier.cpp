/*
 * Turns a racer's start and events into a recording, replays it headless through a file, and
 * compares the fight state at the end with the claim. The start is checked against the race's
 * terms before anything is simulated, so a start that differs costs no replay. Each mismatch found
 * comes back as an outcome with its reason.
 */
#include "server/race_verifier.h"

#include <stdexcept>

#include "app/runner/game_session.h"
#include "fight/fight_state_json.h"
#include "progress/fought_level.h"

namespace {

using nlohmann::json;

VerifyOutcome refused(std::string reason) { return {false, 0, std::move(reason)}; }

// The race's own start, or what is wrong with the racer's.
std::string startProblem(const RunOptions& s, const RaceTerms& terms) {
  // Terms count levels from 1 and the game from 0: race level 3 must match a start on level 2.
  const int level = terms.level - 1;
  if (s.seed != terms.seed) return "the start's seed is not the race's";
  // The race's frame time is narrowed to float first, because 1.0 / 60 as a double differs from
  // the same value as a float.
  if (s.dt != static_cast<float>(terms.dt)) return "the start's frame time is not the race's";
  if (s.level != level) return "the start's level is not the race's";
  if (s.scene != FoughtLevel::at(level).scene()) return "the start's scene is not the race level's arena";
  return {};
}

std::string describe(const json& fight) {
  return "the replay shows " + fight.value("_state", std::string("no fight")) + " with " +
         std::to_string(fight.value("currentHits", 0)) + " hits and " +
         std::to_string(fight.value("currentTargetCount", 0)) + " enemies left";
}

}  // namespace

RaceVerifier::RaceVerifier(std::filesystem::path workFolder) : file_(std::move(workFolder) / "verify.rec") {}

VerifyOutcome RaceVerifier::verify(const VerifyJob& job) const {
  Recording rec;
  try {
    rec = Recording::fromHeader(nlohmann::ordered_json(job.start), "the racer's start");
  } catch (const std::runtime_error& e) {
    return refused(e.what());
  }
  if (const std::string problem = startProblem(rec.start, job.terms); !problem.empty()) return refused(problem);
  if (job.claim.frame < 1) return refused("a fight cannot end before its first frame");
  // One entry covers the whole fight: the claimed frame count at the start's frame time, which
  // already matches the race's.
  rec.steps = {{job.claim.frame, rec.start.dt}};
  // Events from the claimed last frame on are left out: with a claim of frame 600, one at 599 is
  // kept and one at 600 is not.
  for (const Recording::Event& e : job.events)
    if (e.frame < job.claim.frame) rec.events.push_back(e);
  json fight;
  try {
    rec.save(file_.string());
    RunOptions options;
    options.headless = true;
    options.replay = file_.string();
    GameSession session(options);
    while (!session.finished()) session.frame(rec.start.dt);
    fight = fightStateJson();
  } catch (const std::exception& e) {
    return refused(std::string("the replay stopped: ") + e.what());
  }
  if (!fight.is_object()) return refused("the replay ends outside a fight");
  const char* want = job.claim.outcome == race::Outcome::cleared ? "levelCompleted" : "levelFailed";
  // A missing field reads as "" or -1, so it cannot match the wanted state or a count of zero or
  // more.
  if (fight.value("_state", "") != want || fight.value("currentHits", -1) != job.claim.hits ||
      fight.value("currentTargetCount", -1) != job.claim.enemiesLeft)
    return refused(describe(fight) + ", not what the racer claims");
  // Enemies beaten are the total less those left: 12 targets with 3 left give 9.
  return {true, fight.value("targetCount", 0) - job.claim.enemiesLeft, {}};
}
