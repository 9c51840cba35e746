#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

// The game's synthesised sounds through the browser's Web Audio. A page may
// only start sound after the player's first touch, so the context starts
// suspended and the page resumes it then. Clips are made one per frame, the
// short effects first, so no frame waits for the music; a source's clip asked
// for before it is made starts as soon as it is. Each source's own clip
// replaces what the source played before; one-shots overlap.
class WebAudioBackend : public eng::AudioBackend {
 public:
  WebAudioBackend();
  WebAudioBackend(const WebAudioBackend&) = delete;
  WebAudioBackend& operator=(const WebAudioBackend&) = delete;
  ~WebAudioBackend() override;

  void play(const eng::AudioEvent& event) override;
  void stop(int sourceId) override;
  void setListenerVolume(float volume) override;

  // Makes the next clip; call once a frame.
  void makeNextClip();
  bool allClipsMade() const { return next_ >= order_.size(); }

 private:
  void start(const eng::AudioEvent& event);

  int rate_ = 0;
  std::vector<std::string> order_;
  std::size_t next_ = 0;
  std::set<std::string> made_;
  std::map<int, eng::AudioEvent> waiting_;  // by source: its clip was not made yet
  std::set<std::string> unknownReported_;
};
