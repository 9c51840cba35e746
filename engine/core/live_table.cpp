/*
 * Hands out table slots under one lock, taking the most recently freed one before growing into a
 * new chunk. Readers take no lock, so a chunk's cells are all constructed before its pointer is
 * published.
 */
#include "engine/core/live_table.h"

#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/core/object_pool.h"

namespace eng {

std::atomic<std::atomic<std::uint64_t>*> LiveTable::chunks_[LiveTable::kChunks] = {};

namespace {

struct Slots {
  std::mutex lock;
  std::vector<std::uint32_t> free;
  std::uint32_t used = 0;  // slots ever handed out
};

// Kept for the whole run, so that objects freed at exit still find it.
Slots& slots() {
  static Slots* s = new Slots;
  return *s;
}

}  // namespace

LiveTable::Token LiveTable::claim() {
  Slots& s = slots();
  std::lock_guard<std::mutex> hold(s.lock);
  std::uint32_t slot;
  if (!s.free.empty()) {
    slot = s.free.back();
    s.free.pop_back();
  } else {
    if (s.used == kChunk * kChunks) throw std::length_error("more scene objects at once than the live table holds");
    slot = s.used++;
    // Slots 0, 4096, 8192 and so on each open a new chunk, whose generations start at 1.
    if (slot % kChunk == 0) {
      void* cells = ObjectPool::keep(sizeof(std::atomic<std::uint64_t>) * kChunk);
      auto* chunk = static_cast<std::atomic<std::uint64_t>*>(cells);
      for (std::uint32_t i = 0; i < kChunk; ++i) new (&chunk[i]) std::atomic<std::uint64_t>(1);
      chunks_[slot / kChunk].store(chunk, std::memory_order_release);
    }
  }
  return {slot, cell(slot).load(std::memory_order_relaxed)};
}

void LiveTable::release(Token token) {
  if (token.slot == kNoSlot) return;
  Slots& s = slots();
  std::lock_guard<std::mutex> hold(s.lock);
  // Moves on before the slot can be reused: a token holding generation 1 now meets 2, and the next
  // claim receives 2.
  cell(token.slot).fetch_add(1, std::memory_order_release);
  s.free.push_back(token.slot);
}

}  // namespace eng
