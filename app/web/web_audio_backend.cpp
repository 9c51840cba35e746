/*
 * Renders the game's clips to samples and plays them through a Web Audio graph kept in
 * Module.sbAudio, where each playing node feeds a gain of its own and those feed one master gain.
 * The constructor opens the context and fixes the order of the clips; each makeNextClip call then
 * renders one, hands it to the page and starts the sources waiting for it. play starts a made clip
 * at once or parks a source's request in waiting_. A rate_ of 0 means there is no context, and the
 * calls into the page are skipped.
 */
#include "app/web/web_audio_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>

#include "app/window/synthesizer.h"

// The page's side of the sound: one context, one buffer a clip, one playing
// node a source, and one-shots that let the oldest go when too many sound.
// clang-format off
EM_JS(int, sbAudioOpen, (), {
  const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
  if (!Context) return 0;
  const ctx = new Context();
  const master = ctx.createGain();
  master.connect(ctx.destination);
  Module.sbAudio = { ctx: ctx, master: master, buffers: {}, sources: {}, shots: [], played: 0 };
  return ctx.sampleRate;
});

// samples is a byte address, so >> 2 turns it into an index of HEAPF32's four-byte floats. set
// copies them, so the caller may free its vector afterwards. A buffer of length 0 is refused by
// Web Audio, hence at least one frame.
EM_JS(void, sbAudioClip, (const char* name, const float* samples, int count, int rate), {
  const a = Module.sbAudio;
  const buffer = a.ctx.createBuffer(1, Math.max(count, 1), rate);
  buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
  a.buffers[UTF8ToString(name)] = buffer;
});

EM_JS(void, sbAudioPlay, (const char* name, int source, int oneShot, int loop, float volume), {
  const a = Module.sbAudio;
  const buffer = a.buffers[UTF8ToString(name)];
  if (!buffer) return;
  const node = a.ctx.createBufferSource();
  node.buffer = buffer;
  node.loop = !!loop;
  const gain = a.ctx.createGain();
  gain.gain.value = Math.min(Math.max(volume, 0), 1);
  node.connect(gain);
  gain.connect(a.master);
  if (oneShot) {
    a.shots.push(node);
    if (a.shots.length > 18) a.shots.shift().stop();
    // A shot stopped by the limit has already left the list when its ended event comes; indexOf
    // then gives -1 and no other shot is removed.
    node.onended = function () { const k = a.shots.indexOf(node); if (k >= 0) a.shots.splice(k, 1); };
  } else {
    if (a.sources[source]) a.sources[source].stop();
    a.sources[source] = node;
  }
  node.start();
  a.played++;
});

EM_JS(void, sbAudioStop, (int source), {
  const a = Module.sbAudio;
  if (a.sources[source]) { a.sources[source].stop(); delete a.sources[source]; }
});

EM_JS(void, sbAudioVolume, (float volume), {
  Module.sbAudio.master.gain.value = Math.min(Math.max(volume, 0), 1);
});

EM_JS(void, sbAudioClose, (), {
  if (Module.sbAudio) Module.sbAudio.ctx.close();
});
// clang-format on

WebAudioBackend::WebAudioBackend() : rate_(sbAudioOpen()), order_(Synthesizer::clipNames()) {
  if (rate_ <= 0) {
    std::cerr << "swipebrawl: no sound (this browser has no Web Audio)\n";
    order_.clear();
  }
  // Effects move ahead of music while each group keeps its own order.
  std::stable_partition(order_.begin(), order_.end(), [](const std::string& n) { return !Synthesizer::isMusic(n); });
}

WebAudioBackend::~WebAudioBackend() {
  if (rate_ > 0) sbAudioClose();
}

void WebAudioBackend::makeNextClip() {
  if (allClipsMade()) return;
  const std::string& name = order_[next_++];
  const std::vector<float> samples = Synthesizer(rate_).render(name);
  sbAudioClip(name.c_str(), samples.data(), static_cast<int>(samples.size()), rate_);
  made_.insert(name);
  // Several sources may wait for the same clip, so the whole map is walked.
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second.clip != name) {
      ++it;
      continue;
    }
    start(it->second);
    it = waiting_.erase(it);
  }
}

void WebAudioBackend::start(const eng::AudioEvent& e) {
  sbAudioPlay(e.clip.c_str(), e.sourceId, e.oneShot ? 1 : 0, e.loop ? 1 : 0, e.volume);
}

void WebAudioBackend::play(const eng::AudioEvent& event) {
  if (rate_ <= 0) return;
  const auto& names = Synthesizer::clipNames();
  if (std::find(names.begin(), names.end(), event.clip) == names.end()) {
    if (unknownReported_.insert(event.clip).second)
      std::cerr << "swipebrawl: no sound is made for the clip \"" << event.clip << "\"\n";
    return;
  }
  if (made_.count(event.clip)) {
    // An older request still waiting would otherwise start later and cut off this newer clip.
    if (!event.oneShot) waiting_.erase(event.sourceId);
    start(event);
  } else if (!event.oneShot) {
    // A source's newest request overwrites its older one. A one-shot whose clip is not made yet is
    // dropped rather than played late.
    waiting_[event.sourceId] = event;
  }
}

void WebAudioBackend::stop(int sourceId) {
  // Without this, a stopped source would still start once its clip was made.
  waiting_.erase(sourceId);
  if (rate_ > 0) sbAudioStop(sourceId);
}

void WebAudioBackend::setListenerVolume(float volume) {
  if (rate_ > 0) sbAudioVolume(volume);
}
