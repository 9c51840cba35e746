/*
 * Checks what a limb or fist trigger does on contact: damage, hits, score and the effect it
 * spawns. Contact builds a small ring with a kick on the fighter and a fist on one enemy, and the
 * tests call onTriggerEnter themselves, so no blow depends on physics bringing the bodies
 * together. Results are read from the fighter, the enemy and the referee, and effects are counted
 * by name among the scene's root objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/game_manager.h"
#include "fight/hand_collider.h"
#include "tests/fight/fight_ring.h"

namespace {

eng::Prefab marked(const char* name) { return eng::Prefab::create(name); }

// A ring whose referee spawns named empty effects, with one limb trigger on
// the fighter and one fist on an enemy.
struct Contact : FightRing {
  Contact() {
    // The four effects are empty prefabs with distinct names, so a test can tell which one was
    // spawned without loading any artwork.
    referee->_hitParticle = marked("Struck");
    referee->_hitParticle1 = marked("Spark");
    referee->_specialHitEffect = marked("Finisher");
    referee->scorePopUpeffect = marked("Score");
    foe = &enemy(1.3f);
    eng::GameObject& leg = fighterObject->createChild("Foot");
    // Out of the enemy's reach, so only the blows a test hands in count.
    leg.transform().setLocalPosition({0.0f, 0.3f, 0.0f});
    auto& box = leg.addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3{0.2f};
    kick = &leg.addComponent<HandCollider>();
    kick->leg = true;
    eng::GameObject& hand = foe->gameObject().createChild("Fist");
    fist = &hand.addComponent<HandCollider>();
    fist->enemy = true;
    frames(1);
  }
  // Looks at root objects only, so an effect attached under another object would not be counted.
  int spawned(const std::string& name) const {
    int n = 0;
    for (const auto& root : eng::activeScene().roots()) n += root->name() == name;
    return n;
  }
  eng::GameObject* first(const std::string& name) const {
    for (const auto& root : eng::activeScene().roots())
      if (root->name() == name) return root.get();
    return nullptr;
  }
  EnemyCharacter* foe;
  HandCollider* kick;
  HandCollider* fist;
};

}  // namespace

// Of three touches, the first is blocked and sparks, the second comes at once and is ignored
// although the guard is down, and the third lands after 0.85 seconds. One "Struck" effect in total
// confirms that the second left nothing. Damage is the strength cut to a whole number.
TEST(HandCollider, ABlockedFistCostsNothingAndRestsForItsPause) {
  Contact ring;
  ring.fighterObject->setTag("Block");
  ring.fist->onTriggerEnter(*ring.fighter->bodyCollider);
  EXPECT_EQ(ring.spawned("Spark"), 1);
  ring.fighterObject->setTag("Player");
  ring.fist->onTriggerEnter(*ring.fighter->bodyCollider);
  EXPECT_FLOAT_EQ(ring.fighter->playerhealthVal, 100.0f);
  ring.seconds(0.85f);
  ring.fist->onTriggerEnter(*ring.fighter->bodyCollider);
  EXPECT_FLOAT_EQ(ring.fighter->playerhealthVal, 100.0f - static_cast<float>(static_cast<int>(ring.foe->strength)));
  EXPECT_EQ(ring.spawned("Struck"), 1);
}

TEST(HandCollider, AKickFacingLeftSparksOneUnitLeftOfTheFighter) {
  Contact ring;
  ring.fighterObject->transform().setEulerAngles({0.0f, -90.0f, 0.0f});
  ring.fighterObject->transform().setPosition({2.0f, 0.8f, 0.0f});
  ring.kick->onTriggerEnter(*ring.foe->bodyCollider);
  const eng::GameObject* spark = ring.first("Spark");
  ASSERT_NE(spark, nullptr);
  // The fighter stands at x 2, so one unit to the left is 1. The height 1.1 is his 0.8 plus the
  // foot's 0.3.
  EXPECT_NEAR(spark->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(spark->transform().position().y, 1.1f, 1e-5f);
  EXPECT_NEAR(spark->transform().position().z, -0.5f, 1e-5f);
  EXPECT_EQ(ring.referee->currentHits, 1);
  EXPECT_EQ(ring.referee->currentScore, 18);
}

// The flag is static and used up by the first blow, so the second shows the ordinary spark. Both
// blows score, even with no time between them: the kick does not rest as the fist does.
TEST(HandCollider, OnlyTheBlowAfterAFinishingMoveShowsTheFinisher) {
  Contact ring;
  HandCollider::specialHit = true;
  ring.kick->onTriggerEnter(*ring.foe->bodyCollider);
  ring.kick->onTriggerEnter(*ring.foe->bodyCollider);
  EXPECT_EQ(ring.spawned("Finisher"), 1);
  EXPECT_EQ(ring.spawned("Spark"), 1);
  EXPECT_EQ(ring.spawned("Score"), 2);
}

TEST(HandCollider, ALimbOnAnythingButAnEnemyCountsNothing) {
  Contact ring;
  auto& post = eng::activeScene().createObject("LampPost").addComponent<eng::CapsuleCollider>();
  ring.kick->onTriggerEnter(post);
  // The foe keeps its EnemyCharacter and collider and loses just its tag, which shows that the tag
  // decides whether a blow counts.
  ring.foe->gameObject().setTag("Untagged");
  ring.kick->onTriggerEnter(*ring.foe->bodyCollider);
  EXPECT_EQ(ring.referee->currentHits, 0);
  EXPECT_FLOAT_EQ(ring.foe->healthVal, 100.0f);
}
