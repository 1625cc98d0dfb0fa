// The colonies' rules of every turn: the defeat test, morale, the money
// economy, unrest, and each colony's five-turn economy step.
#include "colony/Economy.h"

#include <string>

#include "colony/EconomyCounts.h"
#include "player/Interaction.h"

namespace kv {

// ---- counts ----------------------------------------------------------------------------

BuildingCounts CountBuildings(const Colony& c) {
  BuildingCounts n;
  for (int k = 0; k < kTileCount; ++k) {
    const Int16 code = c.Tiles[k];
    if (IsBuildingTile(code)) ++n.total;
    if (code == Tile::SpacePort) ++n.spacePorts;
    if (c.Countdown[k] == 0 && code >= 0 && code <= Tile::ControlCenter) ++n.finished[code];
  }
  return n;
}

namespace {

template <class Vessel>
int IdleDockedRoom(const std::vector<Vessel>& arr, Int16 upper, const Text& name, int room) {
  int taken = 0;
  const int last = std::min<int>(upper, static_cast<int>(arr.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const Vessel& v = arr[i];
    if (IsTrue(v.Exists) && !IsTrue(v.Moving) && v.Colony == name) taken += room;
  }
  return taken;
}

}  // namespace

int DockRoom(const Game& g, const Colony& c) {
  const Fleet& f = g.PlayerFleet;
  int room = 20 * CountBuildings(c).spacePorts + 10;
  room -= IdleDockedRoom(f.Probes, f.ProbeUpper, c.Name, kDockRoomProbe);
  room -= IdleDockedRoom(f.Transports, f.TransportUpper, c.Name, kDockRoomTransport);
  room -= IdleDockedRoom(f.Carriers, f.CarrierUpper, c.Name, kDockRoomCarrier);
  room -= IdleDockedRoom(f.StealthFighters, f.StealthFighterUpper, c.Name, kDockRoomStealthFighter);
  room -= IdleDockedRoom(f.Dreadnoughts, f.DreadnoughtUpper, c.Name, kDockRoomDreadnought);
  return room;
}

namespace {

// The entries 0..ColonyUpper that really exist (a damaged state never makes a
// rule read past the array).
int LastColony(const Game& g) { return std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1); }

// A stock lowered by an amount, not below 0.
Int16 LowerFloored(Int16 v, int amount) {
  const int r = v - amount;
  return static_cast<Int16>(r < 0 ? 0 : r);
}

// ---- upkeep ------------------------------------------------------------------------------

struct Upkeep {
  int ore, power, air;
};
// Upkeep per finished building, tile codes 5..24.
constexpr std::array<Upkeep, 20> kUpkeep = {{
    {1, 1, 1},  // 5 Habitat
    {1, 1, 1},  // 6 Plantation
    {1, 1, 1},  // 7 Air Generator
    {1, 1, 1},  // 8 Solar Power Plant
    {1, 2, 1},  // 9 Nuclear Power Plant
    {2, 2, 2},  // 10 Antimatter Power Plant
    {1, 1, 1},  // 11 Mine
    {1, 2, 1},  // 12 Laboratory
    {2, 2, 2},  // 13 Research Center
    {2, 2, 1},  // 14 Factory
    {1, 1, 1},  // 15 University
    {1, 1, 1},  // 16 Recreation Facility
    {2, 2, 2},  // 17 Space Port
    {0, 1, 0},  // 18 Storage Bay
    {1, 1, 2},  // 19 Medical Center
    {1, 2, 1},  // 20 Energy Shield (until the shield building topic makes it free)
    {1, 2, 1},  // 21 Gun Tower
    {1, 2, 2},  // 22 Commerce Center
    {1, 2, 2},  // 23 Buisness
    {1, 2, 2},  // 24 Bank
}};

// Population growth of one five-turn step with reproduction allowed.
int Growth(int people) {
  if (people <= 1) return 0;
  if (people <= 5) return 1;
  if (people <= 100) return 3;
  if (people <= 500) return 5;
  if (people <= 1000) return 10;
  return 15;
}

// ---- unrest ------------------------------------------------------------------------------

enum class Unrest { None, Resources, Police, Hijack };

struct UnrestBand {
  int above;  // morale above this ...
  int atMost; // ... and at most this
  int chance; // 1 in chance
  Unrest kind;
};
constexpr std::array<UnrestBand, 8> kUnrestBands = {{
    {70, 80, 200, Unrest::Resources},
    {60, 70, 150, Unrest::Resources},
    {50, 60, 100, Unrest::Police},
    {40, 50, 60, Unrest::Police},
    {30, 40, 40, Unrest::Hijack},
    {20, 30, 30, Unrest::Hijack},
    {10, 20, 20, Unrest::Hijack},
    {0, 10, 20, Unrest::Hijack},
}};

const char* const kUnrestStart = "Sir, because of some unrest in ";
const char* const kResourcesShort = ", some rebels have destroyed some resources.";
const char* const kPoliceShort =
    ", some rebels have destroyed some resources.  In the process of doing this, our police force "
    "confronted and killed these rebels.";
const char* const kHijackMiddle = "  While this was happening, some additional rebels hijacked ";
const char* const kCurbAdvice =
    "  If you wish to curb this unhappiness, I suggest that you try to increase the colony's morale.";

void TellUnrest(Game& g, const std::string& shortText, const std::string& longText) {
  ShowMessage(g, 1, longText, "picAdvisor");
  AddEvent(g, shortText);
}

// Takes the first vessel of one array docked at the colony out of service.
template <class Vessel>
bool TakeDocked(std::vector<Vessel>& arr, Int16 upper, const Text& name) {
  const int last = std::min<int>(upper, static_cast<int>(arr.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    Vessel& v = arr[i];
    if (v.Colony == name && IsTrue(v.Exists)) {
      v.Exists = kFalse;
      return true;
    }
  }
  return false;
}

// A docked vessel hijacked by rebels: the first one docked at the colony, in
// the order transports, carriers, escorts, stealth fighters, dreadnoughts.
// Returns the vessel named by its kind ("a Transport"), or empty when none.
std::string HijackDocked(Game& g, const Text& name) {
  Fleet& f = g.PlayerFleet;
  if (TakeDocked(f.Transports, f.TransportUpper, name)) return "a Transport";
  if (TakeDocked(f.Carriers, f.CarrierUpper, name)) return "a Carrier";
  if (TakeDocked(f.Escorts, f.EscortUpper, name)) return "an Escort";
  if (TakeDocked(f.StealthFighters, f.StealthFighterUpper, name)) return "a Stealth Fighter";
  if (TakeDocked(f.Dreadnoughts, f.DreadnoughtUpper, name)) return "a Dreadnought";
  return {};
}

// Runs the unrest of one colony. Returns true when a vessel was hijacked, which
// ends the unrest of this turn.
bool ColonyUnrest(Game& g, int m) {
  const int h = g.Colonies[m].Happiness;
  const UnrestBand* band = nullptr;
  for (const UnrestBand& b : kUnrestBands)
    if (h <= b.atMost && h > b.above) {
      band = &b;
      break;
    }
  if (!band) return false;
  if (static_cast<int>(IntFloor(band->chance * g.rng.Rnd())) != 3) return false;

  const std::string start = kUnrestStart + g.Colonies[m].Name;
  auto lowerStocks = [&g, m]() {
    Colony& c = g.Colonies[m];
    c.Ore = LowerFloored(c.Ore, 25);
    c.Power = LowerFloored(c.Power, 25);
    c.Air = LowerFloored(c.Air, 25);
    c.Food = LowerFloored(c.Food, 25);
  };
  switch (band->kind) {
    case Unrest::Resources:
      TellUnrest(g, start + kResourcesShort, start + kResourcesShort + kCurbAdvice);
      lowerStocks();
      return false;
    case Unrest::Police:
      TellUnrest(g, start + kPoliceShort, start + kPoliceShort + kCurbAdvice);
      lowerStocks();
      g.Colonies[m].People = LowerFloored(g.Colonies[m].People, 8);
      return false;
    case Unrest::Hijack: {
      lowerStocks();
      g.Colonies[m].People = LowerFloored(g.Colonies[m].People, 10);
      const std::string vessel = HijackDocked(g, g.Colonies[m].Name);
      if (vessel.empty()) {
        TellUnrest(g, start + kPoliceShort, start + kPoliceShort + kCurbAdvice);
        return false;
      }
      const std::string hijack = start + kPoliceShort + kHijackMiddle + vessel;
      TellUnrest(g, hijack + ".", hijack + "." + kCurbAdvice);
      return true;
    }
    case Unrest::None:
      break;
  }
  return false;
}

}  // namespace

// ---- defeat ------------------------------------------------------------------------------

void CheckAllOffline(Game& g) {
  const int last = LastColony(g);
  int offline = 0;
  for (int i = 0; i <= last; ++i)
    if (IsTrue(g.Colonies[i].Offline)) ++offline;
  if (offline != g.ColonyUpper + 1) return;
  ShowMessage(g, 1, "You have failed to perform your duties as leader because all of your colonies are offline.",
              "picAdvisor");
  ForceQuit(g);
}

// ---- morale, money, unrest ---------------------------------------------------------------

void UpdateMoraleAndCommerce(Game& g) {
  const int last = LastColony(g);
  const bool monetary = IsTrue(g.MonetaryGovernment);

  // Morale, and the commerce buildings of every colony for the money step.
  int commerceCenters = 0, buisnesses = 0, banks = 0;
  int moneyBuildings = 0;
  for (int i = 0; i <= last; ++i) {
    Colony& c = g.Colonies[i];
    const BuildingCounts n = CountBuildings(c);
    commerceCenters += n.Finished(Tile::CommerceCenter);
    buisnesses += n.Finished(Tile::Buisness);
    banks += n.Finished(Tile::Bank);
    moneyBuildings += n.total;
    if (i == g.ColonyUpper) moneyBuildings += n.total;  // the last entry counts twice
    if (c.Name.empty()) continue;

    const int crowding = c.People - 280 - 75 * n.Finished(Tile::RecreationFacility);
    int happiness = crowding <= 0 ? 100 : 100 - crowding;
    const int jobs = 4 * n.total;
    if (c.People > jobs) happiness -= ToInt16(0.15 * (c.People - jobs));  // the charge is rounded, not the morale
    if (happiness < 0) happiness = 0;
    if (monetary) happiness = static_cast<int>(IntFloor((happiness + 20) * 1.7));
    c.Happiness = Sat16(happiness);
  }

  // Money: income, building upkeep, the gain and bank limits.
  if (monetary) {
    const Int32 before = g.Money;
    const int taxBonus = IsTrue(g.IncomeTax) ? 10 : 0;
    long long money = g.Money;
    if (IsTrue(g.IncomeTax)) money += static_cast<long long>(IntFloor(moneyBuildings / 20.0));
    money += 10LL * buisnesses + 15LL * commerceCenters;
    money -= static_cast<long long>(IntFloor(moneyBuildings / 2.0));
    long long surplus = money - before;
    if (surplus > 20 + taxBonus) {
      money = static_cast<long long>(before) + 20 + taxBonus;
      surplus = 20 + taxBonus;
      const long long bankLimit = 150LL * (banks + 1);
      if (money > bankLimit) money = bankLimit;
    }
    g.Money = Sat32(money);
    g.MoneySurplus = Currency{surplus * 10000};

    if (g.Money <= 0) {
      g.Money = 0;
      ShowMessage(g, 1,
                  "We have failed to establish commercialization.  It will now be canceled.  We have lost some "
                  "resources at all of our colonies.",
                  "picAdvisor1");
      g.MonetaryGovernment = kFalse;
      const int lastNow = LastColony(g);
      for (int i = 0; i <= lastNow; ++i) {
        Colony& c = g.Colonies[i];
        c.Ore = Sat16(c.Ore - 25);
        c.Power = Sat16(c.Power - 25);
        c.Air = Sat16(c.Air - 25);
        c.Food = Sat16(c.Food - 25);
        c.Happiness = Sat16(c.Happiness - 30);
      }
    }
  } else {
    g.MoneySurplus = Currency{};
  }

  // Unrest, from turn 150 on.
  if (g.TurnNumber < 150) return;
  for (int m = 0; m <= LastColony(g); ++m) {
    if (g.Colonies[m].Name.empty()) continue;
    if (ColonyUnrest(g, m)) return;
  }
}

// ---- one colony's economy ----------------------------------------------------------------

void UpdateColonyEconomy(Game& g, int colonyIndex) {
  if (colonyIndex < 0 || colonyIndex > LastColony(g)) return;
  Colony& c = g.Colonies[static_cast<std::size_t>(colonyIndex)];

  BuildingCounts n = CountBuildings(c);
  // Energy shields cost upkeep until the shield building topic is researched.
  if (g.Technologies.Get(Tech::EnergyShield2Building) < 0) n.finished[Tile::EnergyShield] = 0;
  const int total = n.total;

  // A stock at 0 or below puts the colony offline.
  for (Int16* stock : {&c.Ore, &c.Power, &c.Food, &c.Air})
    if (*stock <= 0) *stock = 0;
  c.Offline = ToBool16(c.Ore == 0 || c.Power == 0 || c.Food == 0 || c.Air == 0);
  if (total > 6 && c.People <= 0) {
    c.People = 0;
    c.Offline = kTrue;
  }
  if (total < 7) c.Offline = kFalse;  // a small colony never goes offline

  if (IsTrue(g.AntiCrimeCampaign)) c.Happiness = Sat16(c.Happiness + 5);
  if (!IsTrue(g.MonetaryGovernment)) g.IncomeTax = kFalse;

  if (g.FiveTurnCounter >= 5) {
    const Int16 ore0 = c.Ore, power0 = c.Power, food0 = c.Food, air0 = c.Air;
    if (!IsTrue(c.Offline)) {
      // Production.
      c.Ore = Sat16(c.Ore + n.Finished(Tile::Mine) * g.OrePerMine);
      c.Power = Sat16(c.Power + n.Finished(Tile::SolarPowerPlant) * g.PowerPerSolarPlant +
                      n.Finished(Tile::NuclearPowerPlant) * g.PowerPerNuclearPlant +
                      n.Finished(Tile::AntimatterPowerPlant) * g.PowerPerAntimatterPlant);
      c.Air = Sat16(c.Air + n.Finished(Tile::AirGenerator) * g.AirPerAirGenerator);
      c.Food = Sat16(c.Food + n.Finished(Tile::Plantation) * g.FoodPerPlantation);

      // Upkeep of the finished buildings.
      int ore = 0, power = 0, air = 0;
      for (Int16 code = Tile::Habitat; code <= Tile::Bank; ++code) {
        const Upkeep& u = kUpkeep[static_cast<std::size_t>(code - Tile::Habitat)];
        const int count = n.Finished(code);
        ore += count * u.ore;
        power += count * u.power;
        air += count * u.air;
      }
      c.Ore = Sat16(c.Ore - ore);
      c.Power = Sat16(c.Power - power);
      c.Air = Sat16(c.Air - air);

      // Breathing and eating.
      c.Air = Sat16(c.Air - static_cast<long long>(IntFloor(c.People / 1.3)));
      c.Food = Sat16(c.Food - c.People);

      // The government's campaigns cost the larger colonies.
      if (total > 6) {
        if (IsTrue(g.EducationCampaign)) {
          c.Food = Sat16(c.Food - 5);
          c.Power = Sat16(c.Power - 5);
        }
        if (IsTrue(g.AntiCrimeCampaign)) {
          c.Air = Sat16(c.Air - 5);
          c.Ore = Sat16(c.Ore - 5);
        }
        if (IsTrue(g.BloodDrive)) {
          c.Air = Sat16(c.Air - 5);
          c.Food = Sat16(c.Food - 5);
          c.Happiness = Sat16(c.Happiness - 1);
        }
        if (IsTrue(g.AnnualCelebration)) {
          c.Power = Sat16(c.Power - 5);
          c.Ore = Sat16(c.Ore - 5);
        }
        if (IsTrue(g.IncomeTax)) c.Happiness = Sat16(c.Happiness - 3);
      }

      // Storage room.
      const int cap = n.Finished(Tile::StorageBay) * 300 + 75;
      for (Int16* stock : {&c.Air, &c.Power, &c.Ore, &c.Food})
        if (*stock > cap) *stock = static_cast<Int16>(cap);
    }

    // Growth, offline or not.
    if (IsTrue(c.ReproductionAllowed)) {
      c.People = Sat16(c.People + Growth(c.People));
    } else if (c.People > 1) {
      c.People = Sat16(c.People + static_cast<long long>(IntFloor(2 * g.rng.Rnd())));
      c.Happiness = Sat16(c.Happiness - 10);
    }
    if (IsTrue(g.MonetaryGovernment) && c.People > 1) c.People = Sat16(c.People + 3);
    const int housing = n.Finished(Tile::Habitat) * 100 + 50;
    if (c.People > housing) c.People = static_cast<Int16>(housing);

    c.OreSurplus = Sat16(c.Ore - ore0);
    c.PowerSurplus = Sat16(c.Power - power0);
    c.FoodSurplus = Sat16(c.Food - food0);
    c.AirSurplus = Sat16(c.Air - air0);
  }

  // An offline colony of more than six buildings loses a colonist every turn.
  if (IsTrue(c.Offline) && total > 6) c.People = Sat16(c.People - 1);
}

}  // namespace kv
