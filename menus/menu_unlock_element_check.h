#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/look/material.h"
#include "engine/look/texture.h"
#include "engine/ui/text.h"
#include "progress/levels_data.h"
#include "progress/upgrade_page_list.h"

class FlashNote;

// The menu stage's equipment counter, on the same object as the menu
// controller: it sells and equips the items of the upgrade page, dresses the
// menu fighter in what is worn, refreshes the page's buy and equip controls,
// and holds the level table and the theme names the selection pages show.
// The price lists (`jacketCosts`, `glousesCosts`, `strengthCosts`,
// `tatooCosts`) live in the catalogue, progress/upgrade_catalog.h; the state
// dump still shows them under those names.
class MenuUnlockElementCheck : public eng::Behaviour<MenuUnlockElementCheck> {
 public:
  static MenuUnlockElementCheck* myScript;

  std::shared_ptr<const std::vector<levelsData>> levels;
  std::vector<std::shared_ptr<const eng::Texture>> glousesTextures, jacketsTextures, tatooTextures;
  std::shared_ptr<eng::Material> jacketTarget, tatooTarget, glouseTarget;
  std::array<eng::Ref<eng::GameObject>, 2> spikes;
  eng::Ref<eng::GameObject> jacket;  // the jacket model
  int selectedItem = 1;
  std::array<std::string, 4> themeNames;
  eng::Ref<eng::GameObject> FreeCoinsShare_Page;
  // Says how many coins a refused purchase lacks, as the store opens.
  eng::Ref<FlashNote> coinsShortNote;
  eng::Ref<eng::Text> coinsShortText;

  static void bindMethods(eng::Methods<MenuUnlockElementCheck>& m);

  void onCreate() override;
  void start() override;
  void onDestroy() override;
  void describe(nlohmann::json& out) const override;

  void SetCurrentCharacterUpgrades();
  void OnUpgradeBuyButton();
  void SetEquipButton();
  void CheckUpdatesForCharacter();
  void OnStoreCall();
  void AsksharePopUp();

  // What the note says when a purchase lacks `missing` coins.
  static std::string coinsShortLine(int missing);

 private:
  void applyLook(upgradePageList category, int item);
  void sayCoinsShort(int missing);
};
