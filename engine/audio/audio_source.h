#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace eng {

// A speaker on a scene object: one clip that can loop, plus one-shot effects
// that may overlap.
class AudioSource : public Behaviour<AudioSource> {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void play();
  void stop();
  void playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
  void describe(nlohmann::json& out) const override;

 private:
  void send(const AudioClip& c, bool oneShot, float vol);
  int id_ = 0;
  bool playing_ = false;
};

}  // namespace eng
