/*
 * Computes each sound effect and music track as a vector of float samples, with no recorded audio.
 * Synthesizer::render picks a recipe by clip name; the recipe creates a Track, mixes voices such
 * as thump, burst, grunt and note into it by addition, and hands it to finished, which sets the
 * level and moves the samples out. Music takes the same path, with drums and bassAndChords reading
 * a Song step by step. A recipe that needs noise makes its own generator with a fixed seed, so
 * rendering a clip twice gives the same samples.
 */
#include "app/window/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Note 69 is 440 Hz and twelve notes double the pitch, so note 57 gives 220 Hz.
float midiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// Repeatable noise, so every start sounds the same.
class Noise {
 public:
  // A xorshift step: from a nonzero seed the state never reaches zero, where it would stick.
  // Dividing by 2^31 and subtracting 1 maps the state onto -1..1.
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x9E3779B9u;
};

// State-variable filter: one sample in, low and band outputs.
class Filter {
 public:
  Filter(float cutoff, float rate, float damping) { tune(cutoff, rate, damping); }
  // Sets only the coefficients and leaves low_ and band_ alone, so a filter can be retuned while
  // it runs without a click.
  void tune(float cutoff, float rate, float damping) {
    // The cutoff is held to a fifth of the sample rate, because this filter grows unstable as f_
    // rises. At a rate of 44100, a cutoff of 9000 becomes 8820.
    f_ = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(cutoff, rate * 0.2f) / rate);
    // Less damping means a stronger resonance around the cutoff.
    q_ = damping;
  }
  // The order matters: low_ moves by the previous band_, and the new low_ then feeds `high`. Call
  // it once per sample, then read low() or band().
  void process(float in) {
    low_ += f_ * band_;
    const float high = in - low_ - q_ * band_;
    band_ += f_ * high;
  }
  float low() const { return low_; }
  float band() const { return band_; }

 private:
  float f_ = 0.0f, q_ = 1.0f, low_ = 0.0f, band_ = 0.0f;
};

// A mono buffer that voices are mixed into. Music wraps its writes around the
// end, so a note that rings past the loop point sounds at the loop's start.
struct Track {
  float rate;
  std::vector<float> samples;
  bool wrap = false;

  Track(float sampleRate, float seconds, bool loops = false)
      : rate(sampleRate), samples(static_cast<std::size_t>(sampleRate * seconds)), wrap(loops) {}
  std::size_t length(float seconds) const { return static_cast<std::size_t>(seconds * rate); }
  // In a track of 1000 samples, a write at 1010 lands on sample 10 when the track wraps and is
  // dropped when it does not. Voices may therefore run past the end without checking.
  void add(std::size_t at, float v) {
    if (at < samples.size()) samples[at] += v;
    else if (wrap && !samples.empty()) samples[at % samples.size()] += v;
  }
  // A negative start becomes 0, since converting a negative float to size_t is undefined.
  std::size_t at(float seconds) const { return static_cast<std::size_t>(std::max(seconds, 0.0f) * rate); }
};

enum class Wave { sine, triangle, square, saw };

// `phase` counts whole cycles, not radians, and only its fraction matters: 2.25 and 0.25 give the
// same value.
float wave(Wave w, float phase) {
  const float p = phase - std::floor(phase);
  switch (w) {
    case Wave::sine: return std::sin(kTau * p);
    // Runs from 1 at p = 0 down to -1 at p = 0.5 and back up.
    case Wave::triangle: return 4.0f * std::abs(p - 0.5f) - 1.0f;
    case Wave::square: return p < 0.5f ? 0.8f : -0.8f;
    case Wave::saw: return 2.0f * p - 1.0f;
  }
  return 0.0f;
}

// A sine whose pitch falls from `from` to `to`: the body of every blow.
void thump(Track& t, float start, float from, float to, float seconds, float gain) {
  const std::size_t n = t.length(seconds), s0 = t.at(start);
  float phase = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(n);
    // The phase is summed sample by sample because the pitch keeps changing; multiplying the
    // current pitch by the time would bend it wrongly. The fall is geometric: from 170 to 55 Hz it
    // passes about 97 Hz halfway.
    phase += from * std::pow(to / from, x) / t.rate;
    // The decay ends near 0.7% of full level, and the 2 ms ramp at the front avoids a click.
    const float env = std::exp(-5.0f * x) * std::min(1.0f, static_cast<float>(i) / (0.002f * t.rate));
    t.add(s0 + i, gain * env * std::sin(kTau * phase));
  }
}

