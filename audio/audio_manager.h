#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The sounds of the menu stage and of a fight: one music source that plays a
// clip at a time, and the main camera's source for overlapping effects.
// Callers reach it through _instance and fire its clips on _camAudio.
class AudioManager : public eng::Behaviour<AudioManager> {
 public:
  using Clip = std::shared_ptr<const eng::AudioClip>;

  static AudioManager* _instance;

  Clip MenuBg;
  Clip SelectionBg;
  Clip Hit1;
  Clip kick1;
  Clip levelFial;
  Clip levelCompleted;
  Clip gotHit;
  Clip enemyDie;
  Clip heroDie;
  Clip enemyWithWeapon;
  Clip enemyHit1;
  Clip flipHit;
  Clip enemyReaction1;
  Clip enemyReaction2;
  Clip playArea;
  eng::Ref<eng::AudioSource> _selfAudio;  // the music
  eng::Ref<eng::AudioSource> _camAudio;   // the effects, on the main camera

  void onEnable() override;
  void onDisable() override;

  // Replaces the music of the registered manager, whichever manager is asked.
  void ChangeSound(const Clip& _clip);
  // One effect on the registered manager's camera source; nothing without one.
  static void playEffect(Clip AudioManager::*clip);
};
