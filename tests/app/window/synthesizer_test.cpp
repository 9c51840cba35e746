/*
 * Renders each clip that Synthesizer lists and checks the samples as plain numbers: finite, no
 * peak above 1, loud enough by root mean square, and as long as music or an effect should be.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/synthesizer.h"

namespace {

float rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  // Without the empty case the division would be 0 / 0 and give NaN. The sum is kept in double so
  // rounding stays small over a long track.
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

}  // namespace

// Every clip the game asks for by name must exist, sound, and stay in range;
// effects are short, music long enough to loop without being noticed.
TEST(Synthesizer, EveryClipTheGameNamesIsAudibleAndInRange) {
  const Synthesizer synth(22050);
  ASSERT_EQ(Synthesizer::clipNames().size(), 15u);
  for (const std::string& name : Synthesizer::clipNames()) {
    const std::vector<float> s = synth.render(name);
    ASSERT_FALSE(s.empty()) << name;
    float peak = 0.0f;
    for (float v : s) {
      ASSERT_TRUE(std::isfinite(v)) << name;
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_GT(rms(s), 0.02f) << name;
    // At 22050 samples a second, music needs more than 176400 samples and an effect fewer than
    // 66150.
    const double seconds = static_cast<double>(s.size()) / synth.sampleRate();
    if (Synthesizer::isMusic(name)) EXPECT_GT(seconds, 8.0) << name;
    else EXPECT_LT(seconds, 3.0) << name;
  }
}

TEST(Synthesizer, MusicIsTheThreeLoopingTracks) {
  int music = 0;
  for (const std::string& name : Synthesizer::clipNames()) music += Synthesizer::isMusic(name) ? 1 : 0;
  EXPECT_EQ(music, 3);
  EXPECT_TRUE(Synthesizer::isMusic("playArea"));
  EXPECT_FALSE(Synthesizer::isMusic("Hit1"));
}

TEST(Synthesizer, AnUnknownNameIsSilence) { EXPECT_TRUE(Synthesizer(22050).render("NoSuchClip").empty()); }
