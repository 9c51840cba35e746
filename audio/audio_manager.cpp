/*
 * Registers the first enabled manager as the shared one and plays music and effects through its
 * sources, doing nothing when the manager or the needed source is missing.
 */
#include "audio/audio_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

AudioManager* AudioManager::_instance = nullptr;

void AudioManager::onEnable() {
  if (!_instance) _instance = this;
  eng::GameObject* camera = eng::findWithTag("MainCamera");
  _camAudio = camera ? camera->getComponent<eng::AudioSource>() : nullptr;
}

void AudioManager::onDisable() {
  // Another manager being disabled leaves the registered one in place.
  if (_instance == this) _instance = nullptr;
}

void AudioManager::ChangeSound(const Clip& _clip) {
  if (!_instance || !_instance->_selfAudio) return;
  _instance->_selfAudio->clip = _clip;
  _instance->_selfAudio->play();
}

void AudioManager::playEffect(Clip AudioManager::*clip) {
  if (_instance && _instance->_camAudio) _instance->_camAudio->playOneShot(_instance->*clip);
}