// Filtered noise with a sharp attack: the slap and the crack of a blow.
void burst(Track& t, float start, float seconds, float cutoff, float gain, Noise& noise) {
  const std::size_t n = t.length(seconds), s0 = t.at(start);
  // `cutoff` sets how bright the noise is, as only the low output is used: 6000 cracks, 260
  // rumbles.
  Filter filter(cutoff, t.rate, 0.9f);
  for (std::size_t i = 0; i < n; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(n);
    filter.process(noise.next());
    t.add(s0 + i, gain * std::exp(-6.0f * x) * filter.low());
  }
}

// Noise through a band-pass that sweeps upwards: the air of a flip kick.
void whoosh(Track& t, float start, float seconds, float from, float to, float gain, Noise& noise) {
  const std::size_t n = t.length(seconds), s0 = t.at(start);
  Filter filter(from, t.rate, 0.5f);
  for (std::size_t i = 0; i < n; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(n);
    filter.tune(from * std::pow(to / from, x), t.rate, 0.5f);
    filter.process(noise.next());
    // Half a sine over the length, so the sound swells from silence and returns to it.
    t.add(s0 + i, gain * std::sin(std::numbers::pi_v<float> * x) * filter.band());
  }
}

// Inharmonic partials ringing down: a weapon striking.
void clang(Track& t, float start, float seconds, float gain) {
  constexpr std::array<std::pair<float, float>, 4> partials{{{410.0f, 1.0f}, {1137.0f, 0.6f}, {1893.0f, 0.45f},
                                                             {2791.0f, 0.3f}}};
  const std::size_t n = t.length(seconds), s0 = t.at(start);
  for (std::size_t i = 0; i < n; ++i) {
    const float time = static_cast<float>(i) / t.rate;
    float v = 0.0f;
    // Higher partials die sooner: the one at 410 Hz decays at about 5 per second, the one at 2791
    // Hz at about 11.
    for (auto [hz, level] : partials) v += level * std::exp(-time * (4.0f + hz / 400.0f)) * std::sin(kTau * hz * time);
    t.add(s0 + i, gain * v * 0.5f);
  }
}

// A buzzing pulse through two vowel resonances, with a falling pitch: grunts.
struct Vowel {
  float first, second;
};
void grunt(Track& t, float start, float seconds, float from, float to, Vowel vowel, float gain) {
  const std::size_t n = t.length(seconds), s0 = t.at(start);
  Filter f1(vowel.first, t.rate, 0.25f), f2(vowel.second, t.rate, 0.3f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(n);
    // The pitch moves in a straight line from `from` to `to`, with a 2% vibrato at 5.5 Hz; x *
    // seconds is the time in seconds.
    phase += (from + (to - from) * x) * (1.0f + 0.02f * std::sin(kTau * 5.5f * x * seconds)) / t.rate;
    const float buzz = wave(Wave::saw, phase);
    // Both resonances hear the same buzz side by side, and their band outputs are mixed afterwards
    // with the second one quieter.
    f1.process(buzz);
    f2.process(buzz);
    // Full level is reached after a twelfth of the length, and the fade ends at zero.
    const float env = std::min(1.0f, x * 12.0f) * std::pow(1.0f - x, 1.5f);
    t.add(s0 + i, gain * env * (f1.band() + 0.6f * f2.band()));
  }
}

// One pitched note with a short attack and a release, as instruments play.
struct Note {
  float start, seconds, hz, gain;
  Wave shape;
  float release = 0.05f;
  float cutoff = 0.0f;  // 0: no filter
};
void note(Track& t, const Note& n) {
  // The release comes on top of `seconds`: a note of 0.1 s with a release of 0.05 s sounds for
  // 0.15 s.
  const std::size_t count = t.length(n.seconds + n.release), s0 = t.at(n.start);
  const std::size_t held = t.length(n.seconds);
  // A note without a cutoff still needs a valid filter to construct; the 1.0 is a placeholder that
  // never touches the sound.
  Filter filter(n.cutoff > 0.0f ? n.cutoff : 1.0f, t.rate, 0.7f);
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / t.rate;
    const float attack = std::min(1.0f, time / 0.006f);
    // The division is reached only when i >= held, which means count is greater than held, so a
    // release of 0 cannot divide by zero.
    const float tail = i < held ? 1.0f : 1.0f - static_cast<float>(i - held) / static_cast<float>(count - held);
    float v = wave(n.shape, n.hz * time);
    if (n.cutoff > 0.0f) {
      filter.process(v);
      v = filter.low();
    }
    t.add(s0 + i, n.gain * attack * tail * v);
  }
}

