// The turn: one function runs every subsystem's step in their fixed order. The
// colony screen's one-turn button and its auto-turn timer only call it.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "state/Game.h"

namespace kv {

enum class TurnForm {
  Button,  // the one-turn button: a click sound first, compaction every 100th turn
  Timer,   // the auto-turn timer
};

// One step of a turn. It has no empty form: a TurnSteps must name every one
// of its steps (designated initializers, `.moveVessels = ...`), and one left
// out does not compile.
template <class Signature>
struct TurnStep : std::function<Signature> {
  TurnStep() = delete;
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, std::nullptr_t> && std::is_constructible_v<std::function<Signature>, F>)
  TurnStep(F&& f) : std::function<Signature>(std::forward<F>(f)) {}
};

// The steps of a turn, in the order they run. The game uses StandardTurnSteps();
// tests put recording stand-ins in their place.
struct TurnSteps {
  TurnStep<void(Game&)> checkAllOffline;
  TurnStep<void(Game&)> updateMoraleAndCommerce;
  TurnStep<void(Game&)> advanceResearch;
  TurnStep<void(Game&)> runStoryEvents;
  TurnStep<void(Game&, int)> updateColonyEconomy;  // for every colony, the blank entry included
  TurnStep<void(Game&)> advanceProduction;
  TurnStep<void(Game&)> moveVessels;
  TurnStep<void(Game&)> processProbeArrivals;
  TurnStep<void(Game&)> refreshResourcePanel;
  TurnStep<void(Game&)> rivalsTurn;
  TurnStep<void(Game&, int)> drawColonyMap;  // the first colony named SelectedColonyName
  TurnStep<void(Game&)> compactArrays;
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
