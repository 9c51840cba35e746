/*
 * Checks the order in which components receive their hooks and how long objects and the handles to
 * them last. Recorder writes each hook into one shared journal, and the tests step the engine and
 * compare the journal with the exact list expected. Creation, activation, destruction, copying
 * from a template and a restart of the engine are all seen this way. Destruction is put off to the
 * end of a frame, so the tests play a step before they look for its effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/random.h"

namespace {

// Shared by all recorders so that the order between objects shows too. It outlives each test, so
// SetUp must empty it or entries would carry over.
std::vector<std::string> journal;

// Writes every hook it receives, with its object's name.
class Recorder : public eng::Behaviour<Recorder> {
 public:
  int setByCreator = 0;

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  // Adds the field's value to the entry, which shows whether start ran before or after the creator
  // filled it in.
  void start() override { note("start:" + std::to_string(setByCreator)); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const std::string& what) { journal.push_back(gameObject().name() + "." + what); }
};

constexpr float kDt = 1.0f / 60.0f;

class CoreLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  eng::Engine engine;
};

TEST_F(CoreLifecycle, HooksRunInFrameOrderAndStartSeesTheCreatorsFields) {
  eng::GameObject& a = eng::activeScene().createObject("a");
  Recorder& r = a.addComponent<Recorder>();
  // Set after addComponent has returned, yet the journal shows start:7, because start waits for
  // the first step.
  r.setByCreator = 7;
  engine.step(kDt);
  engine.step(kDt);
  eng::destroy(a);
  engine.step(kDt);
  // destroy was called before the third step, and that frame still runs update and lateUpdate.
  // Only then come disable and destroy, which is why update stands here three times.
  const std::vector<std::string> expected{"a.create", "a.enable", "a.start:7", "a.update", "a.late",
                                          "a.update", "a.late",   "a.update",  "a.late",   "a.disable",
                                          "a.destroy"};
  EXPECT_EQ(journal, expected);
}

TEST_F(CoreLifecycle, DeactivationAndReactivationRunOnlyTheEnableHooks) {
  eng::GameObject& parent = eng::activeScene().createObject("p");
  eng::GameObject& child = parent.createChild("c");
  child.addComponent<Recorder>();
  engine.step(kDt);
  journal.clear();
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  engine.step(kDt);
  parent.setActive(true);
  engine.step(kDt);
  // The frame played while the parent was inactive leaves no entry. Neither create nor start comes
  // again, as each runs once in a component's life.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.enable", "c.update", "c.late"}));
}

TEST_F(CoreLifecycle, AComponentBuiltInsideAnInactiveObjectWaitsForActivation) {
  eng::GameObject& o = eng::activeScene().createObject("o");
  o.setActive(false);
  o.addComponent<Recorder>();
  engine.step(kDt);
  EXPECT_TRUE(journal.empty());
  o.setActive(true);
  engine.step(kDt);
  // The object was inactive when the component was added, so even create is held back. On
  // activation the hooks run in the same order as for an active object.
  EXPECT_EQ(journal, (std::vector<std::string>{"o.create", "o.enable", "o.start:0", "o.update", "o.late"}));
}

TEST_F(CoreLifecycle, HandlesReadEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
  eng::GameObject& parent = eng::activeScene().createObject("p");
  eng::GameObject& child = parent.createChild("c");
  eng::Ref<eng::GameObject> toParent(parent);
  eng::Ref<Recorder> toChildComponent(child.addComponent<Recorder>());
  eng::destroy(parent);
  EXPECT_TRUE(toParent) << "destruction waits for the end of the frame";
  engine.step(kDt);
  EXPECT_FALSE(toParent);
  EXPECT_FALSE(toChildComponent) << "children go with their parent";
  // Using an empty handle throws, so a late access shows up as an error and does not read a
  // destroyed component.
  EXPECT_THROW((void)toChildComponent->setByCreator, std::logic_error);
  EXPECT_EQ(eng::activeScene().roots().size(), 0u);
}

TEST_F(CoreLifecycle, AHandleStaysEmptyWhenNewObjectsTakeTheFreedPlaces) {
  eng::GameObject& gone = eng::activeScene().createObject("gone");
  eng::Ref<eng::GameObject> toGone(gone);
  eng::Ref<Recorder> toGoneRecorder(gone.addComponent<Recorder>());
  eng::destroy(gone);
  engine.step(kDt);
  std::vector<eng::Ref<Recorder>> newcomers;
  // The newcomers have the same types as what was just freed and may get the same places. A handle
  // that remembered only the place would come back to life pointing at a stranger.
  for (int i = 0; i < 8; ++i) newcomers.emplace_back(eng::activeScene().createObject("new").addComponent<Recorder>());
  EXPECT_FALSE(toGone);
  EXPECT_FALSE(toGoneRecorder);
  for (const auto& r : newcomers) EXPECT_TRUE(r);
}

// A template with an internal reference: the copy must point into itself.
class Holder : public eng::Behaviour<Holder> {
 public:
  eng::Ref<eng::GameObject> hand;
  eng::Ref<Recorder> recorder;
  eng::Ref<eng::GameObject> outside;
};

TEST_F(CoreLifecycle, TemplateCopiesPointIntoThemselves) {
  eng::GameObject& world = eng::activeScene().createObject("world");
  eng::Prefab prefab = eng::Prefab::create("enemy");
  eng::GameObject& hand = prefab.root().createChild("hand");
  // The offset is local to the template's root, so the copy placed at x 10 has its hand at world x
  // 11.
  hand.transform().setLocalPosition({1, 0, 0});
  Holder& h = prefab.root().addComponent<Holder>();
  // hand and recorder point inside the template and must be redirected in each copy. outside
  // points at an object of the scene and must be copied as it is.
  h.hand = hand;
  h.recorder = hand.addComponent<Recorder>();
  h.outside = world;

  eng::GameObject& a = eng::instantiate(prefab, {10, 0, 0});
  eng::GameObject& b = eng::instantiate(prefab, {20, 0, 0});
  engine.step(kDt);
  Holder* ha = a.getComponent<Holder>();
  Holder* hb = b.getComponent<Holder>();
  ASSERT_TRUE(ha && hb);
  EXPECT_EQ(ha->hand.get(), a.find("hand"));
  EXPECT_EQ(hb->hand.get(), b.find("hand"));
  EXPECT_EQ(ha->recorder.get(), a.find("hand")->getComponent<Recorder>());
  EXPECT_EQ(ha->outside.get(), &world) << "references out of the template stay as they were";
  EXPECT_FLOAT_EQ(ha->hand->transform().position().x, 11.0f);
  EXPECT_EQ(prefab.root().getComponent<Holder>()->hand.get(), &hand) << "the template itself is untouched";
  // Copies keep the name "hand", so each adds one such entry. A third would mean that the
  // template's own recorder had started.
  const auto started = std::count(journal.begin(), journal.end(), "hand.start:0");
  EXPECT_EQ(started, 2) << "copies run their hooks, the template never does";
}

// A restarted engine plays on exactly as a new one with that seed: the old
// scene ends with its hooks, time and frames count from 0, delayed work and
// touches are gone, and only the store, the sound and the clock carry on.
TEST_F(CoreLifecycle, ARestartedEngineStartsOverAsANewOneButKeepsItsStore) {
  engine.scenes().registerScene("Old", [](eng::Scene& s) { s.createObject("old").addComponent<Recorder>(); });
  engine.scenes().loadScene("Old");
  engine.step(kDt);
  engine.step(kDt);
  engine.prefs().setInt("coins", 7);
  // No step follows, so this touch is still queued when restart is called and has to be dropped
  // there.
  engine.input().fingerDown(1, {10, 10});
  // Moves the generator on from its seed, so the comparison below holds only if restart seeds it
  // anew.
  engine.random().nextUint();
  journal.clear();

  engine.restart(42);
  // The old scene's hooks have run by the time restart returns, with no further step needed.
  EXPECT_EQ(journal, (std::vector<std::string>{"old.disable", "old.destroy"}));
  EXPECT_EQ(engine.time().frameCount(), 0u);
  EXPECT_EQ(engine.time().exactNow(), 0.0);
  EXPECT_FALSE(engine.scenes().hasScene("Old")) << "the game registers its scenes anew";
  EXPECT_FALSE(engine.input().hasPendingEvents());
  EXPECT_EQ(engine.prefs().getInt("coins"), 7);
  // The first number after the restart must equal the first from a new generator with seed 42, so
  // nothing may have drawn from it in between.
  EXPECT_EQ(engine.random().nextUint(), eng::Random(42).nextUint());
  EXPECT_EQ(engine.activeScene().roots().size(), 0u);
  EXPECT_EQ(engine.persistentScene().roots().size(), 0u);
}

}  // namespace
