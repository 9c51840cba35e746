#include "app/runner/game_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/net/open_web_socket.h"
#include "app/runner/button_press.h"
#include "app/runner/session_recorder.h"
#include "app/runner/session_replay.h"
#include "app/runner/usage_error.h"
#include "engine/core/game_object.h"
#include "engine/core/quoted.h"
#include "engine/core/scene.h"
#include "engine/core/state_dump.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_paths.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "fight/fight_state_json.h"
#include "fight/race_link.h"
#include "menus/level_progress.h"
#include "progress/fought_level.h"
#include "progress/static_variables.h"
#include "progress/static_variables_json.h"
#include "progress/unlock_setter.h"
#include "scenes/boot_scenes.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

const char* const firstScene = "Boot";
// Long enough to outlast another program's brief hold on the store, short
// enough that closing the game on a full disk does not feel stuck.
constexpr std::chrono::seconds exitPatience{15};
// How long a `press` or `click` waits for its button to come on screen, as
// the menus' longest entrance takes.
constexpr std::chrono::seconds tapPatience{5};

// Commands that reach the game through input are recorded as that input; a
// state dump changes nothing. Every other command is recorded as written.
bool recordedAsInput(ScriptCommand::Kind kind) {
  using Kind = ScriptCommand::Kind;
  switch (kind) {
    case Kind::tap:
    case Kind::swipe:
    case Kind::down:
    case Kind::move:
    case Kind::up:
    case Kind::key:
    case Kind::click:
    case Kind::state: return true;
    default: return false;
  }
}

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The race fight's start as its recording's header: the server's level (its
// arena scene and place), seed and frame time, this screen, today, and the
// store as it stands, which holds the racer's gear.
Recording raceStartFor(const RaceClient& race, eng::Engine& engine, bool autoplay) {
  Recording r;
  RunOptions& s = r.start;
  const int level = race.level() - 1;
  s.scene = FoughtLevel::at(level).scene();
  s.level = level;
  s.seed = race.seed();
  s.dt = race.dt();
  s.width = engine.input().screenWidth();
  s.height = engine.input().screenHeight();
  s.today = engine.clock().today();
  s.autoplay = autoplay;
  r.store = engine.prefs().entries();
  return r;
}

}  // namespace

void GameSession::setUpGame(eng::Engine& engine) {
  loadGameContent(contentDirectory());
  registerGameScenes(engine.scenes());
  buildSaveNotice(engine.persistentScene());
}

GameSession::GameSession(const RunOptions& options, std::unique_ptr<eng::AudioBackend> audio, const Setup& setup,
                         std::unique_ptr<eng::PrefStore> prefs, eng::WebSocketOpener connect)
    : options_(options), setup_(setup), stateOut_(&std::cout) {
  if (!options_.replay.empty()) {
    replay_ = std::make_unique<SessionReplay>(options_.replay);
    options_ = replay_->options(options_);
  }
  // A race from the command line waits for its rival where races are made.
  if (!options_.race.empty() && options_.scene.empty()) options_.scene = "MultiPlayer";
  if (!options_.script.empty()) script_ = Script::load(options_.script);
  eng::EngineConfig config;
  config.seed = options_.seed;
  config.screenWidth = options_.width;
  config.screenHeight = options_.height;
  config.prefs = prefs ? std::move(prefs) : eng::openPrefStore(options_.prefs, std::cerr);
  config.audioBackend = std::move(audio);
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  if (options_.today) engine_->clock().setToday(*options_.today);
  openRecording();
  race_ = std::make_unique<RaceClient>(connect ? std::move(connect) : eng::WebSocketOpener(openWebSocket),
                                       options_.server);
  buildGame(options_);
  startRequestedRace();
}

