#pragma once

#include "engine/audio/audio_backend.h"

namespace eng {

// Plays nothing; the engine's Audio already records what was started.
class NullAudioBackend : public AudioBackend {
 public:
  void play(const AudioEvent&) override {}
  void stop(int) override {}
  void setListenerVolume(float) override {}
};

}  // namespace eng
