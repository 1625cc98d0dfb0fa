/*
 * Builds the text table of the player's vessels from the fleet arrays in one pass, grouped by
 * type. Slots whose vessel does not exist are skipped, and the helpers turn flags, distances and
 * empty names into cell text. Each row fills eleven cells in the order of the header titles, with
 * "N/A" where a column does not apply to the type. The pass is not read-only, because warship
 * destinations can be changed along the way.
 */
#include "fleet/Overview.h"

#include <algorithm>
#include <cctype>

#include "fleet/Travel.h"
#include "state/Text.h"

namespace kv {

namespace {
bool IsNoneIgnoringCase(const std::string& s) {
  if (s.size() != 4) return false;
  return AsciiLower(s) == "none";
}
std::string Yes(Bool16 moving) { return IsTrue(moving) ? "Yes" : "No"; }
// Whole turns at the current propulsion speed, rounded down: 30 left at speed 4 shows 7, and 3
// left shows 0.
std::string Turns(const Game& g, Int16 distance) {
  // Never a negative number of turns: a vessel about to arrive shows 0.
  return std::to_string(std::max<int>(0, TravelTurns(g, distance)));
}
std::string OrNone(const std::string& s) { return s.empty() ? "None" : s; }
}  // namespace

std::string SectorSuffix(const SectorFlags& s) {
  struct S { Sector sec; const char* text; };
  // This order decides which flag wins when several are set. It differs from the order of the flag
  // array, so each entry carries its own index.
  const S order[] = {{Sector::Central, ", Central"},   {Sector::NorthEast, ", NE"},  {Sector::NorthWest, ", NW"},
                     {Sector::SouthEast, ", SE"},      {Sector::SouthWest, ", SW"},  {Sector::NorthPolar, ", N. Polar"},
                     {Sector::SouthPolar, ", S. Polar"}};
  for (const auto& o : order)
    if (s[static_cast<int>(o.sec)] != 0) return o.text;
  return {};
}

std::vector<OverviewRow> VehicleOverviewRows(Game& g) {
  std::vector<OverviewRow> rows;
  Fleet& f = g.PlayerFleet;
  // The upper index is inclusive, and the size test stops the loop if it runs past the array.
  // Names use the slot number, so a missing vessel leaves a gap, as in Probe 0, Probe 2.
  for (int i = 0; i <= f.ProbeUpper && i < static_cast<int>(f.Probes.size()); ++i) {
    const Probe& p = f.Probes[i];
    if (!IsTrue(p.Exists)) continue;
    rows.push_back({"Probe " + std::to_string(i), p.Colony, Yes(p.Moving), OrNone(p.Dest.Planet),
                    Turns(g, p.Dest.DistanceLeft), p.MissionCode, "N/A", "N/A", "N/A", "N/A", "N/A"});
  }
  auto cargo = [&](const std::vector<CargoVessel>& arr, Int16 upper, const char* word) {
    for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i) {
      const CargoVessel& v = arr[i];
      if (!IsTrue(v.Exists)) continue;
      rows.push_back({word + std::to_string(i), v.Colony, Yes(v.Moving), OrNone(v.Dest.Colony),
                      Turns(g, v.Dest.DistanceLeft), "N/A", std::to_string(v.Ore), std::to_string(v.Power),
                      std::to_string(v.Air), std::to_string(v.Food), std::to_string(v.People)});
    }
  };
  cargo(f.Transports, f.TransportUpper, "Transport ");
  cargo(f.Carriers, f.CarrierUpper, "Carrier ");
  auto warships = [&](std::vector<Warship>& arr, Int16 upper, const char* word) {
    for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i) {
      Warship& w = arr[i];
      if (!IsTrue(w.Exists)) continue;
      // Must come before the destination text is built: an empty name would fail the "none" test
      // below and show as a bare sector suffix.
      if (w.Dest.Planet.empty()) w.Dest.Planet = "None";
      const std::string location = IsNoneIgnoringCase(w.Colony) ? w.Planet + SectorSuffix(w.Sector) : w.Colony;
      const std::string dest =
          IsNoneIgnoringCase(w.Dest.Planet) ? w.Dest.Planet : w.Dest.Planet + SectorSuffix(w.Dest.Sector);
      rows.push_back({word + std::to_string(i), location, Yes(w.Moving), dest, Turns(g, w.Dest.DistanceLeft), "N/A",
                      "N/A", "N/A", "N/A", "N/A", "N/A"});
    }
  };
  warships(f.StealthFighters, f.StealthFighterUpper, "Fighter ");
  warships(f.Escorts, f.EscortUpper, "Escort ");
  warships(f.Dreadnoughts, f.DreadnoughtUpper, "Dreadnought ");
  return rows;
}

}  // namespace kv
