#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GameManager;
class RaceClient;

// The fight's side of a race against another player. While this fight is a
// race it reports how the fight goes to the race client (status about ten
// times a second, the finish), shows the rival's health, hits and enemies
// left beside the player's own, and keeps a won fight's coins back until the
// server's result says whether the race bonus goes with them; a fighter who
// fell can still win by falling last, and then earns the bonus alone. Outside
// a race its panel stays hidden and it does nothing.
class RaceLink : public eng::Behaviour<RaceLink> {
 public:
  // The running race fight's link; none outside a race.
  static RaceLink* _instance;

  eng::Ref<GameManager> referee;
  eng::Ref<eng::GameObject> rivalPanel;
  eng::Ref<eng::Image> rivalHealth;
  eng::Ref<eng::Text> rivalHits;
  eng::Ref<eng::Text> rivalEnemies;
  eng::Ref<eng::Text> raceNotice;

  // Status reports a second.
  static constexpr double reportsPerSecond = 10.0;

  // A race fight is running: its outcome changes no unlock, star, fail
  // count or skip offer, and a win's coins wait for the race result.
  static bool racing() { return _instance != nullptr; }

  // The fight was won: its coins are stored once the result is in.
  void holdWin() { held_ = Held::win; }
  // The fight was lost: the race may still be won, the bonus waits for the result.
  void holdFall() { held_ = Held::fall; }
  // A win's coins or a fall's possible bonus wait for the race's result.
  bool holding() const { return held_ != Held::nothing; }

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  RaceClient* ownRace() const;
  void report(RaceClient& client, GameManager& gm);
  void payHeld(const RaceClient* client);
  void showRival(const RaceClient& client);
  void showNotice(const RaceClient& client);

  // The fight's end, waiting for the race's result.
  enum class Held { nothing, win, fall };
  Held held_ = Held::nothing;
  int race_ = 0;  // the client's race number this fight belongs to
  long long lastReport_ = -1;
};
