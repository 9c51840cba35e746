#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace eng {

// The listener (global volume), the clips by name and the record of the
// sounds started lately, in order, for tests and the state dump. The record
// keeps a window of the latest ones so a long session does not grow it.
class Audio {
 public:
  // Several fights' worth of sounds.
  static constexpr std::size_t logWindow = 512;

  explicit Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

  std::shared_ptr<const AudioClip> clip(std::string_view name);
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);

  void play(const AudioEvent& event);
  void stop(int sourceId) { backend_->stop(sourceId); }
  const std::deque<AudioEvent>& log() const { return log_; }
  int nextSourceId() { return ++lastSourceId_; }
  int lastSourceId() const { return lastSourceId_; }
  // The record and the source count as they stood, to resume a run there.
  void resumeLog(std::deque<AudioEvent> log, int lastSourceId);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::deque<AudioEvent> log_;
  float listenerVolume_ = 1.0f;
  int lastSourceId_ = 0;
};

}  // namespace eng
