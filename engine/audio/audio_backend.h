#pragma once

#include <string>

namespace eng {

// What a source was asked to play, as the backend and the state dump see it.
struct AudioEvent {
  int sourceId = 0;
  std::string source;  // the source's object name
  std::string clip;
  bool oneShot = false;
  bool loop = false;
  float volume = 1.0f;
  double gameTime = 0.0;
};

// The sound device. The window front-end mixes real sound; headless runs use
// the null backend.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const AudioEvent& event) = 0;
  virtual void stop(int sourceId) = 0;
  virtual void setListenerVolume(float volume) = 0;
};

}  // namespace eng