void normalise(std::vector<float>& samples, float peak) {
  float most = 0.0f;
  for (float s : samples) most = std::max(most, std::abs(s));
  // A silent buffer has no peak to scale by, and dividing by it would fill the samples with NaN.
  if (most <= 0.0f) return;
  const float k = peak / most;
  // The curve rounds off loud samples and lifts quiet ones. With a peak of 0.7 the loudest sample
  // comes out near 0.82, so `peak` sets how hard the curve is driven. For peaks up to 1 the result
  // stays within -1..1.
  for (float& s : samples) s = std::tanh(s * k * 1.2f) / std::tanh(1.2f);
}

// Empties the track by moving its samples out, so it has to be the last use of `t`.
std::vector<float> finished(Track& t, float peak = 0.7f) {
  normalise(t.samples, peak);
  return std::move(t.samples);
}

// --- the blows and voices ---

std::vector<float> punch(float rate) {
  Track t(rate, 0.22f);
  Noise noise;
  thump(t, 0.0f, 170.0f, 55.0f, 0.16f, 0.9f);
  burst(t, 0.0f, 0.07f, 3500.0f, 0.7f, noise);
  return finished(t);
}

std::vector<float> kick(float rate) {
  Track t(rate, 0.32f);
  Noise noise;
  // The air lasts until 0.06 s and the blow lands at 0.05 s, so the two overlap with no gap.
  whoosh(t, 0.0f, 0.06f, 500.0f, 1800.0f, 0.4f, noise);
  thump(t, 0.05f, 130.0f, 38.0f, 0.26f, 1.0f);
  burst(t, 0.05f, 0.09f, 2000.0f, 0.6f, noise);
  return finished(t);
}

std::vector<float> flipKick(float rate) {
  Track t(rate, 0.45f);
  Noise noise;
  whoosh(t, 0.0f, 0.2f, 350.0f, 2600.0f, 0.8f, noise);
  // Lands just before the whoosh ends at 0.2 s, and rings out at 0.43 s, inside the 0.45 s track.
  thump(t, 0.18f, 150.0f, 40.0f, 0.25f, 1.0f);
  burst(t, 0.18f, 0.1f, 2600.0f, 0.7f, noise);
  return finished(t);
}

// `pitch` sets the weight of the body, which falls to 35% of it (210 to 73.5 Hz), and `crack` sets
// the brightness of the slap.
std::vector<float> blowTaken(float rate, float pitch, float crack) {
  Track t(rate, 0.26f);
  Noise noise;
  thump(t, 0.0f, pitch, pitch * 0.35f, 0.2f, 1.0f);
  burst(t, 0.0f, 0.08f, crack, 0.8f, noise);
  return finished(t);
}

std::vector<float> weaponBlow(float rate) {
  Track t(rate, 0.6f);
  Noise noise;
  burst(t, 0.0f, 0.03f, 6000.0f, 0.6f, noise);
  clang(t, 0.0f, 0.6f, 0.9f);
  thump(t, 0.0f, 120.0f, 45.0f, 0.18f, 0.6f);
  return finished(t);
}

// The track is exactly as long as the grunt, whose own fade reaches zero there, so no extra room
// is needed.
std::vector<float> voice(float rate, float seconds, float from, float to, Vowel vowel) {
  Track t(rate, seconds);
  grunt(t, 0.0f, seconds, from, to, vowel, 1.0f);
  return finished(t, 0.65f);
}

std::vector<float> death(float rate, float seconds, float from, float to) {
  // The extra 0.1 s leaves room for the grunt, which starts 0.03 s late.
  Track t(rate, seconds + 0.1f);
  Noise noise;
  thump(t, 0.0f, 110.0f, 35.0f, 0.3f, 0.7f);
  grunt(t, 0.03f, seconds, from, to, {550.0f, 950.0f}, 1.0f);
  burst(t, 0.0f, seconds * 0.6f, 260.0f, 0.5f, noise);
  return finished(t, 0.7f);
}

// --- the level's end ---

std::vector<float> fanfare(float rate) {
  Track t(rate, 1.7f);
  const std::array<int, 4> rising{72, 76, 79, 84};
  for (std::size_t i = 0; i < rising.size(); ++i) {
    const bool last = i + 1 == rising.size();
    const float start = 0.11f * static_cast<float>(i);
    // The first three notes are short steps 0.11 s apart; the last one is held and given a long
    // release.
    note(t, {start, last ? 0.7f : 0.1f, midiHz(rising[i]), 0.5f, Wave::square, last ? 0.5f : 0.04f, 4000.0f});
    note(t, {start, last ? 0.7f : 0.1f, midiHz(rising[i] - 12), 0.35f, Wave::triangle, last ? 0.5f : 0.04f});
  }
  // The chord enters at 0.33 s together with the last rising note and ends at 1.63 s, within the
  // 1.7 s track.
  for (int chordNote : {60, 64, 67}) note(t, {0.33f, 0.8f, midiHz(chordNote), 0.22f, Wave::saw, 0.5f, 1800.0f});
  return finished(t, 0.7f);
}

