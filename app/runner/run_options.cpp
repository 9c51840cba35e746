/*
 * Turns command line words into a RunOptions. Two tables drive the work: one maps flags to the
 * bool they set, the other maps options with a value to a setter that checks and stores it.
 * parseRunOptions splits the words, looks in the flags first and then in the setters, and ends
 * with the rules that join several options. applyRunOption uses the setters alone. Wrong input
 * leaves as a UsageError, at the first problem found.
 */
#include "app/runner/run_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "app/runner/usage_error.h"
#include "engine/core/parse_number.h"
#include "engine/core/quoted.h"
#include "progress/level_table.h"

namespace {

// The longest run a command line may ask for; far past any test or demo, and
// short of the point where loop time stops adding up frame by frame.
constexpr double longestRun = 1e6;
constexpr long long mostFrames = mostRunFrames;
// Frame times outside this make a run that never reaches its end, or one
// where a single step jumps whole fights.
constexpr float shortestFrame = 1e-6f;
constexpr float longestFrame = 1.0f;

[[noreturn]] void bad(std::string_view option, std::string_view value, std::string_view want) {
  throw UsageError(std::string(option) + ": " + eng::quoted(value) + " is not " + std::string(want));
}

template <class T>
T within(std::string_view option, std::string_view value, T lowest, T highest, std::string_view want) {
  std::optional<T> n = eng::parseNumber<T>(value);
  // Both ends are allowed. The range test is written as a negation so that NaN, for which each
  // comparison is false, is refused too.
  if (!n || !(*n >= lowest && *n <= highest) || !std::isfinite(static_cast<double>(*n))) bad(option, value, want);
  return *n;
}

std::pair<std::string, std::string> keyValue(std::string_view option, std::string_view text, std::string_view want) {
  const std::size_t eq = text.find('=');
  // The first = splits, so A=B=C gives the key A and the text B=C. An empty key is refused, an
  // empty text is not.
  if (eq == std::string_view::npos || eq == 0) bad(option, text, want);
  return {std::string(text.substr(0, eq)), std::string(text.substr(eq + 1))};
}

void parseSize(RunOptions& o, std::string_view text) {
  const std::size_t x = text.find('x');
  const std::string_view want = "a screen size WxH in pixels, such as 1280x720";
  // Without this test a text with no x would pass: npos + 1 is 0, so 720 would be read as both the
  // width and the height.
  if (x == std::string_view::npos) bad("--size", text, want);
  const std::optional<int> w = eng::parseNumber<int>(text.substr(0, x));
  const std::optional<int> h = eng::parseNumber<int>(text.substr(x + 1));
  // Both sides are checked before either is stored, so a refused size leaves the options as they
  // were.
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) bad("--size", text, want);
  o.width = *w;
  o.height = *h;
}

using Setter = std::function<void(RunOptions&, std::string_view)>;

// An option naming something (a file, a scene) that an empty value cannot.
Setter named(std::string_view option, std::string RunOptions::*field, std::string_view want) {
  // option and want are kept as views for as long as the table lives, so they have to be string
  // literals or other text that lasts as long.
  return [option, field, want](RunOptions& o, std::string_view v) {
    if (v.empty()) bad(option, v, want);
    o.*field = v;
  };
}

// Options that take no value. parseRunOptions sets the member to true, and no spelling turns one
// off again.
const std::map<std::string_view, bool RunOptions::*>& flags() {
  static const std::map<std::string_view, bool RunOptions::*> table{
      {"--headless", &RunOptions::headless}, {"--autoplay", &RunOptions::autoplay},
      {"--state", &RunOptions::state},       {"--help", &RunOptions::help},
      {"--frame-report", &RunOptions::frameReport},
      {"-h", &RunOptions::help},
  };
  return table;
}

