#include "colony/ResourcePanel.h"

#include <algorithm>

#include "player/Interaction.h"

namespace kv {

namespace {
template <class V>
int DockedAt(const std::vector<V>& arr, Int16 upper, const std::string& colony) {
  int n = 0;
  const int last = std::min<int>(upper, static_cast<int>(arr.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (IsTrue(arr[i].Exists) && arr[i].Colony == colony) ++n;
  return n;
}

bool ClampStock(Int16& v) {
  if (v >= 1) return false;
  v = 0;
  return true;
}
}  // namespace

ResourcePanelView ClampResourcePanel(Game& g) {
  ResourcePanelView v;
  if (g.Colonies.empty()) g.Colonies.resize(1);
  v.colony = g.SelectedColonyLast();
  if (v.colony >= static_cast<int>(g.Colonies.size())) v.colony = 0;
  if (g.Money < 0) g.Money = 0;
  Colony& c = g.Colonies[v.colony];
  v.peopleRed = ClampStock(c.People);
  v.oreRed = ClampStock(c.Ore);
  v.foodRed = ClampStock(c.Food);
  v.airRed = ClampStock(c.Air);
  v.powerRed = ClampStock(c.Power);
  v.offline = IsTrue(c.Offline);
  v.money = g.Money;
  v.people = c.People;
  v.ore = c.Ore;
  v.food = c.Food;
  v.air = c.Air;
  v.power = c.Power;

  const Fleet& f = g.PlayerFleet;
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

void RefreshResourcePanel(Game& g) {
  ClampResourcePanel(g);
  RefreshScreen(g, ScreenPart::ResourcePanel);
}

}  // namespace kv