std::vector<float> sadTrombone(float rate) {
  Track t(rate, 2.4f);
  const std::array<int, 4> falling{67, 66, 65, 64};
  for (std::size_t i = 0; i < falling.size(); ++i) {
    const bool last = i + 1 == falling.size();
    const float start = 0.38f * static_cast<float>(i);
    const float held = last ? 1.0f : 0.3f;
    // The short notes sound for 0.6 s with their release but start 0.38 s apart, so each slides
    // into the next.
    note(t, {start, held, midiHz(falling[i] - 12), 0.6f, Wave::saw, 0.3f, 900.0f});
    note(t, {start, held, midiHz(falling[i] - 24), 0.3f, Wave::triangle, 0.3f});
  }
  return finished(t, 0.7f);
}

// --- music: a step sequencer of drums, bass, chords and a lead ---

struct Song {
  float bpm;
  std::array<int, 4> chordRoots;     // one chord per bar, repeated
  std::array<bool, 4> chordMinor;
  // The step strings are read at indexes 0 to 15 without a length check, so each needs at least 16
  // characters.
  const char* kickSteps;             // 16 steps per bar: 'x' plays
  const char* snareSteps;
  const char* hatSteps;
  const char* bassSteps;             // 'x' root, 'o' octave up, 'f' fifth
  std::array<int, 16> lead;          // scale steps over the chord, -1 rests
  Wave leadShape;
  float leadCutoff;
  float padGain;
  // A multiple of 4 lets the loop end on the last chord and restart on the first.
  int bars;
};

// A step is a quarter of a beat: 60 / 120 / 4 = 0.125 s at 120 bpm.
float stepSeconds(const Song& s) { return 60.0f / s.bpm / 4.0f; }

// One noise generator runs through the whole song, so successive hits differ slightly although
// each render is the same.
void drums(Track& t, const Song& s, Noise& noise) {
  const float step = stepSeconds(s);
  for (int bar = 0; bar < s.bars; ++bar) {
    for (int i = 0; i < 16; ++i) {
      const float at = step * static_cast<float>(bar * 16 + i);
      if (s.kickSteps[i] == 'x') thump(t, at, 120.0f, 42.0f, 0.22f, 0.9f);
      if (s.snareSteps[i] == 'x') {
        // A snare is bright noise over a short, nearly steady tone.
        burst(t, at, 0.16f, 4200.0f, 0.55f, noise);
        thump(t, at, 220.0f, 160.0f, 0.08f, 0.3f);
      }
      if (s.hatSteps[i] == 'x') burst(t, at, 0.035f, 9000.0f, 0.12f, noise);
    }
  }
}

// With root 57 and a minor chord, degree 4 gives 57 + 3 + 12 = 72. `degree` must not be negative,
// as it would index outside `tones`; the caller skips the -1 rests.
int chordTone(const Song& s, int bar, int degree) {
  // Degrees 0..6 walk the chord's notes (root, third, fifth) upwards.
  const int root = s.chordRoots[static_cast<std::size_t>(bar % 4)];
  const int third = s.chordMinor[static_cast<std::size_t>(bar % 4)] ? 3 : 4;
  const std::array<int, 3> tones{0, third, 7};
  return root + tones[static_cast<std::size_t>(degree % 3)] + 12 * (degree / 3);
}

void bassAndChords(Track& t, const Song& s) {
  const float step = stepSeconds(s);
  for (int bar = 0; bar < s.bars; ++bar) {
    // Two octaves below the chord: root 57 becomes 33, which is 55 Hz.
    const int root = s.chordRoots[static_cast<std::size_t>(bar % 4)] - 24;
    for (int i = 0; i < 16; ++i) {
      const float at = step * static_cast<float>(bar * 16 + i);
      const char b = s.bassSteps[i];
      if (b == 'x' || b == 'o' || b == 'f') {
        const int pitch = root + (b == 'o' ? 12 : b == 'f' ? 7 : 0);
        note(t, {at, step * 0.8f, midiHz(pitch), 0.5f, Wave::saw, 0.03f, 500.0f});
      }
      if (s.lead[static_cast<std::size_t>(i)] >= 0)
        note(t, {at, step * 0.9f, midiHz(chordTone(s, bar, s.lead[static_cast<std::size_t>(i)]) + 12), 0.18f,
                 s.leadShape, 0.06f, s.leadCutoff});
    }
    // The chord is held for 15 steps and released over one, filling its bar exactly.
    for (int degree = 0; degree < 3; ++degree)
      note(t, {step * static_cast<float>(bar * 16), step * 15.0f, midiHz(chordTone(s, bar, degree)), s.padGain,
               Wave::triangle, step});
  }
}

