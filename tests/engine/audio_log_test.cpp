#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"

namespace {

// Thousands of fights' sounds leave the record at its window, newest last.
TEST(AudioLog, KeepsOnlyTheLatestWindowOfSounds) {
  eng::Audio audio(std::make_unique<eng::NullAudioBackend>());
  for (int i = 0; i < 5000; ++i) audio.play({.source = "Camera", .clip = std::to_string(i)});
  ASSERT_EQ(audio.log().size(), eng::Audio::logWindow);
  EXPECT_EQ(audio.log().front().clip, std::to_string(5000 - eng::Audio::logWindow));
  EXPECT_EQ(audio.log().back().clip, "4999");
}

}  // namespace
