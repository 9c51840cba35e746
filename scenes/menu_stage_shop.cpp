/*
 * Fills the upgrade page's view and lays two things over the canvas: the coins note and the daily
 * bonus panel. The builders make widgets, bind their clicks by method name, and store references
 * in the MenuManager, its MenuUnlockElementCheck or the DailyBonusUIHandler, which work the
 * widgets afterwards. Much starts blank or hidden here, waiting for those classes. The counter
 * must already be on the manager's object, and the page must have its viewRect. Lists of widgets
 * are filled in display order, so a position in one list matches the same position in its
 * siblings.
 */
#include "scenes/menu_stage_shop.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"
#include "menus/buttons.h"
#include "menus/menu_manager.h"
#include "menus/flash_note.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/daily_bonus_script.h"
#include "progress/daily_bonus_ui_handler.h"
#include "progress/level_table.h"
#include "scenes/art.h"
#include "scenes/flow_look.h"
#include "scenes/menu_stage_parts.h"
#include "scenes/wardrobe.h"
#include "uianim/for_menu_animations.h"

namespace {

// Opaque, so nothing of the stage shows through behind a price or a day.
const glm::vec4 slot{0.12f, 0.14f, 0.28f, 1.0f};
// Partly clear, so the pages stay visible but dimmed behind the bonus board.
const glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.6f};
const glm::vec4 board{0.07f, 0.08f, 0.17f, 1.0f};
const glm::vec4 done{0.2f, 0.72f, 0.35f, 1.0f};

// Loads the pictures of all four categories, then builds one row of slots for them to share. The
// loop reads tatooUpgrades, so that list must be filled first and hold at least itemsPerCategory
// pictures.
void buildItemPictures(MenuStage& stage, eng::GameObject& view) {
  MenuManager& m = stage.manager;
  m.jacketUpgrades = wardrobe::itemPictures(upgradePageList::jackets);
  m.glouseUpgrades = wardrobe::itemPictures(upgradePageList::glouses);
  m.bodyUpgrades = wardrobe::itemPictures(upgradePageList::strength);
  m.tatooUpgrades = wardrobe::itemPictures(upgradePageList::tattoos);
  // The chosen item's gold frame lies under its slot and shows round it. The
  // row spreads should the pictures grow to a thumb's size.
  eng::GameObject& row = kit::group(view, "ItemRow", kit::pinned({0.5f, 1}, {500, 100}, {0, -6}));
  for (int j = 0; j < itemsPerCategory; ++j) {
    const std::string n = std::to_string(j);
    eng::GameObject& item =
        kit::group(row, "Item" + n, kit::centred({100, 100}, {-200.0f + 100.0f * static_cast<float>(j), 0}));
    // The three layers shrink from 100 to 92 to 76 units, which leaves a 4-unit gold rim round the
    // slot and 8 units of slot round the picture. They are made back to front; another order would
    // hide the picture or the frame.
    eng::Image& mark = kit::picture(item, "ItemMark" + n, kit::whole(), kit::gold, art::roundedPanel());
    m.itemMarks.emplace_back(&mark.gameObject());
    kit::picture(item, "ItemSlot" + n, kit::pinned({0.5f, 1}, {92, 92}, {0, -4}), slot, art::roundedPanel());
    eng::Image& picture = kit::image(item, "upgradeElement" + n, kit::pinned({0.5f, 1}, {76, 76}, {0, -12}), kit::white,
                                     m.tatooUpgrades[static_cast<std::size_t>(j)]);
    // The click carries j, the same index the item has in itemMarks and upgradeElements.
    picture.gameObject().addComponent<eng::Button>().bindClick(stage.buttons, "OnUpgradeSlection", j);
    m.upgradeElements.emplace_back(&picture);
  }
  kit::keepApart(row, 4.0f);
}

void buildLevelBarAndPrice(MenuStage& stage, eng::GameObject& view) {
  MenuManager& m = stage.manager;
  // Back and fill share one place and size, so the unfilled part of the bar shows the back.
  kit::picture(view, "upgradeFillBack", kit::centred({440, 20}, {0, 50}), slot, art::roundedPanel());
  eng::Image& fill = kit::picture(view, "upgradeFill", kit::centred({440, 20}, {0, 50}), kit::accent, art::roundedPanel());
  fill.type = eng::Image::Type::filled;
  fill.fillMethod = eng::Image::FillMethod::horizontal;
  // A starting value only: 0.4 of 440 shows 176 units of the bar.
  fill.setFillAmount(0.4f);
  m.upgradeFill = fill;
  m.upgradeName = kit::label(view, "upgradeName", kit::centred({460, 32}, {0, 18}), "", 30);
  m.upgradeName->bold = true;
  m.effectLine = kit::label(view, "effectLine", kit::centred({460, 24}, {0, -14}), "", 22, kit::muted);
  // The coin spans x -168 to -132 and the price starts at -125, left-aligned, so the figure stays
  // 7 units from the coin whatever its length. The coin starts hidden because the price is still
  // blank.
  m.costCoin = kit::picture(view, "CostCoin", kit::centred({36, 36}, {-150, -52}), kit::gold, art::coin()).gameObject();
  m.costCoin->setActive(false);
  m.upgradeCost = kit::label(view, "upgradeCost", kit::centred({370, 36}, {60, -52}), "", 26, kit::gold, eng::Text::Align::left);
}

