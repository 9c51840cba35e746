#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "scenes/arena_body.h"

namespace {

// A limb's bend weight at height `y`, as its surface shows it: between its
// rings, where the weight is drawn across the triangles.
float shareAt(const eng::Mesh& m, float y) {
  std::map<float, float> rings;
  for (std::size_t i = 0; i < m.positions.size(); ++i) rings[m.positions[i].y] = m.bend[i];
  auto above = rings.lower_bound(y);
  if (above == rings.begin()) return above->second;
  auto below = std::prev(above);
  const float t = (y - below->first) / (above->first - below->first);
  return below->second + t * (above->second - below->second);
}

// Where an upper arm and its forearm overlap at the elbow, a point of either
// follows the forearm by the same share, so the two skins move as one and no
// gap opens however far the elbow bends; away from the elbow each keeps to
// its own bone.
TEST(ArenaBody, TwoLimbsShareTheirSkinAtTheJointTheyMeet) {
  const float length = 0.34f;
  const eng::Mesh upper = body::limb("Upper", {length, 0.068f, 0.064f, 0.05f}, true);
  const eng::Mesh lower = body::limb("Lower", {0.3f, 0.048f, 0.053f, 0.037f}, false);
  ASSERT_EQ(upper.bend.size(), upper.positions.size());
  ASSERT_EQ(lower.bend.size(), lower.positions.size());
  // Heights are measured up from the elbow, within the rounded ends that overlap there.
  for (float y : {-0.045f, -0.02f, 0.0f, 0.01f, 0.03f, 0.045f}) {
    const float upperShare = shareAt(upper, y - length);
    const float lowerShare = 1.0f - shareAt(lower, y);
    EXPECT_NEAR(upperShare, lowerShare, 1e-4f) << y;
  }
  EXPECT_NEAR(shareAt(upper, -length), 0.5f, 1e-4f);
  EXPECT_EQ(shareAt(upper, -length / 2), 0.0f);
  EXPECT_EQ(shareAt(lower, -0.15f), 0.0f);
}

// Two lists of what a mesh is made from tell apart whenever any part does,
// down to a number's last bit or where one text ends and the next begins.
TEST(ArenaBody, KeysOfDifferentMakingsDiffer) {
  const std::vector<body::Ring> rings{{0.0f, 0.1f, 0.1f}, {0.2f, 0.1f, 0.1f}};
  std::vector<body::Ring> nudged = rings;
  nudged[1].forward = 1e-9f;
  const std::vector<std::pair<std::string, std::string>> differ{
      {body::key("ab", "c"), body::key("a", "bc")},
      {body::key(1.0f), body::key(std::nextafter(1.0f, 2.0f))},
      {body::key(0.0f), body::key(-0.0f)},
      {body::key(1, 2.0f), body::key(2.0f, 1)},
      {body::key(true), body::key(false)},
      {body::key(glm::vec3{1.0f, 2.0f, 3.0f}), body::key(glm::vec3{1.0f, 2.0f, 4.0f})},
      {body::key(rings), body::key(nudged)},
      {body::key(rings), body::key(std::vector<body::Ring>{rings[0]})},
  };
  for (const auto& [a, b] : differ) EXPECT_NE(a, b);
  EXPECT_EQ(body::key("Limb", 0.3f, rings, true), body::key("Limb", 0.3f, rings, true));
}

// A mesh is made once for its key; another key makes another.
TEST(ArenaBody, AMeshIsMadeOnceForItsKey) {
  int made = 0;
  auto make = [&made] {
    ++made;
    eng::Mesh m;
    m.positions.assign(3, glm::vec3{static_cast<float>(made)});
    return m;
  };
  const auto first = body::madeOnce(body::key("TestMadeOnce", 1), make);
  const auto again = body::madeOnce(body::key("TestMadeOnce", 1), make);
  const auto other = body::madeOnce(body::key("TestMadeOnce", 2), make);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(first->positions[0], glm::vec3{1.0f});
}

}  // namespace