// A launch, and a race fight's start, both begin here: the shared state
// starts empty, the content and scenes are set up, progress is loaded, the
// level is selected and the start scene is built before the first frame.
void GameSession::buildGame(const RunOptions& start) {
  StaticVariables::reset();
  LevelProgress::loadLevelName.reset();
  setup_(*engine_);
  prepareProgress(start);
  if (start.level) StaticVariables::selectedLevel = *start.level;
  if (replay_ && replay_->recording().resume) replay_->recording().resume->apply(*engine_);
  // A replay's bot touches are in the recording.
  if (start.autoplay && !replay_) bot_.emplace(start.seed);
  startScene(start.scene);
}

GameSession::~GameSession() = default;

// A replay starts from the store its recording opened; any other run records
// the store it opened and, from here on, what drives it.
void GameSession::openRecording() {
  if (replay_) {
    eng::PrefStore& prefs = engine_->prefs();
    for (const eng::PrefEntry& e : replay_->recording().store) {
      if (const int* n = std::get_if<int>(&e.value)) prefs.setInt(e.key, *n);
      else prefs.setString(e.key, std::get<std::string>(e.value));
    }
    return;
  }
  Recording start;
  start.start = options_;
  start.start.today = engine_->clock().today();
  start.store = engine_->prefs().entries();
  recorder_ = std::make_unique<SessionRecorder>(std::move(start), engine_->input());
  engine_->setBeforeSceneBuild([this](const std::string& scene) { recorder_->beginStretch(stretchStart(scene)); });
}

// A stretch starts as a launch into `scene` would, on the store as it stands,
// with the values the run carries across the load.
Recording GameSession::stretchStart(const std::string& scene) const {
  Recording start;
  start.start = options_;
  start.start.scene = scene;
  start.start.level.reset();
  start.start.prefInts.clear();
  start.start.prefStrings.clear();
  start.start.today = engine_->clock().today();
  start.start.width = engine_->input().screenWidth();
  start.start.height = engine_->input().screenHeight();
  start.store = engine_->prefs().entries();
  start.resume = ResumePoint::capture(*engine_);
  return start;
}

void GameSession::saveRecording(const std::string& path) const {
  if (!recorder_) throw std::runtime_error(path + ": not saved: a replay of " + options_.replay + " records nothing");
  recorder_->recording().save(path);
}

void GameSession::prepareProgress(const RunOptions& start) {
  UnlockSetter::applyFirstRunValues();
  eng::PrefStore& prefs = engine_->prefs();
  for (const auto& [key, value] : start.prefInts) prefs.setInt(key, value);
  for (const auto& [key, value] : start.prefStrings) prefs.setString(key, value);
  UnlockSetter::loadStoredValues();
}

void GameSession::startScene(const std::string& scene) {
  eng::SceneManager& scenes = engine_->scenes();
  const std::string name = scene.empty() ? firstScene : scene;
  if (!scenes.hasScene(name)) {
    if (scene.empty()) throw std::runtime_error("the first scene \"" + name + "\" is not registered");
    if (replay_) throw std::runtime_error(options_.replay + ": the recording starts in an unknown scene " + eng::quoted(name));
    throw UsageError("--scene: unknown scene " + eng::quoted(name));
  }
  // Built at once, so the first frame already runs the start hooks of the scene.
  scenes.loadScene(name);
  engine_->switchTo(scenes.advance());
}

void GameSession::frame(float dt) {
  if (replay_) {
    dt = replay_->frame(engine_->input(), [this](const std::string& text) { runRecordedCommand(text); });
  } else {
    // The server replays the race fight at the race's frame time, every frame.
    if (race_->fighting()) dt = race_->dt();
    runDueCommands();
    if (bot_) bot_->beforeFrame();
    recorder_->frame(dt);
  }
  engine_->step(dt);
  if (!replay_) followRace();
}

std::optional<float> GameSession::realTimeStep() const {
  if (replay_ || race_->phase() == RaceClient::Phase::idle) return std::nullopt;
  return race_->fighting() ? race_->dt() : options_.dt;
}

