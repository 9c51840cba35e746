/*
 * Hands out one shared clip object per name and passes playback to the backend, after recording
 * each started sound in a log capped at logWindow entries.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

namespace eng {

std::shared_ptr<const AudioClip> Audio::clip(std::string_view name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  auto made = std::make_shared<const AudioClip>(AudioClip{std::string(name)});
  clips_.emplace(std::string(name), made);
  return made;
}

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setListenerVolume(listenerVolume_);
}

void Audio::play(const AudioEvent& event) {
  // At 512 entries the oldest leaves before the new one enters, so the size stays at 512.
  if (log_.size() == logWindow) log_.pop_front();
  log_.push_back(event);
  backend_->play(event);
}

void Audio::resumeLog(std::deque<AudioEvent> log, int lastSourceId) {
  while (log.size() > logWindow) log.pop_front();
  log_ = std::move(log);
  lastSourceId_ = lastSourceId;
}

}  // namespace eng
