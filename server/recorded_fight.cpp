/*
 * Lets the autoplay bot fight a level headless and packs the result as a racer would send it. Each
 * frame is stepped, its state read and sampled, until the state is no longer "playing"; the start
 * and events are then read back from a saved recording.
 */
#include "server/recorded_fight.h"

#include <fstream>
#include <stdexcept>

#include "app/runner/game_session.h"
#include "fight/fight_state_json.h"
#include "progress/fought_level.h"
#include "progress/player_prefs_strings.h"

namespace {

constexpr long long statusEvery = 6;  // ten a second at 60 frames a second

race::Figures figuresOf(const nlohmann::json& fight) {
  const nlohmann::json& player = fight["player"];
  return {player.is_object() ? player.value("playerhealthVal", 0.0) : 0.0, fight.value("currentHits", 0),
          fight.value("currentTargetCount", 0)};
}

// The opening of a saved recording, as a racer's "ready" carries it.
nlohmann::json headerOf(const std::string& path) {
  nlohmann::json body = nlohmann::json::parse(std::ifstream(path));
  // What remains is the start alone; the events travel separately and are loaded from the same
  // file.
  for (const char* field : {"frames", "steps", "events", "checksum"}) body.erase(field);
  return body;
}

}  // namespace

RecordedFight RecordedFight::play(const RaceTerms& terms, const Gear& gear, const std::filesystem::path& workFolder,
                                  long long mostFrames) {
  RunOptions o;
  o.headless = true;
  o.prefs = ":memory:";
  // Level 1 of the terms is level 0 in the game, and the scene is looked up by the game's number.
  o.level = terms.level - 1;
  o.scene = FoughtLevel::at(*o.level).scene();
  o.seed = terms.seed;
  o.dt = static_cast<float>(terms.dt);
  o.autoplay = true;
  o.prefStrings = {{std::string(prefKey(playerprefsStrings::tutoComplete)), "true"},
                   {std::string(storedKeys::IntroTextShown), "true"}};
  o.prefStrings.insert(o.prefStrings.end(), gear.strings.begin(), gear.strings.end());
  o.prefInts = gear.ints;
  GameSession session(o);
  RecordedFight fight;
  for (long long frame = 1; frame <= mostFrames; ++frame) {
    session.frame(o.dt);
    const nlohmann::json state = fightStateJson();
    // Frames before a fight exists give no status, yet they count towards mostFrames and the frame
    // numbers.
    if (!state.is_object()) continue;
    const race::Figures figures = figuresOf(state);
    // Sampled before the end is checked, so a fight ending on frame 600 has both a status and a
    // finish for it; one ending on 601 has its last status at 600.
    if (frame % statusEvery == 0) fight.statuses.push_back({frame, figures});
    const std::string outcome = state.value("_state", "");
    if (outcome == "playing") continue;
    fight.finish = {frame, outcome == "levelCompleted" ? race::Outcome::cleared : race::Outcome::fell, figures.hits,
                    figures.enemiesLeft};
    // The file is only a passage: it is removed once both the header and the events have been read
    // from it.
    const std::string path = (workFolder / "fight.rec").string();
    session.saveRecording(path);
    fight.start = headerOf(path);
    fight.events = Recording::load(path).events;
    std::filesystem::remove(path);
    return fight;
  }
  throw std::runtime_error("the bot's fight on level " + std::to_string(terms.level) + " did not end in " +
                           std::to_string(mostFrames) + " frames");
}