std::vector<float> music(float rate, const Song& s) {
  // The length is a whole number of bars, about 17.1 s for 8 bars at 112 bpm, and wrapping carries
  // late releases over to the start.
  Track t(rate, stepSeconds(s) * 16.0f * static_cast<float>(s.bars), true);
  Noise noise;
  drums(t, s, noise);
  bassAndChords(t, s);
  return finished(t, 0.45f);
}

const Song kMenuSong{112.0f,
                     {57, 53, 60, 55},
                     {true, false, false, false},
                     "x...x...x...x...",
                     "....x.......x...",
                     "..x...x...x...x.",
                     "x.x.o.x.x.x.o.f.",
                     {0, -1, 2, -1, 4, -1, 2, 3, -1, 4, -1, 5, 4, -1, 2, -1},
                     Wave::square,
                     2600.0f,
                     0.12f,
                     8};

// The lead cutoff of 0 leaves its triangle wave unfiltered.
const Song kSelectionSong{96.0f,
                          {60, 57, 53, 55},
                          {false, true, false, false},
                          "x.........x.....",
                          "....x.......x...",
                          "x.x.x.x.x.x.x.x.",
                          "x.......f.......",
                          {2, -1, -1, 4, -1, -1, 3, -1, 2, -1, -1, 1, -1, -1, 0, -1},
                          Wave::triangle,
                          0.0f,
                          0.16f,
                          8};

// The first two bars share a chord, so the harmony changes only in the third and fourth.
const Song kFightSong{140.0f,
                      {52, 52, 48, 50},
                      {true, true, false, false},
                      "x.....x.x.......",
                      "....x.......x..x",
                      "xxxxxxxxxxxxxxxx",
                      "xxoxxxoxxxoxfxox",
                      {0, -1, 0, 2, -1, 3, -1, 2, 0, -1, 4, -1, 3, 2, -1, 1},
                      Wave::saw,
                      1800.0f,
                      0.08f,
                      8};

}  // namespace

// Each name here has a branch in render; a new clip needs both, spelled alike.
const std::vector<std::string>& Synthesizer::clipNames() {
  static const std::vector<std::string> names{"MenuBg",  "SelectionBg",     "Hit1",     "kick1",
                                              "levelFial", "levelCompleted", "gotHit",   "enemyDie",
                                              "heroDie", "enemyWithWeapon", "enemyHit1", "flipHit",
                                              "enemyReaction1", "enemyReaction2", "playArea"};
  return names;
}

// These are the names that render sends through music(), the one recipe with a wrapping track.
bool Synthesizer::isMusic(std::string_view name) {
  return name == "MenuBg" || name == "SelectionBg" || name == "playArea";
}

// Nothing is cached: each call synthesises the clip again, so keep the result if it is needed more
// than once.
std::vector<float> Synthesizer::render(std::string_view name) const {
  const auto r = static_cast<float>(rate_);
  if (name == "MenuBg") return music(r, kMenuSong);
  if (name == "SelectionBg") return music(r, kSelectionSong);
  if (name == "playArea") return music(r, kFightSong);
  if (name == "Hit1") return punch(r);
  if (name == "kick1") return kick(r);
  if (name == "flipHit") return flipKick(r);
  if (name == "gotHit") return blowTaken(r, 210.0f, 2800.0f);
  if (name == "enemyHit1") return blowTaken(r, 150.0f, 1600.0f);
  if (name == "enemyWithWeapon") return weaponBlow(r);
  if (name == "enemyReaction1") return voice(r, 0.28f, 155.0f, 120.0f, {480.0f, 1000.0f});
  if (name == "enemyReaction2") return voice(r, 0.34f, 185.0f, 130.0f, {760.0f, 1250.0f});
  if (name == "enemyDie") return death(r, 0.9f, 170.0f, 70.0f);
  if (name == "heroDie") return death(r, 1.3f, 140.0f, 50.0f);
  if (name == "levelCompleted") return fanfare(r);
  if (name == "levelFial") return sadTrombone(r);
  return {};
}
