#include "uianim/delit.h"

#include "engine/core/engine.h"
#include "progress/player_prefs_strings.h"

Delit* Delit::myScript = nullptr;

void Delit::onCreate() { myScript = this; }

// Only the store changes; the level count reaches the shared state at the
// next load of the progress.
void Delit::start() { eng::prefs().setInt(prefKey(playerprefsStrings::unlockedLevls), 20); }

void Delit::onDestroy() {
  if (myScript == this) myScript = nullptr;
}
