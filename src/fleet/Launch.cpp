// Sending idle vessels away: checks, distances, cargo and the launch reports.
#include "fleet/Launch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fleet/Travel.h"
#include "player/Interaction.h"
#include "state/Codes.h"

namespace kv {

namespace {

// The text that stands for no colony, no planet or no destination, both in vessel records and in
// the destination lists.
const std::string kNone(Marker::None);

// The last colony of that name; an empty name is never a colony (the blank entry).
int LastColonyNamed(const GameState& g, const std::string& name) {
  return name.empty() ? -1 : g.FindColonyLast(name);
}

// Reads the probe count of a body by name; a name without a probe counter counts as 0, so it never
// opens up a target.
int ProbesOf(const GameState& g, std::string_view body) {
  const auto i = ProbeCountIndex(body);
  return i ? g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*i)] : 0;
}

// Guards the launches against a stale index or the -1 that FirstIdle gives. The upper index is
// inclusive, and it is checked together with the vector's size so that no entry past the end is
// read.
template <class V>
bool ValidIdle(const std::vector<V>& arr, Int16 upper, int i) {
  return i >= 0 && i <= upper && i < static_cast<int>(arr.size()) && IsIdle(arr[static_cast<std::size_t>(i)]);
}

int SpacePorts(const Colony& c) {
  return static_cast<int>(std::count(c.Tiles.begin(), c.Tiles.end(), Tile::SpacePort));
}

// One amount of cargo: within the vessel's limit and what the base holds.
Int16 Take(Int16 wanted, Int16 limit, const Colony* base, Int16 Colony::*stock) {
  // With 30 wanted, a limit of 20 and 12 in stock this gives min(20, 12) = 12. A negative wish
  // becomes 0, and a negative stock counts as 0, so nothing is loaded from it.
  Int16 n = std::clamp<Int16>(wanted, 0, limit);
  if (!base) return 0;
  return std::min<Int16>(n, std::max<Int16>(base->*stock, 0));
}

// Cargo on board and out of the base colony's stocks.
void LoadCargo(Game& g, CargoVessel& v, const Cargo& load, Int16 limit) {
  // The base is found through v.Colony, so this lookup has to come before that field is set to
  // None further down.
  const int b = LastColonyNamed(g, v.Colony);
  Colony* base = b >= 0 ? &g.Colonies[static_cast<std::size_t>(b)] : nullptr;
  // All five amounts are overwritten, so nothing left from an earlier trip stays on board; without
  // a base colony they all become 0.
  v.Ore = Take(load.Ore, limit, base, &Colony::Ore);
  v.Power = Take(load.Power, limit, base, &Colony::Power);
  v.Air = Take(load.Air, limit, base, &Colony::Air);
  v.Food = Take(load.Food, limit, base, &Colony::Food);
  v.People = Take(load.People, limit, base, &Colony::People);
  v.Colony = kNone;
  if (!base) return;
  // Take never gives more than the stock holds, so these subtractions cannot push a stock below 0,
  // and a stock that was already negative stays as it is.
  base->Ore = static_cast<Int16>(base->Ore - v.Ore);
  base->Power = static_cast<Int16>(base->Power - v.Power);
  base->Air = static_cast<Int16>(base->Air - v.Air);
  base->Food = static_cast<Int16>(base->Food - v.Food);
  base->People = static_cast<Int16>(base->People - v.People);
}

// The way to an own colony: destination, distance and cargo.
void SendToColony(Game& g, CargoVessel& v, const Colony& dest, const std::string& name, LaunchKind kind,
                  const Cargo& load, Int16 limit) {
  // The distance is measured from the planet the vessel still stands on, so it must be worked out
  // before Planet is set to None.
  v.Dest.DistanceLeft = LaunchAllowance(g, kind, v.Planet, dest.Planet);
  v.Dest.Colony = name;
  v.Dest.Planet = dest.Planet;
  v.Dest.Sector = dest.Sector;
  v.Moving = kTrue;
  v.Planet = kNone;
  // LoadCargo still needs v.Colony to find the base and clears the field itself, which is why only
  // Planet is cleared here.
  LoadCargo(g, v, load, limit);
  RefreshScreen(g, ScreenPart::ResourcePanel);
}

std::string Turns(const Game& g, Int16 distance) { return std::to_string(TravelTurns(g, distance)); }

void Say(Game& g, Int16 kind, const std::string& text, const char* picture) { ShowMessage(g, kind, text, picture); }

