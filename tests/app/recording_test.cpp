#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/game_session.h"
#include "app/runner/runner.h"
#include "temp_file.h"

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(std::vector<const char*> args) {
  args.insert(args.begin(), "swipebrawl");
  std::ostringstream out, err;
  const int code = runSwipeBrawl(static_cast<int>(args.size()), args.data(), nullptr, out, err);
  return {code, out.str(), err.str()};
}

// The final state, without the loop time a replay need not share.
nlohmann::json finalState(const Outcome& o) {
  EXPECT_EQ(o.code, 0) << o.err;
  std::istringstream lines(o.out);
  std::string last;
  for (std::string line; std::getline(lines, line);) last = line;
  nlohmann::json state = nlohmann::json::parse(last);
  state.erase("loopTime");
  return state;
}

// Runs headless with `args`, recording, then plays the recording with
// nothing but --replay: both final states.
std::pair<nlohmann::json, nlohmann::json> recordAndReplay(std::vector<const char*> args, const std::string& path) {
  const std::vector<const char*> common{"--headless", "--prefs", ":memory:", "--state"};
  args.insert(args.end(), common.begin(), common.end());
  args.insert(args.end(), {"--record", path.c_str()});
  const nlohmann::json recorded = finalState(run(args));
  const nlohmann::json replayed = finalState(run({"--headless", "--prefs", ":memory:", "--state", "--replay",
                                                  path.c_str()}));
  return {recorded, replayed};
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Recording, ABotFightInEveryArenaReplaysToTheSameState) {
  const TempFile file("", "fight.rec");
  for (const char* arena : {"SS_Level1", "SS_Level2", "SS_Level3", "SS_Level4"}) {
    const auto [recorded, replayed] =
        recordAndReplay({"--scene", arena, "--level", "2", "--autoplay", "--seed", "11", "--pref-str",
                         "tutoComplete=true", "--seconds", "25"},
                        file.path());
    EXPECT_EQ(recorded["scene"], arena);
    EXPECT_GT(recorded["fight"]["currentHits"].get<int>(), 0) << arena << ": the bot must have fought";
    EXPECT_EQ(recorded, replayed) << arena;
  }
}

// Touches of every kind, keys, button presses and a scene change made by the
// script replay without the script.
TEST(Recording, ScriptedTouchesKeysPressesAndASceneLoadReplayToTheSameState) {
  const TempFile script(
      "4.0 swipe 500 300 800 300 0.12\n"
      "4.7 swipe 800 300 200 300 0.12\n"
      "5.4 tap 900 300\n"
      "6.0 down 3 300 300\n6.05 move 3 600 320\n6.1 up 3 600 320\n"
      "7.0 key escape\n7.5 key escape\n"
      "7.8 press OnPauseClick\n8.2 press OnUnPause\n"
      "9.0 load SS_Level3\n"
      "15.0 swipe 500 300 800 300 0.12\n",
      "fight.script");
  const TempFile file("", "scripted.rec");
  const auto [recorded, replayed] = recordAndReplay({"--scene", "SS_Level1", "--seed", "9", "--pref-str",
                                                     "tutoComplete=true", "--script", script.path().c_str(),
                                                     "--seconds", "16"},
                                                    file.path());
  EXPECT_EQ(recorded["scene"], "SS_Level3");
  EXPECT_EQ(recorded, replayed);
}

// A window's frames vary in length; the replay takes each one's own step, so
// even the loop time comes out the same.
TEST(Recording, FramesOfChangingLengthReplayWithTheirOwnTimeSteps) {
  const TempFile file("", "window.rec");
  RunOptions options;
  options.prefs = ":memory:";
  options.scene = "SS_Level1";
  options.autoplay = true;
  options.prefStrings = {{"tutoComplete", "true"}};
  nlohmann::json recorded;
  {
    GameSession session(options);
    const float steps[] = {1.0f / 60, 1.0f / 31, 0.05f, 1.0f / 144, 0.0123f};
    for (int k = 0; k < 1200; ++k) session.frame(steps[k % 5]);
    session.saveRecording(file.path());
    recorded = session.state();
  }
  RunOptions replay;
  replay.replay = file.path();
  GameSession session(replay);
  long long frames = 0;
  for (; !session.finished(); ++frames) session.frame(1.0f / 60);
  EXPECT_EQ(frames, 1200);
  EXPECT_GT(recorded["fight"]["currentHits"].get<int>(), 0);
  EXPECT_EQ(session.state(), recorded);
}

TEST(Recording, ABadRecordingIsRefusedInOneLineAndNothingIsPlayed) {
  const TempFile good("", "good.rec");
  ASSERT_EQ(run({"--headless", "--prefs", ":memory:", "--seconds", "3", "--scene", "SS_Level1", "--autoplay",
                 "--record", good.path().c_str()})
                .code,
            0);
  const std::string text = readAll(good.path());
  std::string changedNumber = text;
  changedNumber.replace(changedNumber.find("\"seed\":1"), 8, "\"seed\":2");
  std::string otherFormat = text;
  otherFormat.replace(otherFormat.find("\"format\":1"), 10, "\"format\":9");
  const struct {
    std::string content;
    const char* message;
  } cases[] = {
      {text.substr(0, text.size() / 2), "the recording is cut short"},
      {text.substr(0, text.size() - 3), "the recording is cut short"},
      {"0.5 tap 10 10\n", "not a Swipe Brawl recording"},
      {"", "not a Swipe Brawl recording"},
      {"{\"recording\":\"something else\"}", "not a Swipe Brawl recording"},
      {otherFormat, "a recording of format 9; this build plays format 1"},
      {changedNumber, "the recording is damaged (its checksum does not match)"},
  };
  for (const auto& c : cases) {
    const TempFile bad(c.content, "bad.rec");
    const Outcome o = run({"--headless", "--prefs", ":memory:", "--state", "--replay", bad.path().c_str()});
    EXPECT_EQ(o.code, 1) << c.message;
    EXPECT_EQ(o.err.rfind("swipebrawl: " + bad.path() + ": " + c.message, 0), 0u) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    EXPECT_TRUE(o.out.empty()) << "nothing may be played: " << c.message;
  }
  const std::string missing = good.path() + ".missing";
  EXPECT_EQ(run({"--headless", "--replay", missing.c_str()}).err,
            "swipebrawl: " + missing + ": cannot read the recording\n");
}

}  // namespace
