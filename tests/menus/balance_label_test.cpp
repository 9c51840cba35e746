#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "menus/balance_label.h"
#include "progress/static_variables.h"
#include "progress/wallet.h"

namespace {

// Every way the coins can move shows on the label the next time it is shown,
// although an unchanged balance is not read again.
TEST(BalanceLabel, ShowsEveryWayTheCoinsMove) {
  eng::Engine engine;
  StaticVariables::reset();
  eng::Text& text = engine.activeScene().createObject("Coins").addComponent<eng::Text>();
  const eng::Ref<eng::Text> ref(text);
  BalanceLabel label;
  struct Move {
    const char* what;
    std::function<void()> move;
    const char* shown;
  };
  const Move moves[] = {
      {"a won fight's coins", [] { wallet::earn(120); }, "120"},
      {"a price paid", [] { wallet::spend(20); }, "100"},
      {"an edited store", [&engine] { engine.prefs().setInt("totalScore", 7); }, "7"},
      {"a debt in the store", [&engine] { engine.prefs().setInt("totalScore", -5); }, "0"},
  };
  label.show(ref);
  EXPECT_EQ(text.text, "0");
  for (const Move& m : moves) {
    m.move();
    label.show(ref);
    EXPECT_EQ(text.text, m.shown) << m.what;
  }
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 0) << "the debt is repaired in the store";
}

}  // namespace
