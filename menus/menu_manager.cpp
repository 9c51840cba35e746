#include "menus/menu_manager.h"

MenuManager* MenuManager::_instance = nullptr;
bool MenuManager::gotoLevelSelction = false;
bool MenuManager::gotoUpgradePage = false;
bool MenuManager::gotostore = false;

void MenuManager::onEnable() {
  if (!_instance) _instance = this;
}

void MenuManager::onDisable() {
  if (_instance == this) _instance = nullptr;
}

// The menu stage's pages, sound switch and story come with the stage itself.
void MenuManager::OnBackButton() {}

void MenuManager::OnSoundClick() {}

void MenuManager::OnStoryNextClick() {}
