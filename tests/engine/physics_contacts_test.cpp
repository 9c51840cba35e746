/*
 * Places small trigger boxes and plain capsules in a scene, steps the engine and compares the
 * reported contacts with an expected list. The fixture owns the engine and the log, and the
 * logging behaviour reaches that log through a file-level pointer because the engine creates the
 * behaviour itself. Moving an object takes effect on contacts at the next step, so each test
 * alternates between changing the scene and running frames. The later tests switch objects off, or
 * destroy them from inside a report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// Every contact of the scene in the order it was reported: "trigger>other".
std::vector<std::string>* contactLog = nullptr;

// Names both sides of the contact, so the log shows who was told as well as who was touched.
class ContactLog : public eng::Behaviour<ContactLog> {
 public:
  void onTriggerEnter(eng::Collider& other) override {
    contactLog->push_back(gameObject().name() + ">" + other.gameObject().name());
  }
};

class PhysicsContacts : public ::testing::Test {
 protected:
  // The pointer is valid only while a fixture lives; the destructor clears it so that no later
  // test writes into a dead vector.
  PhysicsContacts() { contactLog = &log; }
  ~PhysicsContacts() override { contactLog = nullptr; }

  // The box reaches 0.1 from its centre and the capsule of body() reaches 0.3, so a hand and a
  // body touch when their x positions are less than 0.4 apart.
  eng::GameObject& hand(const std::string& name, float x) {
    eng::GameObject& o = eng::activeScene().createObject(name);
    o.transform().setPosition({x, 1, 0});
    auto& box = o.addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3(0.2f);
    o.addComponent<ContactLog>();
    return o;
  }
  // Carries a ContactLog too, although its collider is no trigger, so a report wrongly sent to the
  // plain side would show up in the log.
  eng::GameObject& body(const std::string& name, float x) {
    eng::GameObject& o = eng::activeScene().createObject(name);
    o.setTag("Enemy");
    o.transform().setPosition({x, 1, 0});
    o.addComponent<eng::CapsuleCollider>().radius = 0.3f;
    o.addComponent<ContactLog>();
    return o;
  }
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(frame);
  }

  // Declared before the engine, so it is destroyed after it.
  std::vector<std::string> log;
  eng::Engine engine;
};

TEST_F(PhysicsContacts, ATriggerReportsOnceUntilItSeparatesAndComesBack) {
  hand("Hand", 0.0f);
  eng::GameObject& enemy = body("Enemy", 0.35f);
  run(5);
  EXPECT_EQ(log, std::vector<std::string>{"Hand>Enemy"});

  // Three units away ends the contact, and the return to 0.35 counts as a new one. Five steps in
  // touch above gave a single entry.
  enemy.transform().setPosition({3, 1, 0});
  run(2);
  enemy.transform().setPosition({0.35f, 1, 0});
  run(2);
  EXPECT_EQ(log, (std::vector<std::string>{"Hand>Enemy", "Hand>Enemy"}));
  EXPECT_EQ(eng::physics().contactCount(), 1u);
}

TEST_F(PhysicsContacts, OnlyTriggersHearAndTwoTriggersBothHear) {
  hand("HandA", 0.0f);
  // Two boxes reach 0.2 together, so at 0.15 apart they overlap and each hears of the other.
  hand("HandB", 0.15f);
  body("Enemy", 5.0f);
  body("Other", 5.2f);  // two plain bodies touching report nothing
  run(3);
  EXPECT_EQ(log, (std::vector<std::string>{"HandA>HandB", "HandB>HandA"}));
}

TEST_F(PhysicsContacts, NewContactsOfAFrameArriveInJoiningOrder) {
  eng::GameObject& enemy = body("Enemy", 10.0f);
  hand("Late", 0.0f);
  hand("Early", 0.1f);
  run();
  // The two hands overlap and have just reported each other. Dropping those entries leaves only
  // the contacts made by the enemy's arrival.
  log.clear();
  enemy.transform().setPosition({0.05f, 1, 0});
  run();
  // "Late" was created before "Early", so the expected order follows creation and not the names.
  // The enemy overlaps both hands at 0.05.
  EXPECT_EQ(log, (std::vector<std::string>{"Late>Enemy", "Early>Enemy"}));
}

TEST_F(PhysicsContacts, ColliderOffOrObjectInactiveTakesNoPartAndReentersWhenBack) {
  enum class Off { collider, object, parent };
  for (Off off : {Off::collider, Off::object, Off::parent}) {
    SCOPED_TRACE(static_cast<int>(off));
    log.clear();
    eng::GameObject& rig = eng::activeScene().createObject("Rig");
    eng::GameObject& h = hand("Hand", 0.0f);
    h.setParent(&rig);
    body("Enemy", 0.3f);
    // The three ways must have the same effect: the hand's own collider, its object, or only the
    // parent it hangs from.
    auto switchTo = [&](bool on) {
      if (off == Off::collider) h.getComponent<eng::BoxCollider>()->setEnabled(on);
      if (off == Off::object) h.setActive(on);
      if (off == Off::parent) rig.setActive(on);
    };
    run();
    switchTo(false);
    run(2);
    // Triggers are included, so a hand still taking part would be hit first at x = -0.1, ahead of
    // the enemy's surface at 0.
    const auto hit = eng::physics().linecast({-1, 1, 0}, {1, 1, 0}, true);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "Enemy");
    switchTo(true);
    run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Hand>Enemy", "Hand>Enemy"}));
    // Empties the scene and steps once, so the next way of switching off starts without this
    // round's pair.
    for (const auto& root : eng::activeScene().roots()) eng::destroy(*root);
    run();
  }
}

// A blow that knocks the enemy out, another trigger that still touched it in
// the same frame, and an effect spawned from inside the report.
class Knockout : public eng::Behaviour<Knockout> {
 public:
  // Goes on working after destroying its own object and adds a collider while contacts are being
  // reported, so the reporting loop must cope with its set changing under it.
  void onTriggerEnter(eng::Collider& other) override {
    other.gameObject().setActive(false);
    eng::destroy(other.gameObject());
    eng::destroy(gameObject());
    eng::GameObject& spark = eng::activeScene().createObject("Spark");
    spark.addComponent<eng::SphereCollider>().isTrigger = true;
  }
};

TEST_F(PhysicsContacts, AHandlerMayDisableOrDestroyWhatItTouches) {
  eng::GameObject& first = hand("First", 0.0f);
  first.addComponent<Knockout>();
  hand("Second", 5.0f);
  eng::GameObject& enemy = body("Enemy", 10.0f);
  run();
  first.transform().setPosition({10.0f, 1, 0});
  // Both hands end up 0.2 from the enemy and so touch it in the same frame, but 0.4 from each
  // other, which keeps them from reporting one another.
  eng::activeScene().find("Second")->transform().setPosition({10.4f, 1, 0});
  enemy.transform().setPosition({10.2f, 1, 0});
  run(3);
  // The second hand joined after the first, so the enemy was gone before its turn.
  EXPECT_EQ(log, std::vector<std::string>{"First>Enemy"});
  EXPECT_EQ(eng::activeScene().find("Enemy", true), nullptr);
  EXPECT_NE(eng::activeScene().find("Spark"), nullptr);
}

}  // namespace
