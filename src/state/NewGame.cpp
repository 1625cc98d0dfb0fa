// The new-game values of the game state.
#include "state/Game.h"

namespace kv {

namespace {
// The position is the index into BuildingPictures, so reordering the names changes which picture
// each index gets. InitGameState copies as many names as stand here, so the count must not exceed
// that array's 32.
constexpr std::array<const char*, 32> kBuildingPictureNames = {
    "Construction", "Construction2er", "Construction3", "Ground1",     "Ground2",     "Ground3",
    "Ground4",      "Ground5",         "BullDozer",     "BullDozer2",  "Air",         "Control",
    "Docks",        "Factory",         "Habitat",       "Lab",         "Research",    "PPSolar",
    "University",   "Warehouse",       "BioDome",       "PPAntiMatter", "Bank",       "Buisness",
    "EMS",          "ForceField",      "ForceField2",   "LaserDefences", "MarketPlace", "Mine",
    "PPNuclear",    "RecCenter"};

void DockAtPlymouth(Text& colony, Text& planet, SectorFlags& sector) {
  colony = "Plymouth";
  planet = "Salamis";
  sector = SectorFlags::Only(static_cast<int>(Sector::Central));
}
}  // namespace

// Only values that differ from 0 or empty are set, with few exceptions, so this relies on a fresh
// state: Money or TurnNumber, for example, would keep an earlier value.
void InitGameState(Game& g) {
  for (std::size_t i = 0; i < kBuildingPictureNames.size(); ++i) g.BuildingPictures[i] = kBuildingPictureNames[i];

  // An upper index names the blank last entry: with 1, colony 0 is real and entry 1 is blank,
  // which is why two entries are assigned below.
  g.ColonyUpper = 1;
  g.AutoTurn = kFalse;
  g.SelectedColonyName = "Plymouth";

  g.Colonies.assign(2, Colony{});
  g.Colonies[0].Name = "Plymouth";
  g.Colonies[0].Planet = "Salamis";
  g.Colonies[0].Sector = SectorFlags::Only(static_cast<int>(Sector::Central));

  g.OrePerMine = 15;
  g.PowerPerSolarPlant = 15;
  g.PowerPerNuclearPlant = 25;
  g.PowerPerAntimatterPlant = 40;
  g.AirPerAirGenerator = 105;
  g.FoodPerPlantation = 105;
  g.SpareRates = {1, 3, 1, 2, 2};

  Fleet& f = g.PlayerFleet;
  f.Transports.assign(2, CargoVessel{});
  f.Transports[0].Exists = kTrue;
  DockAtPlymouth(f.Transports[0].Colony, f.Transports[0].Planet, f.Transports[0].Sector);
  f.Transports[0].Moving = kFalse;
  f.TransportUpper = 1;

  // Probes 0 and 1 are filled below and entry 2 stays blank. The classes with a single blank entry
  // rely on their upper index still being 0.
  f.Probes.assign(3, Probe{});
  f.Carriers.assign(1, CargoVessel{});
  f.StealthFighters.assign(1, Warship{});
  f.Escorts.assign(1, Warship{});
  f.Dreadnoughts.assign(1, Warship{});
  f.ProbeUpper = 2;

  for (int i = 0; i < 2; ++i) {
    Probe& p = f.Probes[i];
    p.Exists = kTrue;
    DockAtPlymouth(p.Colony, p.Planet, p.Sector);
    p.MissionCode = "Nothing";
    p.Moving = kFalse;
    p.ScanCountdown = 0;
  }

  // The lookup result is dereferenced unchecked, so the name must be known to both orders.
  const int salamisCount = *ProbeCountIndex("Salamis");
  g.ProbeKnowledge.ProbeCount[salamisCount] = 1;
  const int salamisBlock = *SectorScanIndex("Salamis");
  // Each body owns seven consecutive entries: block 2 would fill 14 to 20.
  for (int s = 0; s < kSectorCount; ++s) g.ProbeKnowledge.SectorScans[salamisBlock * kSectorCount + s] = 1;

  Colony& c0 = g.Colonies[0];
  c0.OreSurplus = 4;
  c0.PowerSurplus = 3;
  c0.AirSurplus = 5;
  c0.FoodSurplus = 5;
  c0.Happiness = 89;

  g.ButtonStyleFile = "\\anibtn3D1.ccb";

  g.StoryState.NovaCountdown = -50;
  g.StoryState.StarDestroyerCountdown = -100;

  g.AlienFleetNE = 20;
  g.AlienFleetCentral = 20;

  g.Events.Purge();

  // 0 means not available, so points are given only then; a counter already running or at -1
  // (researched) is kept.
  if (g.Technologies.Get(Tech::JetPropulsion) == 0) g.Technologies.Set(Tech::JetPropulsion, 500);
  if (g.Technologies.Get(Tech::FuelCell2) == 0) g.Technologies.Set(Tech::FuelCell2, 2000);
}

}  // namespace kv
