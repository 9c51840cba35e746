/*
 * Builds the screen of a running fight: a referee object that carries the managers, and a canvas
 * with the HUD, two result pages and the panels over the fight. Each builder makes its widgets and
 * stores references to them in UiManager, GameManager or a page's ForMenuAnimations, while buttons
 * are bound by method name to a component. The referee's components must therefore exist before
 * the widgets, and the counters before the corner buttons. The work is a coroutine that reports
 * progress between sections; buildFightHud runs that same coroutine to its end in one call.
 */
#include "scenes/fight_hud.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"
#include "engine/ui/width_fit.h"
#include "fight/game_manager.h"
#include "fight/skip_level.h"
#include "fight/ui_manager.h"
#include "menus/buttons.h"
#include "scenes/art.h"
#include "scenes/rival_panel.h"
#include "scenes/ui_kit.h"
#include "uianim/for_menu_animations.h"
#include "uianim/number_count.h"

namespace {

using kit::accent;
using kit::gold;
using kit::muted;
using kit::picture;
using kit::quiet;
// Some functions below take a parameter named `board`, an object, that hides this colour; popUp
// and resultPage use the colour itself.
const glm::vec4 board{0.09f, 0.1f, 0.2f, 1.0f};
const glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 unlitStar{1.0f, 1.0f, 1.0f, 0.18f};
constexpr float margin = 24.0f;  // between the screen's edge and what stands at it

// A full-screen layer that shrinks evenly where the screen is narrower than
// `width` and a margin either side.
void fitWidth(eng::GameObject& layer, float width) {
  // The 720 wide result board, for example, asks for 720 + 2 * 24 = 768 units.
  layer.addComponent<eng::WidthFit>().minWidth = width + 2.0f * margin;
}

// A bar that shows a value by how much of its width is drawn, so its rectangle never has to be
// resized. The fill amount is not set here. The image belongs to the new object; callers store a
// reference to it.
eng::Image& filledBar(eng::GameObject& parent, std::string name, kit::Place place, glm::vec4 color) {
  eng::Image& bar = picture(parent, std::move(name), place, color, art::roundedPanel());
  bar.type = eng::Image::Type::filled;
  bar.fillMethod = eng::Image::FillMethod::horizontal;
  return bar;
}

// A full-screen panel over the fight, with a board in the middle, that alone
// takes touches while it is open; starts closed. The back key acts as `back`
// of `target`, or closes the panel.
eng::GameObject& popUp(eng::GameObject& canvas, std::string name, glm::vec2 boardSize, std::string heading,
                       eng::Component* target = nullptr, std::string back = {}) {
  // The dimming image is the root of the panel, so one setActive on it opens or closes the shade,
  // the board and what stands on the board together.
  eng::GameObject& root = kit::image(canvas, std::move(name), kit::whole(), shade).gameObject();
  eng::Overlay& overlay = root.addComponent<eng::Overlay>();
  // The target has to exist before the panel does. Without one no handler is bound, and the back
  // key just closes the panel, as for the skip pop-up.
  if (target) overlay.bindBack(*target, std::move(back));
  fitWidth(root, boardSize.x);
  // panelButton, text and skipPopUp find this child by the name "Board", so the name has to change
  // in all of them together.
  eng::Image& panel = picture(root, "Board", kit::centred(boardSize), board, art::roundedPanel());
  kit::label(panel.gameObject(), "Heading", kit::pinned({0.5f, 1}, {boardSize.x - 40, 70}, {0, -24}), std::move(heading), 46,
             accent)
      .bold = true;
  // Callers go on adding text and buttons to the closed panel; they show once the root is
  // activated.
  root.setActive(false);
  return root;
}

// --- the HUD of a running fight -------------------------------------------

// The HUD's top row: the health bars at the left, the star bar in the middle,
// the sound and pause buttons at the right, the counters under them. It needs
// `hudWidth` canvas units; on a narrower screen (4:3) the whole HUD shrinks
// evenly instead of running together.
constexpr float gap = 16.0f;
constexpr glm::vec2 healthSize{340, 36};
constexpr glm::vec2 enemyHealthSize{280, 28};
constexpr glm::vec2 starBarSize{360, 28};
constexpr glm::vec2 pauseSize{72, 64};
constexpr glm::vec2 soundSize{64, 64};
constexpr float buttonGap = 12.0f;
constexpr float cornerWidth = pauseSize.x + buttonGap + soundSize.x;
// Both sides get the width of the wider one, so the star bar can stay centred: 2 * (24 + max(340,
// 148) + 16) + 360 = 1120 units. The expression follows the sizes above, so a wider bar or button
// changes it too.
constexpr float hudWidth =
    2.0f * (margin + std::max(healthSize.x, cornerWidth) + gap) + starBarSize.x;

// Each bar is a dark back with the fill and its caption as children, both stretched over the whole
// back, so moving or hiding the back takes them along.
void healthBar(eng::GameObject& area, UiManager& ui) {
  eng::Image& back = picture(area, "HealthBack", kit::pinned({0, 1}, healthSize, {margin, -margin}), shade,
                             art::roundedPanel());
  ui.playerHealth = filledBar(back.gameObject(), "PlayerHealth", kit::whole(), {0.35f, 0.85f, 0.35f, 1.0f});
  ui.playerHealthText = kit::label(back.gameObject(), "HealthLabel", kit::whole(), "HEALTH", 20);
  // The player's bar reaches from 24 to 60 units below the top edge, so at 70 this one leaves a
  // gap of 10.
  eng::Image& enemy = picture(area, "EnemyHealthBack", kit::pinned({0, 1}, enemyHealthSize, {margin, -70}), shade,
                              art::roundedPanel());
  // The reference is to the back, not the fill, so the whole enemy bar can be switched at once. It
  // starts hidden, unlike the player's.
  ui.enemyHealthBar = enemy.gameObject();
  ui.enemyHealth = filledBar(enemy.gameObject(), "EnemyHealth", kit::whole(), {0.9f, 0.3f, 0.25f, 1.0f});
  ui.enemyHealthText = kit::label(enemy.gameObject(), "EnemyHealthLabel", kit::whole(), "ENEMY", 18);
  enemy.gameObject().setActive(false);
}

// The stars sit over the bar at the marks that light them.
void starBar(eng::GameObject& area, UiManager& ui) {
  eng::Image& back = picture(area, "ScoreBar", kit::pinned({0.5f, 1}, starBarSize, {0, -30}), shade, art::roundedPanel());
  ui.scoreBarDown = filledBar(back.gameObject(), "ScoreBarDown", kit::whole(), gold);
  // Fractions of the bar's width, one for each entry of ui.stars; a longer ui.stars needs more
  // marks here. These only place the stars, so they have to agree with the fill at which a star is
  // lit.
  const float marks[] = {0.2f, 0.6f, 0.9f};
  for (std::size_t i = 0; i < ui.stars.size(); ++i) {
    // Taking off 24, half a star's width, centres the star on its mark: 0.2 * 360 - 24 = 48 for
    // the first, then 192 and 300.
    const kit::Place place = kit::pinned({0, 0.5f}, {48, 48}, {marks[i] * starBarSize.x - 24, 0});
    const std::string n = std::to_string(i + 1);
    // The faint slot and the gold star share one place, so the slot still marks the spot while the
    // star is hidden. Only the gold star is handed to the UiManager.
    picture(back.gameObject(), "StarSlot" + n, place, unlitStar, art::star());
    ui.stars[i] = picture(back.gameObject(), "Star" + n, place, gold, art::star());
  }
}

void counters(eng::GameObject& area, UiManager& ui) {
  // The corner buttons end 16 + 64 = 80 units below the top, so a panel at 90 starts 10 below
  // them, the same gap that corner() asks keepClear to hold. corner() finds the panel by its name.
  eng::Image& panel = picture(area, "Counters", kit::pinned({1, 1}, {250, 130}, {-margin, -90}), shade,
                              art::roundedPanel());
  eng::GameObject& p = panel.gameObject();
  picture(p, "Coin", kit::pinned({0, 1}, {36, 36}, {16, -10}), gold, art::coin());
  ui.score = kit::label(p, "Score", kit::pinned({0, 1}, {180, 40}, {60, -8}), "0", 32, gold, eng::Text::Align::left);
  ui.hits = kit::label(p, "Hits", kit::pinned({0, 1}, {220, 34}, {16, -52}), "Hits :  0", 24, kit::white,
                       eng::Text::Align::left);
  ui.target = kit::label(p, "Target", kit::pinned({0, 1}, {220, 34}, {16, -88}), "Target :  0", 24, kit::white,
                         eng::Text::Align::left);
}

// Where the buttons grow to a thumb's size (a small phone), the sound button
// and the counters under them step aside.
void corner(eng::GameObject& area, UiManager& ui, Buttons& buttons) {
  eng::GameObject& pause = kit::button(area, "PauseButton", kit::pinned({1, 1}, pauseSize, {-margin, -16}), "II",
                                       buttons, "OnPauseClick", {}, quiet)
                               .gameObject();
  // Offsets from the right edge are negative: -24 - 72 - 12 = -108 puts the sound button's right
  // side 12 units left of the pause button.
  const glm::vec2 soundAt{-margin - pauseSize.x - buttonGap, -16};
  eng::Image& sound = kit::image(area, "SoundButton", kit::pinned({1, 1}, soundSize, soundAt), kit::white, art::speakerOn());
  // Made from an image and a Button component instead of kit::button, because it shows a picture
  // and the UiManager needs that image as soundTarget.
  sound.gameObject().addComponent<eng::Button>().bindClick(buttons, "OnSoundButtonClick");
  kit::keepClear(sound.gameObject(), pause, {-1, 0}, buttonGap);
  // Without the panel the lookup gives null and the step is skipped, so counters() has to run
  // before corner() for the panel to make way.
  if (eng::GameObject* counters = area.find("Counters")) kit::keepClear(*counters, pause, {0, -1}, 10.0f);
  ui.soundTarget = sound;
  ui.soundOff = art::speakerOn();
  ui.soundOn = art::speakerOff();
}

// The parent of the HUD's parts, kept apart from the pages and panels, which hang directly on the
// canvas. Shrinking this area or switching it off therefore leaves those alone.
eng::GameObject& playArea(eng::GameObject& canvas, UiManager& ui) {
  eng::GameObject& area = kit::group(canvas, "PlayAreaUi", kit::whole());
  area.addComponent<eng::WidthFit>().minWidth = hudWidth;
  ui.playAreaUi = area;
  return area;
}

// --- the result pages ------------------------------------------------------

// The parts every result page animates; the buttons end at half size, so
// they are laid out at twice the size they show at.
struct PageParts {
  // Both are references to objects that the scene owns, so the struct can be returned by value but
  // must not outlive the page.
  ForMenuAnimations& page;
  eng::GameObject& board;
};

// Builds the frame shared by both result pages and hands its parts to the page's
// ForMenuAnimations. The caller adds figures, messages and buttons, and stores the page in the
// UiManager. No Overlay is added here, unlike in popUp, so no back action is bound.
PageParts resultPage(eng::GameObject& canvas, std::string name, Pages kind, std::string heading, glm::vec4 ribbon) {
  const glm::vec2 boardSize{720, 500};
  eng::GameObject& root = kit::image(canvas, std::move(name), kit::whole(), shade).gameObject();
  fitWidth(root, boardSize.x);
  ForMenuAnimations& page = root.addComponent<ForMenuAnimations>();
  page._page = kind;
  // The board spans 240 down to -260 on the page. The title ribbon, from 280 to 184, sits across
  // its top edge, and the bar at -250 lies just inside its bottom edge.
  eng::Image& bgBoard = picture(root, "BgBoard", kit::centred(boardSize, {0, -10}), board, art::roundedPanel());
  page.bgBoard = bgBoard;
  page.titleBG = filledBar(root, "TitleBG", kit::centred({640, 96}, {0, 232}), ribbon);
  // The image has zero alpha: it gives the animation one object that carries the title text
  // without drawing a box over the ribbon.
  eng::Image& title = picture(root, "Title", kit::centred({600, 90}, {0, 232}), {1, 1, 1, 0}, art::solid());
  kit::label(title.gameObject(), "Text", kit::whole(), std::move(heading), 52).bold = true;
  page.title = title;
  eng::Image& bar = picture(root, "DownBar", kit::centred({640, 14}, {0, -250}), ribbon, art::roundedPanel());
  page.downBar = bar.gameObject();
  root.setActive(false);
  return {page, bgBoard.gameObject()};
}

// Adds a button to the page itself, not to the board, and lists it in page.buttons so that it is
// animated with the others. At half size the 300 by 120 button shows as 150 by 60, so callers
// space the centres 170 apart to leave gaps of 20.
void pageButton(ForMenuAnimations& page, std::string name, float x, std::string caption, Buttons& buttons,
                std::string method, glm::vec4 color) {
  eng::Button& b = kit::button(page.gameObject(), std::move(name), kit::centred({300, 120}, {x, -200}), std::move(caption),
                               buttons, std::move(method), {}, color);
  page.buttons.emplace_back(b.gameObject());
}

// One row of the win figures: a caption and its number, both fading in.
eng::Text& figure(ForMenuAnimations& page, eng::GameObject& board, const std::string& name, const char* caption,
                  float y) {
  // The caption covers -260 to 40 and the number 60 to 260, aligned to the outer sides, which
  // leaves 20 units between their boxes.
  eng::Text& c = kit::label(board, name + "Label", kit::centred({300, 34}, {-110, y}), caption, 26, muted,
                            eng::Text::Align::left);
  eng::Text& v = kit::label(board, name + "Value", kit::centred({200, 34}, {160, y}), "0", 28, kit::white,
                            eng::Text::Align::right);
  // Both texts are listed, the caption first, so page.texts keeps the order in which the rows are
  // built. A text left out of the list does not take part in the fade.
  page.texts.emplace_back(c.gameObject());
  page.texts.emplace_back(v.gameObject());
  return v;
}

// A figure that counts up when the page opens.
eng::Text& countedFigure(ForMenuAnimations& page, eng::GameObject& board, const std::string& name, const char* caption,
                         float y) {
  eng::Text& v = figure(page, board, name, caption, y);
  // The counter sits on the same object as the number's text; the caption gets none.
  v.gameObject().addComponent<NumberCount>();
  return v;
}

// The way on comes first and stands out; the page's other ways stay beside it.
void levelCompletePage(eng::GameObject& canvas, UiManager& ui, Buttons& buttons) {
  PageParts parts = resultPage(canvas, "LevelComplete", Pages::levelComplete, "LEVEL COMPLETE", accent);
  ForMenuAnimations& page = parts.page;
  for (std::size_t i = 0; i < ui.levelCompleteStars.size(); ++i) {
    // Subtracting 1 from the index centres a row of three: x is -110, 0 and 110. Another number of
    // stars needs another offset.
    const kit::Place place = kit::centred({84, 84}, {(static_cast<float>(i) - 1.0f) * 110.0f, 150});
    const std::string n = std::to_string(i + 1);
    picture(parts.board, "StarSlot" + n, place, unlitStar, art::star());
    ui.levelCompleteStars[i] = picture(parts.board, "Star" + n, place, gold, art::star());
  }
  // Rows are 34 units tall and 34 apart, so they touch without overlapping. The first reaches up
  // to 107, just under the stars, whose lower edge is at 108.
  ui.levlCompTarget = figure(page, parts.board, "Enemies", "Enemies", 90);
  ui.levelCompHits = figure(page, parts.board, "Hits", "Hits", 56);
  ui.levlCompTime = figure(page, parts.board, "Seconds", "Seconds", 22);
  ui.levelCompreward = figure(page, parts.board, "Reward", "Reward", -12);
  // The two coin rows count up; the four above them are plain figures.
  ui.levelCompEarned = countedFigure(page, parts.board, "Earned", "Coins earned", -46);
  ui.totalScoreVal = countedFigure(page, parts.board, "Coins", "Coins now", -80);
  // Four buttons at steps of 170 are centred on the page: the outer ones reach 255 + 75 = 330 at
  // their shown size, inside the board's half width of 360.
  pageButton(page, "CompleteReplayButton", -255, "LEVELS", buttons, "OnReplay", quiet);
  pageButton(page, "CompleteNextButton", -85, "ARENAS", buttons, "LevelCompleteNext", quiet);
  pageButton(page, "CompleteMenuButton", 85, "MENU", buttons, "OnMenuClick", quiet);
  pageButton(page, "CompleteNextFightButton", 255, "NEXT FIGHT", buttons, "OnNextFightClick", accent);
  ui.levelComplete = page;
}

// The failed page never fades texts in: its message belongs to the board,
// which grows in with it.
void levelFailPage(eng::GameObject& canvas, UiManager& ui, Buttons& buttons) {
  const glm::vec4 red{0.8f, 0.22f, 0.2f, 1.0f};
  PageParts parts = resultPage(canvas, "LevelFail", Pages::levelFail, "LEVEL FAILED", red);
  ForMenuAnimations& page = parts.page;
  kit::label(parts.board, "Message", kit::centred({640, 50}, {0, 60}), "Your fighter is down.", 36);
  kit::label(parts.board, "Hint", kit::centred({640, 40}, {0, 10}), "Pick the level again and keep swiping.", 26, muted);
  eng::Image& view = picture(page.gameObject(), "ViewRect", kit::centred({640, 200}, {0, 20}), {1, 1, 1, 0.05f},
                             art::roundedPanel());
  // This turns off the image only, so the object handed to page.viewRect stays active but draws
  // nothing until the image is enabled.
  view.setEnabled(false);
  page.viewRect = view.gameObject();
  pageButton(page, "FailReplayButton", -170, "LEVELS", buttons, "OnReplay", quiet);
  pageButton(page, "FailMenuButton", 0, "MENU", buttons, "OnMenuClick", quiet);
  pageButton(page, "FailRetryButton", 170, "RETRY", buttons, "OnRetryClick", accent);
  ui.levelFail = page;
}

// --- the panels over a fight --------------------------------------------------

void panelButton(eng::GameObject& popup, std::string name, float x, std::string caption, eng::Component& target,
                 std::string method, glm::vec4 color = accent) {
  // The popup must come from popUp, which makes the "Board" child. Two buttons at -125 and 125,
  // each 220 wide, leave 30 units between them.
  kit::button(*popup.find("Board"), std::move(name), kit::pinned({0.5f, 0}, {220, 80}, {x, 36}), std::move(caption), target,
              std::move(method), {}, color);
}

void text(eng::GameObject& popup, std::string body) {
  kit::label(*popup.find("Board"), "Body", kit::centred({560, 100}, {0, 10}), std::move(body), 28, muted);
}

void pausePanel(eng::GameObject& canvas, UiManager& ui, Buttons& buttons) {
  // The back key and RESUME share one handler, so both ways of closing the panel resume the fight
  // alike.
  eng::GameObject& pause = popUp(canvas, "PauseUi", {560, 340}, "PAUSED", &buttons, "OnUnPause");
  panelButton(pause, "ResumeButton", -125, "RESUME", buttons, "OnUnPause");
  panelButton(pause, "PauseMenuButton", 125, "MENU", buttons, "OnMenuClick", quiet);
  ui.pauseUi = pause;
}

void exitPanel(eng::GameObject& canvas, UiManager& ui, Buttons& buttons) {
  // The back key counts as STAY: leaving the fight takes a press on LEAVE.
  eng::GameObject& exit = popUp(canvas, "ExitUi", {600, 340}, "LEAVE THE FIGHT?", &buttons, "OnCloseExitPopUp");
  text(exit, "The fight so far will be lost.");
  panelButton(exit, "ExitYesButton", -125, "LEAVE", buttons, "OnMenuClick", quiet);
  panelButton(exit, "ExitNoButton", 125, "STAY", buttons, "OnCloseExitPopUp");
  ui.exitUi = exit;
}

void storyPanel(eng::GameObject& canvas, UiManager& ui, Buttons& buttons) {
  // The back key does the same as NEXT, so the story cannot be closed without running
  // OnStoryNextClicked.
  eng::GameObject& story = popUp(canvas, "StoryUi", {760, 380}, "THE STREETS", &buttons, "OnStoryNextClicked");
  text(story, "Four arenas, twenty fights. Clear every street to be the last one standing.");
  panelButton(story, "StoryNextButton", 0, "NEXT", buttons, "OnStoryNextClicked");
  ui.storyUi = story;
}

void skipPopUp(eng::GameObject& canvas, GameManager& gm) {
  // No back target is given: SkipLevel is added to the root that popUp returns, so it does not
  // exist yet. The back key closes the panel without calling SkipLevel_No.
  eng::GameObject& popup = popUp(canvas, "SkipLevelPopUp", {640, 380}, "STUCK HERE?");
  SkipLevel& skip = popup.addComponent<SkipLevel>();
  // The price comes from SkipLevel itself, so the offer follows a change of the constant.
  text(popup, "Skip to the next level for " + std::to_string(SkipLevel::price) + " coins.");
  picture(*popup.find("Board"), "Coin", kit::centred({56, 56}, {0, -50}), gold, art::coin());
  panelButton(popup, "SkipYesButton", -125, "SKIP", skip, "SkipLevel_Yes");
  panelButton(popup, "SkipNoButton", 125, "NO", skip, "SkipLevel_No", quiet);
  // This panel is kept by the GameManager, while the pause, exit and story panels go to the
  // UiManager.
  gm.SkipLevelPopUp = popup;
}

}  // namespace

