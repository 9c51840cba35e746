#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's sounds, made by a small synthesiser at start-up: thumps and
// noise for blows, filtered buzzes for voices, short tunes for the level's
// end and three looping music tracks. Output is mono, in -1..1.
class Synthesizer {
 public:
  explicit Synthesizer(int sampleRate) : rate_(sampleRate) {}

  // Every clip name the game asks for.
  static const std::vector<std::string>& clipNames();
  // Music loops seamlessly: its last sample runs into its first.
  static bool isMusic(std::string_view name);

  // The samples of a clip; empty for a name the game does not use.
  std::vector<float> render(std::string_view name) const;
  int sampleRate() const { return rate_; }

 private:
  int rate_;
};
