#pragma once

// The one sound switch of the game, shared by the menu and the fight: it
// mutes through the listener volume and remembers the choice in
// StaticVariables::soundVal for the rest of the run, never in the store.
namespace soundSwitch {

// A press: mutes while anything can be heard, unmutes otherwise. Returns
// whether the game is now muted.
bool toggle();
// A scene start: sets the volume from the remembered choice. Returns whether
// the game is muted.
bool apply();

}  // namespace soundSwitch
