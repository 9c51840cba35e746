/*
 * Runs the whole program in-process and checks its exit code, its output and its errors. Most
 * tests go through runGame, which takes arguments and hands back code, out and err; two call
 * runSwipeBrawl or runHeadless directly to supply their own stream or scene. Bad usage exits with
 * 2, a run that fails with 1, and a window function's own result is passed on. Stores are kept in
 * :memory:, so the headless runs share no saved preferences.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/runner.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game_run.h"
#include "temp_file.h"

namespace {

TEST(Runner, ExitCodesAndMessagesFollowWhatWentWrong) {
  TempFile badScript("0 tap 1 2\n1 jump\n");
  // The table below keeps a bare pointer into this string, so it has to outlive the loop, as does
  // the file it names.
  const std::string scriptArg = badScript.path();
  const struct {
    std::vector<const char*> args;
    int code;
    const char* err;
  } cases[] = {
      {{"--frames", "x"}, 2, "swipebrawl: --frames: \"x\" is not a number of frames from 0 to 1000000000\n"},
      {{"--headless", "--frames", "1", "--prefs", ":memory:", "--script", scriptArg.c_str()}, 2, ":2: unknown command"},
      {{"--frames", "1"}, 1, "swipebrawl: this build has no window; run it with --headless"},
  };
  for (const auto& c : cases) {
    const GameRun o = runGame(c.args);
    EXPECT_EQ(o.code, c.code) << o.err;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    // The first line break must also be the last character. An empty err would satisfy this
    // comparison too, but the search above has already failed for it.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    EXPECT_TRUE(o.out.empty());
  }
}

// Output that cannot be written (a full disk) fails the run instead of
// passing for one whose state was read.
TEST(Runner, AStateThatCannotBeWrittenFailsTheRun) {
  // With no buffer of its own, the stream passes each character to overflow, and the end-of-file
  // result makes the stream go bad, as a full disk would.
  struct Refusing : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  const char* args[] = {"swipebrawl", "--headless", "--frames", "2", "--prefs", ":memory:", "--state"};
  // 7 is the number of entries in args and must follow any change to them. The null stands where a
  // window function would go, which a headless run does not need.
  EXPECT_EQ(runSwipeBrawl(7, args, nullptr, out, err), 1);
  EXPECT_NE(err.str().find("could not write to standard output"), std::string::npos) << err.str();
}

TEST(Runner, HelpPrintsTheUsage) {
  // --help does not end the parsing: a bad option after it still gives code 2.
  const GameRun o = runGame({"--help", "--bogus-after-help-is-still-checked"});
  EXPECT_EQ(o.code, 2);
  const GameRun help = runGame({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: swipebrawl"), std::string::npos);
  EXPECT_NE(help.out.find("--pref-int KEY=N"), std::string::npos);
}

TEST(Runner, TheWindowGetsTheOptionsWhenNotHeadless) {
  // The 7 serves two checks: it shows that the width reached the window function and that its
  // result becomes the exit code.
  const GameRun o =
      runGame({"--size", "640x480"}, [](const RunOptions& options) { return options.width == 640 ? 7 : 0; });
  EXPECT_EQ(o.code, 7);
}

TEST(Runner, AHeadlessRunWithoutALimitStopsAfterTheDefaultTimeAndPrintsItsState) {
  RunOptions options;
  options.headless = true;
  options.state = true;
  options.prefs = ":memory:";
  options.scene = "Tiny";
  // A quarter of a second is exact in binary, so the frame times add up without rounding and
  // loopTime can be compared for equality below.
  options.dt = 0.25f;
  std::ostringstream out;
  // The callback registers the scene on the engine, under the name set in options.scene, so the
  // test does not depend on the game's own scenes.
  runHeadless(options, out, [](eng::Engine& engine) {
    engine.scenes().registerScene("Tiny", [](eng::Scene& scene) { scene.createObject("Lamp"); });
  });
  const nlohmann::json state = nlohmann::json::parse(out.str());
  EXPECT_EQ(state["loopTime"], defaultHeadlessSeconds);
  EXPECT_EQ(state["scene"], "Tiny");
  EXPECT_EQ(state["objects"][0]["path"], "Lamp");
}

TEST(Runner, TheGameRunsHeadlessForASecondAndPrintsValidJson) {
  const GameRun o = runGame({"--headless", "--seconds", "1", "--state", "--prefs", ":memory:"});
  ASSERT_EQ(o.code, 0) << o.err;
  const nlohmann::json state = nlohmann::json::parse(o.out);
  // Here frames last 1/60 second, which binary cannot hold exactly, hence the tolerance.
  EXPECT_NEAR(state["loopTime"].get<double>(), 1.0, 1e-6);
  for (const char* key : {"scene", "gameTime", "timeScale", "static", "prefs", "audio", "fight", "objects"})
    EXPECT_TRUE(state.contains(key)) << key;
}

// The same seed, frame time and input give the same fight, to the last
// number of the dump.
TEST(Runner, TwoRunsWithTheSameSeedGiveTheSameFight) {
  const std::vector<const char*> fight{"--headless", "--scene", "SS_Level1", "--autoplay", "--seconds", "20",
                                       "--prefs", ":memory:", "--pref-str", "tutoComplete=true", "--seed", "5",
                                       "--state"};
  const GameRun first = runGame(fight);
  const GameRun second = runGame(fight);
  ASSERT_EQ(first.code, 0) << first.err;
  const nlohmann::json state = nlohmann::json::parse(first.out);
  // Two dumps without a fight would also be equal, so the test first makes sure there was one and
  // that blows landed.
  ASSERT_FALSE(state["fight"].is_null());
  EXPECT_GT(state["fight"]["currentHits"].get<int>(), 0) << "the bot must have fought";
  EXPECT_EQ(first.out, second.out);
}

}  // namespace

namespace {

TEST(Runner, AFrameReportCountsEveryFrameAfterTheState) {
  const GameRun o = runGame({"--headless", "--frames", "7", "--state", "--frame-report", "--prefs", ":memory:"});
  ASSERT_EQ(o.code, 0) << o.err;
  // The state and the report each take one line, in that order, so a reader can split the output
  // at line breaks; a third line would break that.
  std::istringstream lines(o.out);
  std::string state, report, more;
  std::getline(lines, state);
  std::getline(lines, report);
  EXPECT_FALSE(std::getline(lines, more)) << "one line each";
  EXPECT_TRUE(nlohmann::json::parse(state).contains("prefs"));
  const nlohmann::json r = nlohmann::json::parse(report);
  EXPECT_EQ(r["frames"], 7);
  EXPECT_GE(r["longestFrameMs"].get<double>(), r["medianFrameMs"].get<double>());
  EXPECT_GT(r["medianFrameMs"].get<double>(), 0.0);
}

}  // namespace
