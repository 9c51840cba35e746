/*
 * Turns a component's clip and settings into AudioEvents tagged with the id taken in onCreate,
 * which the engine runs before onEnable, so playOnAwake already has its id. Starting the main clip
 * sets playing_; one-shots leave it alone.
 */
#include "engine/audio/audio_source.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

void AudioSource::onCreate() { id_ = audio().nextSourceId(); }

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
  if (!clip) return;
  send(*clip, false, volume);
  playing_ = true;
}

void AudioSource::stop() {
  // If only one-shots were played, playing_ is still false and the backend gets no stop.
  if (!playing_) return;
  playing_ = false;
  audio().stop(id_);
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (oneShot) send(*oneShot, true, volume * volumeScale);
}

void AudioSource::send(const AudioClip& c, bool oneShot, float vol) {
  AudioEvent e;
  e.sourceId = id_;
  e.source = gameObject().name();
  e.clip = c.name;
  e.oneShot = oneShot;
  e.loop = !oneShot && loop;
  e.volume = vol;
  e.gameTime = time().exactNow();
  audio().play(e);
}

void AudioSource::describe(nlohmann::json& out) const {
  out["clip"] = clip ? clip->name : "";
  out["playing"] = playing_;
}

}  // namespace eng
