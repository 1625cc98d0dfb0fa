/*
 * Takes one turn by calling a table of steps on the shared Game; the standard table binds them to
 * the real subsystem functions. The turn is counted first, so every step sees the new number. An
 * exception from a step skips the rest and passes through the guard to the caller.
 */
#include "game/Turn.h"

#include "colony/ColonyMap.h"
#include "colony/Economy.h"
#include "colony/ResourcePanel.h"
#include "fleet/Compaction.h"
#include "fleet/Movement.h"
#include "player/Interaction.h"
#include "research/Research.h"
#include "rivals/Rivals.h"
#include "survey/Survey.h"

namespace kv {

namespace {
// Clears TurnRunning however the turn ends, also when a step ends the game.
struct TurnGuard {
  Game& g;
  explicit TurnGuard(Game& game) : g(game) { g.TurnRunning = true; }
  ~TurnGuard() { g.TurnRunning = false; }
  TurnGuard(const TurnGuard&) = delete;
  TurnGuard& operator=(const TurnGuard&) = delete;
};
}  // namespace

void RedrawShownColony(Game& g, int colonyIndex) { DrawColonyMap(g, colonyIndex); }

const TurnSteps& StandardTurnSteps() {
  static const TurnSteps steps{
      .checkAllOffline = CheckAllOffline,
      .updateMoraleAndCommerce = UpdateMoraleAndCommerce,
      .advanceResearch = AdvanceResearch,
      .runStoryEvents = RunStoryEvents,
      .updateColonyEconomy = UpdateColonyEconomy,
      .advanceProduction = AdvanceProduction,
      .moveVessels = MoveVessels,
      .processProbeArrivals = ProcessProbeArrivals,
      .refreshResourcePanel = static_cast<void (*)(Game&)>(RefreshResourcePanel),
      .rivalsTurn = RivalsTurn,
      .drawColonyMap = RedrawShownColony,
      .compactArrays = CompactArrays,
  };
  return steps;
}

bool RunTurn(Game& g, TurnForm form, const TurnSteps& steps) {
  // Tested before the guard exists: a refused nested call must not build one, as its destructor
  // would clear the outer turn's flag.
  if (g.TurnRunning || g.Ending) return false;
  TurnGuard guard(g);

  if (form == TurnForm::Button) PlaySoundEffect(g, "mscclck1.wav");
  g.CountTurn();
  RefreshScreen(g, ScreenPart::TurnCounter);
  g.FiveTurnCounter = Sat16(g.FiveTurnCounter + 1);

  steps.checkAllOffline(g);
  steps.updateMoraleAndCommerce(g);
  steps.advanceResearch(g);
  steps.runStoryEvents(g);
  // The bound is read once: a colony founded during the economy waits a turn.
  const int last = g.ColonyUpper;
  for (int i = 0; i <= last; ++i) {
    // The size is read again on each pass, so a step that shortens Colonies cannot carry i past
    // its end.
    if (i >= static_cast<int>(g.Colonies.size())) break;
    steps.updateColonyEconomy(g, i);
  }
  // Reset only after the economy, which sees 1 to 5 when counting starts from 0; on the fifth turn
  // production and later steps already see 0.
  if (g.FiveTurnCounter > 4) g.FiveTurnCounter = 0;
  steps.advanceProduction(g);
  steps.moveVessels(g);
  steps.processProbeArrivals(g);
  steps.refreshResourcePanel(g);
  steps.rivalsTurn(g);
  const int shown = g.FindColonyFirst(g.SelectedColonyName);
  if (shown >= 0) steps.drawColonyMap(g, shown);
  if (form == TurnForm::Button && g.Turns() % 100 == 0) steps.compactArrays(g);
  return true;
}

}  // namespace kv
