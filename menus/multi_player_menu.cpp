/*
 * Passes the race menu's buttons on to RaceClient and writes the client's state back into the
 * labels on each update. The code typed so far is kept here in typed_ and handed over when joining
 * a room. Without a client the race buttons do nothing and the status line says so.
 */
#include "menus/multi_player_menu.h"

#include "progress/static_variables.h"
#include "race/race_client.h"

namespace {

std::string statusText(const RaceClient& race) {
  // A problem shows only while idle, so a new attempt replaces it with its own progress.
  if (!race.problem().empty() && race.phase() == RaceClient::Phase::idle) return race.problem();
  switch (race.phase()) {
    case RaceClient::Phase::idle: return "Race another player through the same fight";
    case RaceClient::Phase::queued:
      // A room code marks a wait for a friend; without one the player is queued for a quick race.
      return race.room().empty() ? "Looking for a rival..." : "Waiting for your friend to join";
    case RaceClient::Phase::matched: return "Rival found: level " + std::to_string(race.level());
    case RaceClient::Phase::racing: return "Racing";
    case RaceClient::Phase::finished: return "The race is over";
  }
  return {};
}

}  // namespace

void MultiPlayerMenu::bindMethods(eng::Methods<MultiPlayerMenu>& m) {
  m.add("OnQuickRaceClick", &MultiPlayerMenu::OnQuickRaceClick);
  m.add("OnCreateRoomClick", &MultiPlayerMenu::OnCreateRoomClick);
  m.add("OnJoinRoomClick", &MultiPlayerMenu::OnJoinRoomClick);
  m.add("OnCodeKeyClick", &MultiPlayerMenu::OnCodeKeyClick);
  m.add("OnCodeDeleteClick", &MultiPlayerMenu::OnCodeDeleteClick);
}

void MultiPlayerMenu::OnQuickRaceClick() {
  if (RaceClient* race = RaceClient::_instance) race->quickRace(StaticVariables::unlockedLevels);
}

void MultiPlayerMenu::OnCreateRoomClick() {
  if (RaceClient* race = RaceClient::_instance) race->createRoom(StaticVariables::unlockedLevels);
}

void MultiPlayerMenu::OnJoinRoomClick() {
  if (RaceClient* race = RaceClient::_instance) race->joinRoom(typed_, StaticVariables::unlockedLevels);
}

void MultiPlayerMenu::OnCodeKeyClick(int index) {
  // Refuses a key once the code is full. This keeps typed_ within codeLength, on which the
  // subtraction in update relies.
  if (index < 0 || index >= static_cast<int>(codeAlphabet.size()) || typed_.size() >= codeLength) return;
  typed_ += codeAlphabet[static_cast<std::size_t>(index)];
}

void MultiPlayerMenu::OnCodeDeleteClick() {
  if (!typed_.empty()) typed_.pop_back();
}

void MultiPlayerMenu::update() {
  const RaceClient* race = RaceClient::_instance;
  if (status) status->text = race ? statusText(*race) : "This build cannot race";
  if (roomCode) roomCode->text = race && !race->room().empty() ? race->room() : "";
  // Pads with underscores: for a codeLength of 4, "AB" shows as "AB__". The sizes are unsigned, so
  // a longer typed_ would wrap to a huge count.
  if (typedCode) typedCode->text = typed_ + std::string(codeLength - typed_.size(), '_');
}

// The race itself goes on when the fight takes over the screen.
void MultiPlayerMenu::onDisable() {
  RaceClient* race = RaceClient::_instance;
  // Leaving the menu gives up a race that is queued, matched or over, but not one being fought.
  if (race && !race->fighting() && race->phase() != RaceClient::Phase::idle) race->leave();
}
