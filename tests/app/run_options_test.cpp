/*
 * Checks how command line arguments become a RunOptions, and how mistakes become a UsageError. The
 * tests go through a parse helper that supplies the program name, then look either at the fields
 * or at the text of the error. Refusals come from single values as well as from combinations, such
 * as a replay given together with a seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/run_options.h"
#include "app/runner/usage_error.h"

namespace {

RunOptions parse(std::vector<const char*> args) {
  // parseRunOptions takes argc and argv as main does, so the program name has to fill the first
  // place; without it the first real option would sit there instead.
  args.insert(args.begin(), "swipebrawl");
  return parseRunOptions(static_cast<int>(args.size()), args.data());
}

TEST(RunOptions, DefaultsAreAWindowedRunOfTheFirstScene) {
  const RunOptions o = parse({});
  EXPECT_FALSE(o.headless);
  EXPECT_TRUE(o.scene.empty());
  EXPECT_EQ(o.seed, 1u);
  EXPECT_FLOAT_EQ(o.dt, 1.0f / 60);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  // These fields can be told apart from a given value: left unset they test false, so a run can
  // see that no limit, level or date was asked for.
  EXPECT_FALSE(o.seconds || o.frames || o.level || o.today);
}

// Both spellings are covered, "--level=7" in one argument and "--seed" followed by its value. The
// seed is the largest 64-bit unsigned number, which a parser going through a signed or floating
// type would spoil.
TEST(RunOptions, EveryOptionReachesItsField) {
  const RunOptions o = parse({"--scene", "Menu", "--level=7", "--seed", "18446744073709551615", "--dt",
                              "0.02", "--size", "800x480", "--seconds", "2.5", "--frames", "90", "--prefs", ":memory:",
                              "--pref-int", "totalScore=500", "--pref-int", "unlockedLevls=-3", "--pref-str",
                              "tutoComplete=true", "--pref-str", "empty=", "--today", "2024-02-29", "--script", "a.txt",
                              "--autoplay", "--state", "--screenshot", "shot.png", "--at", "1.5", "--record", "r.rec",
                              "--help"});
  EXPECT_TRUE(o.autoplay && o.state && o.help);
  // Parsed in a call of its own because the long list above asks for a screenshot, and --headless
  // with --screenshot is refused.
  EXPECT_TRUE(parse({"--headless"}).headless);
  EXPECT_EQ(o.scene, "Menu");
  EXPECT_EQ(o.level, 7);
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.prefs, ":memory:");
  // Repeated options add up in the order given, and a negative number is kept. Keys are taken as
  // written, with no check against known names.
  EXPECT_EQ(o.prefInts, (std::vector<std::pair<std::string, int>>{{"totalScore", 500}, {"unlockedLevls", -3}}));
  EXPECT_EQ(o.prefStrings,
            (std::vector<std::pair<std::string, std::string>>{{"tutoComplete", "true"}, {"empty", ""}}));
  EXPECT_EQ(o.today, (eng::Date{2024, 2, 29}));
  EXPECT_EQ(o.script, "a.txt");
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.screenshotAt, 1.5);
  EXPECT_EQ(o.record, "r.rec");
}

TEST(RunOptions, AReplayIsShownAndReportedAsAskedButStartsAsRecorded) {
  // A replay accepts --prefs only as :memory:; the table of mistakes below shows a file path there
  // being refused. Options about showing and reporting stay free, unlike those that say how the
  // run starts.
  const RunOptions o = parse({"--replay", "r.rec", "--headless", "--state", "--prefs", ":memory:"});
  EXPECT_EQ(o.replay, "r.rec");
  EXPECT_TRUE(o.headless && o.state);
}

TEST(RunOptions, MistakesNameTheOptionAndWhatIsWrong) {
  // Each message is a piece that must occur in the error, so a short one such as "--level:
  // \"two\"" pins the option and the value but leaves the rest of the wording open. Some cases are
  // wrong only in combination: 100000 seconds at 0.000001 a frame is 100000000000 frames, above
  // the limit of 1000000000, though each value passes alone. The last case expects the escape byte
  // spelled out as text, so an error cannot send control codes to the terminal.
  const struct {
    std::vector<const char*> args;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed: \"-1\" is not a whole number"},
      {{"--level", "two"}, "--level: \"two\""},
      {{"--level", "-1"}, "--level: \"-1\""},
      {{"--dt", "0"}, "--dt: \"0\" is not a frame time"},
      {{"--dt", "nan"}, "--dt: \"nan\""},
      {{"--size", "1280*720"}, "--size: \"1280*720\""},
      {{"--size", "0x720"}, "--size: \"0x720\""},
      {{"--seconds", "-2"}, "--seconds: \"-2\""},
      {{"--frames", "1.5"}, "--frames: \"1.5\""},
      {{"--pref-int", "totalScore"}, "--pref-int: \"totalScore\" is not KEY=N"},
      {{"--pref-int", "=5"}, "--pref-int: \"=5\""},
      {{"--pref-int", "totalScore=lots"}, "--pref-int: \"totalScore=lots\""},
      {{"--pref-str", "noequals"}, "--pref-str: \"noequals\" is not KEY=TEXT"},
      {{"--today", "2023-02-29"}, "--today: \"2023-02-29\" is not a calendar date"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--at", "3"}, "--at needs --screenshot"},
      {{"--replay", "r.rec", "--seed", "3"}, "--replay: the recording says how the run starts"},
      {{"--replay", "r.rec", "--seconds", "3"}, "--replay: the recording says how the run starts"},
      {{"--record", "a.rec", "--replay", "r.rec"}, "--replay: the recording says how the run starts"},
      {{"--replay", "r.rec", "--prefs", "p.sqlite"}, "never opens a store; drop --prefs p.sqlite"},
      {{"--replay", ""}, "--replay: \"\" is not a file path"},
      {{"--record", ""}, "--record: \"\" is not a file path"},
      {{"--script", ""}, "--script: \"\" is not a file path"},
      {{"--screenshot", ""}, "--screenshot: \"\" is not a file path"},
      {{"--scene", ""}, "--scene: \"\" is not a scene name"},
      {{"--prefs", ""}, "--prefs: \"\" is not a file path or :memory:"},
      {{"--level", "999"}, "--level: \"999\" is not a level number from 0 to 19"},
      {{"--dt", "1e-30"}, "--dt: \"1e-30\" is not a frame time from 0.000001 to 1 second"},
      {{"--dt", "5"}, "--dt: \"5\""},
      {{"--seconds", "1e300"}, "--seconds: \"1e300\""},
      {{"--frames", "99999999999999"}, "--frames: \"99999999999999\""},
      {{"--dt", "0.000001", "--seconds", "100000"}, "more than 1000000000 frames"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window"},
      {{"--pref-int", "k=1\x1b[2J"}, "--pref-int: \"k=1\\x1b[2J\" is not KEY=N"},
  };
  for (const auto& c : cases) {
    try {
      parse(c.args);
      // Reached only if parse did not throw; the loop then goes on, so one run reports every case
      // that fails.
      ADD_FAILURE() << "accepted " << c.args.front();
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A name pasted by mistake (or on purpose) is cut in the message, which
// still names the option and says how long the value was.
TEST(RunOptions, AHugeValueIsCutInTheMessage) {
  // 10 << 20 is 10485760 bytes, the count the message has to give below.
  const std::string huge(10 << 20, 'x');
  try {
    parse({"--level", huge.c_str()});
    ADD_FAILURE() << "accepted a huge level";
  } catch (const UsageError& e) {
    const std::string message = e.what();
    EXPECT_LT(message.size(), 200u);
    EXPECT_NE(message.find("--level: \"xxx"), std::string::npos) << message;
    // The three escaped bytes are the UTF-8 form of the ellipsis that marks the cut.
    EXPECT_NE(message.find("\xE2\x80\xA6 (10485760 bytes)"), std::string::npos) << message;
  }
}

}  // namespace
