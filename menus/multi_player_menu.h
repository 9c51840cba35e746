#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "race/race_protocol.h"

// The handlers of the scene "MultiPlayer": a quick race against the next
// player waiting, a friend race in a room of one's own (its code shown to
// pass on), or a friend's room joined by typing its code on the pad. The
// status line says what the race is doing, and plainly when no server is
// reachable. Leaving the scene before the race starts leaves the queue or
// the room.
class MultiPlayerMenu : public eng::Behaviour<MultiPlayerMenu> {
 public:
  // The letters and digits a room code is made of (none that reads as another).
  static constexpr std::string_view codeAlphabet = race::roomAlphabet;
  static constexpr std::size_t codeLength = race::roomCodeLength;

  eng::Ref<eng::Text> status;
  eng::Ref<eng::Text> roomCode;   // this player's room, to pass on
  eng::Ref<eng::Text> typedCode;  // a friend's room, as typed so far

  static void bindMethods(eng::Methods<MultiPlayerMenu>& m);

  void OnQuickRaceClick();
  void OnCreateRoomClick();
  void OnJoinRoomClick();
  // Adds the pad's key `index` (a place in codeAlphabet) to the typed code.
  void OnCodeKeyClick(int index);
  void OnCodeDeleteClick();

  void update() override;
  void onDisable() override;

 private:
  std::string typed_;
};