// Grown to a thumb's size, the buy control pushes the price, the effect and
// the name up the view.
void keepLinesClear(MenuManager& m) {
  // These references are set by buildLevelBarAndPrice and buildControls. Were this called before
  // them, it would return here and no spacing rule would be made.
  if (!m.upgradeBtn || !m.upgradeCost || !m.effectLine || !m.upgradeName || !m.costCoin) return;
  for (eng::GameObject* price : {&m.upgradeCost->gameObject(), m.costCoin.get()})
    kit::keepClear(*price, *m.upgradeBtn, {0, 1}, 2.0f);
  // Each line is held clear of the one below it, not of the button, so a push from the button
  // travels up the chain: price, effect, name.
  kit::keepClear(m.effectLine->gameObject(), m.upgradeCost->gameObject(), {0, 1}, 0.0f);
  kit::keepClear(m.upgradeName->gameObject(), m.effectLine->gameObject(), {0, 1}, 0.0f);
}

// The buy panel and the equip control share the bottom; the connect
// control stands beside the panel, so it shows whatever the panel does.
void buildControls(MenuStage& stage, eng::GameObject& view) {
  MenuManager& m = stage.manager;
  // These buttons call the counter directly, unlike the item pictures, which go through
  // stage.buttons.
  MenuUnlockElementCheck& counter = *m.gameObject().getComponent<MenuUnlockElementCheck>();
  const kit::Place bottom = kit::pinned({0.5f, 0}, {240, 64}, {0, 10});
  eng::GameObject& panel = kit::group(view, "upgradeBtn", bottom);
  m.upgradeBtn = panel;
  // Buy is a child of the panel, so switching upgradeBtn off hides it too.
  m.Btn_Buy = kit::button(panel, "Btn_Buy", kit::centred({240, 64}), "Buy", counter, "OnUpgradeBuyButton").gameObject();
  eng::Button& connect = kit::button(view, "FConnectBtn", bottom, "NO SIGN-IN", counter, "CheckUpdatesForCharacter",
                                     {}, kit::quiet);
  // Shown as a notice only: a tap does not reach CheckUpdatesForCharacter while this is false.
  connect.interactable = false;
  m.FConnectBtn = connect.gameObject();
  eng::Button& equip = kit::button(view, "equipBtn", bottom, "", counter, "SetEquipButton", {}, kit::quiet);
  m.equipText = kit::label(equip.gameObject(), "equipText", kit::whole(), "Equip", 28);
  m.equipBtn = equip.gameObject();
  // Both lie on the same spot as the buy panel, so they start hidden to leave Buy uncovered.
  m.FConnectBtn->setActive(false);
  m.equipBtn->setActive(false);
}

// A day of the streak: its coins, a ring for today, a tick once it is past.
eng::Image& dayTile(eng::GameObject& row, DailyBonusUIHandler& bonus, int day) {
  // Tiles stand 130 units apart, centred on the board: day 1 at -325, day 6 at 325.
  const glm::vec2 at{-325.0f + 130.0f * static_cast<float>(day - 1), -10.0f};
  // Made before the tile and 16 units larger each way, so an 8-unit rim shows round it when
  // switched on.
  eng::Image& ring = kit::picture(row, "HighLight" + std::to_string(day), kit::centred({128, 178}, at), kit::white,
                                  art::roundedPanel());
  ring.gameObject().setActive(false);
  // Calls must come in day order, since the list keeps no day number: day 3 is entry 2.
  bonus._HighLight.emplace_back(&ring);
  eng::Image& tile = kit::picture(row, "Day" + std::to_string(day), kit::centred({112, 162}, at), slot,
                                  art::roundedPanel());
  kit::label(tile.gameObject(), "Day", kit::pinned({0.5f, 1}, {110, 36}, {0, -8}), "DAY " + std::to_string(day), 24);
  kit::picture(tile.gameObject(), "Coin", kit::centred({44, 44}, {0, 12}), kit::gold, art::coin());
  kit::label(tile.gameObject(), "Coins", kit::centred({110, 30}, {0, -26}),
             std::to_string(DailyBonusUIHandler::rewardFor(day)), 24, kit::gold);
  // Sits on the coin's centre and is larger, 52 against 44, so it covers the coin once shown.
  eng::Image& tick = kit::picture(tile.gameObject(), "Collected" + std::to_string(day), kit::centred({52, 52}, {0, 12}),
                                  done, art::circle());
  kit::picture(tick.gameObject(), "Tick", kit::centred({40, 40}), kit::white, art::tick());
  tick.gameObject().setActive(false);
  bonus.pastDayTicks.emplace_back(&tick);
  return tile;
}

}  // namespace