// `sceneValues` is taken by value because a coroutine outlives the call that starts it; a
// reference could dangle between steps. `scene` and `built` are references and have to live until
// the task is finished.
eng::BuildTask buildFightHudInSteps(eng::Scene& scene, levelsData sceneValues, FightHud& built) {
  // The number of co_yields below. They give 0.1, 0.2 and so on up to 1.0, so adding or removing a
  // step means changing this too.
  constexpr float pieces = 10.0f;
  float done = 0.0f;
  eng::GameObject& referee = scene.createObject("GameManager");
  GameManager& gm = referee.addComponent<GameManager>();
  gm.targetCount = sceneValues.target;
  gm.targetHits = sceneValues.hits;
  gm.reward = sceneValues.reward;
  gm.targetTime = sceneValues.time;
  UiManager& ui = referee.addComponent<UiManager>();
  Buttons& buttons = referee.addComponent<Buttons>();
  // Filled before the first yield, so the caller can wire to the managers early, though many of
  // the UiManager's widgets are still to come.
  built = {gm, ui, buttons};

  eng::GameObject& canvas = kit::canvas(scene, "FightCanvas", 10);
  eng::GameObject& area = playArea(canvas, ui);
  healthBar(area, ui);
  co_yield ++done / pieces;
  starBar(area, ui);
  co_yield ++done / pieces;
  counters(area, ui);
  // Shares a step with the counters, so it has no yield of its own and is not counted in `pieces`.
  buildRivalPanel(referee, canvas, area);
  co_yield ++done / pieces;
  corner(area, ui, buttons);
  co_yield ++done / pieces;
  levelCompletePage(canvas, ui, buttons);
  co_yield ++done / pieces;
  levelFailPage(canvas, ui, buttons);
  co_yield ++done / pieces;
  pausePanel(canvas, ui, buttons);
  co_yield ++done / pieces;
  exitPanel(canvas, ui, buttons);
  co_yield ++done / pieces;
  storyPanel(canvas, ui, buttons);
  co_yield ++done / pieces;
  skipPopUp(canvas, gm);
  co_yield ++done / pieces;
}

FightHud buildFightHud(eng::Scene& scene, const levelsData& sceneValues) {
  FightHud built;
  // `built` is a local that the task writes through a reference, so the task has to be finished
  // before this function returns.
  buildFightHudInSteps(scene, sceneValues, built).finish();
  return built;
}
