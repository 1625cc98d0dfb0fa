// The building catalogue and the rules of building and demolishing on a
// colony's ground map.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"
#include "state/WindowsFwd.h"

namespace kv {

struct CatalogueItem {
  std::string_view name;         // the list text
  Int16 tile;                    // TileCode it puts on the tile
  int topic;                     // TechIndex that must be invented, -1 always listed
  Int16 ore, power, air;         // cost
  Int16 oreRed;                  // the ore label is red at or below this
  Int16 powerRed, airRed;        // the power and air labels likewise
  std::string_view picture;      // picture of the Container store
  std::string_view description;  // the Build dialog's description
};

// The whole catalogue, in list order.
const std::vector<CatalogueItem>& BuildingCatalogue();
const CatalogueItem* CatalogueItemByName(std::string_view name);
// The items the Build dialog lists with this research state.
std::vector<const CatalogueItem*> BuildableItems(const TechState& t);

inline constexpr Int16 kBuildingMoneyPrice = 25;

// Which cost labels are red for an item and a colony's stocks.
struct CostWarnings {
  bool ore = false, power = false, air = false, money = false;
};
CostWarnings CostWarningsFor(const CatalogueItem& item, const Colony& c, Int32 money);

// Counts of a colony: tiles holding a building (construction sites and the
// control center included) and finished energy shields.
int BuildingTotal(const Colony& c);
int FinishedShields(const Colony& c);

// The Build dialog's "&Build Building" on the colony shown and SelectedTile.
// Tests everything again at the press; on a refusal shows its message and
// returns false with nothing changed; on success starts the construction,
// pays and returns true (the caller redraws and ends build mode).
bool BuildBuilding(Game& g, const std::string& itemName);

// Whether a tile of the colony shown can take each action now (judged from the
// current tile code, never from a cursor set earlier).
bool CanBuildOn(const Colony& c, int tile);
bool CanDemolish(const Colony& c, int tile);

// A mouse button pressed on a ground tile, or the click that follows it.
enum class TileTouch { Press, Click };
// What a touch of a ground tile opens in look mode: a press on a finished
// building opens its Building Information, except on a finished Factory, whose
// click opens the Manufacture window instead. Ground, construction sites and a
// tile outside the map open nothing.
std::optional<WindowId> LookModeOpens(const Colony& c, int tile, TileTouch touch);

enum class DemolishResult { NotABuilding, ControlCenter, Done };
// The demolition's effect on the colony record (the explosion is the window's):
// the tile becomes cleared ground, ore, power, air and food each rise by 7 and
// the countdown is cleared. The control center is refused with its message.
DemolishResult Demolish(Game& g, int colonyIndex, int tile);

}  // namespace kv
