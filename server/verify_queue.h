#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "server/race_verifier.h"

// Replays claims one after another on a thread of its own, so the network
// never waits for a fight to be simulated; each outcome goes to `done`, on
// the replay thread.
class VerifyQueue {
 public:
  using Done = std::function<void(const VerifyJob&, const VerifyOutcome&)>;
  VerifyQueue(RaceVerifier verifier, Done done);
  ~VerifyQueue();  // finishes the replay under way, drops the rest
  VerifyQueue(const VerifyQueue&) = delete;
  VerifyQueue& operator=(const VerifyQueue&) = delete;

  void add(VerifyJob job);
  std::size_t verified() const;

 private:
  void work();

  RaceVerifier verifier_;
  Done done_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<VerifyJob> jobs_;
  std::size_t verified_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};
