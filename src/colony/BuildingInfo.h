// The fixed texts of the Building Information window for a tile's building.
#pragma once

#include <optional>
#include <string>

#include "state/Game.h"

namespace kv {

struct BuildingInfoText {
  std::string building;     // "Building: Habitat"
  std::string effect;       // "Effect: ..."
  std::string maintenance;  // with the money suffix under the money economy
  std::string cost;         // likewise
  std::string description;
  std::string picture;      // picture of the Container store
};

// For tile `tile` of colony `c` (code 5..25); nothing for any other code.
std::optional<BuildingInfoText> BuildingInfoFor(const Game& g, const Colony& c, int tile);

}  // namespace kv