// While the virus holds Delos no transport or carrier (`vessels`, "Transports"
// or "Carriers") goes to a colony there (`destPlanet`, null for an enemy
// target) or leaves from one (`fromPlanet`): the advisor says why, the
// destination first, and the launch is refused.
bool QuarantineRefuses(Game& g, const char* vessels, const std::string* destPlanet, const std::string& fromPlanet) {
  if (!DelosQuarantined(g)) return false;
  const std::string why = "Because of the virus on Delos, all colonies there are quarantined.  This means that you may "
                          "not send " + std::string(vessels);
  if (destPlanet && *destPlanet == "Delos") {
    Say(g, 1, why + " there.", "picAdvisor1");
    return true;
  }
  if (fromPlanet == "Delos") {
    Say(g, 1, why + " from colonies at Delos, as that would run the risk that the virus would be spread.",
        "picAdvisor1");
    return true;
  }
  return false;
}

// ---- warships ------------------------------------------------------------------
struct WarshipPanel {
  // Pointers to members of Fleet, so that one LaunchWarship can work on whichever vessel list and
  // upper index belong to the class.
  std::vector<Warship> Fleet::*ships;
  Int16 Fleet::*upper;
  const char* none;  // refusal with no idle vessel; empty: silent
  LaunchKind kind;
  const char* opening;
};

const WarshipPanel& PanelOf(WarshipClass c) {
  // The rows stand in the order of the WarshipClass values, because the class serves directly as
  // the index; a new class needs its row at the matching place.
  static const std::array<WarshipPanel, 3> panels = {{
      {&Fleet::Escorts, &Fleet::EscortUpper, "You have no remaining Escorts.", LaunchKind::Escort,
       "An Escort has been sent from "},
      {&Fleet::StealthFighters, &Fleet::StealthFighterUpper, "", LaunchKind::StealthFighter,
       "A Stealth Fighter has been sent from "},
      {&Fleet::Dreadnoughts, &Fleet::DreadnoughtUpper, "You have no Dreadnoughts.", LaunchKind::Dreadnought,
       "A Dreadnought has been sent from "},
  }};
  return panels[static_cast<std::size_t>(c)];
}

// The words of a sector in a launch report: the first flag set in the order
// Central, North Polar, South Polar, North West, North East, South West, South East.
std::string SectorWords(const SectorFlags& s) {
  static constexpr std::array<std::pair<Sector, const char*>, 7> kOrder = {{{Sector::Central, "central"},
                                                                            {Sector::NorthPolar, "north polar"},
                                                                            {Sector::SouthPolar, "south polar"},
                                                                            {Sector::NorthWest, "north west"},
                                                                            {Sector::NorthEast, "north east"},
                                                                            {Sector::SouthWest, "south west"},
                                                                            {Sector::SouthEast, "south east"}}};
  for (const auto& [sector, words] : kOrder)
    if (s[static_cast<int>(sector)] != 0) return words;
  return {};
}

}  // namespace

// The result refers into `load` itself, which is how CargoStep changes the caller's cargo. The
// return after the switch is reached only by a value outside the enum.
Int16& CargoAmount(Cargo& load, CargoResource resource) {
  switch (resource) {
    case CargoResource::Food: return load.Food;
    case CargoResource::Air: return load.Air;
    case CargoResource::Power: return load.Power;
    case CargoResource::Ore: return load.Ore;
    case CargoResource::People: return load.People;
  }
  return load.Food;
}

// The five amounts are added as int, so the sum cannot overflow before Sat16 narrows it to Int16.
Int16 CargoTotal(const Cargo& load) { return Sat16(load.Food + load.Air + load.Power + load.Ore + load.People); }

CargoStepResult CargoStep(const GameState& g, Cargo& load, CargoResource resource, int button, Int16 limit,
                          const std::string& baseColony, bool destinationChosen) {
  if (!destinationChosen) return CargoStepResult::Hint;
  Int16& amount = CargoAmount(load, resource);
  // Button 2 takes a unit off and button 1 adds one; another value changes nothing and still ends
  // in Done.
  if (button == 2) {
    if (amount <= 0) return CargoStepResult::Stopped;
    amount = static_cast<Int16>(amount - 1);
  } else if (button == 1) {
    if (amount >= limit) return CargoStepResult::Stopped;
    int b = LastColonyNamed(g, baseColony);
    // A base name that is not found uses the stock of colony 0 for this check, and the size test
    // below covers an empty colony list.
    if (b < 0) b = 0;
    if (b < static_cast<int>(g.Colonies.size())) {
      const Colony& base = g.Colonies[static_cast<std::size_t>(b)];
      const Int16 stock = resource == CargoResource::Food    ? base.Food
                          : resource == CargoResource::Air   ? base.Air
                          : resource == CargoResource::Power ? base.Power
                          : resource == CargoResource::Ore   ? base.Ore
                                                             : base.People;
      // The stock is only compared here; LoadCargo takes it from the colony at the launch. With 7
      // in stock and 7 chosen, 7 >= 8 fails and the amount stays at 7, yet the result is Done and
      // not Stopped.
      if (stock >= amount + 1) amount = static_cast<Int16>(amount + 1);
    }
  }
  return CargoStepResult::Done;
}

