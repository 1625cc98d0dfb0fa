// The description of a scanned sector: its terrain and who holds it.
#pragma once

#include <string>
#include <string_view>

#include "state/GameState.h"

namespace kv {

// body one of the nine solid bodies, sector a full sector name ("North West").
std::string SectorDescription(const GameState& g, std::string_view body, std::string_view sector);

// What a map shows for a sector of a solid body: for a sector the probes have
// scanned its occupant and terrain icons and its description, otherwise the
// unknown icon (1), no terrain icon (-1) and "Unknown:  sector unexplored.".
struct SectorView {
  int occupant = 1;
  int terrain = -1;
  std::string text;
};
SectorView SectorMapView(const GameState& g, std::string_view body, std::string_view sector);

}  // namespace kv
