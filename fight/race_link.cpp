#include "fight/race_link.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "fight/character_control.h"
#include "fight/game_manager.h"
#include "race/race_client.h"

RaceLink* RaceLink::_instance = nullptr;

namespace {

constexpr float fullHealth = 100.0f;

std::string figureText(const char* caption, const std::optional<race::Figures>& f, int race::Figures::*figure) {
  return std::string(caption) + (f ? std::to_string((*f).*figure) : std::string("-"));
}

std::string resultText(const RaceClient& client, int bonus) {
  switch (client.result()) {
    case RaceClient::Result::won:
      if (!client.verified()) return "You won the race, but the server could not confirm it";
      return "You won the race! +" + std::to_string(bonus) + " race bonus";
    case RaceClient::Result::lost: return "Your rival won the race";
    case RaceClient::Result::draw: return "The race is a draw";
    case RaceClient::Result::none: break;
  }
  return client.connectionLost() ? "Connection lost" : "The race has no winner";
}

}  // namespace

// A fight is a race when the server has just started it; a fight played
// after the race, or without a race client at all, is a normal one.
void RaceLink::start() {
  const RaceClient* client = RaceClient::_instance;
  const bool race = client && client->fighting() && referee;
  if (rivalPanel) rivalPanel->setActive(race);
  if (raceNotice) raceNotice->gameObject().setActive(race);
  if (!race || _instance) return;
  _instance = this;
  race_ = client->raceNumber();
}

void RaceLink::update() {
  if (_instance != this) return;
  RaceClient* client = ownRace();
  GameManager* gm = referee.get();
  if (!gm) return;
  if (client) report(*client, *gm);
  if (holding() && (!client || client->settled())) payHeld(client);
  if (!client) return;
  showRival(*client);
  showNotice(*client);
}

void RaceLink::report(RaceClient& client, GameManager& gm) {
  if (!client.fighting()) return;
  const long long frame = static_cast<long long>(eng::time().frameCount());
  const int hits = gm.currentHits;
  const int left = gm.currentTargetCount;
  if (gm._state != gameState::playing) {
    client.finish(frame, gm._state == gameState::levelCompleted, hits, left);
    return;
  }
  const double step = std::max(static_cast<double>(eng::time().deltaTime()), 1e-6);
  const long long every = std::max(1LL, std::llround(1.0 / (reportsPerSecond * step)));
  if (lastReport_ >= 0 && frame - lastReport_ < every) return;
  lastReport_ = frame;
  const CharacterControl* fighter = CharacterControl::_instance;
  const double health = fighter ? std::max(0.0, static_cast<double>(fighter->playerhealthVal)) : 0.0;
  client.sendStatus(frame, {health, hits, left});
}

// The race bonus (the level's reward again) comes only with a win the
// server confirmed; without an answer the fight pays as any fight.
void RaceLink::payHeld(const RaceClient* client) {
  const Held held = std::exchange(held_, Held::nothing);
  GameManager* gm = referee.get();
  if (!gm) return;
  const bool bonus = client && client->result() == RaceClient::Result::won && client->verified();
  if (held == Held::win) gm->payRaceWin(bonus ? gm->reward : 0);
  if (held == Held::fall && bonus) gm->payRaceBonus(gm->reward);
}

void RaceLink::showRival(const RaceClient& client) {
  const std::optional<race::Figures>& rival = client.rival().figures;
  const float health = rival ? static_cast<float>(rival->health) : 0.0f;
  if (rivalHealth) rivalHealth->setFillAmount(std::clamp(health / fullHealth, 0.0f, 1.0f));
  if (rivalHits) rivalHits->text = figureText("Hits :  ", rival, &race::Figures::hits);
  if (rivalEnemies) rivalEnemies->text = figureText("Left :  ", rival, &race::Figures::enemiesLeft);
}

void RaceLink::showNotice(const RaceClient& client) {
  if (!raceNotice) return;
  const GameManager* gm = referee.get();
  if (client.phase() == RaceClient::Phase::finished)
    raceNotice->text = resultText(client, gm ? gm->reward : 0);
  else if (client.rivalLeft())
    raceNotice->text = "Rival left";
  else
    raceNotice->text = "RACE";
}

// Leaving the fight before its end gives the race up; coins already won are
// stored as any fight's.
void RaceLink::onDisable() {
  if (_instance != this) return;
  _instance = nullptr;
  RaceClient* client = ownRace();
  if (holding()) payHeld(client);
  if (client && client->fighting()) client->leave();
}

// The client while it is still in this fight's race; none once another race began.
RaceClient* RaceLink::ownRace() const {
  RaceClient* client = RaceClient::_instance;
  return client && client->raceNumber() == race_ ? client : nullptr;
}
