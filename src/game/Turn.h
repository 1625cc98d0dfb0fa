// The turn: one function runs every subsystem's step in their fixed order. The
// colony screen's one-turn button and its auto-turn timer only call it.
#pragma once

#include <functional>

#include "state/Game.h"

namespace kv {

enum class TurnForm {
  Button,  // the one-turn button: a click sound first, compaction every 100th turn
  Timer,   // the auto-turn timer
};

// The steps of a turn, in the order they run. The game uses StandardTurnSteps();
// tests put recording stand-ins in their place.
struct TurnSteps {
  std::function<void(Game&)> checkAllOffline;
  std::function<void(Game&)> updateMoraleAndCommerce;
  std::function<void(Game&)> advanceResearch;
  std::function<void(Game&)> runStoryEvents;
  std::function<void(Game&, int)> updateColonyEconomy;  // for every colony, the blank entry included
  std::function<void(Game&)> advanceProduction;
  std::function<void(Game&)> moveVessels;
  std::function<void(Game&)> processProbeArrivals;
  std::function<void(Game&)> refreshResourcePanel;
  std::function<void(Game&)> rivalsTurn;
  std::function<void(Game&, int)> drawColonyMap;  // the first colony named SelectedColonyName
  std::function<void(Game&)> compactArrays;
};
const TurnSteps& StandardTurnSteps();

// Takes one turn. Returns false, doing nothing, while another turn runs (a
// wait or a modal box inside a turn delivers timer ticks and clicks) or once
// the program is ending. A step that ends the game throws GameEnded out of
// here, and no later step runs; TurnRunning is cleared either way.
bool RunTurn(Game& g, TurnForm form, const TurnSteps& steps = StandardTurnSteps());

// The turn's redraw: the ground map of the first colony named
// SelectedColonyName; nothing when none is.
void RedrawShownColony(Game& g, int colonyIndex);

}  // namespace kv
