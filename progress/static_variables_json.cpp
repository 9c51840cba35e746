/*
 * Builds a JSON snapshot of the shared state by reading the static fields at the moment of the
 * call, changing none of them. Absent values are written as null, so a reader can tell "not
 * loaded" from "loaded but empty".
 */
#include "progress/static_variables_json.h"

#include "progress/static_variables.h"

namespace {

// Absent text gives null, while a stored empty string gives "".
nlohmann::json optionalText(const std::optional<std::string>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json levelTableJson() {
  // No table gives null; a published table without records gives [].
  if (!StaticVariables::_levelsData) return nullptr;
  // A default-constructed value would stay null if the loop added nothing, hence the explicit
  // array.
  nlohmann::json records = nlohmann::json::array();
  for (const levelsData& l : *StaticVariables::_levelsData)
    records.push_back({{"target", l.target}, {"hits", l.hits}, {"reward", l.reward}, {"time", l.time}});
  return records;
}

}  // namespace

nlohmann::json staticVariablesJson() {
  using S = StaticVariables;
  // The library reads a brace list of pairs that each start with a string as an object. It sorts
  // the keys by default, so the order of entries here does not affect the dump.
  return {
      {"introShown", S::introShown},
      {"soundVal", S::soundVal},
      {"selectedLevel", S::selectedLevel},
      {"selectedThemeNumber", S::selectedThemeNumber},
      {"totalScore", S::totalScore},
      {"unlockedLevels", S::unlockedLevels},
      {"currentJacket", S::currentJacket},
      {"currenttattoo", S::currenttattoo},
      {"currentglouse", S::currentglouse},
      {"currentPower", S::currentPower},
      {"currentNormalEnemyDead", S::currentNormalEnemyDead},
      {"currentFatEnemyDead", S::currentFatEnemyDead},
      {"_levelsData", levelTableJson()},
      {"unlockedStars", optionalText(S::unlockedStars)},
      {"unlockedGloues", optionalText(S::unlockedGloues)},
      {"unlockedStrength", optionalText(S::unlockedStrength)},
      {"unlockedtattoos", optionalText(S::unlockedtattoos)},
      {"levelToShow", S::levelToShow ? nlohmann::json(*S::levelToShow) : nlohmann::json(nullptr)},
      {"unlockedJackets", optionalText(S::unlockedJackets)},
      {"tutoShown", optionalText(S::tutoShown)},
  };
}
