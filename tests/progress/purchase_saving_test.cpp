/*
 * Buys a jacket on a fake disk that takes one more write and then refuses, and checks that the
 * score and the item string are not saved one without the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "progress/equipment.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"
#include "tests/engine/refusing_pref_store.h"

namespace {

bool inBatch(const std::vector<eng::PrefChange>& batch, const char* key) {
  return std::any_of(batch.begin(), batch.end(), [&](const eng::PrefChange& c) { return c.key == key; });
}

// A purchase on a disk that fills up after one more write: the price and the
// item reach the disk together, never the price alone.
TEST(PurchaseSaving, ThePriceAndTheItemLandInOneBatch) {
  auto disk = std::make_shared<RefusingPrefStore::Disk>();
  eng::EngineConfig config;
  // The test keeps its own shared pointer to the disk, so it can lift the refusal and read the
  // saved values while the engine owns the store.
  config.prefs = std::make_unique<RefusingPrefStore>(disk);
  eng::Engine engine(std::move(config));
  StaticVariables::reset();
  UnlockSetter::applyFirstRunValues();
  engine.prefs().setInt("totalScore", 1000);
  UnlockSetter::loadStoredValues();

  disk->refusal = "database or disk is full";
  disk->acceptFirst = 1;
  ASSERT_EQ(equipment::buy(upgradePageList::jackets, 2, 300), equipment::Purchase::bought);
  // Both saved or neither saved passes; one without the other fails. The price takes 1000 to 700,
  // and jacket 2 turns "10000" into "10100".
  EXPECT_EQ(disk->saved.getInt("totalScore") == 700, disk->saved.getString("unlockedJackets") == "10100")
      << "nothing half-written";

  disk->refusal.clear();
  ASSERT_TRUE(engine.prefs().flush());
  EXPECT_EQ(disk->saved.getInt("totalScore"), 700);
  EXPECT_EQ(disk->saved.getString("unlockedJackets"), "10100");
  EXPECT_TRUE(inBatch(disk->batches.back(), "totalScore") && inBatch(disk->batches.back(), "unlockedJackets"));
}

}  // namespace
