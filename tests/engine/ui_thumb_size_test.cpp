/*
 * Checks that buttons too small for a thumb grow on dense or small screens, and that their
 * neighbours make room and go back afterwards. The fixture builds a canvas with a click target,
 * and show() applies a screen's size and density and steps one frame, after which rectangles can
 * be read. Tests usually start on the desktop window, where a canvas unit, a device pixel and a
 * CSS pixel are equal, then switch screens and compare. Growth is judged in CSS pixels, while gaps
 * between elements are given in canvas units.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/keep_apart.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/rect_transform.h"

namespace {

class Target : public eng::Behaviour<Target> {
 public:
  int clicks = 0;
  void OnClick() { ++clicks; }
  // Must match the name that the fixture's button() passes to bindClick.
  static void bindMethods(eng::Methods<Target>& m) { m.add("OnClick", &Target::OnClick); }
};

struct Screen {
  const char* name;
  // In device pixels. Dividing by pixelsPerCss gives the size in CSS pixels: 2532 x 1170 at 3 is
  // 844 x 390.
  int width, height;
  float pixelsPerCss;
};

// A desktop window, a small and a common phone in landscape, a tablet.
const Screen screens[] = {
    {"window1280x720", 1280, 720, 1.0f},   {"phone640x360at2", 1280, 720, 2.0f}, {"phone844x390at3", 2532, 1170, 3.0f},
    {"phone844x390at1", 844, 390, 1.0f},  {"tablet1024x768at2", 2048, 1536, 2.0f},
};

class OnScreens : public ::testing::Test {
 protected:
  OnScreens() {
    eng::GameObject& root = engine.activeScene().createObject("Canvas");
    root.addComponent<eng::RectTransform>();
    root.addComponent<eng::Canvas>();
    // The click target sits on the canvas object itself, so it lives as long as the buttons bound
    // to it.
    target = &root.addComponent<Target>();
    canvas = &root;
  }

  // A button of the given size pinned to the bottom-left corner, with a caption over it.
  eng::GameObject& button(eng::GameObject& parent, glm::vec2 size) {
    eng::GameObject& o = parent.createChild("Button");
    // A starting place only: tests that need the button elsewhere call place() again with other
    // anchors.
    o.addComponent<eng::RectTransform>().place({0, 0}, {0, 0}, {0, 0}, size, {20, 20});
    o.addComponent<eng::Image>();
    o.addComponent<eng::Button>().bindClick(*target, "OnClick");
    // Stretched with no inset, so it has to take on whatever size the button grows to.
    o.createChild("Caption").addComponent<eng::RectTransform>().place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return o;
  }

  // Leaves the safe insets as they are, so a test that sets them must also clear them.
  void show(const Screen& s) {
    engine.input().setScreenSize(s.width, s.height);
    engine.input().setPixelsPerCssPixel(s.pixelsPerCss);
    engine.step(1.0f / 60);
  }

  // The object's rectangle on the screen in CSS pixels.
  glm::vec4 cssRect(const eng::GameObject& o, const Screen& s) { return *eng::screenRectOf(o) / s.pixelsPerCss; }

  eng::Engine engine;
  eng::GameObject* canvas = nullptr;
  Target* target = nullptr;
};

// Adds the screen parameter to the same fixture, so the plain and the parameterised tests share
// its helpers.
class ThumbSize : public OnScreens, public ::testing::WithParamInterface<Screen> {};

TEST_P(ThumbSize, SmallButtonsGrowToAThumbDrawnAndHitAndGoBackWhenThereIsRoom) {
  const Screen& s = GetParam();
  eng::GameObject& small = button(*canvas, {120, 30});
  eng::GameObject& half = canvas->createChild("Half");
  half.addComponent<eng::RectTransform>().place({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
  // Halves what is drawn but not the rectangle's own size: 120 units show as 60 pixels on the
  // desktop window. On a screen of the same size with two pixels per CSS pixel that is 30, so
  // growth has to allow for the scale.
  half.transform().setLocalScale({0.5f, 0.5f, 1.0f});
  eng::GameObject& scaled = button(half, {120, 120});
  const Screen window = screens[0];
  show(window);
  // Taken on the desktop window before the screen under test, to compare with after the return.
  const glm::vec4 given = cssRect(scaled, window);

  show(s);
  for (const eng::GameObject* o : {&small, &scaled}) {
    const glm::vec4 r = cssRect(*o, s);
    EXPECT_GE(r.z, eng::Canvas::kThumbCssPixels) << o->path();
    EXPECT_GE(r.w, eng::Canvas::kThumbCssPixels) << o->path();
    const eng::RectTransform& caption = *o->find("Caption")->getComponent<eng::RectTransform>();
    EXPECT_EQ(caption.size(), o->getComponent<eng::RectTransform>()->size()) << "the caption covers the grown face";
  }
  const glm::vec4 grown = *eng::screenRectOf(small);
  // The middle of the button, one pixel inside its top edge, so the tap tests the face as grown.
  const glm::vec2 top(grown.x + grown.z * 0.5f, grown.y + grown.w - 1.0f);
  engine.input().fingerDown(1, top);
  engine.step(1.0f / 60);
  engine.input().fingerUp(1, top);
  engine.step(1.0f / 60);
  EXPECT_EQ(target->clicks, 1) << "a tap near the grown top edge clicks";

  show(window);
  // Only the height was short of a thumb, so the width keeps its 120.
  EXPECT_EQ(small.getComponent<eng::RectTransform>()->size(), glm::vec2(120, 44.5f));
  EXPECT_EQ(cssRect(scaled, window), given) << "a big enough button keeps its size";
  // Twice the pixels at the same density: 30 units now show as 60 CSS pixels, and nothing needs to
  // grow.
  engine.input().setScreenSize(2560, 1440);
  engine.step(1.0f / 60);
  EXPECT_EQ(small.getComponent<eng::RectTransform>()->size(), glm::vec2(120, 30)) << "back to its own size";
}

INSTANTIATE_TEST_SUITE_P(Screens, ThumbSize, ::testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

// A denser screen or insets that take height, with the screen's size as it
// was: the buttons still regrow on the next frame.
TEST_F(OnScreens, ButtonsRegrowWhenOnlyThePixelDensityOrTheInsetsChange) {
  eng::GameObject& small = button(*canvas, {120, 30});
  const std::function<void()> changes[] = {[this] { engine.input().setPixelsPerCssPixel(3.0f); },
                                           [this] { engine.input().setSafeInsets({0, 240, 0, 240}); }};
  for (const auto& change : changes) {
    // show() does not touch the insets, so they are cleared here for every case to start from the
    // same state.
    engine.input().setSafeInsets(glm::vec4(0.0f));
    show(screens[0]);
    ASSERT_EQ(small.getComponent<eng::RectTransform>()->size(), glm::vec2(120, 44.5f));
    change();
    engine.step(1.0f / 60);
    // Divided by the density in force now, since the first change alters it.
    const glm::vec4 r = *eng::screenRectOf(small) / engine.input().pixelsPerCssPixel();
    EXPECT_GE(r.w, eng::Canvas::kThumbCssPixels);
  }
}

TEST_F(OnScreens, TheCanvasLiesInsideTheSafeAreaAndTapsStillFindItsButtons) {
  const Screen phone = screens[2];
  eng::GameObject& corner = button(*canvas, {120, 90});
  // Moved to the top right with its pivot there too, so its outer edges are the canvas's own.
  corner.getComponent<eng::RectTransform>()->place({1, 1}, {1, 1}, {1, 1}, {120, 90}, {0, 0});
  eng::GameObject& low = button(*canvas, {120, 90});
  show(phone);
  const glm::vec4 insets(141, 63, 141, 0);  // a notch at each side in landscape and a home bar under
  engine.input().setSafeInsets(insets);
  engine.step(1.0f / 60);

  const glm::vec4 safe = engine.input().safeArea();
  // The insets run left, bottom, right, top, while the area is a corner and a size. The width
  // loses both sides, 141 + 141 = 282, and the height only the bottom 63.
  EXPECT_EQ(safe, glm::vec4(141, 63, 2532 - 282, 1170 - 63));
  const glm::vec4 c = *eng::screenRectOf(corner);
  EXPECT_NEAR(c.x + c.z, safe.x + safe.z, 0.01f);
  EXPECT_NEAR(c.y + c.w, safe.y + safe.w, 0.01f);
  const glm::vec4 l = *eng::screenRectOf(low);
  EXPECT_GE(l.x, safe.x);
  EXPECT_GE(l.y, safe.y);
  // Touches must be looked up in the shifted canvas as well, or this tap would miss the button it
  // is aimed at.
  const glm::vec2 at = eng::screenPointOf(low);
  engine.input().fingerDown(1, at);
  engine.step(1.0f / 60);
  engine.input().fingerUp(1, at);
  engine.step(1.0f / 60);
  EXPECT_EQ(target->clicks, 1);
}

TEST_F(OnScreens, ANeighbourStepsClearOfAGrownButtonAndBack) {
  eng::GameObject& pause = button(*canvas, {72, 64});
  pause.getComponent<eng::RectTransform>()->place({1, 1}, {1, 1}, {1, 1}, {72, 64}, {-24, -16});
  eng::GameObject& counters = canvas->createChild("Counters");
  // The button spans 640 to 704 up the screen and this starts at 630, exactly the gap of 10 below,
  // so on the desktop it has no need to move.
  counters.addComponent<eng::RectTransform>().place({1, 1}, {1, 1}, {1, 1}, {250, 130}, {-24, -90});
  eng::KeepClear& clear = counters.addComponent<eng::KeepClear>();
  clear.other = pause;
  clear.gap = 10.0f;
  // Beside the button, not under it: it stays, unless it steps with a whole row.
  eng::GameObject& aside = canvas->createChild("Aside");
  aside.addComponent<eng::RectTransform>().place({0, 1}, {0, 1}, {0, 1}, {250, 130}, {24, -90});
  eng::GameObject& inRow = canvas->createChild("InRow");
  inRow.addComponent<eng::RectTransform>().place({0, 1}, {0, 1}, {0, 1}, {250, 130}, {24, -90});
  for (eng::GameObject* o : {&aside, &inRow}) {
    eng::KeepClear& k = o->addComponent<eng::KeepClear>();
    k.other = pause;
    k.gap = 10.0f;
    // The two elements are alike in all but this flag, so any difference between them comes from
    // it.
    k.wholeRow = o == &inRow;
  }
  const auto top = [](const eng::GameObject& o) { return eng::screenRectOf(o)->y + eng::screenRectOf(o)->w; };
  show(screens[0]);
  for (const eng::GameObject* o : {&counters, &aside, &inRow}) EXPECT_FLOAT_EQ(top(*o), 720 - 90) << o->name();

  show(screens[1]);
  // This screen is also 720 pixels high, so the gap of 10 units is 10 pixels here.
  EXPECT_FLOAT_EQ(top(counters), eng::screenRectOf(pause)->y - 10.0f);
  EXPECT_FLOAT_EQ(top(aside), 720 - 90);
  // It is well to the left of the button, yet steps down level with the counters because it moves
  // with the row.
  EXPECT_FLOAT_EQ(top(inRow), top(counters));

  show(screens[0]);
  for (const eng::GameObject* o : {&counters, &aside, &inRow}) EXPECT_FLOAT_EQ(top(*o), 720 - 90) << o->name();
}

// No layout changes here: a badge on the button swells by its scale alone,
// and the neighbour must still see it grow and shrink.
TEST_F(OnScreens, ANeighbourStepsClearOfAnElementThatSwellsUnderTheOther) {
  eng::GameObject& pause = button(*canvas, {72, 64});
  pause.getComponent<eng::RectTransform>()->place({1, 1}, {1, 1}, {1, 1}, {72, 64}, {-24, -16});
  eng::GameObject& badge = pause.createChild("Badge");
  // At rest it lies wholly inside the button, so it adds nothing to keep clear of.
  badge.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {0, 0});
  eng::GameObject& counters = canvas->createChild("Counters");
  counters.addComponent<eng::RectTransform>().place({1, 1}, {1, 1}, {1, 1}, {250, 130}, {-24, -90});
  eng::KeepClear& clear = counters.addComponent<eng::KeepClear>();
  clear.other = pause;
  clear.gap = 10.0f;
  const auto top = [](const eng::GameObject& o) { return eng::screenRectOf(o)->y + eng::screenRectOf(o)->w; };
  show(screens[0]);
  EXPECT_FLOAT_EQ(top(counters), 720 - 90);

  badge.transform().setLocalScale({5, 5, 1});  // 100 high about the button's middle, 720 - 48
  engine.step(1.0f / 60);
  // The badge now reaches down to 622, below the button's own edge at 640, so what hangs under
  // `other` counts too: 622 - 10 = 612.
  EXPECT_FLOAT_EQ(top(counters), 720 - 48 - 50 - 10);

  badge.transform().setLocalScale({1, 1, 1});
  engine.step(1.0f / 60);
  EXPECT_FLOAT_EQ(top(counters), 720 - 90);
}

// A row of five small buttons in a group: on each screen the buttons keep the
// gap between them, spread evenly about the middle one, which stays; a label
// above keeps clear of the row's buttons as grown, not of the group's own
// rectangle; on the desktop all stay where the layout put them.
TEST_F(OnScreens, ARowSpreadsEvenlyFromItsMiddleAndANeighbourKeepsClearOfItsGrownButtons) {
  eng::GameObject& row = canvas->createChild("Row");
  row.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {440, 64}, {0, 0});
  row.addComponent<eng::KeepApart>().gap = 4.0f;
  std::vector<eng::GameObject*> buttons;
  for (int i = 0; i < 5; ++i) {
    eng::GameObject& b = button(row, {72, 64});
    // Centres are 85 apart and each button is 72 wide, which leaves 13 between them, more than the
    // 4 asked for. Once the buttons grow wider than 81 the row has to spread.
    b.getComponent<eng::RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 64},
                                                {-170.0f + 85.0f * static_cast<float>(i), 0});
    buttons.push_back(&b);
  }
  eng::GameObject& label = canvas->createChild("Label");
  // Its bottom is 50 - 15 = 35 above the row's middle and the buttons reach 32, so the gap of 2
  // already holds on the desktop.
  label.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 30}, {0, 50});
  eng::KeepClear& clear = label.addComponent<eng::KeepClear>();
  clear.other = row;
  clear.gap = 2.0f;
  // Points up, so the label moves away above the row.
  clear.away = {0, 1};

  const auto middleX = [](const eng::GameObject& o) { return eng::screenRectOf(o)->x + eng::screenRectOf(o)->z / 2; };
  show(screens[0]);
  std::vector<float> given;
  for (const eng::GameObject* b : buttons) given.push_back(middleX(*b));
  const float labelBottom = eng::screenRectOf(label)->y;
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    show(s);
    // One step more than show() takes, so the positions are read after two frames on this screen.
    engine.step(1.0f / 60);
    // Gaps are set in canvas units but rectangles are read in pixels: at a height of 1536 the gap
    // of 4 becomes about 8.5.
    const float scale = static_cast<float>(s.height) / 720.0f;  // pixels per canvas unit
    EXPECT_NEAR(middleX(*buttons[2]), static_cast<float>(s.width) / 2, 0.01f) << "the middle stays";
    // The first pair sets the spacing that the other pairs must match.
    const float step = middleX(*buttons[1]) - middleX(*buttons[0]);
    for (std::size_t i = 0; i + 1 < buttons.size(); ++i) {
      const glm::vec4 a = *eng::screenRectOf(*buttons[i]), b = *eng::screenRectOf(*buttons[i + 1]);
      EXPECT_GE(b.x - (a.x + a.z), 4.0f * scale - 0.01f) << i;
      EXPECT_NEAR(middleX(*buttons[i + 1]) - middleX(*buttons[i]), step, 0.01f) << "evenly, " << i;
    }
    const glm::vec4 r = *eng::screenRectOf(*buttons[0]);
    // The label has to clear the top edge of a button as it is drawn now, with its own gap of 2
    // scaled likewise.
    EXPECT_GE(eng::screenRectOf(label)->y, r.y + r.w + 2.0f * scale - 0.01f);
  }
  // After a pass through all the screens nothing may have drifted: positions must come from the
  // original layout and not from the last shifted one.
  show(screens[0]);
  for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_FLOAT_EQ(middleX(*buttons[i]), given[i]) << i;
  EXPECT_FLOAT_EQ(eng::screenRectOf(label)->y, labelBottom);
}

}  // namespace
