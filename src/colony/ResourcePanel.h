// The resource panel of the colony screen: the stocks of the colony shown, the
// player's money and the vessels docked there. Its rule clamps what is shown:
// a stock below 1 and negative money become 0 in the game state.
#pragma once

#include "state/Game.h"

namespace kv {

struct ResourcePanelView {
  int colony = 0;  // the last colony named SelectedColonyName, else 0
  Int32 money = 0;
  Int16 people = 0, ore = 0, food = 0, air = 0, power = 0;
  // Shown in red: the stock was below 1 and has been set to 0.
  bool peopleRed = false, oreRed = false, foodRed = false, airRed = false, powerRed = false;
  bool offline = false;
  int transports = 0, probes = 0, carriers = 0, escorts = 0, stealthFighters = 0, dreadnoughts = 0;
  // The four warship rows are shown once their class is researched.
  bool showCarriers = false, showEscorts = false, showStealthFighters = false, showDreadnoughts = false;
};

// What the panel shows, without changing anything: the colony chosen, its
// stocks (below 1 as 0, in red), the money (below 0 as 0) and the docked
// vessels. The colony screen draws this.
ResourcePanelView ResourcePanelOf(const Game& g);
// The same view, with what it shows written into the state: the stocks below 1
// and negative money become 0. Calling it again gives the same view.
ResourcePanelView ClampResourcePanel(Game& g);

// RefreshResourcePanel: the clamp above, then the colony screen shows the panel.
void RefreshResourcePanel(Game& g);

}  // namespace kv
