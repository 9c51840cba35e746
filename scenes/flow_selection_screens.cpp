/*
 * Builds the arena and level selection screens from the same pieces: a strip of pages side by
 * side, one card to a page, and a shade over each card that can be locked. Both builders create
 * the click handlers and the lock check first, fill the strip, hand each shade to the lock check,
 * and then add the frame. The level screen reads the chosen theme from the stored preferences,
 * which decides its level numbers, heading and colour. Cards and arrows name their handlers by
 * string, so those names must match what ButtonActions knows.
 */
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "menus/button_actions.h"
#include "progress/level_stars.h"
#include "progress/levels_locks_check.h"
#include "progress/selection_strip.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/theme_lock_check.h"
#include "scenes/arena_pictures.h"
#include "scenes/art.h"
#include "scenes/flow_builders.h"
#include "scenes/flow_look.h"
#include "scenes/menu_stage_decorations.h"

namespace {

// Shared by the cards and the lock shades, so a shade covers its card exactly.
const kit::Place cardPlace = kit::centred({600, 380}, {0, -30});

std::string numbered(const char* prefix, int n, const char* suffix) { return prefix + std::to_string(n) + suffix; }

// The strip sits at the canvas centre with its first page showing; page k
// lies 1000 units to the right of page k - 1.
eng::GameObject& strip(eng::GameObject& canvas, const char* name) { return kit::group(canvas, name, kit::centred({0, 0})); }

// `index` counts from 0. The sign is flipped because pageX runs to the left: page 2 lies at x
// 2000, so pageX(2) is -2000.
eng::GameObject& page(eng::GameObject& strip, std::string name, int index) {
  return kit::group(strip, std::move(name),
                    kit::centred({selectionStrip::pageWidth, 720}, {-selectionStrip::pageX(index), 0}));
}

// Lets the tap through to the card underneath, whose handler refuses a
// locked choice.
eng::GameObject& lockOverlay(eng::GameObject& page, std::string name, std::string hint) {
  // Added after the card, so it is drawn over it. The icon and the hint are children of the shade
  // and are shown or hidden with it.
  eng::Image& shade = kit::picture(page, std::move(name), cardPlace, flowLook::dim, art::roundedPanel());
  kit::picture(shade.gameObject(), "LockIcon", kit::centred({110, 110}, {0, 45}), {1.0f, 1.0f, 1.0f, 0.9f}, art::lock());
  kit::label(shade.gameObject(), "Hint", kit::centred({560, 50}, {0, -70}), std::move(hint), 28);
  return shade.gameObject();
}

// Called once the strip is filled, so the curtains, title and buttons are drawn over the pages.
// Later steps look up the home button on the canvas, so they have to follow this call.
void frame(eng::GameObject& canvas, ButtonActions& actions, std::string heading, std::string subtitle,
           const char* prevMethod, const char* nextMethod, eng::GameObject& strip, int pageCount) {
  flowLook::curtains(canvas);
  flowLook::title(canvas, std::move(heading), std::move(subtitle));
  flowLook::homeButton(canvas, actions);
  flowLook::pageArrows(canvas, actions, prevMethod, nextMethod, strip, pageCount);
}

// `theme` counts from 1 and goes into both names: theme 2 makes "Theme2Button", which calls
// "Theme2Sel".
void themeCard(eng::GameObject& page, ButtonActions& actions, int theme) {
  eng::Button& card = kit::button(page, numbered("Theme", theme, "Button"), cardPlace, "", actions,
                                  numbered("Theme", theme, "Sel"), {}, flowLook::arenaColour(theme));
  eng::GameObject& face = card.gameObject();
  // The arena itself on its card, the words on dark bands over it.
  kit::picture(face, "Picture", kit::centred({580, 362}, {0, 0}), kit::white, arenaPicture(theme));
  // Each band shares its height on the card with a label below: y 20 with the arena's name, y -110
  // with the level range. Move them in pairs.
  kit::picture(face, "Band", kit::centred({580, 80}, {0, 20}), {0.0f, 0.0f, 0.0f, 0.4f}, art::solid());
  kit::picture(face, "Band", kit::centred({580, 50}, {0, -110}), {0.0f, 0.0f, 0.0f, 0.4f}, art::solid());
  kit::label(face, "Number", kit::centred({560, 50}, {0, 120}), numbered("ARENA ", theme, ""), 30);
  kit::label(face, "Name", kit::centred({560, 90}, {0, 20}), flowLook::arenaName(theme), 60).bold = true;
  // With five levels to a theme, theme 3 starts at 5 * 2 + 1 = 11 and its card reads "Levels 11 to
  // 15".
  const int first = levelsPerTheme * (theme - 1) + 1;
  kit::label(face, "Levels", kit::centred({560, 50}, {0, -110}),
             "Levels " + std::to_string(first) + " to " + std::to_string(first + levelsPerTheme - 1), 28);
}

// `number` counts from 1 through all arenas, while the table is indexed from 0. An unloaded table
// or a number outside it gives an empty text, so the card can still be built.
std::string levelInfo(int number) {
  if (!levelTableLoaded() || number < 1 || number > static_cast<int>(levelTable().size())) return "";
  const levelsData& level = levelTable()[static_cast<std::size_t>(number - 1)];
  return std::to_string(level.target) + (level.target == 1 ? " enemy, " : " enemies, ") + std::to_string(level.reward) +
         " coins to win";
}

// The stars kept from the best win of the level, over three empty slots.
void keptStarsRow(eng::GameObject& face, int number) {
  // keptStars counts levels from 0, the cards from 1.
  const int stars = keptStars(number - 1);
  for (int i = 0; i < 3; ++i) {
    // The three stars stand at x -62, 0 and 62, which leaves 14 units between pictures 48 wide.
    const kit::Place place = kit::centred({48, 48}, {static_cast<float>(i - 1) * 62.0f, 148});
    const std::string n = std::to_string(i + 1);
    kit::picture(face, "StarSlot" + n, place, {1.0f, 1.0f, 1.0f, 0.25f}, art::star());
    // All three gold stars are made and the unearned ones switched off: with 2 stars kept, i = 0
    // and 1 stay on and the third shows only its faint slot.
    kit::picture(face, "Star" + n, place, kit::gold, art::star()).setEnabled(i < stars);
  }
}

// `level` counts within the arena and names the button and its handler; `number` counts through
// all arenas and picks the caption, info and stars. A theme out of range falls back to the first
// arena's colour and numbers.
void levelCard(eng::GameObject& page, ButtonActions& actions, int theme, int level) {
  const bool known = theme >= 1 && theme <= themeCount;
  // Theme 3, level 2 gives 5 * 2 + 2 = 12: the card shows a large 2 over "LEVEL 12".
  const int number = known ? levelsPerTheme * (theme - 1) + level : level;
  eng::Button& card = kit::button(page, numbered("Level", level, "Button"), cardPlace, "", actions,
                                  numbered("Level", level, "Sel"), {}, flowLook::arenaColour(known ? theme : 1));
  eng::GameObject& face = card.gameObject();
  kit::label(face, "Number", kit::centred({560, 170}, {0, 40}), std::to_string(level), 150).bold = true;
  kit::label(face, "Caption", kit::centred({560, 50}, {0, -80}), numbered("LEVEL ", number, ""), 30);
  kit::label(face, "Info", kit::centred({560, 40}, {0, -135}), levelInfo(number), 24);
  keptStarsRow(face, number);
}

}  // namespace

