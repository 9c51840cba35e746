/*
 * Builds the menu's coin balance, its main, settings and store pages, and the exit and story
 * pop-ups. A page starts from stagePage, which lays out the board, title and bars; pageButton and
 * pageText then add to it and enter each part in the page's lists. The pop-ups share popUp in the
 * same way. Every builder ends by storing what it made in the MenuManager, which is how the
 * controller reaches it. Clicks go to the shared Buttons object by method name, so those strings
 * must keep their exact spelling.
 */
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"
#include "menus/buttons.h"
#include "menus/menu_manager.h"
#include "scenes/art.h"
#include "scenes/menu_stage_decorations.h"
#include "scenes/menu_stage_parts.h"
#include "uianim/for_menu_animations.h"

namespace {

// Opaque, so the stage never shows through behind a page's words.
const glm::vec4 board{0.07f, 0.08f, 0.17f, 1.0f};
// Partly clear, so the stage stays dimly visible around a pop-up's opaque board.
const glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.6f};
// The pages stand on the right, leaving the fighters in view on the left.
const kit::Place sidePanel = kit::pinned({1.0f, 0.5f}, {520, 600}, {-40, -20});

// Sets only the direction of the fill; the amount stays at the image's default until something
// changes it.
eng::Image& filledBar(eng::GameObject& parent, std::string name, kit::Place place, glm::vec4 color) {
  eng::Image& bar = kit::picture(parent, std::move(name), place, color, art::roundedPanel());
  bar.type = eng::Image::Type::filled;
  bar.fillMethod = eng::Image::FillMethod::horizontal;
  return bar;
}

// A full-screen shade with a board in the middle that alone takes touches
// while it is open; the back key acts as its button `back`.
eng::GameObject& popUp(MenuStage& stage, std::string name, glm::vec2 size, std::string heading, std::string back) {
  // The shade covers the whole canvas and is the pop-up's root, so switching it on or off takes
  // the board and its buttons along.
  eng::GameObject& root = kit::image(stage.canvas, std::move(name), kit::whole(), shade).gameObject();
  // `back` is a method name on the same Buttons object that the pop-up's own buttons call, so key
  // and button run the same handler.
  root.addComponent<eng::Overlay>().bindBack(stage.buttons, std::move(back));
  eng::Image& panel = kit::picture(root, "Board", kit::centred(size), board, art::roundedPanel());
  kit::label(panel.gameObject(), "Heading", kit::pinned({0.5f, 1}, {size.x - 40, 70}, {0, -24}), std::move(heading),
             44, kit::accent)
      .bold = true;
  // Hidden from the start; callers still add their text and buttons to the board while it is
  // inactive.
  root.setActive(false);
  return root;
}

}  // namespace

// Parts are drawn in the order they are added: the board, the title's bar, the title, then the
// bottom bar. Callers add their own parts afterwards, so those lie on top.
ForMenuAnimations& stagePage(MenuStage& stage, std::string name, Pages kind, kit::Place place, std::string heading) {
  eng::GameObject& root = kit::group(stage.canvas, std::move(name), place);
  ForMenuAnimations& page = root.addComponent<ForMenuAnimations>();
  page._page = kind;
  page.bgBoard = kit::picture(root, "BgBoard", kit::whole(), board, art::roundedPanel());
  // The bars follow the page's width: the side panel's 520 gives a title bar of 480 and a title of
  // 460, so the bar shows 10 units at either end. The place must therefore carry a real width, not
  // a stretched one.
  const float width = place.size.x;
  page.titleBG = filledBar(root, "TitleBG", kit::pinned({0.5f, 1}, {width - 40, 84}, {0, -20}), kit::quiet);
  eng::Image& title = kit::picture(root, "Title", kit::pinned({0.5f, 1}, {width - 60, 76}, {0, -24}), kit::white,
                                   art::gradient("PageTitle", {0.98f, 0.66f, 0.2f, 1.0f}, {0.8f, 0.36f, 0.1f, 1.0f}));
  // Its box stops short of the bar's ends, so what lies under the bar keeps clear of it.
  kit::label(title.gameObject(), "Text", kit::stretched({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}), std::move(heading), 42)
      .bold = true;
  page.title = title;
  page.downBar = kit::picture(root, "DownBar", kit::pinned({0.5f, 0}, {width - 40, 12}, {0, 18}), kit::accent,
                              art::roundedPanel())
                     .gameObject();
  // The page is switched off only once its own parts are in place; what the builders add later
  // joins an inactive page.
  root.setActive(false);
  return page;
}

