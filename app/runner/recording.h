#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/resume_point.h"
#include "app/runner/run_options.h"
#include "engine/input/input_event_json.h"
#include "engine/prefs/pref_store.h"

// What drives one run of the game, enough to play it again to the same state:
// how it started, the stored progress it opened, each frame's time step and
// every event with the frame it arrived in.
struct Recording {
  // A raw input event, or a script command that acts on the game without
  // going through input ("load SS_Level1"), as written in the script.
  struct Event {
    long long frame = 0;
    eng::PlayedEvent what;
  };

  // The start options that shape the run: seed, frame time, screen size,
  // scene, level, stored keys written, the date and whether the bot played.
  RunOptions start;
  std::vector<eng::PrefEntry> store;  // the store as the run opened it, or as it stood at `resume`
  // Where a recording of the latest stretch of a long run begins: the
  // values the run held as `start.scene` was about to be built. Absent in a
  // recording from the run's launch.
  std::optional<ResumePoint> resume;
  // Runs of equal time steps (count, seconds), in frame order: a headless run
  // is one run, a window run one per change of frame time.
  std::vector<std::pair<long long, float>> steps;
  std::vector<Event> events;

  long long frames() const;
  void addStep(float dt);
  // `count` more frames of `dt`, joined to the last run of steps if equal.
  void addSteps(long long count, float dt);
  // Appends a recording that began where this one ends.
  void append(const Recording& next);

  // The file's opening, up to the store: how the run starts. A race sends it
  // to the server, which replays the fight from it and the events.
  nlohmann::ordered_json headerJson() const;

  // Throws std::runtime_error "PATH: what" when the file cannot be written.
  void save(const std::string& path) const;
  // Reads and checks the whole file first: one that is not a recording, has
  // another format, is cut short or damaged throws std::runtime_error
  // "PATH: what is wrong".
  static Recording load(const std::string& path);
  // The checksum written for a body given as compact JSON, without its own
  // "checksum" field (FNV-1a, 64 bits, in hex).
  static std::string checksumOf(std::string_view compactBody);
  // The opening of a recording up to its store ("recording", "format",
  // "start", "store"), as a racer sends it to the race server; no steps or
  // events. Throws std::runtime_error "SOURCE: what is wrong".
  static Recording fromHeader(const nlohmann::ordered_json& header, const std::string& source);
};
