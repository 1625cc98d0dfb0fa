/*
 * Works out what the resource panel shows for one colony and, when asked, writes the same clamped
 * figures back into the game. ResourcePanelOf only reads; ClampResourcePanel takes its view and
 * stores it, and RefreshResourcePanel does that before asking for a redraw.
 */
#include "colony/ResourcePanel.h"

#include <algorithm>

#include "player/Interaction.h"

namespace kv {

namespace {
// upper is the last index in use, not a count, and is capped at the array's end. An empty array
// gives last = -1 and so 0.
template <class V>
int DockedAt(const std::vector<V>& arr, Int16 upper, const std::string& colony) {
  int n = 0;
  const int last = std::min<int>(upper, static_cast<int>(arr.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (IsTrue(arr[i].Exists) && arr[i].Colony == colony) ++n;
  return n;
}

// A stock below 1 shows as 0, in red.
Int16 Shown(Int16 v, bool& red) {
  red = v < 1;
  return red ? Int16{0} : v;
}
}  // namespace

ResourcePanelView ResourcePanelOf(const Game& g) {
  ResourcePanelView v;
  if (g.Colonies.empty()) return v;
  v.colony = g.SelectedColonyLast();
  // An index past the end falls back to the first colony, so the lookup below stays in range.
  if (v.colony >= static_cast<int>(g.Colonies.size())) v.colony = 0;
  const Colony& c = g.Colonies[v.colony];
  v.people = Shown(c.People, v.peopleRed);
  v.ore = Shown(c.Ore, v.oreRed);
  v.food = Shown(c.Food, v.foodRed);
  v.air = Shown(c.Air, v.airRed);
  v.power = Shown(c.Power, v.powerRed);
  v.offline = IsTrue(c.Offline);
  v.money = std::max<Int32>(g.Money, 0);

  const Fleet& f = g.PlayerFleet;
  // Vessels are matched by c.Name, not by the selected name, so after a fallback they still belong
  // to the colony shown.
  v.transports = DockedAt(f.Transports, f.TransportUpper, c.Name);
  v.probes = DockedAt(f.Probes, f.ProbeUpper, c.Name);
  v.carriers = DockedAt(f.Carriers, f.CarrierUpper, c.Name);
  v.escorts = DockedAt(f.Escorts, f.EscortUpper, c.Name);
  v.stealthFighters = DockedAt(f.StealthFighters, f.StealthFighterUpper, c.Name);
  v.dreadnoughts = DockedAt(f.Dreadnoughts, f.DreadnoughtUpper, c.Name);

  const TechState& t = g.Technologies;
  v.showCarriers = t.Researched(Tech::Carrier);
  v.showEscorts = t.Researched(Tech::Escort);
  v.showStealthFighters = t.Researched(Tech::StealthFighter);
  v.showDreadnoughts = t.Researched(Tech::Dreadnought);
  return v;
}

ResourcePanelView ClampResourcePanel(Game& g) {
  // One blank colony is added so that index v.colony, then 0, exists for the writes below.
  if (g.Colonies.empty()) g.Colonies.resize(1);
  const ResourcePanelView v = ResourcePanelOf(g);
  if (g.Money < 0) g.Money = 0;
  Colony& c = g.Colonies[v.colony];
  c.People = v.people;
  c.Ore = v.ore;
  c.Food = v.food;
  c.Air = v.air;
  c.Power = v.power;
  return v;
}

void RefreshResourcePanel(Game& g) {
  ClampResourcePanel(g);
  RefreshScreen(g, ScreenPart::ResourcePanel);
}

}  // namespace kv
