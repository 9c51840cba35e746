#include <string>

#include "engine/core/game_object.h"
#include "menus/menu_manager.h"
#include "scenes/art.h"
#include "scenes/menu_stage_parts.h"
#include "scenes/menu_stage_shop.h"
#include "uianim/for_menu_animations.h"

// The frame of the upgrade page: the board, the view area the items fill and
// the way home; the fighter stands close to the camera beside it.
void buildUpgradeFrame(MenuStage& stage) {
  ForMenuAnimations& page = stagePage(stage, "upgradePage", Pages::Upgrades,
                                      kit::pinned({1.0f, 0.5f}, {560, 620}, {-40, -30}), "UPGRADES");
  eng::GameObject& root = page.gameObject();
  page.viewRect = kit::group(root, "viewRect", kit::centred({500, 340}, {0, -40}));
  const char* const tabs[][2] = {{"JACKETS", "OnJacketSelction"},
                                 {"GLOVES", "OnGlouseSelection"},
                                 {"STRENGTH", "OnStrengthSelection"},
                                 {"TATTOOS", "OnTatooSelection"}};
  // The captions are sized by the tab's height: low tabs keep "STRENGTH" inside its own.
  // The tabs come in the categories' order; a gold bar marks the open one.
  float x = -195.0f;
  std::size_t category = 0;
  for (const auto& [caption, method] : tabs) {
    eng::Button& tab = pageButton(page, root, std::string(caption) + "Tab", kit::pinned({0.5f, 1}, {126, 46}, {x, -124}),
                                  caption, stage, method, {}, kit::quiet);
    stage.manager.tabMarks[category++] =
        kit::picture(tab.gameObject(), "OpenMark", kit::pinned({0.5f, 0}, {110, 6}, {0, 3}), kit::gold,
                     art::roundedPanel())
            .gameObject();
    x += 130.0f;
  }
  eng::Button& home = pageButton(page, root, "HomeButton", kit::pinned({0.5f, 0}, {220, 72}, {0, 36}), "HOME", stage,
                                 "OnUpgradePageHome");
  MenuManager& m = stage.manager;
  m.upgradePage = page;
  buildUpgradeContents(stage, page);
  // The controls at the foot of the view step up clear of a home button grown to a thumb's size.
  for (eng::GameObject* control : {m.upgradeBtn.get(), m.FConnectBtn.get(), m.equipBtn.get()})
    if (control) kit::keepClear(*control, home.gameObject(), {0, 1}, 4.0f);
  buildCoinsShortNote(stage);
}
