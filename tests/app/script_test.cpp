/*
 * Checks the reading of input scripts, where each line is a time, a command and its arguments.
 * Text is parsed from a string under a made-up file name, and the tests look at the resulting
 * commands or at the UsageError a bad line causes. The line number stays with each command, so
 * faults can be traced to the file even after sorting by time.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/runner/script.h"
#include "app/runner/usage_error.h"

namespace {

Script parse(const std::string& text) {
  std::istringstream in(text);
  // The name is only a label here: it comes back in where() and in the errors, and no such file is
  // opened.
  return Script::parse(in, "run.txt");
}

TEST(Script, CommandsAreReadAndOrderedByTimeKeepingFileOrderWithinATime) {
  const Script s = parse(
      "# a warm-up\n"
      "\n"
      "2 state\n"
      "0.5 swipe 10 20 300 40 0.25   # up and to the right\n"
      "0.5 click Canvas/Play Button\n"
      "0 down 3 1.5 2\n"
      "1 key escape\n"
      "1 load Menu\n"
      "3 press OnThemesBtn 2\n"
      "3 press OnPlayClick\n");
  // Ten lines give eight commands, as the comment and the blank line make none. By time they run
  // down, swipe, click, key, load, state and the two presses; state moves from first to sixth.
  ASSERT_EQ(s.commands().size(), 8u);
  const auto& c = s.commands();
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::down);
  EXPECT_EQ(c[0].finger, 3);
  EXPECT_EQ(c[0].at, glm::vec2(1.5f, 2.0f));
  EXPECT_EQ(c[1].kind, ScriptCommand::Kind::swipe);
  EXPECT_EQ(c[1].to, glm::vec2(300, 40));
  EXPECT_EQ(c[1].seconds, 0.25);
  EXPECT_EQ(c[1].line, 4);
  // A name runs on over spaces, so object paths need no quotes.
  EXPECT_EQ(c[2].name, "Canvas/Play Button");
  EXPECT_EQ(c[3].key, eng::Key::Escape);
  EXPECT_EQ(c[4].name, "Menu");
  EXPECT_EQ(c[5].kind, ScriptCommand::Kind::state);
  EXPECT_EQ(s.where(c[5]), "run.txt:3");
  EXPECT_EQ(c[6].kind, ScriptCommand::Kind::press);
  EXPECT_EQ(c[6].name, "OnThemesBtn");
  // The argument of press stays text even when it looks like a number, and is empty when left out.
  EXPECT_EQ(c[6].argument, "2");
  EXPECT_EQ(c[7].name, "OnPlayClick");
  EXPECT_EQ(c[7].argument, "");
}

TEST(Script, AMalformedLineNamesTheFileTheLineAndTheFault) {
  // The first case has a good line before the bad one, to show that the number given is the faulty
  // line's. The key with control bytes must come back spelled out, as in the command line errors.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 tap 1 2\nfly\n", "run.txt:2: a line is TIME COMMAND ARGS"},
      {"soon tap 1 2\n", "run.txt:1: \"soon\" is not a time"},
      {"-1 tap 1 2\n", "run.txt:1: \"-1\" is not a time from 0 to 1000000 seconds"},
      {"1e300 tap 1 2\n", "run.txt:1: \"1e300\" is not a time from 0 to 1000000 seconds"},
      {"0 tap 1e9 2\n", "run.txt:1: \"1e9\" is not a pixel position within 1000000 of the origin"},
      {"0 swipe 1 2 3 4 1e7\n", "run.txt:1: \"1e7\" is not a duration from 0 to 1000000 seconds"},
      {"0 up 99999999 1 2\n", "run.txt:1: \"99999999\" is not a finger id from 0 to 1000000"},
      {"0 key \x07\x1b[31m\n", "run.txt:1: unknown key \"\\x07\\x1b[31m\""},
      {"0 jump\n", "run.txt:1: unknown command \"jump\""},
      {"0 tap 1\n", "run.txt:1: tap needs X Y, got 1 argument"},
      {"0 tap 1 2 3\n", "run.txt:1: tap needs X Y, got 3 arguments"},
      {"0 tap 1 y\n", "run.txt:1: \"y\" is not a pixel position"},
      {"0 swipe 1 2 3 4 -1\n", "run.txt:1: \"-1\" is not a duration"},
      {"0 down one 1 2\n", "run.txt:1: \"one\" is not a finger id"},
      {"0 key space\n", "run.txt:1: unknown key \"space\" (escape, r or c)"},
      {"0 click\n", "run.txt:1: click needs NAME, got 0 arguments"},
      {"0 load\n", "run.txt:1: load needs SCENE"},
      {"0 press\n", "run.txt:1: press needs METHOD [ARG], got 0 arguments"},
      {"0 press OnThemesBtn 1 2\n", "run.txt:1: press needs METHOD [ARG], got 3 arguments"},
      {"0 state now\n", "run.txt:1: state takes nothing, got 1 argument"},
  };
  for (const auto& c : cases) {
    try {
      parse(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Script, AMissingFileIsAClearError) {
  // The same error type as for a bad line, so a caller needs one handler for both.
  EXPECT_THROW(Script::load("/nonexistent/run.txt"), UsageError);
}

}  // namespace
