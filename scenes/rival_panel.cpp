/*
 * Lays out the race HUD and ties it to a RaceLink added to the referee. The elements that change
 * during a race are stored in the link as they are created. The panel hangs under the play area
 * and the notice directly under the canvas, so each is shown and hidden on its own.
 */
#include "scenes/rival_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/game_manager.h"
#include "fight/race_link.h"
#include "scenes/art.h"
#include "scenes/ui_kit.h"

namespace {

const glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 rivalColour{0.95f, 0.55f, 0.2f, 1.0f};

}  // namespace

void buildRivalPanel(eng::GameObject& referee, eng::GameObject& canvas, eng::GameObject& playArea) {
  RaceLink& link = referee.addComponent<RaceLink>();
  // Looked up once, here, so the GameManager has to be on the referee before this call.
  link.referee = referee.getComponent<GameManager>();
  eng::Image& panel =
      kit::picture(playArea, "RivalPanel", kit::pinned({0, 1}, {300, 120}, {24, -110}), shade, art::roundedPanel());
  eng::GameObject& p = panel.gameObject();
  link.rivalPanel = p;
  kit::label(p, "RivalLabel", kit::pinned({0, 1}, {280, 28}, {12, -6}), "RIVAL", 20, rivalColour, eng::Text::Align::left);
  eng::Image& back = kit::picture(p, "RivalHealthBack", kit::pinned({0, 1}, {276, 18}, {12, -36}), shade);
  eng::Image& bar = kit::picture(back.gameObject(), "RivalHealth", kit::whole(), rivalColour);
  // The bar covers its whole backing; the visible length comes from the fill amount, empty until a
  // value is set.
  bar.type = eng::Image::Type::filled;
  bar.setFillAmount(0.0f);
  link.rivalHealth = bar;
  link.rivalHits = kit::label(p, "RivalHits", kit::pinned({0, 1}, {276, 30}, {12, -58}), "Hits :  -", 22, kit::white,
                              eng::Text::Align::left);
  link.rivalEnemies = kit::label(p, "RivalEnemies", kit::pinned({0, 1}, {276, 30}, {12, -86}), "Left :  -", 22,
                                 kit::white, eng::Text::Align::left);
  link.raceNotice = kit::label(canvas, "RaceNotice", kit::pinned({0.5f, 1}, {900, 40}, {0, -70}), "RACE", 28,
                               kit::gold);
  // Both parts start inactive, so a race has to activate the panel and the notice separately.
  p.setActive(false);
  link.raceNotice->gameObject().setActive(false);
}
