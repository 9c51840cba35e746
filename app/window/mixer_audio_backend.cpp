/*
 * Plays clips that a worker thread renders one by one. open() sets up the device and channels and
 * starts the worker, or falls back to a silent backend. play() starts a finished clip at once, or
 * leaves a source's request in `waiting_` for makeClips() to start later. `mutex_` guards the
 * clips, the waiting requests and the channel table, which both threads use.
 */
#include "app/window/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/window/startup_log.h"
#include "app/window/synthesizer.h"
#include "engine/audio/null_audio_backend.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 24;
constexpr int kSourceChannels = 6;  // channels 0..5 belong to sources, the rest to one-shots
constexpr int kOneShotGroup = 1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool isKnown(const std::string& name) {
  const auto& names = Synthesizer::clipNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Effects first: they are short, and a blow in the first second should sound.
std::vector<std::string> makingOrder() {
  std::vector<std::string> names = Synthesizer::clipNames();
  std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return !Synthesizer::isMusic(n); });
  return names;
}

}  // namespace

void MixerAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<eng::AudioBackend> MixerAudioBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "swipebrawl: no sound (" << SDL_GetError() << ")\n";
    return std::make_unique<eng::NullAudioBackend>();
  }
  // Asking for a device that is not there makes some sound libraries print
  // pages of errors; an empty list is answer enough.
  const bool none = SDL_GetNumAudioDevices(0) == 0;
  // Allowing no format changes keeps the mixer at 44100 Hz, 16-bit stereo, the format makeClips()
  // produces, whatever the hardware uses.
  if (none || Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    std::cerr << "swipebrawl: no sound (" << (none ? "no sound device found" : Mix_GetError()) << ")\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<eng::NullAudioBackend>();
  }
  Mix_AllocateChannels(kChannels);
  // Reserved channels are skipped when a sound asks for any free channel, so one-shots cannot take
  // over a source's channel.
  Mix_ReserveChannels(kSourceChannels);
  Mix_GroupChannels(kSourceChannels, kChannels - 1, kOneShotGroup);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // The worker refers to the heap object, which stays put when the unique_ptr is returned.
  MixerAudioBackend& b = *backend;
  b.maker_ = std::jthread([&b](const std::stop_token& stop) { b.makeClips(stop, kRate); });
  StartupLog::mark("audio device");
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // The worker must end before the clips are cleared, since it adds to them and starts sounds. It
  // checks for a stop only between clips, so this can wait for one to finish rendering.
  maker_.request_stop();
  if (maker_.joinable()) maker_.join();
  Mix_HaltChannel(-1);
  clips_.clear();  // chunks go before the device closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::makeClips(const std::stop_token& stop, int rate) {
  const Synthesizer synth(rate);
  for (const std::string& name : makingOrder()) {
    if (stop.stop_requested()) return;
    // Rendering happens without the lock, so play() is not held up by a long clip.
    const std::vector<float> mono = synth.render(name);
    Clip clip;
    clip.pcm.reserve(mono.size() * 2);
    for (float s : mono) {
      const auto v = static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
      clip.pcm.push_back(v);
      clip.pcm.push_back(v);
    }
    // The chunk points into `pcm` without copying it. Moving the clip into the map is fine because
    // a moved vector keeps its buffer.
    clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                       static_cast<Uint32>(clip.pcm.size() * sizeof(short))));
    if (!clip.chunk) continue;
    // Adding the clip and starting its waiting sources under one lock leaves no gap in which
    // play() could queue a request that nobody picks up.
    const std::lock_guard lock(mutex_);
    const Clip& made = clips_.emplace(name, std::move(clip)).first->second;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      if (it->second.clip != name) {
        ++it;
        continue;
      }
      start(it->second, made);
      it = waiting_.erase(it);
    }
  }
}

int MixerAudioBackend::sourceChannel(int sourceId) {
  auto it = channelOfSource_.find(sourceId);
  if (it != channelOfSource_.end()) return it->second;
  // More sources than channels: the channel given out longest ago changes hands.
  const int channel = nextSourceChannel_;
  nextSourceChannel_ = (nextSourceChannel_ + 1) % kSourceChannels;
  // The former owner loses its entry, or its stop() would halt the new owner's sound. With six
  // channels, a seventh source takes channel 0 from the first.
  std::erase_if(channelOfSource_, [channel](const auto& entry) { return entry.second == channel; });
  channelOfSource_.emplace(sourceId, channel);
  return channel;
}

// Both callers hold `mutex_`, which sourceChannel() relies on as well.
void MixerAudioBackend::start(const eng::AudioEvent& event, const Clip& clip) {
  int channel = -1;
  if (event.oneShot) {
    channel = Mix_PlayChannel(-1, clip.chunk.get(), 0);
    if (channel < 0) channel = Mix_PlayChannel(Mix_GroupOldest(kOneShotGroup), clip.chunk.get(), 0);
  } else {
    channel = Mix_PlayChannel(sourceChannel(event.sourceId), clip.chunk.get(), event.loop ? -1 : 0);
  }
  // The volume is set after the start because only then is the channel known.
  if (channel >= 0) Mix_Volume(channel, mixerVolume(event.volume));
}

void MixerAudioBackend::play(const eng::AudioEvent& event) {
  const std::lock_guard lock(mutex_);
  if (!isKnown(event.clip)) {
    if (unknownReported_.insert(event.clip).second)
      std::cerr << "swipebrawl: no sound is made for the clip \"" << event.clip << "\"\n";
    return;
  }
  // A one-shot whose clip is not ready is dropped rather than played late. A source keeps one
  // waiting request, the newest.
  auto it = clips_.find(event.clip);
  if (it != clips_.end()) {
    // An older request still waiting would otherwise replace this sound once its clip is made.
    if (!event.oneShot) waiting_.erase(event.sourceId);
    start(event, it->second);
  } else if (!event.oneShot) {
    waiting_[event.sourceId] = event;
  }
}

void MixerAudioBackend::stop(int sourceId) {
  const std::lock_guard lock(mutex_);
  // Without this, a stopped source would start playing when its clip is finished.
  waiting_.erase(sourceId);
  auto it = channelOfSource_.find(sourceId);
  if (it != channelOfSource_.end()) Mix_HaltChannel(it->second);
}

void MixerAudioBackend::setListenerVolume(float volume) { Mix_MasterVolume(mixerVolume(volume)); }
