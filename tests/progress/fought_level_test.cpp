#include <gtest/gtest.h>

#include "progress/fought_level.h"
#include "progress/static_variables.h"

namespace {

// The menu stage hands over 0..19, the selection scenes 0..4; both name the
// same place in the arena, and a damaged number still names one of its five.
TEST(FoughtLevel, EveryHandOverNamesTheSamePlaceInTheArena) {
  struct Case {
    int arena, selected, place, number;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 7, 2, 7}, {1, 2, 2, 7}, {3, 19, 4, 19}, {3, 4, 4, 19}, {2, -3, 2, 12}};
  for (const Case& c : cases) {
    StaticVariables::selectedLevel = c.selected;
    const FoughtLevel level = FoughtLevel::in(c.arena);
    EXPECT_EQ(level.arena, c.arena) << c.selected;
    EXPECT_EQ(level.place, c.place) << c.selected;
    EXPECT_EQ(level.number(), c.number) << c.selected;
  }
  StaticVariables::reset();
}

}  // namespace
