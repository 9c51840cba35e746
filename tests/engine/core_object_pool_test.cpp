#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/object_pool.h"

namespace {

struct Held {
  unsigned char* at;
  std::size_t size;
  unsigned char mark;
};

Held take(std::size_t size, unsigned char mark) {
  auto* at = static_cast<unsigned char*>(eng::ObjectPool::allocate(size));
  std::memset(at, mark, size);
  return {at, size, mark};
}

bool intact(const Held& h) {
  for (std::size_t i = 0; i < h.size; ++i)
    if (h.at[i] != h.mark) return false;
  return true;
}

// Places of every size, small and beyond the pooled ones, are aligned for
// any member and never overlap: each keeps what was written into it while
// the others are taken, given back and taken again.
TEST(ObjectPool, PlacesAreAlignedAndKeepTheirContent) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the page's objects come from the general heap, on one thread";
#endif
  std::vector<Held> held;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size : {1u, 8u, 16u, 24u, 40u, 136u, 296u, 440u, 2047u, 2048u, 2049u, 9000u}) {
      held.push_back(take(size, static_cast<unsigned char>(held.size() * 7 + 1)));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(held.back().at) % 16, 0u) << size;
    }
    // Every other place goes back and is taken again at once.
    for (std::size_t i = held.size() / 2; i < held.size(); i += 2) {
      eng::ObjectPool::release(held[i].at, held[i].size);
      held[i] = take(held[i].size, static_cast<unsigned char>(held[i].mark + 3));
    }
  }
  for (const Held& h : held) EXPECT_TRUE(intact(h)) << h.size;
  for (const Held& h : held) eng::ObjectPool::release(h.at, h.size);
}

// Engines on threads of their own (a server's replays) make and free objects
// at once without handing one place out twice.
TEST(ObjectPool, ThreadsNeverShareAPlace) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the page's objects come from the general heap, on one thread";
#endif
  std::vector<std::thread> threads;
  std::vector<int> broken(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &broken] {
      std::vector<Held> held;
      for (int i = 0; i < 20000; ++i) {
        held.push_back(take(16 + static_cast<std::size_t>(i % 5) * 24, static_cast<unsigned char>(t * 50 + i % 50)));
        if (held.size() > 64) {
          const Held h = held[static_cast<std::size_t>(i) % held.size()];
          broken[static_cast<std::size_t>(t)] += !intact(h);
          eng::ObjectPool::release(h.at, h.size);
          held[static_cast<std::size_t>(i) % held.size()] = held.back();
          held.pop_back();
        }
      }
      for (const Held& h : held) {
        broken[static_cast<std::size_t>(t)] += !intact(h);
        eng::ObjectPool::release(h.at, h.size);
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(broken[static_cast<std::size_t>(t)], 0) << t;
}

}  // namespace
