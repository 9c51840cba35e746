/*
 * Builds the main menu, the store and the multiplayer screen from the pieces in flowLook. Each
 * builder first makes the scene's ButtonActions, which its navigation buttons call by method name,
 * then the canvas and what stands on it. The multiplayer screen's race buttons and code keys call
 * a MultiPlayerMenu instead, and the store and multiplayer screens send the back key to "NewMenu".
 * The menu has no screen to go back to, so its back key works a pop-up that asks before the game
 * ends.
 */
#include "engine/core/scene.h"
#include "engine/ui/width_fit.h"
#include "menus/button_actions.h"
#include "menus/flash_note.h"
#include "menus/flow_back_key.h"
#include "menus/multi_player_menu.h"
#include "progress/daily_bonus_mark.h"
#include "scenes/art.h"
#include "scenes/flow_builders.h"
#include "scenes/flow_look.h"

namespace {

// Makes a new object at each call, so a builder calls it once and passes the reference on.
ButtonActions& actionsOf(eng::Scene& scene) {
  return scene.createObject("ButtonActions").addComponent<ButtonActions>();
}

eng::Image& notice(eng::GameObject& canvas, float y, std::string heading, std::string body) {
  eng::Image& panel = kit::picture(canvas, "Notice", kit::centred({760, 220}, {0, y}), {0.0f, 0.0f, 0.0f, 0.4f},
                                   art::roundedPanel());
  kit::label(panel.gameObject(), "Heading", kit::centred({700, 60}, {0, 45}), std::move(heading), 36).bold = true;
  kit::label(panel.gameObject(), "Body", kit::centred({700, 90}, {0, -35}), std::move(body), 26, kit::muted);
  return panel;
}

// Asks before the game ends; the back key opens and closes it.
void leavePopUp(eng::Scene& scene, eng::GameObject& canvas) {
  // The same component as flowLook::backKey makes, but given a pop-up in place of a scene to go
  // back to. QUIT and STAY call this component, not ButtonActions, so it must exist before the
  // buttons.
  FlowBackKey& back = scene.createObject("BackKey").addComponent<FlowBackKey>();
  eng::GameObject& popUp = kit::image(canvas, "exitPopUp", kit::whole(), {0.0f, 0.0f, 0.0f, 0.6f}).gameObject();
  eng::GameObject& board =
      kit::picture(popUp, "Board", kit::centred({600, 320}), {0.09f, 0.1f, 0.2f, 0.97f}, art::roundedPanel())
          .gameObject();
  kit::label(board, "Heading", kit::pinned({0.5f, 1}, {560, 70}, {0, -24}), "LEAVE THE GAME?", 46, kit::accent).bold =
      true;
  kit::label(board, "Body", kit::centred({560, 60}, {0, 10}), "Your progress is saved.", 28, kit::muted);
  kit::button(board, "ExitYesButton", kit::pinned({0.5f, 0}, {220, 80}, {-125, 36}), "QUIT", back, "OnExitYes", {},
              kit::quiet);
  kit::button(board, "ExitNoButton", kit::pinned({0.5f, 0}, {220, 80}, {125, 36}), "STAY", back, "OnExitNo");
  // The reference is stored in `back` because the panel starts switched off and has to be reached
  // from an object that stays active.
  popUp.setActive(false);
  back.exitPopUp = popUp;
}

// A gold badge on the way into the stage while today's bonus waits there.
void bonusMark(eng::GameObject& button) {
  // Pinned to the button's top right corner and pushed out by 40 and 20, so half of the badge's
  // height stands above the button.
  eng::Image& badge = kit::picture(button, "DailyBonusMark", kit::pinned({1, 1}, {150, 40}, {40, 20}), kit::gold,
                                   art::roundedPanel());
  kit::label(badge.gameObject(), "Text", kit::whole(), "BONUS!", 24, {0.2f, 0.12f, 0.02f, 1.0f}).bold = true;
  // The component sits on the button, not on the badge, so it stays on an active object while the
  // badge is switched off.
  button.addComponent<DailyBonusMark>().mark = badge.gameObject();
}

// DEL, the typed code and JOIN along the top, eight keys a row under them.
// Grown to a thumb's size on a phone, the keys spread out and their rows
// step down clear of the top line.
eng::GameObject& codePad(eng::GameObject& parent, MultiPlayerMenu& menu) {
  // The top line fills 552 of the 560 units: DEL from -276 to -166, the code from -150 to 130,
  // JOIN from 140 to 276. The keys below have the same outer edges.
  eng::GameObject& pad = kit::group(parent, "CodePad", kit::centred({560, 420}, {246, 0}));
  kit::button(pad, "DeleteButton", kit::centred({110, 64}, {-221, 160}), "DEL", menu, "OnCodeDeleteClick", {},
              kit::quiet);
  menu.typedCode = kit::label(pad, "TypedCode", kit::centred({280, 64}, {-10, 160}), "", 48, kit::white);
  menu.typedCode->bold = true;
  eng::Button& join =
      kit::button(pad, "JoinButton", kit::centred({136, 64}, {208, 160}), "JOIN", menu, "OnJoinRoomClick");
  eng::GameObject& keys = kit::group(pad, "Keys", kit::centred({552, 240}, {0, -12}));
  const std::string_view letters = MultiPlayerMenu::codeAlphabet;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // The remainder gives the column and the whole-number quotient the row. Key 10 is in column 2
    // of row 1, at x = -245 + 140 = -105 and y = 93 - 62 = 31. Steps of 70 and 62 leave 8 units
    // between keys of 62 by 54, and the group's height of 240 holds four rows, or 32 keys.
    const glm::vec2 at{-245.0f + 70.0f * static_cast<float>(i % 8), 93.0f - 62.0f * static_cast<float>(i / 8)};
    // The key passes its index in codeAlphabet, not its letter, so the handler has to read the
    // same alphabet in the same order.
    kit::button(keys, "Key" + std::string(1, letters[i]), kit::centred({62, 54}, at), std::string(1, letters[i]), menu,
                "OnCodeKeyClick", static_cast<int>(i), kit::quiet);
  }
  kit::keepApart(keys, 4.0f);
  // JOIN stands for the whole top line here: the keys move down as one group when it grows.
  kit::keepClear(keys, join.gameObject(), {0, -1}, 4.0f);
  // The caller needs the keys, not the pad, to move the race buttons clear of them.
  return keys;
}

}  // namespace

