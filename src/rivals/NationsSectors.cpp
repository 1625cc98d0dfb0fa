// Where a rival nation may found its next colony: the nations' orders of sites
// and the table of occupied sectors that every founding rebuilds first.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "rivals/Nations.h"

namespace kv {

namespace {

// Bodies by their index in OccupancyOrder.
constexpr int kTempus = 0, kDelos = 1, kAsteroids = 2, kSalamis = 3, kSamos = 4, kCrete = 6, kAres = 8,
              kThera = 9, kArgos = 10;

using S = Sector;
constexpr int I(S s) { return static_cast<int>(s); }

// Within a body the sectors are tried in this order.
constexpr std::array<int, 7> kFullOrder = {I(S::Central),   I(S::NorthEast),  I(S::NorthWest), I(S::SouthEast),
                                           I(S::SouthWest), I(S::NorthPolar), I(S::SouthPolar)};
// Thera's Central and North East sectors hold the alien arrays.
constexpr std::array<int, 5> kTheraOrder = {I(S::NorthWest), I(S::SouthEast), I(S::SouthWest), I(S::NorthPolar),
                                            I(S::SouthPolar)};

std::vector<Site> Order(std::initializer_list<int> bodies) {
  std::vector<Site> sites;
  for (int b : bodies) {
    if (b == kThera)
      for (int s : kTheraOrder) sites.push_back({b, s});
    else
      for (int s : kFullOrder) sites.push_back({b, s});
  }
  return sites;
}

// The sector a player colony or colonising probe names: the first flag set, in
// the order Central, North Polar, South Polar, North East, North West, South
// East, South West.
constexpr std::array<int, 7> kColonyFlagOrder = {I(S::Central),   I(S::NorthPolar), I(S::SouthPolar), I(S::NorthEast),
                                                 I(S::NorthWest), I(S::SouthEast),  I(S::SouthWest)};

std::optional<int> FirstSet(const SectorFlags& f) {
  for (int s : kColonyFlagOrder)
    if (IsTrue(f[s])) return s;
  return std::nullopt;
}

// The body of a vessel: the first of these that is either its position or its
// destination (a travelling vessel's position is "None").
constexpr std::array<std::string_view, 11> kVesselBodies = {"Tempus",  "Delos", "Corinthian Asteroids",
                                                            "Salamis", "Samos", "Theseus",
                                                            "Crete",   "Thera", "Pylos",
                                                            "Ares",    "Argos"};

std::optional<int> VesselBody(const Text& planet, const Text& destPlanet) {
  for (std::string_view b : kVesselBodies)
    if (b == planet || b == destPlanet) return OccupancyIndex(b);
  return std::nullopt;
}

template <class T>
std::size_t Walk(const std::vector<T>& a, Int16 upper) {
  return std::min<std::size_t>(a.size(), upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1);
}

void Mark(Game& g, std::optional<int> body, std::optional<int> sector) {
  if (body && sector) g.OccupiedSectors[static_cast<std::size_t>(*body * kSectorCount + *sector)] = kTrue;
}

template <class C>
void MarkRivals(Game& g, const std::vector<C>& arr, Int16 upper) {
  for (std::size_t i = 0; i < Walk(arr, upper); ++i) {
    const C& c = arr[i];
    if (IsTrue(c.Exists)) Mark(g, OccupancyIndex(c.Planet), SectorIndexByName(c.Sector));
  }
}

void MarkWarships(Game& g, const std::vector<Warship>& arr, Int16 upper) {
  for (std::size_t i = 0; i < Walk(arr, upper); ++i) {
    const Warship& w = arr[i];
    if (!IsTrue(w.Exists)) continue;
    const auto body = VesselBody(w.Planet, w.Dest.Planet);
    if (!body) continue;
    for (int s : kFullOrder) {
      if (IsTrue(w.Sector[s]) || IsTrue(w.Dest.Sector[s])) {
        Mark(g, body, s);
        break;
      }
    }
  }
}

}  // namespace

std::span<const Site> SEAMSites() {
  static const std::vector<Site> sites =
      Order({kSamos, kCrete, kThera, kSalamis, kAsteroids, kDelos, kTempus});
  return sites;
}

std::span<const Site> AASASites() {
  static const std::vector<Site> sites =
      Order({kDelos, kTempus, kAsteroids, kSalamis, kSamos, kCrete, kThera, kAres, kArgos});
  return sites;
}

std::span<const Site> AlienSites() {
  static const std::vector<Site> sites = Order({kAres, kArgos, kThera});
  return sites;
}

std::span<const Site> SEAMEventSites() {
  static const std::vector<Site> sites = Order({kCrete});
  return sites;
}

void ClearSectorOccupancy(Game& g) { g.OccupiedSectors.fill(kFalse); }

void MarkOccupiedSectors(Game& g) {
  const RebelColony& base = g.RebelBase;
  if (IsTrue(base.Exists) && (base.Planet == "Tempus" || base.Planet == "Corinthian Asteroids"))
    Mark(g, OccupancyIndex(base.Planet), SectorIndexByName(base.Sector));

  MarkRivals(g, g.SEAMColonies, g.SEAMColonyUpper);
  MarkRivals(g, g.AASAColonies, g.AASAColonyUpper);
  MarkRivals(g, g.AlienColonies, g.AlienColonyUpper);

  for (std::size_t i = 0; i < Walk(g.Colonies, g.ColonyUpper); ++i) {
    const Colony& c = g.Colonies[i];
    if (c.Name == "Dead1234") continue;
    Mark(g, OccupancyIndex(c.Planet), FirstSet(c.Sector));
  }

  const Fleet& f = g.PlayerFleet;
  for (std::size_t i = 0; i < Walk(f.Probes, f.ProbeUpper); ++i) {
    const Probe& p = f.Probes[i];
    if (!IsTrue(p.Exists) || p.MissionCode.size() < 2) continue;
    if (std::toupper(static_cast<unsigned char>(p.MissionCode[0])) != 'C' ||
        std::toupper(static_cast<unsigned char>(p.MissionCode[1])) != 'O')
      continue;
    Mark(g, VesselBody(p.Planet, p.Dest.Planet), FirstSet(p.Dest.Sector));
  }

  MarkWarships(g, f.Escorts, f.EscortUpper);
  MarkWarships(g, f.StealthFighters, f.StealthFighterUpper);
  MarkWarships(g, f.Dreadnoughts, f.DreadnoughtUpper);
}

}  // namespace kv
