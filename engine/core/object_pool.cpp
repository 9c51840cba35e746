#include "engine/core/object_pool.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define SWIPEBRAWL_HUGE_PAGES 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define SWIPEBRAWL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define SWIPEBRAWL_SANITIZED 1
#endif
#endif

namespace eng {

namespace {

#if defined(SWIPEBRAWL_HUGE_PAGES) && !defined(SWIPEBRAWL_SANITIZED)
constexpr bool kPooled = true;
#else
constexpr bool kPooled = false;
#endif

constexpr std::size_t kGrain = 16;     // every place is aligned to this
constexpr std::size_t kLine = 64;      // places of a line or more start on a line of their own
constexpr std::size_t kLargest = 2048;  // larger objects come from the general heap
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kBlock = 4 * kHugePage;

struct FreePlace {
  FreePlace* next;
};

struct Pool {
  std::mutex lock;  // a server replays fights on threads of their own
  std::array<FreePlace*, kLargest / kGrain + 1> free{};
  std::vector<char*> blocks;
  char* next = nullptr;
  char* end = nullptr;
};

// Kept for the whole run, so that objects freed at exit still find it.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

char* newBlock(Pool& p) {
  void* block = std::aligned_alloc(kHugePage, kBlock);
  if (!block) throw std::bad_alloc();
#if defined(SWIPEBRAWL_HUGE_PAGES)
  // Only a hint: without huge pages the block is simply used as it is.
  madvise(block, kBlock, MADV_HUGEPAGE);
#endif
  p.blocks.push_back(static_cast<char*>(block));
  return static_cast<char*>(block);
}

// Grains of a place of `size` bytes: whole cache lines from one line up, so
// that an object's first fields, the ones read every frame, share its first
// line and none spills into a line more than its size needs.
std::size_t grainsFor(std::size_t size) {
  const std::size_t unit = size >= kLine ? kLine : kGrain;
  return (size + unit - 1) / unit * (unit / kGrain);
}

// The next `grains` places of the current block, or of a new one; a whole
// line or more begins on a line.
char* carve(Pool& p, std::size_t grains) {
  const std::size_t bytes = grains * kGrain;
  if (bytes >= kLine) {
    const auto misalign = reinterpret_cast<std::uintptr_t>(p.next) % kLine;
    if (misalign != 0 && static_cast<std::size_t>(p.end - p.next) >= kLine - misalign) p.next += kLine - misalign;
  }
  if (static_cast<std::size_t>(p.end - p.next) < bytes) {
    p.next = newBlock(p);
    p.end = p.next + kBlock;
  }
  char* at = p.next;
  p.next += bytes;
  return at;
}

}  // namespace

void* ObjectPool::allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t grains = grainsFor(size);
  Pool& p = pool();
  std::lock_guard<std::mutex> hold(p.lock);
  if (FreePlace* place = p.free[grains]) {
    p.free[grains] = place->next;
    return place;
  }
  return carve(p, grains);
}

void* ObjectPool::keep(std::size_t size) {
  if (!kPooled || size == 0 || size > kBlock / 4) return ::operator new(size);
  Pool& p = pool();
  std::lock_guard<std::mutex> hold(p.lock);
  return carve(p, grainsFor(size));
}

void ObjectPool::release(void* at, std::size_t size) noexcept {
  if (!at) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(at);
    return;
  }
  const std::size_t grains = grainsFor(size);
  Pool& p = pool();
  std::lock_guard<std::mutex> hold(p.lock);
  auto* place = static_cast<FreePlace*>(at);
  place->next = p.free[grains];
  p.free[grains] = place;
}

}  // namespace eng
