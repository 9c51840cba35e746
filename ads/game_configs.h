#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

// The advertising broker of the first scene. It outlives every scene load and
// opens the menu a second after the game starts. There is no advertising
// network behind it: every request returns at once and is only written to
// its log, so no button ever waits for an advertisement.
class GameConfigs : public eng::Behaviour<GameConfigs> {
 public:
  static GameConfigs* mee;

  float menuDelay = 1.0f;  // seconds of the first scene before the menu opens
  // Every request in the order made: "ad <placement>" or "more games".
  std::vector<std::string> requests;

  static void bindMethods(eng::Methods<GameConfigs>& m);

  void onCreate() override;
  void start() override;
  void onDestroy() override;
  void describe(nlohmann::json& out) const override;

  void showAd(std::string_view placement);
  // showAd on the broker, if the game has one (a scene started on its own has none).
  static void showAdIfAny(std::string_view placement);
  // The maker's page of further games.
  void moreGames();
  void LoadMenu();
};