eng::Button& pageButton(ForMenuAnimations& page, eng::GameObject& parent, std::string name, kit::Place place,
                        std::string caption, MenuStage& stage, std::string method, eng::Button::Argument argument,
                        glm::vec4 color) {
  eng::Button& b = kit::button(parent, std::move(name), place, std::move(caption), stage.buttons, std::move(method),
                               argument, color);
  // The list keeps the order of the calls. A button made with kit::button directly has to be added
  // here by hand to take part in the entrance.
  page.buttons.push_back(b.gameObject());
  return b;
}

eng::Text& pageText(ForMenuAnimations& page, eng::GameObject& parent, std::string name, kit::Place place,
                    std::string text, int fontSize, glm::vec4 color) {
  eng::Text& t = kit::label(parent, std::move(name), place, std::move(text), fontSize, color);
  // Labels made with kit::label, such as the settings page's motto and credits, are not in this
  // list and so do not fade with the page's texts.
  page.texts.push_back(t.gameObject());
  return t;
}

void buildCoinText(MenuStage& stage) {
  eng::Image& panel = kit::picture(stage.canvas, "CoinBalance", kit::pinned({1, 1}, {240, 72}, {-24, -24}),
                                   {0.0f, 0.0f, 0.0f, 0.45f}, art::roundedPanel());
  // The panel is what moves, so the coin and the number, its children, drop in with it.
  decor::dropIn(panel.gameObject());
  // The coin ends at 16 + 48 = 64 and the number starts at 72. Its box is 160 wide and ends at
  // 232, inside the 240 panel.
  kit::picture(panel.gameObject(), "Coin", kit::pinned({0, 0.5f}, {48, 48}, {16, 0}), kit::gold, art::coin());
  eng::Text& coins = kit::label(panel.gameObject(), "CoinsText", kit::pinned({0, 0.5f}, {160, 58}, {72, 0}), "0", 34,
                                kit::white, eng::Text::Align::left);
  coins.bold = true;
  // The "0" is only the starting text; the manager gets the label itself, so the balance can be
  // written into it.
  stage.manager.totalScore = coins;
}

void buildMainPage(MenuStage& stage) {
  ForMenuAnimations& page =
      stagePage(stage, "menuPage", Pages::Menu, kit::pinned({1.0f, 0.5f}, {460, 560}, {-60, -30}), "SWIPE BRAWL");
  eng::GameObject& root = page.gameObject();
  // Each method name also names its button: "OnPlayClick" makes "OnPlayClickButton".
  // decorateMainPage looks up the play and store buttons by these names, so changing a method here
  // means changing it there.
  const char* const rows[][2] = {{"PLAY", "OnPlayClick"},
                                 {"STORE", "StoreClcik"},
                                 {"SETTINGS", "OnSettingsClick"},
                                 {"MULTIPLAYER", "OnMultiPLayerClick"}};
  float y = 110.0f;
  for (const auto& [caption, method] : rows) {
    // The first row is known by its height alone. y runs 110, -5, -100, -195, so only PLAY passes
    // 100 and gets the larger size and the accent colour; a starting y of 100 or less would lose
    // both.
    const bool first = y > 100.0f;
    pageButton(page, root, std::string(method) + "Button", kit::centred({first ? 340.0f : 300.0f, first ? 96.0f : 72.0f}, {0, y}),
               caption, stage, method, {}, first ? kit::accent : kit::quiet);
    y -= first ? 115.0f : 95.0f;
  }
  // Has to follow the loop, as it looks for buttons the loop creates.
  decor::decorateMainPage(page);
  stage.manager.menuPage = page;
}

