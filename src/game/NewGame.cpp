/*
 * Chains the state reset and the world building; five flags are set before InitGameState runs.
 */
#include "game/NewGame.h"

#include "game/FirstWorld.h"

namespace kv {

void NewGameState(Game& g) {
  g.BackdropsOn = kTrue;
  g.SoundEffectsOn = kTrue;
  g.MusicOn = kTrue;
  g.SpareFlag = kTrue;
  g.GameInitialized = kTrue;
  InitGameState(g);
}

void StartNewGame(Game& g) {
  NewGameState(g);
  BuildFirstWorld(g);
}

}  // namespace kv
