#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/buttons.h"
#include "menus/menu_manager.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/level_table.h"
#include "scenes/arena_pictures.h"
#include "scenes/art.h"
#include "scenes/flow_look.h"
#include "scenes/menu_stage_parts.h"
#include "uianim/for_menu_animations.h"

namespace {

constexpr float cardWidth = 700.0f;
const glm::vec4 unlitStar{1.0f, 1.0f, 1.0f, 0.18f};

// Card T of the strip: the arena's colour and name, its button, and over
// the later arenas the lock cover with its message.
void card(MenuStage& stage, eng::GameObject& strip, int theme) {
  MenuManager& m = stage.manager;
  const std::string n = std::to_string(theme + 1);
  eng::Button& face = kit::button(strip, "Theme" + n, kit::centred({440, 300}, {cardWidth * static_cast<float>(theme), 0}),
                                  "", stage.buttons, "OnThemesBtn", theme, flowLook::arenaColour(theme + 1));
  // The arena itself on its card, its name and levels on dark bands over it.
  kit::picture(face.gameObject(), "Picture", kit::centred({424, 284}, {0, 0}), kit::white, arenaPicture(theme + 1));
  for (float y : {90.0f, -100.0f})
    kit::picture(face.gameObject(), "Band", kit::centred({424, 56}, {0, y}), {0.0f, 0.0f, 0.0f, 0.5f}, art::solid());
  kit::label(face.gameObject(), "Name", kit::centred({400, 60}, {0, 90}), flowLook::arenaName(theme + 1), 40).bold = true;
  kit::label(face.gameObject(), "Levels", kit::centred({400, 40}, {0, -100}),
             "Levels " + std::to_string(theme * levelsPerTheme + 1) + " to " + std::to_string((theme + 1) * levelsPerTheme), 26);
  if (auto* counter = m.gameObject().getComponent<MenuUnlockElementCheck>())
    counter->themeNames[static_cast<std::size_t>(theme)] = flowLook::arenaName(theme + 1);
  if (theme == 0) return;
  eng::Image& cover = kit::image(face.gameObject(), "LockCover", kit::whole(), {0.0f, 0.0f, 0.0f, 0.7f}, art::roundedPanel());
  cover.gameObject().addComponent<eng::Button>().bindClick(stage.buttons, "OnThemeLockClick");
  kit::picture(cover.gameObject(), "Lock", kit::centred({96, 96}, {0, 20}), kit::white, art::lock());
  eng::Text& message = kit::label(face.gameObject(), "LockText", kit::centred({420, 60}, {0, -60}),
                                  "Win level " + std::to_string(theme * levelsPerTheme) + " to open", 28, kit::gold);
  message.gameObject().transform().setLocalScale(glm::vec3(0.0f));
  eng::Ref<eng::GameObject>* covers[] = {&m.theme2LockTex, &m.theme3Tex, &m.theme4Tex};
  eng::Ref<eng::GameObject>* messages[] = {&m.theme2LockText, &m.theme3LockText, &m.theme4LockText};
  *covers[theme - 1] = cover.gameObject();
  *messages[theme - 1] = message.gameObject();
}

}  // namespace

void buildThemePage(MenuStage& stage) {
  // No wider than a 4:3 screen; the neighbouring cards peek out beside it.
  ForMenuAnimations& page = stagePage(stage, "themeSelctionPage", Pages::ThemeSelection,
                                      kit::centred({920, 620}, {0, -30}), "CHOOSE AN ARENA");
  eng::GameObject& root = page.gameObject();
  // The stage stays in view behind the arena cards.
  if (page.bgBoard) page.bgBoard->color.a = 0.45f;
  MenuManager& m = stage.manager;
  eng::GameObject& view = kit::group(root, "viewRect", kit::centred({1180, 340}, {0, 10}));
  page.viewRect = view;
  eng::GameObject& strip = kit::group(view, "scrollVal", kit::centred({440, 300}, {0, 0}));
  m.scrollVal = strip;
  for (int theme = 0; theme < themeCount; ++theme) card(stage, strip, theme);
  // The name stands on a plate of its own, so the stage never shows through
  // behind it; both step up clear of a home button grown to a thumb's size.
  eng::Image& plate = kit::picture(root, "themeNamePlate", kit::pinned({0.5f, 0}, {420, 44}, {0, 116}),
                                   {0.07f, 0.08f, 0.17f, 1.0f}, art::roundedPanel());
  m.themeName = pageText(page, root, "themeName", kit::pinned({0.5f, 0}, {420, 40}, {0, 118}), "", 36, kit::gold);
  // The left arrow steps towards the first arena, the right one towards the last.
  m.preTheme = pageButton(page, root, "preTheme", kit::centred({80, 110}, {-300, 10}), "<", stage, "NextThemeClicked",
                          {}, kit::quiet);
  m.nextTheme = pageButton(page, root, "nextTheme", kit::centred({80, 110}, {300, 10}), ">", stage, "PrevThemeClicked",
                           {}, kit::quiet);
  eng::Button& home =
      pageButton(page, root, "HomeButton", kit::pinned({0.5f, 0}, {220, 72}, {0, 36}), "HOME", stage, "OnThemeSelHome");
  kit::keepClear(plate.gameObject(), home.gameObject(), {0, 1}, 0.0f);
  kit::keepClear(m.themeName->gameObject(), home.gameObject(), {0, 1}, 2.0f);
  m.themeSelctionPage = page;
}

