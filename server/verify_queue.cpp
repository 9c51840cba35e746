/*
 * Hands jobs in order of arrival from callers to one worker thread, through a deque guarded by a
 * mutex.
 */
#include "server/verify_queue.h"

VerifyQueue::VerifyQueue(RaceVerifier verifier, Done done)
    : verifier_(std::move(verifier)), done_(std::move(done)), thread_([this] { work(); }) {}

VerifyQueue::~VerifyQueue() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void VerifyQueue::add(VerifyJob job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::size_t VerifyQueue::verified() const {
  const std::lock_guard lock(mutex_);
  return verified_;
}

void VerifyQueue::work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Stopping comes before waiting jobs, so those left are dropped.
    if (stopping_) return;
    VerifyJob job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked during the replay, so add() need not wait for it.
    lock.unlock();
    const VerifyOutcome outcome = verifier_.verify(job);
    done_(job, outcome);
    lock.lock();
    ++verified_;
  }
}
