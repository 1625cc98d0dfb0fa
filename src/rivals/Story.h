// The story of the colony: the scripted events of every turn (advisor notes on
// the player's progress, terraforming Salamis, the SEAM experiment on Theseus,
// the arrays of Thera, the Delos virus, the alien star destroyer, the asteroid,
// the celebration and the greetings of the first turn) and the three endings.
#pragma once

#include "state/Game.h"

namespace kv {

// The story step of the turn (the body of RunStoryEvents): the disaster pass,
// then every scripted event in its fixed order. An ending ends the program
// through ForceQuit, so nothing after it runs.
void RunStory(Game& g);

// The Thera arrays' beam: every colony on Samos (the player's, SEAM's and
// AASA's) is emptied of life.
void DrainSamos(Game& g);

// The three endings: their scenes, the failure note, then the forced quit.
[[noreturn]] void NovaEnding(Game& g);
[[noreturn]] void StarDestroyerEnding(Game& g);
[[noreturn]] void AsteroidEnding(Game& g);

}  // namespace kv
