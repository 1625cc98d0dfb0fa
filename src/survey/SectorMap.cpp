/*
 * Converts between points of the sector map and sectors, by fixed coordinates that match the lines
 * SectorMapWidget draws.
 */
#include "survey/SectorMap.h"

namespace kv {

std::optional<Sector> SectorAt(double x, double y) {
  if (y < 26) return Sector::NorthPolar;
  // Central runs through y 55, which divides only the side columns: (150, 55) is Central, while
  // (60, 55) gives nothing.
  if (y > 26 && y < 83 && x > 110 && x < 190) return Sector::Central;
  if (y > 83) return Sector::SouthPolar;
  if (y > 26 && y < 55 && x > 190) return Sector::NorthEast;
  if (y > 26 && y < 55 && x < 110) return Sector::NorthWest;
  if (y > 55 && y < 83 && x < 110) return Sector::SouthWest;
  if (y > 55 && y < 83 && x > 190) return Sector::SouthEast;
  return std::nullopt;
}

std::optional<std::pair<int, int>> ReclickPoint(const SectorFlags& r) {
  struct P { Sector s; int x, y; };
  // Each point lies inside its own sector by SectorAt's limits, so a click there selects the same
  // sector again: (59, 43) gives North West.
  const P order[] = {{Sector::NorthPolar, 156, 18}, {Sector::SouthPolar, 125, 92}, {Sector::NorthEast, 210, 43},
                     {Sector::NorthWest, 59, 43},   {Sector::SouthEast, 210, 68},  {Sector::SouthWest, 68, 68},
                     {Sector::Central, 147, 52}};
  for (const auto& p : order)
    if (IsTrue(r[static_cast<int>(p.s)])) return std::make_pair(p.x, p.y);
  return std::nullopt;
}

std::optional<Sector> ShownSector(const SectorFlags& r) {
  if (IsTrue(r.NorthPolar)) return Sector::NorthPolar;
  const Sector order[] = {Sector::SouthPolar, Sector::NorthWest, Sector::NorthEast, Sector::SouthEast,
                          Sector::SouthWest, Sector::Central};
  for (Sector s : order)
    if (r[static_cast<int>(s)] != 0) return s;
  return std::nullopt;
}

}  // namespace kv
