/*
 * Holds the fixed catalogue of colony buildings and the rules for putting them up, opening their
 * windows and pulling them down. A building is known by its catalogue name until it is built; from
 * then on the colony keeps only a tile code in Tiles and a construction count at the same index in
 * Countdown, so the two arrays must change together. BuildBuilding looks the name up, runs the
 * cost, workforce and shield checks, and only then changes the colony. A count of 0 marks a
 * finished building, which is what the shield limit and the look mode go by.
 */
#include "colony/Building.h"

#include "player/Interaction.h"
#include "state/Windows.h"

namespace kv {

namespace {
// Stands in the topic field of buildings that need no research. BuildableItems compares against it
// before asking TechState, so -1 is never looked up as a topic.
constexpr int kAlways = -1;

// Names serve as lookup keys and must stay unique, because a search stops at the first match.
// "Energy Shield" is also compared literally in BuildableItems, so renaming it here alone would
// break that filter. Both shield entries place the same tile code, so a colony's Tiles cannot tell
// them apart afterwards.
std::vector<CatalogueItem> MakeCatalogue() {
  using T = CatalogueItem;
  return {
      T{"Habitat", Tile::Habitat, kAlways, 20, 10, 10, 21, 11, 11, "Habitat",
        "Habitats can house 100 people.  If your population exceeds the maximum living capacity of your Habitats, population growth will stop."},
      T{"Plantation", Tile::Plantation, kAlways, 20, 10, 10, 21, 11, 11, "BioDome",
        "This building produces 105 food units every five turns.  Food is needed by your colonists, and if you don't have enough of it buildings will shut down and people will start to die."},
      T{"Air Generator", Tile::AirGenerator, kAlways, 20, 10, 10, 21, 11, 11, "Air",
        "This building produces 105 air units every five turns.  Air is needed by your colonists, and if you don't have enough of it buildings will shut down and people will start to die."},
      T{"Mine", Tile::Mine, kAlways, 25, 10, 10, 26, 11, 11, "Mine",
        "This building produces 15 ore units every five turns.  Ore is needed to build and maintain your buildings.  If you don't have enough ore, buildings will shut down and the colony will go off-line."},
      T{"Solar Power Plant", Tile::SolarPowerPlant, kAlways, 20, 10, 10, 21, 11, 11, "PPSolar",
        "This building produces 15 power units every five turns.  Power is needed to build and maintain your buildings.  If you don't have enough power, buildings will start to shut down and eventually the colony will go off-line."},
      T{"Nuclear Power Plant", Tile::NuclearPowerPlant, Tech::NuclearPowerPlant, 25, 10, 10, 26, 11, 11, "PPNuclear",
        "This building is 200% more powerful than the solar power plant.  This building does use more resources to build and maintain, making it more popular in larger colonies."},
      T{"Antimatter Power Plant", Tile::AntimatterPowerPlant, Tech::AntimatterPowerPlant, 25, 10, 10, 26, 11, 11,
        "PPAntiMatter",
        "This building is 200% more powerful than the Nuclear Power Plant and 400% more powerful than the solar power plant.  It uses a large amount of resources that only a large colony can supply."},
      T{"Laboratory", Tile::Laboratory, kAlways, 20, 10, 10, 21, 11, 11, "Lab",
        "This building allows you to research new technologies.  Research will be finished faster if you have more Laboratories.  The lenth of the research also depends on the item that you are researching."},
      T{"Research Center", Tile::ResearchCenter, Tech::ResearchCenter, 25, 10, 10, 26, 11, 11, "Research",
        "This building researches 300% faster than the laboratory, though it takes to build and maintain."},
      T{"Factory", Tile::Factory, kAlways, 25, 10, 10, 26, 11, 11, "Factory",
        "This building manufactures different vessels and luxury items to improve the happiness of a colony."},
      T{"Space Port", Tile::SpacePort, kAlways, 25, 10, 10, 26, 11, 11, "Docks",
        "This building has a storage capacity of twenty-five units of vessels.  Each vessel has a different size, as the Probe is one, the Tranport is five, etc.  Your factories cannot manufacture any space vessels if you do not have enough storage space in your Space Ports."},
      T{"Storage Bay", Tile::StorageBay, kAlways, 15, 10, 10, 15, 11, 11, "Warehouse",
        "This building stores 250 units of each resource.  If resources exceed the maximum storage capacity, they will have to be dumped."},
      T{"Medical Center", Tile::MedicalCenter, Tech::MedicalCenter, 20, 10, 10, 21, 11, 11, "EMS",
        "This building minimizes casualties in colony attacks, rebellions, meteor showers, lava spills, and many other disasters."},
      T{"University", Tile::University, Tech::University, 20, 10, 10, 21, 11, 11, "University",
        "This building educates all you young colonists, increacing happiness and research by 5%"},
      T{"Recreation Facility", Tile::RecreationFacility, Tech::RecreationFacility, 20, 10, 10, 21, 11, 11, "RecCenter",
        "This building improves the happiness rate and decreases the chance of a rebellion."},
      T{"Energy Shield", Tile::EnergyShield, Tech::EnergyShieldBuilding, 20, 10, 10, 21, 11, 11, "ForceField",
        "This building creates an energy shield around our colonies to protect them from the elements (lava spills, avalanches, meteorite storms, etc.)"},
      T{"Energy Shield 2", Tile::EnergyShield, Tech::EnergyShield2Building, 40, 40, 20, 41, 41, 21, "ForceField2",
        "This building creates an energy shield around our colonies to protect them from the elements (lava spells, avalanches, meteorite storms, etc.)  With the recent research this shield has been modified to protect us from attacks as well."},
      T{"Gun Tower", Tile::GunTower, Tech::GunTower, 20, 10, 10, 21, 11, 11, "LaserDefences",
        "These buildings fire at approaching enemy vessels.  Their powerful lasers and photon torpedo launchers are powerful enough to destroy small enemy craft with only one shot."},
      T{"Commerce Center", Tile::CommerceCenter, Tech::CommerceCenter, 20, 10, 10, 21, 11, 11, "MarketPlace",
        "This building distributes luxury items, thus improving happiness and making a profit from the sales."},
      T{"Buisness", Tile::Buisness, Tech::Buisness, 20, 10, 10, 21, 11, 11, "Buisness",
        "This building creates jobs for your colonists while increasing happiness and profit."},
      T{"Bank", Tile::Bank, Tech::Bank, 20, 10, 10, 21, 11, 11, "Bank",
        "This buidling stores your colonists' personal money and increases your profit rate by 10%"},
  };
}
}  // namespace

const std::vector<CatalogueItem>& BuildingCatalogue() {
  // Built on the first call and never changed after that, so the item pointers handed out by the
  // functions below stay valid while the program runs.
  static const std::vector<CatalogueItem> items = MakeCatalogue();
  return items;
}

// The match is exact, including case, and null means no such name. Research is not considered
// here; BuildableItems does that.
const CatalogueItem* CatalogueItemByName(std::string_view name) {
  for (const auto& i : BuildingCatalogue())
    if (i.name == name) return &i;
  return nullptr;
}

// Keeps catalogue order and returns pointers into the shared catalogue, not copies.
std::vector<const CatalogueItem*> BuildableItems(const TechState& t) {
  std::vector<const CatalogueItem*> out;
  // The loop must bind by reference: the address of a by-value copy would dangle after each pass.
  for (const auto& i : BuildingCatalogue()) {
    if (i.topic != kAlways && !t.Researched(i.topic)) continue;
    // The first shield is offered only until the improved one is invented.
    if (i.name == "Energy Shield" && t.Researched(Tech::EnergyShield2Building)) continue;
    out.push_back(&i);
  }
  return out;
}

// The resource limits are inclusive: with an oreRed of 21, a colony holding 21 ore is warned and
// one holding 22 is not. Money is compared strictly, so exactly the price is enough. The money
// flag is set whatever the government; BuildBuilding decides whether it counts.
CostWarnings CostWarningsFor(const CatalogueItem& item, const Colony& c, Int32 money) {
  CostWarnings w;
  w.ore = c.Ore <= item.oreRed;
  w.power = c.Power <= item.powerRed;
  w.air = c.Air <= item.airRed;
  w.money = money < kBuildingMoneyPrice;
  return w;
}

// Countdown is not consulted, so buildings still under construction count towards the workforce
// rule too.
int BuildingTotal(const Colony& c) {
  int b = 0;
  for (Int16 code : c.Tiles)
    if (IsBuildingTile(code)) ++b;
  return b;
}

int FinishedShields(const Colony& c) {
  int s = 0;
  for (int i = 0; i < kTileCount; ++i)
    if (c.Tiles[i] == Tile::EnergyShield && c.Countdown[i] == 0) ++s;
  return s;
}

// The range test comes first so that a tile number outside the map never indexes Tiles.
bool CanBuildOn(const Colony& c, int tile) { return tile >= 0 && tile < kTileCount && IsBareGround(c.Tiles[tile]); }

// True for anything but bare ground, the control center included, which is why Demolish tests for
// that one separately.
bool CanDemolish(const Colony& c, int tile) {
  return tile >= 0 && tile < kTileCount && !IsBareGround(c.Tiles[tile]);
}

// Returns true only when the building was placed. Every check comes before the first write, so a
// refusal leaves the colony's stocks, tiles and the money as they were. An unsuitable tile gives
// false without a message, while the other refusals explain themselves.
bool BuildBuilding(Game& g, const std::string& itemName) {
  const int ci = g.SelectedColonyLast();
  const int tile = g.SelectedTile;
  auto refuse = [&](const std::string& text) {
    ShowMessage(g, 0, text, "picNada");
    return false;
  };
  const CatalogueItem* item = itemName.empty() ? nullptr : CatalogueItemByName(itemName);
  if (!item) return refuse("You need to select a building to build.");
  // The tile is judged now: a turn or a disaster may have changed it.
  if (ci >= static_cast<int>(g.Colonies.size()) || !CanBuildOn(g.Colonies[ci], tile)) return false;
  {
    const Colony& c = g.Colonies[ci];
    const CostWarnings w = CostWarningsFor(*item, c, g.Money);
    if (w.ore || w.power || w.air) return refuse("You have insuffencient resources to build this building.");
    if (w.money && IsTrue(g.MonetaryGovernment)) return refuse("You have insuffencien funds to purchase this facility.");
    // Applies from the seventh existing building on. With b = 7 the colony needs 4 * 8 = 32
    // people, enough for the seven standing buildings and the new one, so 31 are refused; with b =
    // 6 the headcount is not looked at.
    const int b = BuildingTotal(c);
    if (b > 6 && c.People < 4 * (b + 1))
      return refuse(
          "If you have more than six buildings in a colony, you need to have at least four unemployed colonists to "
          "build a new building (every building requires four colonists).  If you have less than six buildings, you "
          "may freely build buildings without any colonists.");
    // Either shield entry is held to this limit, since both carry the same tile code.
    if (item->tile == Tile::EnergyShield && FinishedShields(c) >= 5)
      return refuse("In any givin colony, you cannot have more than 5 Energy Shields.");
  }
  Colony& c = g.Colonies[ci];
  c.Tiles[tile] = item->tile;
  c.Ore = Sat16(c.Ore - item->ore);
  c.Power = Sat16(c.Power - item->power);
  c.Air = Sat16(c.Air - item->air);
  // A monetary government pays the price and starts the count at 3; any other pays no money but
  // starts at 5.
  if (IsTrue(g.MonetaryGovernment)) {
    c.Countdown[tile] = 3;
    // Subtracting in long long keeps the result from overflowing before Sat32 receives it.
    g.Money = Sat32(static_cast<long long>(g.Money) - kBuildingMoneyPrice);
  } else {
    c.Countdown[tile] = 5;
  }
  // Reached only on success, so a refused attempt leaves build mode on.
  g.BuildMode = kFalse;
  return true;
}

// Bare ground, unfinished buildings and tiles outside the map open nothing. A factory answers only
// to Click and every other building only to Press, so the wrong touch also gives nullopt.
std::optional<WindowId> LookModeOpens(const Colony& c, int tile, TileTouch touch) {
  if (tile < 0 || tile >= kTileCount || c.Countdown[tile] != 0 || IsBareGround(c.Tiles[tile])) return std::nullopt;
  const bool factory = c.Tiles[tile] == Tile::Factory;
  if (touch == TileTouch::Press && !factory) return WindowId::BuildingInfo;
  if (touch == TileTouch::Click && factory) return WindowId::Manufacture;
  return std::nullopt;
}

DemolishResult Demolish(Game& g, int colonyIndex, int tile) {
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return DemolishResult::NotABuilding;
  Colony& c = g.Colonies[colonyIndex];
  if (!CanDemolish(c, tile)) return DemolishResult::NotABuilding;
  // The control center passes CanDemolish, so it has to be caught here before anything is written.
  if (c.Tiles[tile] == Tile::ControlCenter) {
    ShowMessage(g, 0, "You may not destroy the control center.", "picNada");
    return DemolishResult::ControlCenter;
  }
  c.Tiles[tile] = Tile::Cleared;
  // The return is a flat 7 of each of the four resources, whatever the building cost and whether
  // or not it was finished. No money comes back.
  c.Ore = Sat16(c.Ore + 7);
  c.Power = Sat16(c.Power + 7);
  c.Air = Sat16(c.Air + 7);
  c.Food = Sat16(c.Food + 7);
  // Demolishing may interrupt construction; without this reset the old count would stay behind on
  // the cleared tile.
  c.Countdown[tile] = 0;
  return DemolishResult::Done;
}

}  // namespace kv
