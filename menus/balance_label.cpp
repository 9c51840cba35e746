/*
 * Skips the reload and the redraw while a snapshot of what was last shown still matches.
 */
#include "menus/balance_label.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/null_safe_ui.h"
#include "progress/wallet.h"

void BalanceLabel::show(const eng::Ref<eng::Text>& text) {
  const Shown now{text.get(), &eng::prefs(), eng::prefs().revision(), wallet::balance()};
  if (now == shown_) return;
  const int coins = wallet::reload();
  // Taken afresh after the reload, with the coins actually shown, for the next call to compare
  // against.
  shown_ = {text.get(), &eng::prefs(), eng::prefs().revision(), coins};
  eng::ui::setText(text, std::to_string(coins));
}
