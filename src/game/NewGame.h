// The start of a new game: one path for the main menu, the colony screen and
// kv_play.
#pragma once

#include "state/Game.h"

namespace kv {

// The main menu's first showing in a run: backdrops, sound effects and music
// on, the game marked initialised, and every variable at its new-game value.
void NewGameState(Game& g);
// A new game as the main menu's New makes it: the new-game state above, then
// the first world the colony screen's load builds (BuildFirstWorld).
void StartNewGame(Game& g);

}  // namespace kv