bool GameSession::raceFrames(RealTimePacer& pacer) {
  const std::optional<float> step = realTimeStep();
  if (!step) {
    pacer.restart();
    return false;
  }
  for (int n = pacer.owed(*step); n > 0 && !finished(); --n) frame(*step);
  return true;
}

void GameSession::startRequestedRace() {
  if (options_.race.empty() || replay_) return;
  if (options_.race == "quick") race_->quickRace(StaticVariables::unlockedLevels);
  else race_->joinRoom(options_.race, StaticVariables::unlockedLevels);
}

void GameSession::followRace() {
  if (race_->online()) race_->poll(wallSeconds());
  if (race_->phase() == RaceClient::Phase::matched && !race_->readySent()) {
    raceStart_ = raceStartFor(*race_, *engine_, options_.autoplay);
    race_->ready(raceStart_.headerJson());
  }
  if (race_->takeGo()) startRaceFight();
  else relayInput();
}

// Every event the race fight's recording took since the last frame. The
// fight is one stretch of the recording, begun at the go: no plain scene
// load comes before its end.
void GameSession::relayInput() {
  if (!race_->fighting()) return;
  const std::vector<Recording::Event>& events = recorder_->currentStretch().events;
  for (; relayedEvents_ < events.size(); ++relayedEvents_) {
    const Recording::Event& e = events[relayedEvents_];
    race_->sendInput(e.frame, e.what);
  }
}

// The engine starts over as the server's replay of this fight will: the
// same start, the same store, frames counted from the go.
void GameSession::startRaceFight() {
  loopBefore_ = loopTime();
  framesBefore_ += static_cast<long long>(engine_->time().frameCount());
  engine_->restart(raceStart_.start.seed);
  recorder_ = std::make_unique<SessionRecorder>(raceStart_, engine_->input());
  relayedEvents_ = 0;
  swipes_.clear();
  bot_.reset();
  buildGame(raceStart_.start);
}

bool GameSession::raceRunOver() const {
  if (race_->phase() == RaceClient::Phase::idle) return true;
  const bool holding = RaceLink::_instance && RaceLink::_instance->holding();
  return race_->phase() == RaceClient::Phase::finished && !race_->fighting() && !holding;
}

void GameSession::runRecordedCommand(const std::string& text) {
  const std::string where = options_.replay + ": frame " + std::to_string(replay_->framesPlayed());
  std::istringstream line("0 " + text);
  const Script command = Script::parse(line, where);
  try {
    execute(command.commands().at(0));
  } catch (const std::exception& e) {
    throw std::runtime_error(where + ": " + e.what());
  }
}

double GameSession::loopTime() const { return loopBefore_ + engine_->time().unscaledNow(); }

// Loop time adds up frame times in floating point; a command or a limit that
// falls on a frame boundary counts as reached at that frame.
bool GameSession::due(double time) const { return time <= loopTime() + options_.dt * 1e-3; }

bool GameSession::finished() const {
  if (engine_->quitRequested()) return true;
  if (replay_) return replay_->finished();
  if (options_.headless && !options_.race.empty() && raceRunOver()) return true;
  if (options_.frames && framesBefore_ + static_cast<long long>(engine_->time().frameCount()) >= *options_.frames)
    return true;
  return options_.seconds && due(*options_.seconds);
}

void GameSession::saveBeforeExit(std::ostream& log) {
  eng::SavingPrefStore& prefs = engine_->prefs();
  if (prefs.flush()) return;
  log << "swipebrawl: progress could not be saved yet (" << prefs.refusal() << "); trying again for up to "
      << exitPatience.count() << " s" << std::endl;
  if (!prefs.flushWithin(exitPatience))
    throw std::runtime_error("progress could not be saved: " + prefs.refusal());
  log << "swipebrawl: progress saved" << std::endl;
}

nlohmann::json GameSession::state() const {
  nlohmann::json s = eng::stateDump(*engine_);
  s["static"] = staticVariablesJson();
  s["fight"] = fightStateJson();
  s["race"] = race_->stateJson();
  s["loopTime"] = loopTime();
  return s;
}

