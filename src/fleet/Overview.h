// The rows of the vehicle overview: every vessel the player owns.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

using OverviewRow = std::array<std::string, 11>;

inline constexpr std::array<const char*, 11> kOverviewHeaders = {
    "", "Location", "Traveling?", "Destination", "Turns to Dest", "Action", "Ore", "Power", "Air", "Food", "People"};
// Column widths in pixels (the designed twips / 15).
inline constexpr std::array<int, 11> kOverviewWidths = {66, 95, 54, 86, 70, 49, 25, 35, 28, 29, 38};

// ", Central", ", NE", ... for the first flag set in the order Central, North
// East, North West, South East, South West, North Polar, South Polar.
std::string SectorSuffix(const SectorFlags& s);

// Probes, transports, carriers, stealth fighters, escorts, dreadnoughts, each by
// index, every vessel that exists. A warship with an empty destination body
// gets "None" written into it on the way.
std::vector<OverviewRow> VehicleOverviewRows(Game& g);

}  // namespace kv