// Options that take a value. Giving one again replaces the earlier value, except for --pref-int
// and --pref-str, which append. A setter judges its own option alone; rules between options wait
// until parseRunOptions has read them all.
const std::map<std::string_view, Setter>& valued() {
  static const std::map<std::string_view, Setter> table{
      {"--scene", named("--scene", &RunOptions::scene, "a scene name")},
      {"--level",
       [](RunOptions& o, std::string_view v) {
         // The limit follows levelTableSize, while usageText spells it out as 0-19.
         o.level = within<int>("--level", v, 0, levelTableSize - 1,
                               "a level number from 0 to " + std::to_string(levelTableSize - 1));
       }},
      {"--seed", [](RunOptions& o, std::string_view v) {
         const std::optional<std::uint64_t> n = eng::parseNumber<std::uint64_t>(v);
         if (!n) bad("--seed", v, "a whole number 0 or more");
         o.seed = *n;
       }},
      {"--dt", [](RunOptions& o, std::string_view v) {
         o.dt = within<float>("--dt", v, shortestFrame, longestFrame, "a frame time from 0.000001 to 1 second");
       }},
      {"--size", parseSize},
      {"--seconds",
       [](RunOptions& o, std::string_view v) {
         o.seconds = within<double>("--seconds", v, 0.0, longestRun, "a number of seconds from 0 to 1000000");
       }},
      {"--frames",
       [](RunOptions& o, std::string_view v) {
         o.frames = within<long long>("--frames", v, 0, mostFrames, "a number of frames from 0 to 1000000000");
       }},
      {"--prefs", named("--prefs", &RunOptions::prefs, "a file path or :memory:")},
      {"--pref-int", [](RunOptions& o, std::string_view v) {
         // The option's own = is already gone here: parseRunOptions cuts --pref-int=KEY=5 at its
         // first =, and keyValue then cuts KEY=5.
         auto [key, text] = keyValue("--pref-int", v, "KEY=N with a whole number N");
         const std::optional<int> n = eng::parseNumber<int>(text);
         if (!n) bad("--pref-int", v, "KEY=N with a whole number N");
         o.prefInts.emplace_back(std::move(key), *n);
       }},
      {"--pref-str", [](RunOptions& o, std::string_view v) {
         o.prefStrings.push_back(keyValue("--pref-str", v, "KEY=TEXT"));
       }},
      {"--today", [](RunOptions& o, std::string_view v) {
         o.today = eng::Date::fromIso(v);
         if (!o.today) bad("--today", v, "a calendar date YYYY-MM-DD");
       }},
      {"--script", named("--script", &RunOptions::script, "a file path")},
      {"--screenshot", named("--screenshot", &RunOptions::screenshot, "a file path")},
      {"--record", named("--record", &RunOptions::record, "a file path")},
      {"--replay", named("--replay", &RunOptions::replay, "a file path")},
      {"--race", [](RunOptions& o, std::string_view v) {
         std::string code(v);
         // Makes ab12cd and AB12CD the same code, stored in capitals. The cast to unsigned char is
         // needed because toupper is undefined for a negative char.
         for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         const bool room = code.size() == 6 && std::all_of(code.begin(), code.end(), [](unsigned char c) {
                             return std::isalnum(c) != 0;
                           });
         // quick is matched against the text as typed, so QUICK is refused: it is not that word,
         // and it has five characters where a code has six.
         if (v != "quick" && !room) bad("--race", v, "quick or a room code of 6 letters and digits");
         o.race = v == "quick" ? std::string(v) : code;
       }},
      {"--server", [](RunOptions& o, std::string_view v) {
         if (!v.starts_with("ws://") || v.size() == 5) bad("--server", v, "a ws://HOST:PORT address");
         o.server = v;
       }},
      {"--at",
       [](RunOptions& o, std::string_view v) {
         o.screenshotAt = within<double>("--at", v, 0.0, longestRun, "a number of seconds from 0 to 1000000");
       }},
  };
  return table;
}

// A replay starts and runs as its recording did; only how it is shown and
// reported may be chosen.
void checkReplayAlone(const RunOptions& o) {
  // Defaults to compare with. An option given at its default, such as --seed 1, cannot be told
  // from one left out and passes; the optional members are tested for presence, so --level 0 is
  // caught.
  const RunOptions d;
  // A new option that changes how a run starts, lasts or is played belongs in this test too.
  const bool startGiven = o.scene != d.scene || o.level || o.seed != d.seed || o.dt != d.dt || o.width != d.width ||
                          o.height != d.height || o.seconds || o.frames || !o.prefInts.empty() ||
                          !o.prefStrings.empty() || o.today || !o.script.empty() || o.autoplay || !o.record.empty() ||
                          !o.race.empty();
  if (startGiven)
    throw UsageError("--replay: the recording says how the run starts, lasts and is played; give it with "
                     "--headless, --state, --screenshot, --at or --prefs :memory: only");
  if (!o.prefs.empty() && o.prefs != ":memory:")
    throw UsageError("--replay: a replay plays on the recorded progress in memory and never opens a store; "
                     "drop --prefs " + o.prefs);
}

}  // namespace

// Looks in the table of valued options alone, so a flag such as --headless is unknown here, and
// the checks between options at the end of parseRunOptions are not made.
void applyRunOption(RunOptions& options, std::string_view option, std::string_view value) {
  auto setter = valued().find(option);
  if (setter == valued().end()) throw UsageError("unknown option " + eng::quoted(option) + " (see --help)");
  setter->second(options, value);
}