void buildThemeSelection(eng::Scene& scene) {
  ButtonActions& actions = scene.createObject("ButtonActions").addComponent<ButtonActions>();
  ThemeLockCheck& locks = scene.createObject("ThemeLockCheck").addComponent<ThemeLockCheck>();
  eng::GameObject& canvas = flowLook::screen(scene);
  eng::GameObject& themes = strip(canvas, "Themes");
  // Indexed by theme - 1, so it needs an entry for every theme up to themeCount. The null entry
  // leaves the first arena without a shade.
  eng::Ref<eng::GameObject>* lockFields[] = {nullptr, &locks.Theme2Lock, &locks.Theme3Lock, &locks.Theme4Lock};
  for (int theme = 1; theme <= themeCount; ++theme) {
    eng::GameObject& p = page(themes, numbered("Theme", theme, "Page"), theme - 1);
    themeCard(p, actions, theme);
    // The hint names the last level of the arena before: theme 2 says "Win level 5 to open".
    if (lockFields[theme - 1])
      *lockFields[theme - 1] = lockOverlay(p, numbered("Theme", theme, "Lock"),
                                           numbered("Win level ", levelsPerTheme * (theme - 1), " to open"));
  }
  frame(canvas, actions, "CHOOSE YOUR ARENA", "Four arenas, five fights each", "ThemeSelPrev", "ThemeSelNext", themes,
        themeCount);
  // Finds the home button by name, so it has to come after frame.
  decor::popCornerButtons(canvas);
  flowLook::backKey(scene, "NewMenu");
}

void buildLevelSelection(eng::Scene& scene) {
  // A stored value outside 1 to themeCount is not corrected: `known` turns false, the levels are
  // numbered from 1 and the heading becomes "CHOOSE A LEVEL".
  const int theme = eng::prefs().getInt(storedKeys::SelectedTheme);
  const bool known = theme >= 1 && theme <= themeCount;
  ButtonActions& actions = scene.createObject("ButtonActions").addComponent<ButtonActions>();
  LevelsLocksCheck& locks = scene.createObject("LevelsLocksCheck").addComponent<LevelsLocksCheck>();
  eng::GameObject& canvas = flowLook::screen(scene);
  eng::GameObject& levels = strip(canvas, "Levels");
  // Level 1 has no shade in any arena; the arenas themselves are locked on the theme screen.
  eng::Ref<eng::GameObject>* lockFields[] = {nullptr, &locks.Level2Lock, &locks.Level3Lock, &locks.Level4Lock,
                                             &locks.Level5Lock};
  for (int level = 1; level <= levelsPerTheme; ++level) {
    eng::GameObject& p = page(levels, numbered("Level", level, "Page"), level - 1);
    levelCard(p, actions, theme, level);
    if (lockFields[level - 1]) {
      // The level just before this one, counted through all arenas: theme 2, level 3 gives 5 * 1 +
      // 3 - 1 = 7.
      const int before = known ? levelsPerTheme * (theme - 1) + level - 1 : level - 1;
      *lockFields[level - 1] = lockOverlay(p, numbered("Level", level, "Lock"), numbered("Win level ", before, " to open"));
    }
  }
  frame(canvas, actions, known ? "ARENA " + std::to_string(theme) + ": " + flowLook::arenaName(theme) : "CHOOSE A LEVEL",
        "Choose a level", "LvlSelPrev", "LvlSelNext", levels, levelsPerTheme);
  // Under the home button, clear of a long arena name in the title, and
  // stepping down should the home button grow to a thumb's size.
  eng::Button& back = kit::button(canvas, "BackButton", kit::pinned({0, 1}, {170, 64}, {24, -108}), "ARENAS", actions,
                                  "LvlSelBack", {}, kit::quiet);
  if (eng::GameObject* home = canvas.find("HomeButton")) kit::keepClear(back.gameObject(), *home, {0, -1}, 8.0f);
  flowLook::backKey(scene, "ThemeSelection");
}