// One Space Port with two idle transports and one idle carrier leaves 20 - 10 - 4 = 6. The result
// may be negative, and the launches count on that when they add their margin. Escorts and stealth
// fighters take no dock room, and an index outside the colonies gives 0.
int FreeDockSpace(const GameState& g, int colonyIndex) {
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return 0;
  const Colony& c = g.Colonies[static_cast<std::size_t>(colonyIndex)];
  int free = 20 * SpacePorts(c);
  // A generic lambda, because probes, cargo vessels and warships are different types that share
  // only the fields read here.
  auto take = [&](const auto& arr, Int16 upper, int units) {
    for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i) {
      const auto& v = arr[static_cast<std::size_t>(i)];
      // Vessels belong to a colony by its name. One under way is not idle, so it frees its dock
      // units as soon as it is launched and takes none at its destination until it arrives.
      if (IsIdle(v) && v.Colony == c.Name) free -= units;
    }
  };
  const Fleet& f = g.PlayerFleet;
  take(f.Probes, f.ProbeUpper, 1);
  take(f.Transports, f.TransportUpper, 5);
  take(f.Carriers, f.CarrierUpper, 4);
  take(f.Dreadnoughts, f.DreadnoughtUpper, 10);
  return free;
}

// VirusOver wins: once it is set the quarantine is lifted, even if VirusActive is still set.
bool DelosQuarantined(const GameState& g) { return IsTrue(g.StoryState.VirusActive) && !IsTrue(g.StoryState.VirusOver); }

bool IsEnemyTarget(const GameState& g, const std::string& destination) {
  // The entry at ColonyUpper itself is the blank one, so this loop stops before it, unlike the
  // inclusive loops over the vessels.
  const int n = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()));
  for (int i = 0; i < n; ++i)
    if (g.Colonies[static_cast<std::size_t>(i)].Name == destination) return false;
  // Four letters are enough to tell the prefixes that CarrierDestinations writes from each other.
  // EnemyTarget in Movement.cpp makes the same test on arrival, so the two have to change
  // together; otherwise a carrier launched as a raider could arrive as a cargo vessel.
  const std::string_view side = std::string_view(destination).substr(0, 4);
  return side == "SEAM" || side == "AASA" || side == "Rebe" || side == "Alie";
}

std::vector<std::string> TransportDestinations(const GameState& g, const std::string& baseColony, bool anyIdle) {
  std::vector<std::string> list;
  if (anyIdle) {
    for (int i = 0; i <= g.ColonyUpper && i < static_cast<int>(g.Colonies.size()); ++i) {
      const std::string& name = g.Colonies[static_cast<std::size_t>(i)].Name;
      if (name.empty()) break;
      if (name != baseColony) list.push_back(name);
    }
  }
  list.push_back(kNone);
  return list;
}

std::vector<std::string> CarrierDestinations(const GameState& g, const std::string& baseColony, bool anyIdle) {
  std::vector<std::string> list = TransportDestinations(g, baseColony, anyIdle);
  if (!anyIdle) return list;
  // Adds at most five colonies of one nation, in array order, and only living ones of level 6 or
  // higher. The prefix is part of the stored destination: TargetStands later reads the nation from
  // it and cuts it off by its length to get the name back.
  auto group = [&](const auto& arr, Int16 upper, const char* prefix) {
    int added = 0;
    for (int i = 0; i <= upper && i < static_cast<int>(arr.size()) && added < 5; ++i) {
      const auto& c = arr[static_cast<std::size_t>(i)];
      if (IsTrue(c.Exists) && c.Level >= 6) {
        list.push_back(prefix + c.Name);
        ++added;
      }
    }
  };
  // Each nation is opened up by probes of one body: SEAM by Samos, AASA by Delos and the aliens by
  // Ares, where a single probe is not enough.
  if (ProbesOf(g, "Samos") > 0) group(g.SEAMColonies, g.SEAMColonyUpper, "SEAM: ");
  if (ProbesOf(g, "Delos") > 0) group(g.AASAColonies, g.AASAColonyUpper, "AASA: ");
  if (ProbesOf(g, "Ares") >= kAlienTargetProbes) group(g.AlienColonies, g.AlienColonyUpper, "Aliens: ");
  const RebelColony& r = g.RebelBase;
  // The rebel base is offered only while it stands on one of these two bodies and that same body
  // has been probed; probes of the other one do not help.
  if (IsTrue(r.Exists) && ((r.Planet == "Tempus" && ProbesOf(g, "Tempus") > 0) ||
                        (r.Planet == "Corinthian Asteroids" && ProbesOf(g, "Corinthian Asteroids") > 0)))
    list.push_back("Rebels");
  return list;
}

