#pragma once

#include <atomic>
#include <cstdint>

namespace eng {

// Which scene objects and components still exist, for the references that
// point at them. Each holds a slot of one dense table with a generation
// number that moves on when the holder is destroyed; a reference keeps the
// slot and the generation it saw, and reads as empty once they differ. A
// frame that checks the references of a large crowd reads a few lines of
// this table instead of a counter in an allocation of its own per object.
//
// Slots are taken and given back under a lock (a server replays fights on
// a thread of its own); a check is one load. Generations are 64 bits wide,
// so a slot reused every microsecond would take half a million years to
// come back to a number an old reference remembers.
class LiveTable {
 public:
  static constexpr std::uint32_t kNoSlot = 0xffffffffu;
  struct Token {
    std::uint32_t slot = kNoSlot;
    std::uint64_t generation = 0;
  };

  static Token claim();
  static void release(Token token);
  static bool alive(Token token) {
    return token.slot != kNoSlot && cell(token.slot).load(std::memory_order_acquire) == token.generation;
  }

 private:
  static constexpr std::uint32_t kChunk = 4096;
  static constexpr std::uint32_t kChunks = 1u << 16;
  static std::atomic<std::uint64_t>& cell(std::uint32_t slot) {
    return chunks_[slot / kChunk].load(std::memory_order_acquire)[slot % kChunk];
  }
  // Chunks are never freed or moved, so a check needs no lock.
  static std::atomic<std::atomic<std::uint64_t>*> chunks_[kChunks];
};

}  // namespace eng
