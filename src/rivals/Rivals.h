// The rival nations (AASA, SEAM, the URF and the aliens): their new-game set-up,
// their turn, and the story events of every turn.
#pragma once

#include "state/Game.h"

namespace kv {

// The new-game set-up, called by the colony screen's load: tech levels and
// their countdowns, then InitRelations, then SetUpRivalColonies.
void InitRivals(Game& g);
// Moods 50 (the aliens 0); every word towards the player "Never Met", every
// word between two nations "War Passive".
void InitRelations(Game& g);
// The starting colonies: the URF base "Shikoku", two AASA colonies on Delos,
// two SEAM colonies on Samos and six alien colonies.
void SetUpRivalColonies(Game& g);

// The story and the natural disasters of every turn.
void RunStoryEvents(Game& g);
// The rival nations' turn, the last step before the redraw: their growth and
// expansion with the nations' turn inside (rivals/Nations.h).
void RivalsTurn(Game& g);

}  // namespace kv
