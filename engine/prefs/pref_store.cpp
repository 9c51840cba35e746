/*
 * Turns a batch entry into a single-key call, so each one also raises the revision count.
 */
#include "engine/prefs/pref_store.h"

namespace eng {

void PrefStore::applyOne(const PrefChange& change) {
  if (!change.value) {
    deleteKey(change.key);
  } else if (const int* number = std::get_if<int>(&*change.value)) {
    setInt(change.key, *number);
  } else {
    setString(change.key, std::get<std::string>(*change.value));
  }
}

}  // namespace eng
