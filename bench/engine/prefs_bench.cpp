/*
 * Compares the cost of writing and reading one integer preference in an SQLite file with writing
 * it to a store in memory. Each benchmark first stores a hundred other keys, so the timed key is
 * not alone in the store.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace fs = std::filesystem;

namespace {

// A store in its own temporary folder, removed when the benchmark ends. Put
// TMPDIR on the disk whose sync cost matters.
class BenchStore {
 public:
  // `folder_` must stay declared before `store_`, since members are initialised in that order and
  // opening needs the path. The process id keeps runs at the same time apart.
  BenchStore()
      : folder_(fs::temp_directory_path() / ("swipebrawl-prefs-bench-" + std::to_string(getpid()))),
        store_(open(folder_)) {}
  ~BenchStore() {
    // The store goes first so that it is gone before its folder is deleted. The error code form
    // reports a failed removal without throwing from a destructor.
    store_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;
  eng::SqlitePrefStore& store() { return *store_; }

 private:
  static std::unique_ptr<eng::SqlitePrefStore> open(const fs::path& folder) {
    // Clears what an earlier process with the same id may have left, so every benchmark starts
    // with no stored keys.
    fs::remove_all(folder);
    std::string notice;
    return eng::SqlitePrefStore::open(folder / "prefs.sqlite", notice);
  }

  fs::path folder_;
  std::unique_ptr<eng::SqlitePrefStore> store_;
};

void fillProgress(eng::PrefStore& store) {
  for (int i = 0; i < 100; ++i) store.setInt("key" + std::to_string(i), i);
}

void BM_SqliteSetIntDurable(benchmark::State& state) {
  BenchStore bench;
  fillProgress(bench.store());
  int value = 0;
  // The value rises each time, so no write repeats what is already stored.
  for (auto _ : state) bench.store().setInt("totalScore", ++value);
}
// Waiting for the disk uses little processor time, so wall time is what counts here.
BENCHMARK(BM_SqliteSetIntDurable)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
  BenchStore bench;
  fillProgress(bench.store());
  bench.store().setInt("totalScore", 1234);
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().getInt("totalScore"));
}
BENCHMARK(BM_SqliteGetInt);

void BM_MemorySetInt(benchmark::State& state) {
  eng::MemoryPrefStore store;
  fillProgress(store);
  int value = 0;
  for (auto _ : state) store.setInt("totalScore", ++value);
}
BENCHMARK(BM_MemorySetInt);

}  // namespace