void buildSettingsPage(MenuStage& stage) {
  ForMenuAnimations& page = stagePage(stage, "settingsPage", Pages::Settings, sidePanel, "SETTINGS");
  eng::GameObject& root = page.gameObject();
  MenuManager& m = stage.manager;
  eng::Image& artwork = kit::picture(root, "settignImage", kit::centred({420, 230}, {0, 90}), kit::white,
                                     art::gradient("SettingsArt", {0.2f, 0.3f, 0.6f, 1.0f}, {0.08f, 0.1f, 0.25f, 1.0f}));
  // A child of the artwork, so it moves and hides with the picture.
  m.settingsMotto = kit::label(artwork.gameObject(), "Motto", kit::stretched({0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}),
                               "One finger.\nFour arenas.\nTwenty fights.", 30);
  m.settignImage = artwork;
  // Lies at the same centre as the artwork and is added after it, so it is drawn over the picture.
  eng::Text& credits = kit::label(root, "CreditText", kit::centred({420, 190}, {0, 90}),
                                  "SWIPE BRAWL\n\nGame, art and sound\nby the Swipe Brawl team", 26);
  // Fully transparent at first, so the artwork and motto are seen alone until the alpha is raised.
  credits.color = {1.0f, 1.0f, 1.0f, 0.0f};
  m.CreditText = credits;
  // Shows a picture instead of a caption, so it is not made with pageButton. The click binding and
  // the entry in the page's button list are therefore done by hand below.
  eng::Image& sound = kit::image(root, "soundTarget", kit::centred({96, 96}, {-110, -110}), kit::white, art::speakerOn());
  sound.gameObject().addComponent<eng::Button>().bindClick(stage.buttons, "OnSoundButtonClick");
  page.buttons.push_back(sound.gameObject());
  m.soundTarget = sound;
  m.soundOff = art::speakerOn();
  m.soundOn = art::speakerOff();
  pageButton(page, root, "CreditsButton", kit::centred({200, 80}, {90, -110}), "CREDITS", stage, "OnCreditsClick", {},
             kit::quiet);
  pageButton(page, root, "HomeButton", kit::centred({240, 76}, {0, -215}), "HOME", stage, "OnSettingsHomeClick");
  m.settingsPage = page;
}

// An honest store: the balance, how coins are earned, and the way to spend them.
void buildStorePage(MenuStage& stage) {
  ForMenuAnimations& page = stagePage(stage, "storePage", Pages::Store, sidePanel, "STORE");
  eng::GameObject& root = page.gameObject();
  // Both texts go through pageText so that they fade in with the page.
  pageText(page, root, "HowToEarn", kit::centred({460, 200}, {0, 90}),
           "Coins are earned in the arenas:\nevery landed blow,\nevery won fight\nand the daily bonus add to them.",
           26, kit::muted);
  pageText(page, root, "SpendThem", kit::centred({460, 60}, {0, -40}), "Spend them on gear in Upgrades.", 26);
  pageButton(page, root, "UpgradesButton", kit::centred({300, 80}, {0, -120}), "UPGRADES", stage,
             "OnStoreUpgradesClick");
  // BACK and HOME sit side by side, from -215 to -15 and from 15 to 215, and call different
  // handlers.
  pageButton(page, root, "BackButton", kit::centred({200, 72}, {-115, -220}), "BACK", stage, "OnBackOfStore", {},
             kit::quiet);
  pageButton(page, root, "HomeButton", kit::centred({200, 72}, {115, -220}), "HOME", stage, "StoreHomeClcik", {},
             kit::quiet);
  stage.manager.storePage = page;
}

void buildExitPopUp(MenuStage& stage) {
  // The back key shares its handler with STAY, so pressing it closes the pop-up instead of
  // quitting.
  eng::GameObject& popup = popUp(stage, "exitPopUp", {600, 320}, "LEAVE THE GAME?", "OnCloseExitPopUp");
  // popUp gives its panel this name, so the lookup finds it; a rename there has to be repeated
  // here and in buildStoryText.
  eng::GameObject& board = *popup.find("Board");
  kit::button(board, "ExitYesButton", kit::pinned({0.5f, 0}, {220, 84}, {-125, 40}), "QUIT", stage.buttons,
              "OnExitYesClick", {}, kit::quiet);
  kit::button(board, "ExitNoButton", kit::pinned({0.5f, 0}, {220, 84}, {125, 40}), "STAY", stage.buttons,
              "OnCloseExitPopUp");
  stage.manager.exitPopUp = popup;
}

void buildStoryText(MenuStage& stage) {
  // The back key and NEXT call the same handler, so either one moves the story on.
  eng::GameObject& story = popUp(stage, "storyUi", {860, 440}, "THE ROOFTOP", "OnStoryNextClicked");
  eng::GameObject& board = *story.find("Board");
  kit::label(board, "Story", kit::centred({780, 220}, {0, 10}),
             "Every night the city's toughest fighters\nclimb to the roofs.\n"
             "Four arenas, twenty fights, one finger.\n"
             "Swipe to kick, tap to punch, and earn your name.",
             28, kit::muted);
  // The button reaches 36 + 84 = 120 units above the board's foot, exactly where the story's box
  // begins (220 + 10 - 110). A taller button or box would overlap.
  kit::button(board, "StoryNextButton", kit::pinned({0.5f, 0}, {240, 84}, {0, 36}), "NEXT", stage.buttons,
              "OnStoryNextClicked");
  stage.manager.storyUi = story;
}
