/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a place
 * and a size, and that the results stay right when something above changes. The parameterised test
 * runs one child under a fixed parent through a table, forwards and then back. The canvas tests
 * build small trees with placed(), change the screen or an ancestor, and read the rectangles
 * again. The last test covers the range of an image's fill amount and needs no engine.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

struct AnchorCase {
  const char* name;
  // Local positions are measured from the parent's pivot. With the pivot in the corner the right
  // edge is at 200, and with it in the centre at 100.
  glm::vec2 parentPivot;
  // The size is the parent's size times the distance between the anchors, plus sizeDelta:
  // stretchWide gives 200 x 1 - 20 = 180 by 100 x 0 + 30 = 30.
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  // The expected local position is the point that lies the pivot's share of the way between the
  // anchors, less the parent's pivot, times the parent's size, plus `anchored`. For
  // stretchInsetTopRight that is 200 x (1 - 0.5) - 5 = 95 and 100 x (1 - 0.5) - 5 = 45.
  glm::vec2 local, size;
};

// The parent is 200 x 100 and has no rectangle above it.
const AnchorCase anchorCases[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {5, 5}, {5, 5}, {20, 10}},
    {"bottomLeft", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {20, 10}, {10, 20}, {-90, -30}, {20, 10}},
    {"topRight", {0.5f, 0.5f}, {1, 1}, {1, 1}, {1, 1}, {20, 10}, {-10, -10}, {90, 40}, {20, 10}},
    {"parentPivotCorner", {0, 0}, {1, 0}, {1, 0}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {200, 0}, {20, 10}},
    {"stretchWide", {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-20, 30}, {0, 0}, {0, 0}, {180, 30}},
    {"stretchAllFromCorner", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {-100, -50}, {200, 100}},
    {"stretchInsetTopRight", {0.5f, 0.5f}, {0, 0}, {1, 1}, {1, 1}, {-10, -10}, {-5, -5}, {95, 45}, {190, 90}},
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, AnchoredPositionMapsToLocalPositionAndBack) {
  const AnchorCase& c = GetParam();
  eng::Engine engine;
  eng::GameObject& parent = engine.activeScene().createObject("Parent");
  eng::RectTransform& pr = parent.addComponent<eng::RectTransform>();
  pr.setPivot(c.parentPivot);
  pr.setSizeDelta({200, 100});
  eng::GameObject& child = parent.createChild("Child");
  eng::RectTransform& rt = child.addComponent<eng::RectTransform>();

  rt.place(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);

  EXPECT_FLOAT_EQ(child.transform().localPosition().x, c.local.x);
  EXPECT_FLOAT_EQ(child.transform().localPosition().y, c.local.y);
  EXPECT_FLOAT_EQ(rt.size().x, c.size.x);
  EXPECT_FLOAT_EQ(rt.size().y, c.size.y);
  // Moves the object behind the rectangle's back, so the anchored position has to be worked out
  // from the transform and not repeated from what place() was given.
  child.transform().setLocalPosition({c.local.x + 7, c.local.y - 3, 0});
  EXPECT_FLOAT_EQ(rt.anchoredPosition().x, c.anchored.x + 7);
  EXPECT_FLOAT_EQ(rt.anchoredPosition().y, c.anchored.y - 3);
}

// The names become part of the test names, which may hold only letters, digits and underscores and
// must be unique.
INSTANTIATE_TEST_SUITE_P(RectTransform, Anchors, ::testing::ValuesIn(anchorCases),
                         [](const auto& info) { return std::string(info.param.name); });

eng::RectTransform& placed(eng::GameObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 pivot, glm::vec2 size, glm::vec2 anchored) {
  eng::RectTransform& rt = parent.createChild(name).addComponent<eng::RectTransform>();
  rt.place(anchorMin, anchorMax, pivot, size, anchored);
  return rt;
}