std::vector<std::string> ProbeDestinations() { return {kChartOrder.begin(), kChartOrder.end()}; }

int VehicleTabTopic(VehicleTab tab) {
  switch (tab) {
    case kTabCarrier: return Tech::Carrier;
    case kTabEscort: return Tech::Escort;
    case kTabFighter: return Tech::StealthFighter;
    case kTabDreadnought: return Tech::Dreadnought;
    default: return -1;
  }
}

bool VehicleTabShown(const TechState& t, VehicleTab tab) {
  const int topic = VehicleTabTopic(tab);
  // A topic of -1 settles the question first, so Researched is never asked about a negative topic.
  return topic < 0 || t.Researched(topic);
}

std::vector<std::string> WarshipDestinations() { return {kLandingOrder.begin(), kLandingOrder.end()}; }

// The first flag set in this order gives the code. The order differs from the one in SectorWords,
// which shows only if a ship has more than one flag set.
std::string WarshipLocation(const Warship& w) {
  static constexpr std::array<std::pair<Sector, const char*>, 7> kOrder = {{{Sector::Central, " (Central)"},
                                                                            {Sector::NorthEast, " (NE)"},
                                                                            {Sector::NorthWest, " (NW)"},
                                                                            {Sector::SouthEast, " (SE)"},
                                                                            {Sector::SouthWest, " (SW)"},
                                                                            {Sector::NorthPolar, " (N Polar)"},
                                                                            {Sector::SouthPolar, " (S Polar)"}}};
  for (const auto& [sector, code] : kOrder)
    if (w.Sector[static_cast<int>(sector)] != 0) return w.Planet + code;
  return "(None)";
}

// The checks run in the order vessel, destination, quarantine, dock room, and the first that fails
// gives its message. Vessel and stocks are changed only after the last of them, which is what
// Refused promises the caller.
LaunchResult LaunchTransport(Game& g, int vessel, const std::string& destination, const Cargo& load) {
  Fleet& f = g.PlayerFleet;
  if (!ValidIdle(f.Transports, f.TransportUpper, vessel)) {
    Say(g, 0, "You don't have any Transports remaining.", "picNada");
    return LaunchResult::Refused;
  }
  const int d = destination == kNone ? -1 : LastColonyNamed(g, destination);
  if (d < 0) {
    Say(g, 0, "Please select a destination", "picNada");
    return LaunchResult::Refused;
  }
  CargoVessel& t = f.Transports[static_cast<std::size_t>(vessel)];
  const Colony& dest = g.Colonies[static_cast<std::size_t>(d)];
  if (QuarantineRefuses(g, "Transports", &dest.Planet, t.Planet)) return LaunchResult::Refused;
  // The margin allows some crowding: a free space of -5 passes, since -5 + 10 = 5, while -6 gives
  // 4 and is refused. Transports already on their way there are not counted.
  if (FreeDockSpace(g, d) + 10 < 5) {
    Say(g, 0, "You don't have enough docks to send the vessel there.", "picNada");
    return LaunchResult::Refused;
  }
  PlaySoundEffect(g, "QLN.Wav");
  const Colony destCopy = dest;  // the cargo may come from a colony of the same array
  // This fills in t.Dest, so the report below, which reads the distance from it, has to come
  // afterwards.
  SendToColony(g, t, destCopy, destination, LaunchKind::Transport, load, kTransportCargoLimit);
  Say(g, 0,
      "Transport sent to " + destination + ".  It will take approximately " + Turns(g, t.Dest.DistanceLeft) +
          " turns to arrive.",
      "picNada");
  return LaunchResult::Launched;
}

