#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace eng {
class Scene;
}
class AudioManager;

// The scene's "AudioManager" with its music source and every clip by its own
// name. Build the main camera, with its effects source, first: the manager
// takes that source when it wakes. `firstMusic` starts with the scene.
AudioManager& buildAudioManager(eng::Scene& scene, std::shared_ptr<const eng::AudioClip> firstMusic = nullptr);
