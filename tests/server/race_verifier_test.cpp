/*
 * Plays one fight, records it, and hands the recording to the verifier, once as played and then
 * with one thing falsified at a time. The fight is recorded once for the whole suite and shared
 * through static pointers, and the tests build their jobs from it.
 */
#include "server/race_verifier.h"

#include <gtest/gtest.h>

#include <functional>

#include "server/recorded_fight.h"
#include "tests/app/temp_folder.h"

namespace {

const RaceTerms terms{1, 7, 1.0 / 60};

class RaceVerifierTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder must exist before the fight is played, because the recording is made with its
    // path; the verifiers get the same path.
    folder_ = new TempFolder;
    fight_ = new RecordedFight(RecordedFight::play(terms, {}, folder_->path()));
  }
  static void TearDownTestSuite() {
    delete fight_;
    delete folder_;
  }
  static VerifyJob job() { return {1, 0, terms, fight_->start, fight_->events, fight_->finish}; }

  static TempFolder* folder_;
  static RecordedFight* fight_;
};
TempFolder* RaceVerifierTest::folder_ = nullptr;
RecordedFight* RaceVerifierTest::fight_ = nullptr;

TEST_F(RaceVerifierTest, TheFightAsPlayedIsReproduced) {
  // The doctored cases rely on a win too: a claim moved 60 frames earlier is refused because the
  // replay is still playing there.
  ASSERT_EQ(fight_->finish.outcome, race::Outcome::cleared);
  const VerifyOutcome outcome = RaceVerifier(folder_->path()).verify(job());
  EXPECT_TRUE(outcome.reproduced) << outcome.reason;
  EXPECT_GT(outcome.enemiesBeaten, 0);
}

TEST_F(RaceVerifierTest, ADoctoredClaimOrStreamIsRejected) {
  const struct {
    const char* doctoring;
    std::function<void(VerifyJob&)> change;
    const char* says;
  } cases[] = {
      {"more hits claimed", [](VerifyJob& j) { ++j.claim.hits; }, "not what the racer claims"},
      {"cleared a second sooner", [](VerifyJob& j) { j.claim.frame -= 60; }, "the replay shows playing"},
      {"the second half of the input made up",
       [](VerifyJob& j) { j.events.resize(j.events.size() / 2); }, "not what the racer claims"},
      {"a start on another seed", [](VerifyJob& j) { j.start["start"]["seed"] = 8; }, "seed"},
      {"a start on an easier level", [](VerifyJob& j) { j.terms.level = 2; }, "level"},
      {"a start that is no recording", [](VerifyJob& j) { j.start["recording"] = "notes"; }, "not a Swipe Brawl recording"},
  };
  const RaceVerifier verifier(folder_->path());
  for (const auto& c : cases) {
    // Every case starts from a new job, so one case's change does not add to the next one's.
    VerifyJob j = job();
    c.change(j);
    const VerifyOutcome outcome = verifier.verify(j);
    EXPECT_FALSE(outcome.reproduced) << c.doctoring;
    // Checking the reason as well as the refusal keeps a case from passing because the job was
    // rejected for something else.
    EXPECT_NE(outcome.reason.find(c.says), std::string::npos) << c.doctoring << ": " << outcome.reason;
  }
}

}  // namespace