RunOptions parseRunOptions(int argc, const char* const* argv) {
  RunOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::optional<std::string_view> inlineValue;
    // The split is made at the first = and needs a leading --, so -h=1 stays whole and ends as an
    // unknown option. The value is cut out before arg is shortened, since both come from the same
    // view.
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    if (auto flag = flags().find(arg); flag != flags().end()) {
      if (inlineValue) throw UsageError(std::string(arg) + " takes no value");
      options.*(flag->second) = true;
      continue;
    }
    auto setter = valued().find(arg);
    if (setter == valued().end()) {
      if (!arg.starts_with("-")) throw UsageError("unexpected argument " + eng::quoted(arg) + " (see --help)");
      throw UsageError("unknown option " + eng::quoted(arg) + " (see --help)");
    }
    // --script= has an inline value, though an empty one, so it does not take the next argument.
    if (!inlineValue) {
      if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value (see --help)");
      // The next argument is taken whatever it looks like: in --level --headless the second word
      // is the value, which the setter refuses.
      inlineValue = argv[++i];
    }
    setter->second(options, *inlineValue);
  }
  // These checks wait for the end because options may come in any order. They also run with
  // --help, so a wrong combination is reported instead of the usage.
  if (options.screenshotAt && options.screenshot.empty()) throw UsageError("--at needs --screenshot FILE");
  if (!options.replay.empty()) checkReplayAlone(options);
  if (options.headless && !options.screenshot.empty())
    throw UsageError("--screenshot needs the window; a --headless run draws nothing");
  // Each limit can hold while the two together do not: 1000000 seconds at 0.000001 make 10^12
  // frames, over the limit of 10^9. At the default 1/60 the same time makes 60 million and passes.
  if (options.seconds && *options.seconds / options.dt > static_cast<double>(mostFrames))
    throw UsageError("--seconds with --dt: more than " + std::to_string(mostFrames) + " frames");
  return options;
}

// Kept by hand: defaults and ranges stated here repeat the initial values in RunOptions, the
// limits in the setters and defaultHeadlessSeconds, and have to change with them. The raw string
// is printed as it stands, line breaks included.
std::string usageText() {
  return R"(Usage: swipebrawl [options]
Plays Swipe Brawl in a window, or headless: no display, no sound device,
frames at a fixed frame time as fast as the machine allows.

  --headless            run headless (stops after 60 s of loop time unless
                        --seconds or --frames says otherwise)
  --scene NAME          start in this scene once stored progress is set up
                        and loaded (default: the first scene)
  --level N             the selected level before that scene starts (0-19)
  --seed N              seed of the game's random numbers (default 1)
  --dt SECONDS          frame time, 0.000001 to 1 (default 1/60)
  --size WxH            screen size in pixels (default 1280x720)
  --seconds S           stop after S seconds of loop time (at most 1000000)
  --frames N            stop after N frames (at most 1000000000)
  --prefs PATH          the preference store (default: the player's own;
                        :memory: for one that forgets everything)
  --pref-int KEY=N      store an integer after the first-run values and
                        before progress is loaded (repeatable)
  --pref-str KEY=TEXT   the same for a text (repeatable)
  --today YYYY-MM-DD    the date the game sees
  --script FILE         timed commands, one a line (see below)
  --autoplay            a bot plays the fights
  --state               print the final state as JSON on stdout
  --frame-report        at exit, print one line of JSON on stdout: frames,
                        longestFrameMs, medianFrameMs (wall clock, each
                        frame's work; headless runs)
  --screenshot FILE     save a picture of the window (window only)
  --at S                ... at S seconds of loop time (default: at the end)
  --record FILE         save what drives the run (start, time steps, every
                        input event) so that --replay plays it again
  --replay FILE         play a recording to the same state, on its recorded
                        progress in memory (saved progress is left alone)
  --race quick|CODE     race another player from the start: the quick-race
                        queue, or a friend's room by its 6-character code;
                        runs at real time, and a headless run ends once the
                        race and its fight are over
  --server ws://HOST:PORT  the race server (default ws://127.0.0.1:7878)
  --help                this text

Script lines are "TIME COMMAND ARGS", TIME in seconds of loop time from the
start, pixels with the origin at the bottom left; # starts a comment:
  tap X Y                      a finger down and up
  swipe X1 Y1 X2 Y2 SECONDS    a finger down, moving, lifted after SECONDS
  down ID X Y / move ID X Y / up ID X Y
  key escape|r|c
  click NAME                   a tap on the centre of that UI object
  press METHOD [ARG]           press the one active, interactable button
                               whose click calls METHOD (with ARG); the run
                               stops naming the candidates if there is none
                               or more than one
  load SCENE                   go to SCENE through the loading screen
  state                        print the state now, as one line of JSON
Errors go to stderr: exit code 2 for a bad option or script, 1 for a failure.
)";
}
