#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

// Real sound through SDL_mixer. Each source's own clip (the music, a looping
// sound) plays on a channel of its own, so playing it again replaces it;
// one-shot effects overlap on the remaining channels, the oldest giving way
// when all are busy. Clips come from the synthesiser when the device opens.
class MixerAudioBackend : public eng::AudioBackend {
 public:
  // The mixer, or silence (with one line on stderr) when no sound device opens.
  static std::unique_ptr<eng::AudioBackend> open();

  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;
  ~MixerAudioBackend() override;

  void play(const eng::AudioEvent& event) override;
  void stop(int sourceId) override;
  void setListenerVolume(float volume) override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Clip {
    std::vector<short> pcm;  // interleaved stereo at the device rate; the chunk points into it
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
  };

  MixerAudioBackend() = default;
  void makeClips(int rate);
  const Clip* findClip(const std::string& name);
  int sourceChannel(int sourceId);

  std::map<std::string, Clip> clips_;
  std::set<std::string> unknownReported_;
  std::map<int, int> channelOfSource_;
  int nextSourceChannel_ = 0;
};
