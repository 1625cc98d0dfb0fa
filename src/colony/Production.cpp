// Construction and the factories: building countdowns, luxury goods,
// terraforming units and the vessels of the production cycle.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>

#include "colony/ColonyMap.h"
#include "colony/Economy.h"
#include "colony/EconomyCounts.h"
#include "player/Interaction.h"

namespace kv {

namespace {

struct VesselOutput {
  VesselKind kind;
  std::initializer_list<int> cycles;  // values of ProductionCycle that make one
  int room;                           // dock room it needs (0: none)
  const char* plural;                 // for the space-port message
};

const VesselOutput* OutputOf(VesselKind kind) {
  static const VesselOutput table[] = {
      {VesselKind::Transport, {25, 50, 75, 100}, kDockRoomTransport, "Transports"},
      {VesselKind::Carrier, {50, 100}, kDockRoomCarrier, "Carriers"},
      {VesselKind::Probe, {15, 30, 45, 60, 75, 90, 100}, kDockRoomProbe, "Probes"},
      {VesselKind::Escort, {25, 50, 75, 100}, kDockRoomEscort, "Escorts"},
      {VesselKind::StealthFighter, {33, 66, 100}, kDockRoomStealthFighter, "Stealth Fighters"},
      {VesselKind::Dreadnought, {50, 100}, kDockRoomDreadnought, "Dreadnoughts"},
  };
  for (const VesselOutput& o : table)
    if (o.kind == kind) return &o;
  return nullptr;
}

bool MadeAt(const VesselOutput& o, int cycle, int extraCycle) {
  if (cycle == extraCycle) return true;
  return std::find(o.cycles.begin(), o.cycles.end(), cycle) != o.cycles.end();
}

// A new vessel docked at the colony, written into the blank last entry of its
// array; every field the factory does not set keeps the blank entry's value.
template <class Vessel>
Vessel* NewVessel(std::vector<Vessel>& arr, Int16& upper, const Colony& c) {
  if (upper >= 32767) return nullptr;  // the array cannot grow any further
  Vessel& v = arr[static_cast<std::size_t>(AppendEntry(arr, upper))];
  v.Exists = kTrue;
  v.Colony = c.Name;
  v.Planet = c.Planet;
  v.Sector = c.Sector;
  v.Moving = kFalse;
  return &v;
}

void DeliverVessel(Game& g, VesselKind kind, const Colony& c) {
  Fleet& f = g.PlayerFleet;
  switch (kind) {
    case VesselKind::Transport:
      NewVessel(f.Transports, f.TransportUpper, c);
      break;
    case VesselKind::Carrier:
      NewVessel(f.Carriers, f.CarrierUpper, c);
      break;
    case VesselKind::Probe:
      if (Probe* p = NewVessel(f.Probes, f.ProbeUpper, c)) p->MissionCode = std::string(Marker::Nothing);
      break;
    case VesselKind::Escort:
      if (Warship* w = NewVessel(f.Escorts, f.EscortUpper, c)) w->Orders = "Defending";
      break;
    case VesselKind::StealthFighter:
      if (Warship* w = NewVessel(f.StealthFighters, f.StealthFighterUpper, c)) w->Orders = "Defending";
      break;
    case VesselKind::Dreadnought:
      NewVessel(f.Dreadnoughts, f.DreadnoughtUpper, c);
      break;
  }
}

// Room taken at each colony name by the idle docked vessels, made in one pass
// over the fleet when the factories first need it, and kept up to date with
// the vessels the factories add.
class DockLedger {
 public:
  int Taken(const Game& g, const Text& colony) {
    if (!built_) Build(g);
    const auto it = taken_.find(colony);
    return it == taken_.end() ? 0 : it->second;
  }
  void Add(const Text& colony, int room) {
    if (built_ && room > 0) taken_[colony] += room;
  }

 private:
  template <class Vessel>
  void Scan(const std::vector<Vessel>& arr, Int16 upper, int room) {
    const int last = std::min<int>(upper, static_cast<int>(arr.size()) - 1);
    for (int i = 0; i <= last; ++i) {
      const Vessel& v = arr[i];
      if (IsTrue(v.Exists) && !IsTrue(v.Moving)) taken_[v.Colony] += room;
    }
  }
  void Build(const Game& g) {
    const Fleet& f = g.PlayerFleet;
    Scan(f.Probes, f.ProbeUpper, kDockRoomProbe);
    Scan(f.Transports, f.TransportUpper, kDockRoomTransport);
    Scan(f.Carriers, f.CarrierUpper, kDockRoomCarrier);
    Scan(f.StealthFighters, f.StealthFighterUpper, kDockRoomStealthFighter);
    Scan(f.Dreadnoughts, f.DreadnoughtUpper, kDockRoomDreadnought);
    built_ = true;
  }
  bool built_ = false;
  std::unordered_map<Text, int> taken_;
};

int LastColony(const Game& g) { return std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1); }

}  // namespace

void AdvanceProduction(Game& g) {
  const int extraCycle = IsTrue(g.MonetaryGovernment) ? 99 : 100;
  g.ProductionCycle = Sat16(g.ProductionCycle + 1);

  // Construction goes on at every colony, offline or not. A finished building
  // redraws the ground map of the colony shown (the last of that name; when
  // none has it, the one drawn before in this step, or the first colony).
  int shown = 0;
  for (int j = 0; j <= LastColony(g); ++j) {
    for (int k = 0; k < kTileCount; ++k) {
      Int16& countdown = g.Colonies[j].Countdown[k];
      if (countdown <= 0) continue;
      --countdown;
      if (countdown != 0) continue;
      const int last = g.FindColonyLast(g.SelectedColonyName);
      if (last >= 0) shown = last;
      DrawColonyMap(g, shown);
    }
  }

  if (g.ProductionCycle == 101) g.ProductionCycle = 0;
  const int cycle = g.ProductionCycle;

  // The factories of the colonies online.
  DockLedger ledger;
  for (int j = 0; j <= LastColony(g); ++j) {
    if (IsTrue(g.Colonies[j].Offline)) continue;
    std::optional<int> dockRoom;  // worked out once per colony, when first needed
    for (int m = 0; m < kTileCount; ++m) {
      const Colony& c = g.Colonies[j];
      if (c.Tiles[m] != Tile::Factory || c.Countdown[m] != 0) continue;
      const Text& product = c.Products[m];
      if (product == "Luxury") {
        g.Colonies[j].Happiness = Sat16(c.Happiness + 5);
        continue;
      }
      if (product == "Terra Units") {
        g.TerraUnits = Sat16(g.TerraUnits + 1);
        continue;
      }
      const auto kind = VesselKindByName(product);
      if (!kind) continue;
      const VesselOutput* out = OutputOf(*kind);
      if (!out || !MadeAt(*out, cycle, extraCycle)) continue;
      if (out->room > 0) {
        // The room is not lowered by what this step makes.
        if (!dockRoom) dockRoom = 20 * CountBuildings(c).spacePorts + 10 - ledger.Taken(g, c.Name);
        if (*dockRoom < out->room) {
          const std::string name = c.Name;
          ShowMessage(g, 1,
                      "You need to build more space ports at " + name + " in order to manufacture more " +
                          out->plural + ".  I suggest setting all of our factories there to make luxury items.",
                      "picAdvisor");
          if (j > LastColony(g)) return;
          continue;
        }
      }
      DeliverVessel(g, *kind, c);
      ledger.Add(c.Name, out->room);
    }
  }
}

}  // namespace kv