// Goes the way of LaunchTransport for an own colony. An enemy target branches off: it has no entry
// among the player's colonies, so dock room is not checked and the cargo in `load` is ignored.
LaunchResult LaunchCarrier(Game& g, int vessel, const std::string& destination, const Cargo& load) {
  Fleet& f = g.PlayerFleet;
  if (!ValidIdle(f.Carriers, f.CarrierUpper, vessel)) {
    Say(g, 0, "You don't have any Carriers remaining.", "picNada");
    return LaunchResult::Refused;
  }
  const bool enemy = destination != kNone && IsEnemyTarget(g, destination);
  // For an enemy target d stays -1, so it may serve as an index only where `enemy` is false; the
  // uses below keep to that.
  const int d = enemy || destination == kNone ? -1 : LastColonyNamed(g, destination);
  if (!enemy && d < 0) {
    Say(g, 0, "Please select a destination.", "picNada");
    return LaunchResult::Refused;
  }
  CargoVessel& c = f.Carriers[static_cast<std::size_t>(vessel)];
  // An enemy target is never refused for the quarantine of its own body.
  const std::string* destPlanet = enemy ? nullptr : &g.Colonies[static_cast<std::size_t>(d)].Planet;
  if (QuarantineRefuses(g, "Carriers", destPlanet, c.Planet)) return LaunchResult::Refused;
  // The margin works as for transports, with 4 units for a carrier: -6 + 10 = 4 passes, -7 + 10 =
  // 3 is refused.
  if (!enemy && FreeDockSpace(g, d) + 10 < 4) {
    Say(g, 0, "You don't have enough docks to send it there.", "picNada");
    return LaunchResult::Refused;
  }
  PlaySoundEffect(g, "QLN.Wav");
  if (enemy) {
    // Both ends of the trip are the carrier's own planet, so the body on which the target lies
    // plays no part in the allowance.
    c.Dest.DistanceLeft = LaunchAllowance(g, LaunchKind::CarrierToEnemyColony, c.Planet, c.Planet);
    // For a raid Dest.Planet holds the name of a colony, not of a planet, and CarrierMission moves
    // it back into Colony on arrival. It has to be saved before the next line clears Colony.
    // Planet is left alone, so the carrier still has its home body when it returns.
    c.Dest.Planet = c.Colony;  // the home it comes back to
    c.Colony = kNone;
    c.Dest.Colony = destination;
    c.Moving = kTrue;
    c.Ore = c.Power = c.Air = c.Food = c.People = 0;
    Say(g, 1,
        "A Carrier has been sent to an enemy colony.  It will take approximately " + Turns(g, c.Dest.DistanceLeft) +
            " turns to arrive.",
        "picAdvisor");
    return LaunchResult::Launched;
  }
  const Colony destCopy = g.Colonies[static_cast<std::size_t>(d)];
  SendToColony(g, c, destCopy, destination, LaunchKind::CarrierToOwnColony, load, kCarrierCargoLimit);
  Say(g, 1,
      "Carrier sent to " + destination + ".  It will take approximately " + Turns(g, c.Dest.DistanceLeft) +
          " turns to arrive.",
      "picAdvisor");
  return LaunchResult::Launched;
}

LaunchResult LaunchWarship(Game& g, WarshipClass kind, int vessel, const std::string& body,
                           const SectorFlags& sector) {
  const WarshipPanel& p = PanelOf(kind);
  Fleet& f = g.PlayerFleet;
  std::vector<Warship>& ships = f.*p.ships;
  if (!ValidIdle(ships, f.*p.upper, vessel)) {
    if (*p.none) Say(g, 0, p.none, "picNada");
    return LaunchResult::Refused;
  }
  // Tested before the sound and before any field changes, so after BadDestination the ship is
  // still idle where it was.
  if (!LandingIndex(body) || !sector.Any()) return LaunchResult::BadDestination;
  PlaySoundEffect(g, "QLN.Wav");
  Warship& w = ships[static_cast<std::size_t>(vessel)];
  // The ship's present planet is the start of the trip, so the distance comes before Planet is
  // cleared below.
  w.Dest.DistanceLeft = LaunchAllowance(g, p.kind, w.Planet, body);
  w.Moving = kTrue;
  w.Dest.Planet = body;
  w.Dest.Sector = sector;
  w.Colony = kNone;
  // The words for the place of departure are taken now, because Planet and Sector are emptied a
  // few lines down and the report is shown only after that.
  const std::string here = SectorWords(w.Sector);
  const std::string from = w.Planet + ", " + (here.empty() ? "" : here + " sector");
  const std::string to = SectorWords(w.Dest.Sector);
  w.Planet = kNone;
  // Under way a warship has no planet, sector or base; Arrive in Movement.cpp fills them in again,
  // the first two from Dest.
  w.Sector = SectorFlags{};
  w.Orders = "Traveling";
  Say(g, 0,
      std::string(p.opening) + from + " to " + body + ", " + to + " sector.  It will take approximately " +
          Turns(g, w.Dest.DistanceLeft) + " turns for this vessel to arrive at its destination.",
      "picNada");
  return LaunchResult::Launched;
}

}  // namespace kv