namespace {

// Two facts a line, so the page keeps room for thumb-sized buttons on a
// small phone: the long caption has the wider column.
void levelFacts(MenuStage& stage, ForMenuAnimations& page, eng::GameObject& root) {
  MenuManager& m = stage.manager;
  eng::GameObject& facts = kit::group(root, "LevelFacts", kit::centred({440, 52}, {0, -58}));
  const char* const names[] = {"Enemies", "Time", "Hits for three stars", "Reward"};
  struct Column {
    float labelX, labelWidth, valueX, valueWidth;
  };
  const Column columns[] = {{-105, 230, 30, 40}, {110, 90, 188, 64}};
  for (std::size_t i = 0; i < m._levelInfoTexts.size(); ++i) {
    const Column& c = columns[i % 2];
    const float y = i < 2 ? 13.0f : -13.0f;
    kit::label(facts, std::string(names[i]) + "Label", kit::centred({c.labelWidth, 26}, {c.labelX, y}), names[i], 22,
               kit::muted, eng::Text::Align::left);
    m._levelInfoTexts[i] =
        pageText(page, facts, std::string(names[i]) + "Value", kit::centred({c.valueWidth, 26}, {c.valueX, y}), "", 22);
  }
}

// A row that spreads should its buttons grow to a thumb's size.
eng::GameObject& levelButtons(MenuStage& stage, ForMenuAnimations& page, eng::GameObject& root) {
  eng::GameObject& row = kit::group(root, "LevelRow", kit::centred({440, 64}, {0, 150}));
  for (int place = 0; place < levelsPerTheme; ++place)
    pageButton(page, row, "Level" + std::to_string(place + 1),
               kit::centred({72, 64}, {-170.0f + 85.0f * static_cast<float>(place), 0}), std::to_string(place + 1),
               stage, "OnLevlsBtn", place, kit::quiet);
  kit::keepApart(row, 4.0f);
  return row;
}

}  // namespace

void buildLevelPage(MenuStage& stage) {
  ForMenuAnimations& page = stagePage(stage, "levelSelPage", Pages::LevlSelection,
                                      kit::pinned({1.0f, 0.5f}, {520, 620}, {-40, -30}), "CHOOSE A LEVEL");
  eng::GameObject& root = page.gameObject();
  MenuManager& m = stage.manager;
  eng::GameObject& row = levelButtons(stage, page, root);
  eng::Image& badge = kit::picture(root, "NumberBadge", kit::centred({100, 100}, {0, 70}), kit::accent, art::circle());
  // Grown to a thumb's size, the level buttons step up clear of the number.
  kit::keepClear(row, badge.gameObject(), {0, 1}, 2.0f);
  m.levelNo = kit::label(badge.gameObject(), "levelNo", kit::whole(), "1", 52);
  m.preLevel = pageButton(page, root, "preLevel", kit::centred({80, 80}, {-150, 70}), "<", stage, "OnLevelPrevButton",
                          {}, kit::quiet);
  m.nextLevel = pageButton(page, root, "nextLevel", kit::centred({80, 80}, {150, 70}), ">", stage, "OnLevelNextButton",
                           {}, kit::quiet);
  // The stars sit between the number and the level's facts, clear of both.
  for (std::size_t j = 0; j < m.stars.size(); ++j) {
    const kit::Place place = kit::centred({36, 36}, {-44.0f + 44.0f * static_cast<float>(j), 0});
    kit::picture(root, "StarSlot" + std::to_string(j + 1), place, unlitStar, art::star());
    m.stars[j] = kit::picture(root, "Star" + std::to_string(j + 1), place, kit::gold, art::star());
  }
  levelFacts(stage, page, root);
  eng::GameObject& panel = kit::group(root, "levelInfoPlay", kit::centred({440, 80}, {0, -164}));
  m.levelInfoPlay = panel;
  m.playFromLevelSel = pageButton(page, panel, "playFromLevelSel", kit::centred({260, 72}), "", stage,
                                  "OnStartFightButtonClick");
  m.playText = kit::label(m.playFromLevelSel->gameObject(), "playText", kit::whole(), "FIGHT", 36).gameObject();
  pageButton(page, root, "BackButton", kit::pinned({0.5f, 0}, {140, 64}, {-160, 36}), "BACK", stage, "LevelSelBack", {},
             kit::quiet);
  eng::Button& gear = pageButton(page, root, "UpgradeButton", kit::pinned({0.5f, 0}, {160, 64}, {0, 36}), "GEAR", stage,
                                 "OnUpgradePage", {}, kit::quiet);
  // The fight button steps up should the row under it grow to a thumb's size.
  kit::keepClear(m.playFromLevelSel->gameObject(), gear.gameObject(), {0, 1}, 8.0f);
  pageButton(page, root, "HomeButton", kit::pinned({0.5f, 0}, {140, 64}, {160, 36}), "HOME", stage,
             "LevelsSelctionHome", {}, kit::quiet);
  m.levelSelPage = page;
}