TEST(CanvasLayout, ElementsKeepTheirAnchoredPositionsWhenTheScreenIsResized) {
  eng::Engine engine;  // 1280 x 720, one canvas unit per pixel
  eng::GameObject& root = engine.activeScene().createObject("Canvas");
  root.addComponent<eng::RectTransform>();
  root.addComponent<eng::Canvas>();
  eng::RectTransform& corner = placed(root, "Corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10});
  eng::RectTransform& bar = placed(root, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0});
  eng::RectTransform& barEnd = placed(bar.gameObject(), "End", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {30, 30}, {-5, 0});
  eng::RectTransform& hidden = placed(root, "Hidden", {1, 0}, {1, 0}, {0.5f, 0.5f}, {10, 10}, {-100, 100});
  hidden.gameObject().setActive(false);
  // Lays everything out at 1280 first, so the resize acts on positions that are already settled.
  engine.step(1.0f / 60);

  engine.input().setScreenSize(1600, 720);
  engine.step(1.0f / 60);

  EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-10, -10));
  EXPECT_EQ(barEnd.anchoredPosition(), glm::vec2(-5, 0));
  EXPECT_EQ(hidden.anchoredPosition(), glm::vec2(-100, 100));
  // The height stays 720, so a unit is still a pixel and the canvas only widens: 1600 - 10 and 720
  // - 10.
  EXPECT_EQ(glm::vec2(corner.transform().position()), glm::vec2(1590, 710));
  // The bar now ends at 1600 and is 40 high, so its child sits 5 in from that edge at half the
  // height.
  EXPECT_EQ(glm::vec2(barEnd.transform().position()), glm::vec2(1595, 20));
  EXPECT_EQ(bar.size(), glm::vec2(1600, 40));
  // An inactive element has to follow the resize too, or it would appear in its old place when
  // shown: 1600 - 100 = 1500.
  EXPECT_EQ(glm::vec2(hidden.transform().position()), glm::vec2(1500, 100));
}

// A rectangle read once is kept; each change that can resize it must be seen
// by the stretched grandchild read again after it.
TEST(CanvasLayout, AStretchedRectangleFollowsEveryChangeAboveIt) {
  using Change = void (*)(eng::Engine&, eng::Canvas&, eng::RectTransform& panel, eng::RectTransform& other);
  const struct {
    const char* change;
    Change apply;
    // The size of Fill after the change. For the reference height, 1440 units on 720 pixels make
    // the canvas 2560 wide, so the panel is 2560 - 1080 = 1480 and Inner, 20 less, is 1460.
    glm::vec2 size;
  } cases[] = {
      {"the panel's size", [](eng::Engine&, eng::Canvas&, eng::RectTransform& p,
                              eng::RectTransform&) { p.setSizeDelta({-980, 100}); }, {280, 80}},
      {"the panel's anchors", [](eng::Engine&, eng::Canvas&, eng::RectTransform& p,
                                 eng::RectTransform&) { p.setAnchorMin({0, 0}); }, {180, 440}},
      {"the panel's parent", [](eng::Engine&, eng::Canvas&, eng::RectTransform& p,
                                eng::RectTransform& o) { p.gameObject().setParent(&o.gameObject()); }, {380, 80}},
      {"the screen", [](eng::Engine& e, eng::Canvas&, eng::RectTransform&,
                        eng::RectTransform&) { e.input().setScreenSize(1600, 720); }, {500, 80}},
      {"the reference height", [](eng::Engine&, eng::Canvas& c, eng::RectTransform&,
                                  eng::RectTransform&) { c.setReferenceResolution({1280, 1440}); }, {1460, 80}},
  };
  // A fresh engine for each case, so no change carries over into the next.
  for (const auto& c : cases) {
    eng::Engine engine;  // 1280 x 720
    eng::GameObject& root = engine.activeScene().createObject("Canvas");
    root.addComponent<eng::RectTransform>();
    eng::Canvas& canvas = root.addComponent<eng::Canvas>();
    // 200 wide on the canvas: stretched across it, less 1080.
    eng::RectTransform& panel = placed(root, "Panel", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-1080, 100}, {0, 0});
    eng::RectTransform& other = placed(root, "Other", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1480, 100}, {0, 0});
    eng::RectTransform& inner = placed(panel.gameObject(), "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    // Takes Inner's size unchanged, which puts the rectangle being read two levels below the
    // panel.
    eng::RectTransform& fill = placed(inner.gameObject(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // This read is part of the test: it makes the rectangle keep a size, which the change must
    // then outdate.
    ASSERT_EQ(fill.size(), glm::vec2(180, 80));
    c.apply(engine, canvas, panel, other);
    // No frame is stepped in between, so the new size has to come from the read itself.
    EXPECT_EQ(fill.size(), c.size) << c.change;
  }
}

TEST(ImageFill, FillAmountIsHeldWithinZeroAndOne) {
  const struct {
    // NaN fails every comparison, so a plain clamp would let it through; here it must read as 0.
    float set, read;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  eng::Image image;
  for (const auto& c : cases) {
    image.setFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.read) << "set " << c.set;
  }
}

}  // namespace
