// Research: the turn step that earns research points, spends them on the
// current topic and completes it, and the Science window it opens then.
#pragma once

#include "state/Game.h"

namespace kv {

// The research points of one pass: the finished laboratories (3 each) and
// research centres (7 each) of every colony, compounded by the universities,
// plus the colonies of partners at "Peace Great", plus 1.
Int32 ResearchPoints(const Game& g);

// The research step of every turn. When the topic current at its start
// completes, the Science window Form5 opens and the step waits for it.
void AdvanceResearch(Game& g);

}  // namespace kv
