/*
 * Checks how staticVariablesJson renders the static progress values: an absent one as null, a set
 * one as itself, and the level table as a list of records with named fields. The values are
 * process-wide, so the test resets them before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/static_variables.h"
#include "progress/static_variables_json.h"

namespace {

TEST(StaticVariablesJson, AbsentValuesShowAsNullAndTheTableAsRecords) {
  StaticVariables::reset();
  nlohmann::json s = staticVariablesJson();
  EXPECT_EQ(s.size(), 20u);
  EXPECT_TRUE(s["tutoShown"].is_null());
  EXPECT_TRUE(s["_levelsData"].is_null());
  StaticVariables::tutoShown = "false";
  StaticVariables::selectedLevel = 4;
  StaticVariables::_levelsData = std::make_shared<const std::vector<levelsData>>(2, levelsData{2, 10, 100, 60});
  s = staticVariablesJson();
  EXPECT_EQ(s["tutoShown"], "false");
  EXPECT_EQ(s["selectedLevel"], 4);
  EXPECT_EQ(s["_levelsData"][1], (nlohmann::json{{"target", 2}, {"hits", 10}, {"reward", 100}, {"time", 60}}));
  StaticVariables::reset();
}

}  // namespace
