// The sector map's geometry: which sector a point of the map falls in, and the
// fixed point inside each sector that a re-click uses.
#pragma once

#include <optional>
#include <utility>

#include "state/Records.h"

namespace kv {

// The sector under (x, y) of the map's drawing area, by the map's strict
// rules; nothing on a border between two sectors.
std::optional<Sector> SectorAt(double x, double y);
// The point that re-selects the first flagged sector of `record` (tested
// North Polar, South Polar, North East, North West, South East, South West,
// Central); nothing when no flag is set.
std::optional<std::pair<int, int>> ReclickPoint(const SectorFlags& record);
// The sector shown for a record: North Polar when set, else the first of South
// Polar, North West, North East, South East, South West, Central.
std::optional<Sector> ShownSector(const SectorFlags& record);

}  // namespace kv