void buildNewMenu(eng::Scene& scene) {
  ButtonActions& actions = actionsOf(scene);
  eng::GameObject& canvas = flowLook::screen(scene);
  // No taller than its letters, so the corner button grown to a thumb's size stays clear.
  eng::Text& name = kit::label(canvas, "Title", kit::centred({1000, 104}, {0, 190}), "SWIPE BRAWL", 104,
                               kit::accent);
  name.bold = true;
  kit::label(canvas, "Subtitle", kit::centred({1000, 40}, {0, 105}), "One finger. Four arenas. Twenty fights.", 28,
             kit::muted);
  flowLook::coinBalance(canvas);
  kit::button(canvas, "PlayButton", kit::centred({380, 120}, {0, -20}), "PLAY", actions, "MenuPlay");
  kit::button(canvas, "StoreButton", kit::centred({290, 84}, {-160, -170}), "STORE", actions, "Store", {}, kit::quiet);
  kit::button(canvas, "MoreGamesButton", kit::centred({290, 84}, {160, -170}), "MORE GAMES", actions, "MoreGames",
              {}, kit::quiet);
  kit::button(canvas, "MultiPlayerButton", kit::centred({380, 76}, {0, -262}), "MULTIPLAYER", actions,
              "OnMultiPLayerClick", {}, kit::quiet);
  // ButtonActions keeps the note, which starts hidden. It spans -314 to -358, so it fits between
  // the MULTIPLAYER button, which ends at -300, and the bottom of a canvas 720 high.
  actions.moreGamesNote = flowLook::note(canvas, "MoreGamesNotice", -336, "No other games yet: this one is all there is for now.");
  // Takes the top left corner, where the other screens have their home button.
  eng::Button& stage = kit::button(canvas, "MenuStageButton", kit::pinned({0, 1}, {260, 72}, {24, -24}), "MY FIGHTER",
                                   actions, "MenuStage", {}, kit::quiet);
  // The badge is a child of the button, so it moves with it.
  bonusMark(stage.gameObject());
  leavePopUp(scene, canvas);
}

void buildStore(eng::Scene& scene) {
  ButtonActions& actions = actionsOf(scene);
  eng::GameObject& canvas = flowLook::screen(scene);
  flowLook::title(canvas, "STORE", "Your balance");
  flowLook::homeButton(canvas, actions);
  // A large balance in the middle replaces the corner one; it ends at 45, above the notice, whose
  // top is at 0.
  flowLook::coinBalance(canvas, kit::centred({420, 130}, {0, 110}), 64);
  notice(canvas, -110, "Earn coins in the arenas", "Every landed hit and every won fight adds to your balance.");
  flowLook::backKey(scene, "NewMenu");
}

// Quick and friend races on the left, a friend's code typed on the pad on the right.
void buildMultiPlayer(eng::Scene& scene) {
  ButtonActions& actions = actionsOf(scene);
  eng::GameObject& canvas = flowLook::screen(scene);
  flowLook::title(canvas, "MULTIPLAYER", "Race another player through the same fight");
  flowLook::homeButton(canvas, actions);
  // Made before the widgets, since the buttons bind to it and the code and status labels are
  // stored in it.
  MultiPlayerMenu& menu = scene.createObject("MultiPlayerMenu").addComponent<MultiPlayerMenu>();
  // The races and the pad shrink together on a screen narrower than 16:9.
  eng::GameObject& races = kit::group(canvas, "Races", kit::whole());
  // 1100 is also the width of the status line, the widest part of the group. The title and the
  // home button are on the canvas, so they do not shrink with it.
  races.addComponent<eng::WidthFit>().minWidth = 1100.0f;
  eng::Button& quick = kit::button(races, "QuickRaceButton", kit::centred({380, 100}, {-300, 90}), "QUICK RACE", menu,
                                   "OnQuickRaceClick");
  eng::Button& friends = kit::button(races, "FriendRaceButton", kit::centred({380, 100}, {-300, -40}), "FRIEND RACE",
                                     menu, "OnCreateRoomClick", {}, kit::quiet);
  // Starts empty, as does the status line; both are stored in the menu component so it can write
  // to them.
  menu.roomCode = kit::label(races, "RoomCode", kit::centred({380, 70}, {-300, -140}), "", 56, kit::gold);
  menu.roomCode->bold = true;
  menu.status = kit::label(races, "Status", kit::centred({1100, 44}, {0, -300}), "", 28, kit::muted);
  // The races step aside as one for keys spread to a thumb's size.
  eng::GameObject& keys = codePad(races, menu);
  // The keys must be built by now, because each of these is moved left to stay 20 units clear of
  // them. At their normal size the buttons end at -110 and the keys start at 246 - 276 = -30, so
  // there is room to spare.
  for (eng::GameObject* o : {&quick.gameObject(), &friends.gameObject(), &menu.roomCode->gameObject()})
    kit::keepClear(*o, keys, {-1, 0}, 20.0f, true);
  flowLook::backKey(scene, "NewMenu");
}