void GameSession::runDueCommands() {
  stepSwipes();
  const std::vector<ScriptCommand>& commands = script_.commands();
  while (nextCommand_ < commands.size() && due(commands[nextCommand_].time)) {
    const ScriptCommand& c = commands[nextCommand_];
    try {
      execute(c);
    } catch (const TapRefused& e) {
      // A button still coming in: the script waits for it, as a player would.
      if (e.mayLand && !due(c.time + tapPatience.count())) return;
      const std::string waited = e.mayLand ? ", still after waiting " + std::to_string(tapPatience.count()) + " s" : "";
      throw std::runtime_error(script_.where(c) + ": " + e.what() + waited);
    } catch (const std::exception& e) {
      throw std::runtime_error(script_.where(c) + ": " + e.what());
    }
    ++nextCommand_;
  }
}

// Each swipe moves its finger once a frame to where it is by now, so a long
// swipe costs no more memory than a short one; it lifts at its end.
void GameSession::stepSwipes() {
  for (const Swipe& s : swipes_) {
    const bool over = due(s.start + s.seconds);
    const double done = s.seconds > 0.0 ? (loopTime() - s.start) / s.seconds : 1.0;
    const float f = over ? 1.0f : static_cast<float>(std::clamp(done, 0.0, 1.0));
    engine_->input().fingerMove(s.finger, s.from + (s.to - s.from) * f);
    if (over) engine_->input().fingerUp(s.finger, s.to);
  }
  std::erase_if(swipes_, [this](const Swipe& s) { return due(s.start + s.seconds); });
}

// Recorded once it has been carried out: a press that waits for its button
// is recorded at the frame it landed in.
void GameSession::execute(const ScriptCommand& c) {
  carryOut(c);
  if (recorder_ && !recordedAsInput(c.kind)) recorder_->command(c.text);
}

void GameSession::carryOut(const ScriptCommand& c) {
  eng::Input& input = engine_->input();
  switch (c.kind) {
    case ScriptCommand::Kind::tap: tap(c.at); break;
    case ScriptCommand::Kind::swipe: swipe(c); break;
    case ScriptCommand::Kind::down: input.fingerDown(c.finger, c.at); break;
    case ScriptCommand::Kind::move: input.fingerMove(c.finger, c.at); break;
    case ScriptCommand::Kind::up: input.fingerUp(c.finger, c.at); break;
    case ScriptCommand::Kind::key: input.keyPressed(c.key); break;
    case ScriptCommand::Kind::click: {
      const eng::GameObject* target = eng::findObject(c.name);
      if (!target) throw std::runtime_error("click: no active object named " + eng::quoted(c.name));
      requireTappable(*engine_, *target);
      tap(eng::screenPointOf(*target));
      break;
    }
    case ScriptCommand::Kind::press: pressableButton(*engine_, c.name, c.argument).click(); break;
    case ScriptCommand::Kind::load:
      if (!engine_->scenes().hasScene(c.name)) throw std::runtime_error("load: unknown scene " + eng::quoted(c.name));
      // As the game's own buttons leave: through the loading screen.
      LevelProgress::loadLevelName = c.name;
      engine_->scenes().loadScene("Loading");
      break;
    case ScriptCommand::Kind::state: *stateOut_ << state().dump() << std::endl; break;
  }
}

void GameSession::tap(glm::vec2 at) {
  const int finger = nextFinger_++;
  engine_->input().fingerDown(finger, at);
  engine_->input().fingerUp(finger, at);
}

// The finger goes down now; its moves and its lift come frame by frame.
void GameSession::swipe(const ScriptCommand& c) {
  const int finger = nextFinger_++;
  engine_->input().fingerDown(finger, c.at);
  if (due(c.time + c.seconds)) {
    engine_->input().fingerMove(finger, c.to);
    engine_->input().fingerUp(finger, c.to);
    return;
  }
  swipes_.push_back({finger, c.at, c.to, c.time, c.seconds});
}
