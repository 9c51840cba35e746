#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <vector>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/runner/real_time_pacer.h"
#include "app/runner/recording.h"
#include "app/runner/run_options.h"
#include "app/runner/script.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/net/web_socket.h"
#include "engine/prefs/pref_store.h"
#include "fight/player_bot.h"
#include "race/race_client.h"

class SessionRecorder;
class SessionReplay;

// One launch of the game, shared by the headless runner and the window:
// stored progress is set up (first-run values, then the --pref-int and
// --pref-str writes, then loaded into the shared state), the selected level
// is set and the start scene is built before the first frame. Each frame runs
// the script commands that are due, the player bot, then one engine step.
// A session keeps its own recording; one made with --replay plays a
// recording's events and time steps instead of script, bot and front-end.
// It also carries the race client: when the server starts a race, the
// engine starts over on the race's level, seed and frame time, exactly as
// the server's replay of the fight starts, and from then on the session's
// recording is that fight's.
class GameSession {
 public:
  // Loads the game's content and registers its scenes; tests pass their own.
  using Setup = std::function<void(eng::Engine&)>;
  static void setUpGame(eng::Engine& engine);

  // Throws UsageError for a bad script or an unknown --scene, and
  // std::runtime_error when content, stored progress or the recording to
  // replay cannot be read.
  // `prefs`, when given, is the front-end's own store in place of --prefs.
  // `connect` opens the race server's connections (by default the platform's own).
  explicit GameSession(const RunOptions& options, std::unique_ptr<eng::AudioBackend> audio = nullptr,
                       const Setup& setup = setUpGame, std::unique_ptr<eng::PrefStore> prefs = nullptr,
                       eng::WebSocketOpener connect = nullptr);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  eng::Engine& engine() { return *engine_; }
  // A failing script command throws std::runtime_error "FILE:LINE: what".
  // A replay takes its recorded time step instead of `dt`, a race fight
  // the race's.
  void frame(float dt);
  // While a race is under way the game runs on the wall clock in fixed
  // steps of this length: the front-end calls frame() once per step owed.
  std::optional<float> realTimeStep() const;
  // While a race is under way: runs the steps `pacer` says are owed and
  // returns true. Otherwise returns false and the front-end steps as it likes.
  bool raceFrames(RealTimePacer& pacer);
  RaceClient& race() { return *race_; }
  double loopTime() const;
  // True once the game asked to quit, or the --seconds or --frames limit is
  // reached; a run without a limit goes on until the game quits. A headless
  // --race run also ends once its race is decided and its fight is over
  // and paid; one that finds no server ends at once.
  bool finished() const;
  // The engine's dump plus the shared state ("static") and the fight ("fight").
  nlohmann::json state() const;
  // At exit: progress the disk refused is tried again for a while, saying so
  // on `log`; throws std::runtime_error when it still cannot be saved.
  void saveBeforeExit(std::ostream& log);
  // Where the script's state command prints (standard output by default).
  void setStateOutput(std::ostream& out) { stateOut_ = &out; }

  bool replaying() const { return replay_ != nullptr; }
  // Saves everything that drove the run so far; throws std::runtime_error
  // "PATH: what" when it cannot, or for a replay, which keeps none.
  void saveRecording(const std::string& path) const;

 private:
  void openRecording();
  Recording stretchStart(const std::string& scene) const;
  void buildGame(const RunOptions& start);
  void prepareProgress(const RunOptions& start);
  void startScene(const std::string& scene);
  void startRequestedRace();
  void followRace();
  void relayInput();
  void startRaceFight();
  bool raceRunOver() const;
  void runDueCommands();
  void execute(const ScriptCommand& command);
  void carryOut(const ScriptCommand& command);
  void swipe(const ScriptCommand& command);
  void stepSwipes();
  void tap(glm::vec2 at);
  void runRecordedCommand(const std::string& text);
  bool due(double time) const;

  RunOptions options_;
  Setup setup_;
  Script script_;
  std::size_t nextCommand_ = 0;
  struct Swipe {
    int finger;
    glm::vec2 from, to;
    double start, seconds;
  };
  std::vector<Swipe> swipes_;  // under way, in the order they began
  int nextFinger_ = 100;  // fingers of taps, swipes and clicks, apart from the script's own ids
  std::unique_ptr<SessionReplay> replay_;
  // Outlives the engine, whose input it hears until the end.
  std::unique_ptr<SessionRecorder> recorder_;
  std::unique_ptr<eng::Engine> engine_;
  std::optional<PlayerBot> bot_;
  std::ostream* stateOut_;
  std::unique_ptr<RaceClient> race_;
  Recording raceStart_;          // what the server was sent with "ready"
  std::size_t relayedEvents_ = 0;  // of the race fight's recording
  // Loop time and frames of the engine runs before a race fight's restart.
  double loopBefore_ = 0.0;
  long long framesBefore_ = 0;
};
