#pragma once

#include <iosfwd>

#include "app/runner/game_session.h"
#include "app/runner/run_options.h"

// Headless runs without --seconds or --frames stop after this much loop time,
// unless the game quits first (its exit pop-up).
inline constexpr double defaultHeadlessSeconds = 60.0;

// Runs a session at the fixed frame time until its limit, as fast as the
// machine allows (at real time while a race is under way), then prints the
// final state as one line of JSON when asked. A --race run that found no
// race server throws std::runtime_error saying so, after the state.
void runHeadless(RunOptions options, std::ostream& out, const GameSession::Setup& setup = GameSession::setUpGame);

// The command line: parses it, prints the usage for --help, runs headless
// or through `window` (null in a build without one). Returns the exit code:
// 0, 2 for a bad option, script or scene name, 1 for any other failure; the
// reason goes to `err` in one line.
using WindowRunner = int (*)(const RunOptions&);
int runSwipeBrawl(int argc, const char* const* argv, WindowRunner window, std::ostream& out, std::ostream& err);
