#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace eng {

// The listener (global volume), the clips by name and the record of every
// sound started, in order, for tests and the state dump.
class Audio {
 public:
  explicit Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

  std::shared_ptr<const AudioClip> clip(std::string_view name);
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);

  void play(const AudioEvent& event);
  void stop(int sourceId) { backend_->stop(sourceId); }
  const std::vector<AudioEvent>& log() const { return log_; }
  int nextSourceId() { return ++lastSourceId_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::vector<AudioEvent> log_;
  float listenerVolume_ = 1.0f;
  int lastSourceId_ = 0;
};

}  // namespace eng
