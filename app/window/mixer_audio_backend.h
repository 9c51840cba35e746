#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

// Real sound through SDL_mixer. Each source's own clip (the music, a looping
// sound) plays on a channel of its own, so playing it again replaces it;
// one-shot effects overlap on the remaining channels, the oldest giving way
// when all are busy. The synthesiser makes the clips on a worker thread, so
// the first frame does not wait for the music: a source's clip asked for
// before it is made starts as soon as it is.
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
  void makeClips(const std::stop_token& stop, int rate);
  void start(const eng::AudioEvent& event, const Clip& clip);
  int sourceChannel(int sourceId);

  std::mutex mutex_;  // the worker adds clips while the game plays them
  std::map<std::string, Clip> clips_;
  std::map<int, eng::AudioEvent> waiting_;  // by source: its clip was not made yet
  std::set<std::string> unknownReported_;
  std::map<int, int> channelOfSource_;
  int nextSourceChannel_ = 0;
  std::jthread maker_;
};
