/*
 * Builds colonies and fleets for economy tests and runs the colony part of a turn on them. A test
 * usually adds or clears a colony, places buildings on its bare tiles, docks vessels there and
 * then calls RunColonyTurn. Vessels belong to a colony by its name, so name the colony before
 * docking.
 */
#include "common/EconomyFixture.h"

#include "colony/Economy.h"

namespace kv::test {

void ClearGround(Colony& c) {
  c.Tiles.fill(Tile::Ground1);
  c.Countdown.fill(0);
  for (auto& p : c.Products) p.clear();
}

int AddColony(Game& g, const std::string& name, const std::string& planet, int sectorIndex) {
  // Brings the array's length into line with its upper index before appending. Resizing or
  // appending can move the entries, so a Colony reference taken before this call may no longer be
  // valid.
  if (g.Colonies.size() != static_cast<std::size_t>(g.ColonyUpper) + 1)
    g.Colonies.resize(static_cast<std::size_t>(g.ColonyUpper) + 1);
  const int i = AppendEntry(g.Colonies, g.ColonyUpper);
  Colony& c = g.Colonies[static_cast<std::size_t>(i)];
  ClearGround(c);
  c.Name = name;
  c.Planet = planet;
  c.Sector = SectorFlags::Only(sectorIndex);
  return i;
}

// Fills bare tiles from index 0 up and skips occupied ones. Asked for 3 with only 2 bare tiles
// left, it places 2 and returns 2, so check the result when the number matters.
int PlaceBuildings(Colony& c, Int16 code, int count, Int16 countdown, const std::string& product) {
  int placed = 0;
  for (int k = 0; k < kTileCount && placed < count; ++k) {
    if (!IsBareGround(c.Tiles[k])) continue;
    c.Tiles[k] = code;
    c.Countdown[k] = countdown;
    c.Products[k] = product;
    ++placed;
  }
  return placed;
}

namespace {
template <class Vessel>
int Dock(std::vector<Vessel>& arr, Int16& upper, const Colony& c) {
  if (arr.size() != static_cast<std::size_t>(upper) + 1) arr.resize(static_cast<std::size_t>(upper) + 1);
  const int i = AppendEntry(arr, upper);
  Vessel& v = arr[static_cast<std::size_t>(i)];
  v.Exists = kTrue;
  v.Colony = c.Name;
  v.Planet = c.Planet;
  v.Sector = c.Sector;
  v.Moving = kFalse;
  return i;
}

template <class Vessel>
int Count(const std::vector<Vessel>& arr, Int16 upper, const std::string& colony) {
  int n = 0;
  // Bounded by the size as well, in case the upper index runs past the array.
  for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i)
    if (arr[i].Exists == kTrue && arr[i].Colony == colony) ++n;
  return n;
}
}  // namespace

int DockVessel(Game& g, const std::string& kind, const Colony& c) {
  Fleet& f = g.PlayerFleet;
  if (kind == "Transport") return Dock(f.Transports, f.TransportUpper, c);
  if (kind == "Carrier") return Dock(f.Carriers, f.CarrierUpper, c);
  if (kind == "Probe") {
    const int i = Dock(f.Probes, f.ProbeUpper, c);
    f.Probes[i].MissionCode = "Nothing";
    return i;
  }
  if (kind == "Escort") return Dock(f.Escorts, f.EscortUpper, c);
  if (kind == "Stealth Fighter") return Dock(f.StealthFighters, f.StealthFighterUpper, c);
  if (kind == "Dreadnought") return Dock(f.Dreadnoughts, f.DreadnoughtUpper, c);
  // An unknown kind docks nothing; -1 must not be used as an index.
  return -1;
}

int CountDocked(const Game& g, const std::string& kind, const std::string& colony) {
  const Fleet& f = g.PlayerFleet;
  if (kind == "Transport") return Count(f.Transports, f.TransportUpper, colony);
  if (kind == "Carrier") return Count(f.Carriers, f.CarrierUpper, colony);
  if (kind == "Probe") return Count(f.Probes, f.ProbeUpper, colony);
  if (kind == "Escort") return Count(f.Escorts, f.EscortUpper, colony);
  if (kind == "Stealth Fighter") return Count(f.StealthFighters, f.StealthFighterUpper, colony);
  if (kind == "Dreadnought") return Count(f.Dreadnoughts, f.DreadnoughtUpper, colony);
  return 0;
}

void RunColonyTurn(Game& g) {
  g.CountTurn();
  g.FiveTurnCounter = Sat16(g.FiveTurnCounter + 1);
  CheckAllOffline(g);
  UpdateMoraleAndCommerce(g);
  const int upper = g.ColonyUpper;
  for (int i = 0; i <= upper; ++i) UpdateColonyEconomy(g, i);
  // Reset only after the economies have run, so that on every fifth turn they see the counter at 5
  // before it returns to 0.
  if (g.FiveTurnCounter > 4) g.FiveTurnCounter = 0;
  AdvanceProduction(g);
}

}  // namespace kv::test
