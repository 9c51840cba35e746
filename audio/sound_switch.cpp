/*
 * Keeps the listener volume and the remembered mute flag in step.
 */
#include "audio/sound_switch.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "progress/static_variables.h"

namespace soundSwitch {

bool toggle() {
  // Judged by the volume, not the flag: at 0.5 a press mutes, and the next sets 1.0.
  const bool mute = eng::audio().listenerVolume() != 0.0f;
  eng::audio().setListenerVolume(mute ? 0.0f : 1.0f);
  StaticVariables::soundVal = mute;
  return mute;
}

bool apply() {
  eng::audio().setListenerVolume(StaticVariables::soundVal ? 0.0f : 1.0f);
  return StaticVariables::soundVal;
}

}  // namespace soundSwitch
