/*
 * Records runs of the real game and plays them back, mostly through its command line, and compares
 * the final states as JSON. The other tests take a recording's text, change it, and expect a
 * refusal with exit code 1 and a single line on the error stream. Because a recording carries a
 * checksum over its own text, an edited one is signed again with signedText when the check under
 * test lies beyond the checksum, and left unsigned when the checksum itself or an earlier check is
 * meant. Temporary files carry the recordings from one run to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/game_session.h"
#include "app/runner/recording.h"
#include "game_run.h"
#include "temp_file.h"

namespace {

// The final state, without the loop time a replay need not share.
nlohmann::json finalState(const GameRun& o) {
  EXPECT_EQ(o.code, 0) << o.err;
  std::istringstream lines(o.out);
  std::string last;
  // Keeps only the last line, since a script may print states of its own before the final one.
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
  // The argument list holds bare pointers, so `path` must live until runGame returns; it does, as
  // the caller owns it.
  args.insert(args.end(), {"--record", path.c_str()});
  const nlohmann::json recorded = finalState(runGame(args));
  // The scene, seed, level and script are left out on purpose: the replay must take them from the
  // file.
  const nlohmann::json replayed =
      finalState(runGame({"--headless", "--prefs", ":memory:", "--state", "--replay", path.c_str()}));
  return {recorded, replayed};
}

std::string readAll(const std::string& path) {
  // Binary mode keeps line ends as they are, which the byte-for-byte comparison relies on.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A recording's body (compact JSON without "checksum") signed as the game
// signs it, so the loader's checks of what it holds are what a test meets.
std::string signedText(const std::string& body) {
  // Drops the closing brace and puts the checksum in as the last member: {"a":1} becomes
  // {"a":1,"checksum":"..."} and a newline. The checksum is taken over the body with its brace
  // still on, so `body` must end in that brace, with no newline after it.
  return body.substr(0, body.size() - 1) + ",\"checksum\":\"" + Recording::checksumOf(body) + "\"}\n";
}

GameRun replayText(const std::string& text) {
  const TempFile file(text, "hostile.rec");
  GameRun o = runGame({"--headless", "--replay", file.path().c_str()});
  const std::string prefix = "swipebrawl: " + file.path() + ": ";
  // Takes off the program name and the temporary path, which changes from run to run, so callers
  // can compare messages from their first character. Output without this prefix is left whole and
  // fails their comparison visibly.
  if (o.err.rfind(prefix, 0) == 0) o.err.erase(0, prefix.size());
  return o;
}

TEST(Recording, ABotFightInEveryArenaReplaysToTheSameState) {
  const TempFile file("", "fight.rec");
  for (const char* arena : {"SS_Level1", "SS_Level2", "SS_Level3", "SS_Level4"}) {
    const auto [recorded, replayed] =
        recordAndReplay({"--scene", arena, "--level", "2", "--autoplay", "--seed", "11", "--pref-str",
                         "tutoComplete=true", "--seconds", "25"},
                        file.path());
    EXPECT_EQ(recorded["scene"], arena);
    // Without hits, two idle fights would match and the comparison below would prove little.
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
  // Ending in the scene loaded at 9 s shows that the load was carried out before the states are
  // compared.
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
    // The block destroys this session before the replaying one is built, so the two games do not
    // exist side by side.
    GameSession session(options);
    // Five uneven steps in turn, 240 of each over 1200 frames, for about 28.4 s of play.
    const float steps[] = {1.0f / 60, 1.0f / 31, 0.05f, 1.0f / 144, 0.0123f};
    for (int k = 0; k < 1200; ++k) session.frame(steps[k % 5]);
    session.saveRecording(file.path());
    recorded = session.state();
  }
  RunOptions replay;
  replay.replay = file.path();
  GameSession session(replay);
  long long frames = 0;
  // The 1/60 passed here differs from most recorded steps, so the states match only if the session
  // uses the recorded ones.
  for (; !session.finished(); ++frames) session.frame(1.0f / 60);
  EXPECT_EQ(frames, 1200);
  EXPECT_GT(recorded["fight"]["currentHits"].get<int>(), 0);
  EXPECT_EQ(session.state(), recorded);
}

TEST(Recording, ABadRecordingIsRefusedInOneLineAndNothingIsPlayed) {
  const TempFile good("", "good.rec");
  ASSERT_EQ(runGame({"--headless", "--prefs", ":memory:", "--seconds", "3", "--scene", "SS_Level1", "--autoplay",
                     "--record", good.path().c_str()})
                .code,
            0);
  const std::string text = readAll(good.path());
  // The seed and format edits keep the text's length and leave the old checksum in place. The
  // changed seed must be caught by the checksum, while the changed format must be named as such,
  // so the format is looked at first.
  std::string changedNumber = text;
  changedNumber.replace(changedNumber.find("\"seed\":1"), 8, "\"seed\":2");
  std::string otherFormat = text;
  otherFormat.replace(otherFormat.find("\"format\":1"), 10, "\"format\":9");
  // The cases below cut the file in half, and then by its last three characters, the quote, brace
  // and newline that end it. Even the smaller cut must read as cut short, not as damaged.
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
    const GameRun o = runGame({"--headless", "--prefs", ":memory:", "--state", "--replay", bad.path().c_str()});
    EXPECT_EQ(o.code, 1) << c.message;
    // rfind with position 0 tests for a prefix, so text may follow the expected message on the
    // same line.
    EXPECT_EQ(o.err.rfind("swipebrawl: " + bad.path() + ": " + c.message, 0), 0u) << o.err;
    // The first newline must be the last character: one line, and properly ended.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    EXPECT_TRUE(o.out.empty()) << "nothing may be played: " << c.message;
  }
  const std::string missing = good.path() + ".missing";
  EXPECT_EQ(runGame({"--headless", "--replay", missing.c_str()}).err,
            "swipebrawl: " + missing + ": cannot read the recording\n");
}

// Recordings already on disk must read and write again unchanged: every
// kind of event, in the file's own layout, comes back byte for byte.
TEST(Recording, EveryKindOfEventIsWrittenAgainByteForByte) {
  // The parts agree with each other, as the loader checks them: steps of 20 and 10 frames add up
  // to the 30 in "frames", and the events run in frame order from 3 to 11. Numbers such as
  // 150.00001525878906 are floats written out as doubles, which come back unchanged only if no
  // digits are lost.
  const std::string text = signedText(
      "{\"recording\":\"Swipe Brawl recording\",\"format\":1,\"start\":{\"seed\":7,\"dt\":0.01666666753590107,"
      "\"size\":[1280,720],\"scene\":\"SS_Level1\",\"level\":2,\"prefInts\":[[\"totalScore\",5]],"
      "\"prefStrings\":[[\"tutoComplete\",\"true\"]],\"today\":\"2026-12-26\",\"autoplay\":false},"
      "\"store\":[[\"totalScore\",5],[\"tutoComplete\",\"true\"]],\"frames\":30,"
      "\"steps\":[[20,0.01666666753590107],[10,0.03333333507180214]],\"events\":[[3,\"down\",100,100.0,100.5],"
      "[4,\"move\",100,150.00001525878906,-2.0],[5,\"up\",100,400.0,100.0],[6,\"down\",101,1.0,2.0],"
      "[7,\"cancel\",101],[8,\"key\",\"escape\"],[8,\"key\",\"r\"],[9,\"key\",\"c\"],[10,\"size\",800,600],"
      "[11,\"command\",\"press OnPauseClick\"]]}");
  const TempFile original(text, "original.rec");
  const TempFile copy("", "copy.rec");
  Recording::load(original.path()).save(copy.path());
  EXPECT_EQ(readAll(copy.path()), text);
}

TEST(Recording, ASignedRecordingOutsideTheRunLimitsIsRefusedInOneLine) {
  const TempFile good("", "good.rec");
  ASSERT_EQ(runGame({"--headless", "--prefs", ":memory:", "--frames", "30", "--record", good.path().c_str()}).code, 0);
  // ordered_json keeps the members in the order of the file, where plain json would sort them by
  // name.
  nlohmann::ordered_json base = nlohmann::ordered_json::parse(readAll(good.path()));
  base.erase("checksum");
  // The unedited body must replay when signed here; only then can a refusal below be put down to
  // the edit.
  ASSERT_EQ(replayText(signedText(base.dump())).code, 0) << "the test signs as the game does";
  using Edit = std::function<void(nlohmann::ordered_json&)>;
  // The returned edit captures by copy, as it runs long after this call has ended.
  const auto start = [](const char* field, nlohmann::ordered_json value) -> Edit {
    return [=](nlohmann::ordered_json& b) { b["start"][field] = value; };
  };
  // Appends one [key, value] pair, the form in which the file lists its preferences.
  const auto startList = [](const char* field, const char* key, nlohmann::ordered_json value) -> Edit {
    return [=](nlohmann::ordered_json& b) { b["start"][field].push_back({key, value}); };
  };
  const struct {
    const char* what;
    Edit edit;
    std::string message;
  } cases[] = {
      {"10^12 frames",
       [](nlohmann::ordered_json& b) {
         // The frame count and the steps are changed together, so that they agree and the limit on
         // frames is what refuses the file.
         b["frames"] = 1'000'000'000'000ll;
         b["steps"] = {{1'000'000'000'000ll, 0.01}};
       },
       "the recording plays 1000000000000 frames, more than a run may (1000000000)"},
      {"steps past the limit",
       [](nlohmann::ordered_json& b) {
         b["frames"] = 4;
         // Each count is the largest signed 64-bit number, so simply adding the two would
         // overflow. The loader must refuse the steps and not trust a wrapped total.
         b["steps"] = {{9'223'372'036'854'775'807ll, 0.01}, {9'223'372'036'854'775'807ll, 0.01}};
       },
       "damaged recording: a time step is out of range"},
      {"a step of an hour", [](nlohmann::ordered_json& b) { b["steps"][0][1] = 3600.0; },
       "damaged recording: a time step is out of range"},
      {"seed -1", start("seed", -1), "its start is out of range: --seed: \"-1\" is not a whole number 0 or more"},
      {"seed 1.5", start("seed", 1.5), "its start is out of range: --seed: \"1.5\""},
      {"frame time 1e30", start("dt", 1e30), "its start is out of range: --dt: \"1e+30\""},
      {"frame time 1e-30", start("dt", 1e-30), "its start is out of range: --dt: \"1e-30\""},
      {"size 1e9", start("size", {1'000'000'000, 1'000'000'000}), "its start is out of range: --size:"},
      {"level 20", start("level", 20), "its start is out of range: --level: \"20\""},
      {"level -2^31", start("level", -2147483648ll), "its start is out of range: --level:"},
      {"level text", start("level", "7"), "damaged recording: \"level\" is not what it should be"},
      {"empty date", start("today", ""), "its start is out of range: --today: \"\""},
      {"unknown scene", start("scene", "SS_Level99"), "the recording starts in an unknown scene \"SS_Level99\""},
      {"stars of 30", startList("prefStrings", "unlockedStars", std::string(30, '2')),
       "its start is out of range: the stars \"unlockedStars\" hold 30 levels, not 20"},
      {"prefInt 10^12", startList("prefInts", "totalScore", 1'000'000'000'000ll),
       "its start is out of range: --pref-int: \"totalScore=1000000000000\""},
      {"stored 10^12", [](nlohmann::ordered_json& b) { b["store"].push_back({"totalScore", 1'000'000'000'000ll}); },
       "damaged recording: a \"store\" value is out of the stored range"},
  };
  for (const auto& c : cases) {
    // Each case edits a fresh copy, so no edit carries over into the next.
    nlohmann::ordered_json body = base;
    c.edit(body);
    const GameRun o = replayText(signedText(body.dump()));
    EXPECT_EQ(o.code, 1) << c.what;
    EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << c.what << ": " << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << c.what << ": " << o.err;
  }
}

TEST(Recording, ADeeplyNestedOrOversizedFileIsRefusedBeforeItIsParsed) {
  nlohmann::ordered_json body = {{"recording", "Swipe Brawl recording"}, {"format", 1}, {"events", nlohmann::ordered_json::array()}};
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  std::string text = body.dump();
  // "events" is the only empty array in the body, so the search for "[]" finds it and the nesting
  // goes inside it.
  text.replace(text.find("[]"), 2, "[" + deep + "]");
  EXPECT_EQ(replayText(signedText(text)).err.rfind("damaged recording: nested more than 8 deep at byte", 0), 0u);
  // The same refusal without a checksum shows that the depth is checked before the signature.
  EXPECT_EQ(replayText(text).err.rfind("damaged recording: nested more than 8 deep", 0), 0u);
  // Brackets inside a text are not nesting.
  text = body.dump();
  // The text ends in an escaped quote before its real closing quote, so a depth count that took
  // the escaped one for the end would go wrong. The file is still no full recording; only the
  // nesting message must be absent.
  text.replace(text.find("[]"), 2, "[\"" + deep + "\\\"\"]");
  EXPECT_EQ(replayText(signedText(text)).err.find("nested"), std::string::npos);

  const TempFile huge("", "huge.rec");
  // One byte over the limit of 64 MiB, or 67,108,865 bytes. Growing an empty file saves building
  // that much text in memory.
  std::filesystem::resize_file(huge.path(), (64u << 20) + 1);
  const GameRun o = runGame({"--headless", "--replay", huge.path().c_str()});
  EXPECT_EQ(o.err, "swipebrawl: " + huge.path() + ": the recording is " + std::to_string((64u << 20) + 1) +
                       " bytes, more than a recording may hold (" + std::to_string(64u << 20) + ")\n");
}

}  // namespace

namespace {

// A long run keeps only its last stretches: the recording of four chained
// fights covers the last two loads, starts from where the run stood, and
// replays to the same state.
TEST(Recording, ALongRunKeepsItsLastTwoStretchesAndReplaysThem) {
  // Loads at 30, 60 and 90 s split the 120 s run into four stretches of 30 s.
  const TempFile script("30 load SS_Level1\n60 load SS_Level1\n90 load SS_Level1\n", "chain.script");
  const TempFile path("", "chain.rec");
  const auto [recorded, replayed] = recordAndReplay({"--scene", "SS_Level1", "--autoplay", "--pref-str",
                                                     "tutoComplete=true", "--script", script.path().c_str(),
                                                     "--seconds", "120"},
                                                    path.path());
  EXPECT_EQ(recorded, replayed);
  const nlohmann::json rec = nlohmann::json::parse(readAll(path.path()));
  ASSERT_TRUE(rec.contains("resume"));
  // The kept part begins at the load made at 60 s, and a load goes through the loading screen
  // first.
  EXPECT_EQ(rec["start"]["scene"], "Loading");
  const long long frames = rec["frames"];
  // Two stretches of 30 s at 60 frames a second are 3600 frames; the margin allows one second
  // either way.
  EXPECT_NEAR(static_cast<double>(frames), 60 * 60, 60) << "the last two of four stretches, 60 s of frames";
  // The clock resumes near the 60 s already played. Starting again from 0 would leave the replay's
  // times behind the recorded ones.
  EXPECT_GT(rec["resume"]["time"]["unscaledNow"].get<double>(), 59.0);
}

}  // namespace
