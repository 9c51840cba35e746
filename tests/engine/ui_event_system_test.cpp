/*
 * Drives a whole engine with finger events and checks which UI element takes each touch. The
 * fixture builds one canvas and one counter, and button() binds a button's click to that counter
 * by method name, so a hit ends up in a number the test can read. A test feeds the finger, steps
 * the engine, and only then reads the count, the over-UI answer or the selection. Tests that loop
 * over a table share one engine, so they reset the count for each case and clear away buttons that
 * would overlap the next one.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"

namespace {

using eng::GameObject;

// Counts the clicks it receives into a number the test owns, so the count
// outlives the component.
class ClickCounter : public eng::Behaviour<ClickCounter> {
 public:
  // Must point at a live int before the first click, since Count dereferences it without a check.
  int* clicks = nullptr;
  void Count() { ++*clicks; }
  // The name registered here is the one handed to bindClick, so the two strings must match.
  static void bindMethods(eng::Methods<ClickCounter>& m) { m.add("Count", &ClickCounter::Count); }
};

// A 1280 x 720 screen: one canvas unit per pixel unless a test resizes it.
class EventSystemTest : public ::testing::Test {
 protected:
  // Declared first because the initialisers below create objects in its scene, and members are
  // initialised in the order of their declaration.
  eng::Engine engine;
  GameObject& canvas = makeCanvas("Canvas", 0);
  GameObject& counterObject = engine.activeScene().createObject("Counter");
  ClickCounter& counter = counterObject.addComponent<ClickCounter>();
  int clicks = 0;

  // Runs after the member initialisers, so the component and the number it points at both exist.
  EventSystemTest() { counter.clicks = &clicks; }

  // Also called to initialise `canvas`, when the engine is the only member already built, so it
  // must use no other member.
  GameObject& makeCanvas(const char* name, int sortingOrder) {
    GameObject& root = engine.activeScene().createObject(name);
    root.addComponent<eng::RectTransform>();
    root.addComponent<eng::Canvas>().sortingOrder = sortingOrder;
    return root;
  }
  // A rectangle with its lower-left corner at `corner` of the screen.
  eng::Image& image(GameObject& parent, const char* name, glm::vec2 corner, glm::vec2 size) {
    GameObject& o = parent.createChild(name);
    // Anchors and pivot are all at zero, so the size is taken as given and `corner` is measured
    // from the parent's lower-left corner. It is a screen position only while the parent starts at
    // the screen's own corner.
    o.addComponent<eng::RectTransform>().place({0, 0}, {0, 0}, {0, 0}, size, corner);
    return o.addComponent<eng::Image>();
  }
  // With the default size a button at {100, 100} spans 100 to 200 across and 100 to 150 up, so a
  // touch at {150, 120} lands on it.
  eng::Button& button(GameObject& parent, const char* name, glm::vec2 corner, glm::vec2 size = {100, 50}) {
    eng::Button& b = image(parent, name, corner, size).gameObject().addComponent<eng::Button>();
    b.bindClick(counter, "Count");
    return b;
  }
  void frame() { engine.step(1.0f / 60); }
  // Down and up both arrive before the first step, so this covers a tap shorter than a frame.
  void tap(glm::vec2 at) {
    engine.input().fingerDown(0, at);
    engine.input().fingerUp(0, at);
    frame();
    frame();
  }
  eng::EventSystem& events() { return engine.events(); }
};

TEST_F(EventSystemTest, TapOnAButtonClicksItOnce) {
  button(canvas, "Play", {100, 100});
  tap({150, 120});
  // Two idle frames more, so a click that wrongly repeated would show in the count.
  frame();
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyAPressThatBeginsAndEndsOnTheButtonClicks) {
  const glm::vec2 on{150, 120}, off{600, 600};
  const struct {
    const char* name;
    std::vector<glm::vec2> path;  // down, moves, up
    int clicks;
  } cases[] = {
      {"ends outside", {on, off}, 0},
      {"begins outside", {off, on}, 0},
      {"leaves and comes back", {on, off, on}, 1},
  };
  button(canvas, "Play", {100, 100});
  for (const auto& c : cases) {
    clicks = 0;
    engine.input().fingerDown(0, c.path.front());
    frame();
    // Only the points between the first and the last are moves. A path of two points has none, so
    // there the lift itself brings the new position.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
      engine.input().fingerMove(0, c.path[i]);
      frame();
    }
    engine.input().fingerUp(0, c.path.back());
    frame();
    frame();
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(EventSystemTest, EachFingerKnowsWhetherItIsOverTheUIAndAPressSelectsOrClears) {
  eng::Button& play = button(canvas, "Play", {100, 100});
  image(canvas, "Banner", {400, 400}, {200, 100});
  eng::Input& in = engine.input();

  in.fingerDown(0, {150, 120});
  frame();
  EXPECT_TRUE(events().isPointerOverUI(0));
  // Finger 1 has not touched yet, and finger 0's answer must not leak into it.
  EXPECT_FALSE(events().isPointerOverUI(1));
  EXPECT_EQ(events().currentSelected(), &play.gameObject());

  in.fingerDown(1, {450, 450});  // on a picture that is no button
  frame();
  EXPECT_TRUE(events().isPointerOverUI(1));
  // The press landed on a graphic without a button, which takes the selection away from Play.
  EXPECT_EQ(events().currentSelected(), nullptr);

  // One finger slides onto empty screen while the other lifts, both within one frame, so each has
  // to be judged by itself.
  in.fingerMove(0, {900, 120});
  in.fingerUp(1, {450, 450});
  frame();
  EXPECT_FALSE(events().isPointerOverUI(0));
  EXPECT_TRUE(events().isPointerOverUI(1)) << "a finger keeps its answer through the frame it lifts in";
  frame();
  EXPECT_FALSE(events().isPointerOverUI(1));
}

TEST_F(EventSystemTest, SelectionReadsEmptyOnceTheButtonIsDestroyed) {
  eng::Button& play = button(canvas, "Play", {100, 100});
  tap({150, 120});
  ASSERT_EQ(events().currentSelected(), &play.gameObject());
  eng::destroy(play.gameObject());
  frame();
  EXPECT_EQ(events().currentSelected(), nullptr);
}

TEST_F(EventSystemTest, TopMostButtonWins) {
  int lowerClicks = 0;
  GameObject& lowerObject = engine.activeScene().createObject("Lower");
  ClickCounter& lower = lowerObject.addComponent<ClickCounter>();
  lower.clicks = &lowerClicks;
  // Sends the click of the button that should lose to a second counter, so a wrong hit is told
  // apart from no hit at all.
  auto below = [&](eng::Button& b) { b.bindClick(lower, "Count"); };

  // A later sibling is drawn over an earlier one.
  below(button(canvas, "First", {100, 100}));
  // The two overlap from 120 to 200 across and 110 to 150 up, and the tap at {150, 120} falls
  // inside both.
  button(canvas, "Second", {120, 110});
  tap({150, 120});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(lowerClicks, 0);

  // A child is drawn over its parent.
  eng::Button& panel = button(canvas, "Panel", {300, 300}, {300, 300});
  below(panel);
  // The corner counts from the panel, so this button starts at {310, 310} on the screen and the
  // tap at {320, 320} lies on both.
  button(panel.gameObject(), "Inner", {10, 10});
  tap({320, 320});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(lowerClicks, 0);

  // A canvas sorted higher wins though it comes first in the scene.
  canvas.getComponent<eng::Canvas>()->sortingOrder = 5;
  // Same place and size as Under, so only the sorting orders, 5 against 0, can decide the tap.
  button(canvas, "Dialog", {700, 100});
  GameObject& back = makeCanvas("Back", 0);
  below(button(back, "Under", {700, 100}));
  tap({750, 120});
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(lowerClicks, 0);
}

TEST_F(EventSystemTest, InactiveDisabledAndNonTargetGraphicsAreIgnored) {
  const struct {
    const char* name;
    void (*change)(eng::Button&);
    // These differ for a button that is disabled or not interactable: its image still stops the
    // touch, so the finger is over the UI, yet nothing is selected.
    bool overUI, selected;
  } cases[] = {
      {"object inactive", [](eng::Button& b) { b.gameObject().setActive(false); }, false, false},
      {"parent inactive", [](eng::Button& b) { b.gameObject().parent()->setActive(false); }, false, false},
      {"image disabled", [](eng::Button& b) { b.gameObject().getComponent<eng::Image>()->setEnabled(false); }, false,
       false},
      {"no raycast target", [](eng::Button& b) { b.gameObject().getComponent<eng::Image>()->raycastTarget = false; },
       false, false},
      {"button disabled", [](eng::Button& b) { b.setEnabled(false); }, true, false},
      {"not interactable", [](eng::Button& b) { b.interactable = false; }, true, false},
  };
  for (const auto& c : cases) {
    GameObject& group = canvas.createChild(c.name);
    // Stretched over the whole canvas, so the button inside keeps its screen position while the
    // case has a parent of its own to switch off.
    group.addComponent<eng::RectTransform>().place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    eng::Button& b = button(group, "Button", {100, 100});
    c.change(b);
    clicks = 0;
    engine.input().fingerDown(0, {150, 120});
    frame();
    EXPECT_EQ(events().isPointerOverUI(0), c.overUI) << c.name;
    EXPECT_EQ(events().currentSelected() != nullptr, c.selected) << c.name;
    engine.input().fingerUp(0, {150, 120});
    frame();
    EXPECT_EQ(clicks, 0) << c.name;
    // Every case puts its button at the same spot, so the old group has to go before the next
    // press.
    eng::destroy(group);
    frame();
  }
}

TEST_F(EventSystemTest, AButtonWhoseTargetWasDestroyedDoesNothing) {
  button(canvas, "Play", {100, 100});
  // The button keeps its binding to a component that is now gone. The count lives in the fixture
  // and can still be read.
  eng::destroy(counterObject);
  frame();
  tap({150, 120});
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ScreenPointOfIsTheCentreInPixelsAndATapThereClicks) {
  engine.input().setScreenSize(2560, 1440);  // two pixels per canvas unit
  frame();
  eng::Button& play = button(canvas, "Play", {100, 100});
  // The middle is {150, 125} in canvas units, doubled to pixels.
  EXPECT_EQ(eng::screenPointOf(play.gameObject()), glm::vec2(300, 250));
  tap(eng::screenPointOf(play.gameObject()));
  EXPECT_EQ(clicks, 1);
  // The counter has no rectangle on the screen, so there is no point to give.
  EXPECT_THROW(eng::screenPointOf(counterObject), std::invalid_argument);
}

TEST_F(EventSystemTest, ScreenRectIsTheBoxAsDrawnInPixels) {
  engine.input().setScreenSize(2560, 1440);  // two pixels per canvas unit
  frame();
  GameObject& flat = image(canvas, "Flat", {100, 100}, {200, 50}).gameObject();
  GameObject& turned = image(canvas, "Turned", {400, 100}, {200, 50}).gameObject();
  turned.transform().setLocalEulerAngles({0, 0, 90});  // about its lower-left corner
  EXPECT_EQ(eng::screenRectOf(flat), glm::vec4(200, 200, 400, 100));
  // Turned a quarter about {400, 100}, the box reaches 50 units to the left and 200 up: 350 to 400
  // across and 100 to 300 up, then doubled. The turn goes through floating point, hence the
  // tolerance.
  const glm::vec4 r = *eng::screenRectOf(turned);
  EXPECT_NEAR(r.x, 700, 1e-3);
  EXPECT_NEAR(r.y, 200, 1e-3);
  EXPECT_NEAR(r.z, 100, 1e-3);
  EXPECT_NEAR(r.w, 400, 1e-3);
  EXPECT_FALSE(eng::screenRectOf(counterObject));
}

// A button takes a tap only while its middle, where a thumb lands, is on the
// screen: one peeking in from an edge can be tapped where it shows, one still
// sliding in from further off, or squashed flat, lets the tap through.
TEST_F(EventSystemTest, AButtonTakesTouchesOnlyWhileItsMiddleIsOnTheScreen) {
  const struct {
    const char* name;
    glm::vec2 corner;
    float scaleX;
    glm::vec2 touch;  // from the corner
    eng::EventSystem::Reach reach;
  } cases[] = {
      {"inside", {100, 100}, 1.0f, {10, 30}, eng::EventSystem::Reach::clicks},
      {"at the corner", {0, 0}, 1.0f, {10, 30}, eng::EventSystem::Reach::clicks},
      {"peeking in from the left", {-40, 100}, 1.0f, {60, 30}, eng::EventSystem::Reach::clicks},
      {"mostly below the screen", {100, -40}, 1.0f, {10, 45}, eng::EventSystem::Reach::offScreen},
      {"mostly past the right edge", {1240, 100}, 1.0f, {10, 30}, eng::EventSystem::Reach::offScreen},
      {"flat", {100, 100}, 0.0f, {10, 30}, eng::EventSystem::Reach::offScreen},
  };
  // The middle decides, not the touched point: at {-40, 100} the middle is at x = 10 and the tap
  // counts, while at {1240, 100} it is at x = 1290, past the 1280 edge, though the touch at 1250
  // is on the screen.
  for (const auto& c : cases) {
    clicks = 0;
    eng::Button& b = button(canvas, c.name, c.corner);
    b.transform().setLocalScale({c.scaleX, 1.0f, 1.0f});
    EXPECT_EQ(events().reach(b), c.reach) << c.name;
    tap(c.corner + c.touch);
    EXPECT_EQ(clicks, c.reach == eng::EventSystem::Reach::clicks ? 1 : 0) << c.name;
    // Some cases share a corner, so a button left active could take the next one's tap.
    b.gameObject().setActive(false);
  }
  eng::Button& under = button(canvas, "Under", {300, 300});
  // Spans 340 to 360 by 315 to 335, over the middle of the button below at {350, 325}, and is
  // drawn later.
  image(canvas, "Sticker", {340, 315}, {20, 20});
  EXPECT_EQ(events().reach(under), eng::EventSystem::Reach::covered);
  // The sticker still lies on top, so this also shows that being unpressable is reported ahead of
  // being covered.
  under.interactable = false;
  EXPECT_EQ(events().reach(under), eng::EventSystem::Reach::unpressable);
}

// Pop-ups stack up: only the UI under the one opened last takes touches,
// and while any is open every finger counts as over the UI, so the scene
// behind takes none.
TEST_F(EventSystemTest, OnlyTheOverlayOnTopTakesTouches) {
  int below = 0, first = 0, second = 0;
  button(canvas, "Below", {100, 100});
  auto panel = [&](const char* name, glm::vec2 corner) -> GameObject& {
    GameObject& root = canvas.createChild(name);
    root.addComponent<eng::RectTransform>().place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    root.addComponent<eng::Overlay>();
    button(root, "Inside", corner);
    root.setActive(false);
    return root;
  };
  GameObject& one = panel("One", {300, 100});
  GameObject& two = panel("Two", {500, 100});
  const struct {
    bool oneOpen, twoOpen;
    int below, first, second;
  } cases[] = {
      {false, false, 1, 0, 0}, {true, false, 0, 1, 0}, {true, true, 0, 0, 1}, {false, true, 0, 0, 1},
  };
  for (const auto& c : cases) {
    one.setActive(c.oneOpen);
    two.setActive(c.twoOpen);
    for (int* n : {&below, &first, &second}) *n = 0;
    // The three buttons lie side by side without overlapping, so one that stays silent was shut
    // out by an overlay and not by a graphic above it.
    for (auto [at, count] : {std::pair{glm::vec2(150, 120), &below}, std::pair{glm::vec2(350, 120), &first},
                             std::pair{glm::vec2(550, 120), &second}}) {
      // All three buttons feed the same counter, so the place of the tap tells whose click it was.
      clicks = 0;
      tap(at);
      *count = clicks;
    }
    EXPECT_EQ(below, c.below) << c.oneOpen << c.twoOpen;
    EXPECT_EQ(first, c.first) << c.oneOpen << c.twoOpen;
    EXPECT_EQ(second, c.second) << c.oneOpen << c.twoOpen;
    // Finger 9 never touches the screen, so only an open overlay can make this true.
    EXPECT_EQ(events().isPointerOverUI(9), c.oneOpen || c.twoOpen);
  }
  two.setActive(false);
  one.setActive(true);
  EXPECT_EQ(events().topOverlay(), one.getComponent<eng::Overlay>());
  events().topOverlay()->back();
  EXPECT_FALSE(one.activeSelf()) << "with no way out bound, back closes it";
}

}  // namespace
