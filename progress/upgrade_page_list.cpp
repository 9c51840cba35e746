/*
 * Gives a category its enum spelling, "glouses" included, where the content file's key is
 * "gloves".
 */
#include "progress/upgrade_page_list.h"

std::string_view upgradePageListName(upgradePageList category) {
  switch (category) {
    case upgradePageList::jackets: return "jackets";
    case upgradePageList::glouses: return "glouses";
    case upgradePageList::strength: return "strength";
    case upgradePageList::tattoos: return "tattoos";
  }
  // Reached only by a value cast from outside the enum.
  return "jackets";
}
