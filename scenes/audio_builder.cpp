/*
 * Builds one scene object that holds both a looping music source and the manager that uses it,
 * then fills the manager's clip fields from the engine's audio by name. The caller gets a
 * reference to the manager, already wired.
 */
#include "scenes/audio_builder.h"

#include <utility>

#include "audio/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

void takeClips(AudioManager& m) {
  eng::Audio& audio = eng::audio();
  struct Named {
    AudioManager::Clip AudioManager::*field;
    const char* name;
  };
  // A clip field without a row here is not set by this function; the names are plain strings, so
  // the compiler cannot catch a misspelt one.
  static constexpr Named clips[] = {
      {&AudioManager::MenuBg, "MenuBg"},
      {&AudioManager::SelectionBg, "SelectionBg"},
      {&AudioManager::Hit1, "Hit1"},
      {&AudioManager::kick1, "kick1"},
      {&AudioManager::levelFial, "levelFial"},
      {&AudioManager::levelCompleted, "levelCompleted"},
      {&AudioManager::gotHit, "gotHit"},
      {&AudioManager::enemyDie, "enemyDie"},
      {&AudioManager::heroDie, "heroDie"},
      {&AudioManager::enemyWithWeapon, "enemyWithWeapon"},
      {&AudioManager::enemyHit1, "enemyHit1"},
      {&AudioManager::flipHit, "flipHit"},
      {&AudioManager::enemyReaction1, "enemyReaction1"},
      {&AudioManager::enemyReaction2, "enemyReaction2"},
      {&AudioManager::playArea, "playArea"},
  };
  // Member access binds tighter than .*, so this assigns to m.*(c.field).
  for (const Named& c : clips) m.*c.field = audio.clip(c.name);
}

}  // namespace

AudioManager& buildAudioManager(eng::Scene& scene, std::shared_ptr<const eng::AudioClip> firstMusic) {
  eng::GameObject& object = scene.createObject("AudioManager");
  eng::AudioSource& music = object.addComponent<eng::AudioSource>();
  music.loop = true;
  // Tested before the move below, which would leave the pointer empty; with no music given, the
  // source does not start by itself.
  music.playOnAwake = firstMusic != nullptr;
  music.clip = std::move(firstMusic);
  AudioManager& manager = object.addComponent<AudioManager>();
  manager._selfAudio = music;
  takeClips(manager);
  return manager;
}
