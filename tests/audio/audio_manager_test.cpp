#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/audio/audio.h"
#include "tests/fight/game_manager_fixture.h"

namespace {

class Sound : public FightScene {
 protected:
  // The clips started on a source since the run began, in order.
  std::vector<std::string> played(const std::string& source, bool oneShot) {
    std::vector<std::string> clips;
    for (const eng::AudioEvent& e : engine.audio().log())
      if (e.source == source && e.oneShot == oneShot) clips.push_back(e.clip);
    return clips;
  }
};

TEST_F(Sound, AFightPlaysItsMusicAndItsOutcomeOnTheCamera) {
  enterFight();
  EXPECT_EQ(played("AudioManager", false), std::vector<std::string>{"playArea"});
  gm().OnLevelFail();
  enterFight();
  gm().OnlevelComplete();
  EXPECT_EQ(played("Main Camera", true), (std::vector<std::string>{"levelFial", "levelCompleted"}));
}

TEST_F(Sound, TheMusicChangesOnTheRegisteredManagerWhicheverIsAsked) {
  enterFight();
  AudioManager stray;
  stray.ChangeSound(AudioManager::_instance->SelectionBg);
  EXPECT_EQ(AudioManager::_instance->_selfAudio->clip->name, "SelectionBg");
  EXPECT_EQ(played("AudioManager", false).back(), "SelectionBg");
}

TEST_F(Sound, TheManagerIsRegisteredOnlyWhileItsSceneRuns) {
  enterFight();
  ASSERT_NE(AudioManager::_instance, nullptr);
  EXPECT_EQ(AudioManager::_instance->_camAudio->gameObject().name(), "Main Camera");
  engine.scenes().loadScene("Other");
  engine.step(frame);
  EXPECT_EQ(AudioManager::_instance, nullptr);
}

// The switch lives in the shared state for the run: every fight scene that
// starts applies it again, wherever it was pressed.
TEST_F(Sound, TheSwitchHoldsAcrossScenesForTheRun) {
  enterFight();
  press("SoundButton");
  engine.scenes().loadScene("Other");
  engine.step(frame);
  engine.audio().setListenerVolume(1.0f);  // as if another scene had let sound through
  enterFight();
  EXPECT_EQ(engine.audio().listenerVolume(), 0.0f);
  EXPECT_EQ(ui().soundTarget->sprite, ui().soundOn);
  press("SoundButton");
  enterFight();
  EXPECT_EQ(engine.audio().listenerVolume(), 1.0f);
  EXPECT_EQ(ui().soundTarget->sprite, ui().soundOff);
}

}  // namespace
