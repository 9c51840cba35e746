/*
 * Drives a whole GameSession, without a window, on small scenes built here in place of the game's
 * own. A script or frame limit goes into RunOptions, the session is stepped until it reports
 * itself finished, and the outcome is read from a Recorder component in the scene or from the
 * session's JSON state. The scenes hold buttons in each condition the script's press and click
 * commands must tell apart: hidden, greyed out, duplicated, off screen, covered or still arriving.
 * Failing scripts are expected to end the run with an exception whose text names the script line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/game_session.h"
#include "app/runner/usage_error.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/level_progress.h"
#include "progress/static_variables.h"
#include "temp_file.h"

namespace {

// Sees what the game would see: presses of its button, every touch, and the
// shared state at its start.
class Recorder : public eng::Behaviour<Recorder> {
 public:
  int presses = 0;
  // Stays -1 until start() runs, so a scene that did not start cannot pass for one started on
  // level 0.
  int levelAtStart = -1;
  eng::Date todayAtStart;
  std::vector<eng::Touch> touches;

  void start() override {
    levelAtStart = StaticVariables::selectedLevel;
    todayAtStart = eng::clock().today();
  }
  void update() override {
    // Touches pile up over the whole run, so a swipe can be checked from its first touch to its
    // last.
    for (const eng::Touch& t : eng::input().touches()) touches.push_back(t);
  }
  std::vector<int> cards;
  std::vector<double> cardTimes;

  void Pressed() {
    ++presses;
    gameObject().getComponent<eng::AudioSource>()->playOneShot(eng::audio().clip("Click"));
  }
  void Card(int n) {
    cards.push_back(n);
    // Pushed together with the card, so cardTimes[i] is the game time at which cards[i] was
    // pressed.
    cardTimes.push_back(eng::time().exactNow());
  }
  void Leave() { eng::quitApplication(); }
  // Adds the count to this component's entry in the session state, where a test reads it back as
  // "presses".
  void describe(nlohmann::json& out) const override { out["presses"] = presses; }
  // These names are the ones bindClick is given and a script's press command uses; renaming one
  // here means changing both.
  static void bindMethods(eng::Methods<Recorder>& m) {
    m.add("Pressed", &Recorder::Pressed);
    m.add("Card", &Recorder::Card);
    m.add("Leave", &Recorder::Leave);
  }
};

// Brings its UI element onto the screen at a given game time, as an
// entrance would.
class Arrival : public eng::Behaviour<Arrival> {
 public:
  double at = 0.0;
  glm::vec2 place{0.0f};
  void update() override {
    // Sets the place again on each frame once the time has come, which does no harm as the place
    // does not change.
    if (eng::time().exactNow() >= at) gameObject().getComponent<eng::RectTransform>()->setAnchoredPosition(place);
  }
};

// A screen with one button at the centre, and an empty "Loading" scene.
void setUpTestScenes(eng::Engine& engine) {
  engine.scenes().registerScene("RunnerTest", [](eng::Scene& scene) {
    // The order of addComponent calls matters: tests index "components" by position. The Recorder
    // is entry 0 here, and on Play the Image is entry 1 and the Button entry 2.
    eng::GameObject& recorderObject = scene.createObject("Recorder");
    Recorder& recorder = recorderObject.addComponent<Recorder>();
    recorderObject.addComponent<eng::AudioSource>();
    eng::GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>();
    eng::GameObject& play = canvas.createChild("Play");
    play.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 0});
    play.addComponent<eng::Image>();
    play.addComponent<eng::Button>().bindClick(recorder, "Pressed");
    eng::GameObject& leave = canvas.createChild("Leave");
    leave.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 200});
    leave.addComponent<eng::Image>();
    leave.addComponent<eng::Button>().bindClick(recorder, "Leave");
    canvas.createChild("Hidden").setActive(false);
    // Cards 0 and 1 can be pressed; card 2 is hidden, card 3 greyed out, and
    // two buttons pass 4. Card 5 lies above the screen, card 6 under a
    // sticker, and card 7 comes onto the screen at 0.5 s.
    float x = -560.0f;
    // x grows before it is used, so the nine cards sit 120 apart from -440 to 520. Card 5 is the
    // seventh, at x = 280; its left edge on a 1280 wide screen is 640 + 280 - 50 = 870, the number
    // the off-screen message expects.
    for (int n : {0, 1, 2, 3, 4, 4, 5, 6, 7}) {
      eng::GameObject& card = canvas.createChild("Card" + std::to_string(n));
      const glm::vec2 place(x += 120.0f, -250.0f);
      card.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100},
                                                   n == 5 || n == 7 ? glm::vec2(x, 1000.0f) : place);
      // The Button is added before the Image here, the other way round from Play, so a card's
      // Button is "components" entry 1.
      card.addComponent<eng::Button>().bindClick(recorder, "Card", n);
      card.addComponent<eng::Image>();
      if (n == 2) card.setActive(false);
      if (n == 3) card.getComponent<eng::Button>()->interactable = false;
      if (n == 7) {
        Arrival& arrival = card.addComponent<Arrival>();
        arrival.at = 0.5;
        arrival.place = place;
      }
      if (n == 6) {
        // Created after Card6 under the same canvas and centred on the same place, so it lies on
        // top. At 60 by 60 it leaves the card's rim free but covers its middle, where a click
        // would land.
        eng::GameObject& sticker = canvas.createChild("Sticker");
        sticker.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, place);
        sticker.addComponent<eng::Image>();
      }
    }
  });
  // A scripted load passes through this scene, so it must be registered along with the test scene.
  engine.scenes().registerScene("Loading", [](eng::Scene& scene) { scene.createObject("Spinner"); });
}

RunOptions testOptions() {
  RunOptions o;
  o.headless = true;
  o.scene = "RunnerTest";
  // An in-memory store keeps a test from reading what an earlier run saved.
  o.prefs = ":memory:";
  return o;
}

// Holds only while the active scene has a Recorder: neither lookup is checked for null, and
// "Loading" has no such object.
Recorder& recorderOf(GameSession& s) {
  return *s.engine().activeScene().find("Recorder")->getComponent<Recorder>();
}

// The options must give the run an end, by frames, seconds, a quit or a failing script, or this
// loop does not stop.
void runToEnd(GameSession& s, float dt) {
  while (!s.finished()) s.frame(dt);
}

// A script run for `seconds` on the test scenes, to its end.
struct ScriptRun {
  // Members are built in this order: the options take the script's path and the session takes the
  // options. The file also outlives the session, as members are destroyed in reverse.
  TempFile script;
  RunOptions options;
  GameSession session;
  ScriptRun(const char* text, double seconds)
      : script(text), options(optionsFor(script, seconds)), session(options, nullptr, setUpTestScenes) {
    runToEnd(session, options.dt);
  }
  static RunOptions optionsFor(const TempFile& script, double seconds) {
    RunOptions o = testOptions();
    o.script = script.path();
    o.seconds = seconds;
    return o;
  }
};

// Runs `text` as the script for up to `seconds` and expects it to stop with
// an error containing `message`; returns the cards pressed before it stopped.
std::vector<int> expectScriptStops(const char* text, double seconds, const char* message) {
  TempFile script(text);
  RunOptions o = testOptions();
  o.script = script.path();
  o.seconds = seconds;
  // Declared outside the try block so that its Recorder can still be read after the exception.
  GameSession session(o, nullptr, setUpTestScenes);
  try {
    runToEnd(session, o.dt);
    ADD_FAILURE() << "ran through " << text;
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
  }
  return recorderOf(session).cards;
}

// The result points into `state`, which must outlive it, so a temporary must not be passed. With
// two objects on one path, as with Card4, the first is returned.
const nlohmann::json* objectAt(const nlohmann::json& state, const std::string& path) {
  for (const nlohmann::json& o : state["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

TEST(GameSession, AScriptedClickPressesTheButtonAndTheStateShowsIt) {
  TempFile script("0.1 click Play\n0.5 state\n");
  RunOptions o = testOptions();
  o.script = script.path();
  o.frames = 60;
  o.prefInts = {{"totalScore", 250}};
  o.prefStrings = {{"tutoComplete", "true"}};
  GameSession session(o, nullptr, setUpTestScenes);
  std::ostringstream printed;
  // Set before the first frame, so that the script's state command at 0.5 s prints here.
  session.setStateOutput(printed);
  runToEnd(session, o.dt);

  EXPECT_EQ(recorderOf(session).presses, 1);
  // 60 frames at the default step make one second, so that step is 1/60 s.
  EXPECT_NEAR(session.loopTime(), 1.0, 1e-6);
  // Parsing the whole output as one JSON value also shows that the state was printed once only.
  const nlohmann::json mid = nlohmann::json::parse(printed.str());
  EXPECT_NEAR(mid["loopTime"].get<double>(), 0.5, 1e-6);
  const nlohmann::json end = session.state();
  EXPECT_EQ(end["scene"], "RunnerTest");
  EXPECT_EQ(end["prefs"]["totalScore"], 250);
  EXPECT_EQ(end["prefs"]["tutoComplete"], "true");
  ASSERT_EQ(end["audio"].size(), 1u);
  EXPECT_EQ(end["audio"][0]["source"], "Recorder");
  EXPECT_EQ(end["audio"][0]["clip"], "Click");
  EXPECT_EQ(end["audio"][0]["oneShot"], true);
  EXPECT_TRUE(end.contains("static"));
  EXPECT_TRUE(end["fight"].is_null());
  EXPECT_EQ(end["timeScale"], 1.0);

  const nlohmann::json* play = objectAt(end, "Canvas/Play");
  ASSERT_NE(play, nullptr);
  // The middle of the 1280 by 720 screen, as Play is anchored to the centre with no offset.
  EXPECT_EQ((*play)["position"], nlohmann::json({640.0, 360.0, 0.0}));
  EXPECT_EQ((*play)["components"][1], nlohmann::json({{"type", "Image"}, {"enabled", true}, {"fillAmount", 1.0}}));
  EXPECT_EQ((*play)["components"][2]["onClick"], "Pressed");
  EXPECT_EQ((*play)["components"][2]["interactable"], true);
  EXPECT_EQ((*objectAt(end, "Recorder"))["components"][0]["presses"], 1);
  EXPECT_EQ((*objectAt(end, "Canvas/Hidden"))["active"], false);
}

TEST(GameSession, APressClicksTheButtonCallingThatMethodWithThatArgument) {
  ScriptRun run("0.1 press Card 1\n0.2 press Pressed\n0.3 press Card 0\n", 0.5);
  GameSession& session = run.session;
  EXPECT_EQ(recorderOf(session).cards, (std::vector<int>{1, 0}));
  EXPECT_EQ(recorderOf(session).presses, 1);
  // The state names what a press takes: the handler and its argument.
  const nlohmann::json end = session.state();
  EXPECT_EQ((*objectAt(end, "Canvas/Card1"))["components"][1]["onClick"], "Card");
  EXPECT_EQ((*objectAt(end, "Canvas/Card1"))["components"][1]["argument"], 1);
  // Play was bound without an argument, so the key must be absent, not null or 0.
  EXPECT_FALSE((*objectAt(end, "Canvas/Play"))["components"][2].contains("argument"));
}

TEST(GameSession, APressWithoutOneButtonToPressStopsTheRunNamingTheCandidates) {
  const struct {
    const char* script;
    const char* message;
    // Refusals that come at once fit in half a second. The cases that wait 5 s for their button
    // need 6, or the run would end before the error.
    double seconds = 0.5;
  } cases[] = {
      {"0 press Card 2\n", "run.txt:1: press: no active, interactable button calls Card 2 (buttons that call Card: "},
      {"0 press Card 2\n", "Canvas/Card2 (argument 2) inactive"},
      {"0 press Card 3\n", "Canvas/Card3 (argument 3) not interactable"},
      {"0 press Card\n", "no active, interactable button calls Card ("},
      {"0 press Card 9\n", "no active, interactable button calls Card 9"},
      {"0 press Pressed 1\n", "no active, interactable button calls Pressed 1"},
      {"0 press Fly\n", "no active, interactable button calls Fly (no button calls Fly)"},
      {"0 press Card 4\n", "press: 2 active, interactable buttons call Card 4: Canvas/Card4 (argument 4), Canvas/Card4"},
      // A tap would not reach these: the press waits for them, then gives up.
      {"0 press Card 5\n",
       "run.txt:1: press: Canvas/Card5 is not on the screen, at [870, 1310, 100, 100] (screen 1280x720), "
       "still after waiting 5 s",
       6.0},
      {"0 click Card6\n", "run.txt:1: click: Canvas/Card6 is covered by Canvas/Sticker", 6.0},
  };
  for (const auto& c : cases) {
    // An empty list shows that the refused press did not reach another card on its way to the
    // error.
    EXPECT_TRUE(expectScriptStops(c.script, c.seconds, c.message).empty()) << c.script;
  }
}

// An entrance under way: the press waits until its button has come onto the
// screen, then clicks it, and the lines after it wait their turn.
TEST(GameSession, APressWaitsForItsButtonToComeOnScreen) {
  ScriptRun run("0 press Card 7\n0.1 press Card 0\n", 1.0);
  GameSession& session = run.session;
  EXPECT_EQ(recorderOf(session).cards, (std::vector<int>{7, 0}));
  ASSERT_EQ(recorderOf(session).cardTimes.size(), 2u);
  // Card 7 arrives at 0.5 s, so an earlier time would mean that it was pressed off screen. Card 0,
  // due at 0.1 s, still comes second.
  EXPECT_GE(recorderOf(session).cardTimes[0], 0.5);
}

TEST(GameSession, TheGameQuittingEndsTheRunAfterThatFrame) {
  ScriptRun run("0.5 click Leave\n", 30.0);
  GameSession& session = run.session;

  // The limit is 30 s, so ending just after 0.5 s can only come from the quit.
  EXPECT_LT(session.loopTime(), 0.6);
  EXPECT_EQ(recorderOf(session).presses, 0);
}

TEST(GameSession, LevelAndDateAreSetBeforeTheStartSceneStarts) {
  RunOptions o = testOptions();
  o.level = 7;
  o.today = eng::Date{2031, 5, 17};
  o.frames = 1;
  GameSession session(o, nullptr, setUpTestScenes);
  runToEnd(session, o.dt);
  EXPECT_EQ(recorderOf(session).levelAtStart, 7);
  EXPECT_EQ(recorderOf(session).todayAtStart, (eng::Date{2031, 5, 17}));
}

TEST(GameSession, ASwipeGoesDownMovesOncePerFrameAndLiftsAtItsEnd) {
  ScriptRun run("0 swipe 100 50 400 50 0.1\n", 0.5);
  GameSession& session = run.session;

  const std::vector<eng::Touch>& seen = recorderOf(session).touches;
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front().phase, eng::TouchPhase::Began);
  EXPECT_EQ(seen.front().position, glm::vec2(100, 50));
  EXPECT_EQ(seen.back().phase, eng::TouchPhase::Ended);
  EXPECT_EQ(seen.back().position, glm::vec2(400, 50));
  int moves = 0;
  // Skips the first and last touches, checked above as Began and Ended, and leaves only the moves.
  for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
    EXPECT_EQ(seen[i].phase, eng::TouchPhase::Moved) << i;
    EXPECT_GT(seen[i].position.x, seen[i - 1].position.x) << i;
    ++moves;
  }
  EXPECT_EQ(moves, 6);  // 0.1 s at 60 frames a second
}

TEST(GameSession, LoadGoesThroughTheLoadingScreen) {
  TempFile script("0 load RunnerTest\n");
  RunOptions o = testOptions();
  o.script = script.path();
  // After a single frame the run is still on the loading screen, with the target waiting in
  // loadLevelName.
  o.frames = 1;
  GameSession session(o, nullptr, setUpTestScenes);
  runToEnd(session, o.dt);
  EXPECT_EQ(session.engine().scenes().currentSceneName(), "Loading");
  EXPECT_EQ(LevelProgress::loadLevelName, "RunnerTest");
}

TEST(GameSession, AFailingScriptCommandStopsTheRunNamingItsLine) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"0 tap 1 1\n0.2 click Nowhere\n", "run.txt:2: click: no active object named \"Nowhere\""},
      {"0 click Recorder\n", "run.txt:1: Recorder is not a UI element"},
      {"0 load Elsewhere\n", "run.txt:1: load: unknown scene \"Elsewhere\""},
  };
  for (const auto& c : cases) expectScriptStops(c.script, 1, c.message);
}

TEST(GameSession, AnUnknownStartSceneIsAClearError) {
  RunOptions o = testOptions();
  o.scene = "Nowhere";
  try {
    GameSession session(o, nullptr, setUpTestScenes);
    ADD_FAILURE() << "started in an unknown scene";
  } catch (const UsageError& e) {
    EXPECT_STREQ(e.what(), "--scene: unknown scene \"Nowhere\"");
  }
  // An empty name asks for the game's first scene, "Boot". The setup below registers nothing, so
  // that scene is missing, and the error does not blame --scene, which was not given.
  o.scene.clear();
  try {
    GameSession session(o, nullptr, [](eng::Engine&) {});
    ADD_FAILURE() << "started without a first scene";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the first scene \"Boot\" is not registered");
  }
}

}  // namespace
