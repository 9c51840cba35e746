#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scenes/art.h"

namespace {

// Pictures are drawn when first shown, so a run that shows none (headless)
// draws none; once asked for, each has every pixel of its size.
TEST(Art, PicturesArePaintedWhenFirstAskedForAndFillTheirSize) {
  const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const std::vector<std::shared_ptr<const eng::Texture>> pictures{
      art::pattern("ArtTestChecks", red, blue, 4, true), art::windows("ArtTestWindows", red, blue),
      art::bricks("ArtTestBricks", red, blue), art::gradient("ArtTestSky", red, blue)->texture};
  for (const auto& t : pictures) {
    EXPECT_TRUE(t->rgba.empty()) << t->name << " was painted before it was shown";
    ASSERT_GT(t->width * t->height, 0) << t->name;
    EXPECT_EQ(t->pixels().size(), static_cast<std::size_t>(t->width * t->height * 4)) << t->name;
    EXPECT_EQ(&t->pixels(), &t->rgba) << t->name;
  }
  const std::vector<std::uint8_t>& checks = pictures[0]->pixels();
  EXPECT_GT(checks[0], 200) << "a red check at the corner";
  EXPECT_EQ(checks[40 * 4], 0) << "a blue one beside it";
}

}  // namespace