void stockCounter(MenuUnlockElementCheck& counter) { counter.levels = sharedLevelTable(); }

void buildUpgradeContents(MenuStage& stage, ForMenuAnimations& page) {
  eng::GameObject& view = *page.viewRect;
  buildItemPictures(stage, view);
  buildLevelBarAndPrice(stage, view);
  buildControls(stage, view);
  // Last, because it needs the lines and the buy panel in place.
  keepLinesClear(stage.manager);
}

// Over every page along the top, so it still reads while the store swings in.
void buildCoinsShortNote(MenuStage& stage) {
  MenuUnlockElementCheck& counter = *stage.manager.gameObject().getComponent<MenuUnlockElementCheck>();
  FlashNote& note = flowLook::note(stage.canvas, "CoinsShortNote", 300, "");
  counter.coinsShortNote = note;
  // The note is made with no words, so the counter gets its text as well as the note itself.
  counter.coinsShortText = note.gameObject().getComponentInChildren<eng::Text>(true);
}

// Each day has its claim control over its tile; only today's shows.
void buildDailyBonus(MenuStage& stage) {
  // On an object of its own, outside the layer, so hiding the layer does not switch it off.
  stage.scene.createObject("DailyBonusScript").addComponent<DailyBonusScript>();
  eng::GameObject& layer = kit::group(stage.canvas, "DailyBonus", kit::whole());
  // The whole panel stays hidden until the layer is switched on through dailyBonusLayer.
  layer.setActive(false);
  stage.manager.dailyBonusLayer = layer;
  eng::Image& root = kit::image(layer, "_dailyBonus", kit::whole(), shade);
  DailyBonusUIHandler& bonus = root.gameObject().addComponent<DailyBonusUIHandler>();
  // Going back and the CLOSE button end in the same handler method.
  root.gameObject().addComponent<eng::Overlay>().bindBack(bonus, "OnCloseBonus");
  bonus._dailyBonus = root;
  eng::Image& panel = kit::picture(root.gameObject(), "Board", kit::centred({860, 420}), board, art::roundedPanel());
  eng::GameObject& p = panel.gameObject();
  kit::label(p, "Heading", kit::pinned({0.5f, 1}, {800, 52}, {0, -26}), "DAILY BONUS", 44, kit::accent).bold = true;
  kit::label(p, "Body", kit::pinned({0.5f, 1}, {800, 34}, {0, -78}), "Come back tomorrow for more.", 24, kit::muted);
  for (int day = 1; day <= DailyBonusUIHandler::dayCount; ++day) {
    eng::Image& tile = dayTile(p, bonus, day);
    // A child of the tile, made after its coin and tick and filling it whole, so while shown it
    // replaces the plain day face.
    eng::Image& claim = kit::picture(tile.gameObject(), "ClaimDay" + std::to_string(day), kit::whole(), kit::accent,
                                     art::roundedPanel());
    eng::Text& today = kit::label(claim.gameObject(), "Day", kit::pinned({0.5f, 1}, {110, 30}, {0, -11}), "TODAY", 24);
    today.bold = true;
    eng::Text& coins = kit::label(claim.gameObject(), "Coins", kit::centred({110, 30}, {0, 12}),
                                  std::to_string(DailyBonusUIHandler::rewardFor(day)), 28);
    const kit::Place bottom = kit::pinned({0.5f, 0}, {104, 44}, {0, 10});
    // Claim receives the day counted from 1, while claimButtons and _ButtonImg count from 0.
    eng::Button& button = kit::button(claim.gameObject(), "Claim", bottom, "CLAIM", bonus, "Claim", day, kit::quiet);
    bonus.claimButtons.emplace_back(&button);
    // Grown to a thumb's size, the button pushes the count and the day up the tile.
    kit::keepClear(coins.gameObject(), button.gameObject(), {0, 1}, 2.0f);
    // Measured from the count, not the button, so the day moves only once the count has been
    // pushed up to it.
    kit::keepClear(today.gameObject(), coins.gameObject(), {0, 1}, 0.0f);
    bonus._ButtonImg.emplace_back(&claim);
  }
  // Set left of centre to end at x 130, 30 units short of the CLOSE button.
  bonus.claimedText = kit::label(p, "claimedText", kit::pinned({0.5f, 0}, {500, 34}, {-120, 34}), "", 26, kit::gold);
  kit::button(p, "CloseBonus", kit::pinned({0.5f, 0}, {180, 60}, {250, 24}), "CLOSE", bonus, "OnCloseBonus");
}
