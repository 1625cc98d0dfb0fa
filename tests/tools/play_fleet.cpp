// kv_play: the vessels' turn step, compaction and a listing of the fleet.
#include <algorithm>
#include <string>
#include <type_traits>

#include "PlayCommands.h"
#include "fleet/Compaction.h"
#include "fleet/Launch.h"
#include "fleet/Movement.h"
#include "fleet/Travel.h"
#include "survey/ProbeLaunch.h"

namespace kv::play {
namespace {

std::string Flags(const SectorFlags& s) {
  std::string out;
  for (int i = 0; i < kSectorCount; ++i)
    if (IsTrue(s[i])) out += (out.empty() ? "" : "+") + std::string(kSectorCodes[static_cast<std::size_t>(i)]);
  return out.empty() ? "-" : out;
}

template <class V>
void Line(Script& s, const char* kind, std::size_t i, const V& v) {
  s.out << kind << " " << i << ": exists " << v.Exists << " moving " << v.Moving << " at " << v.Colony << "/"
        << v.Planet << "/" << Flags(v.Sector) << " dest " << v.Dest.Colony << "/" << v.Dest.Planet << "/"
        << Flags(v.Dest.Sector) << " left " << v.Dest.DistanceLeft << " turns "
        << TravelTurns(s.g, v.Dest.DistanceLeft);
  if constexpr (std::is_same_v<V, Probe>) s.out << " mission " << v.MissionCode << " scan " << v.ScanCountdown;
  s.out << "\n";
}

template <class V>
void List(Script& s, const char* kind, const std::vector<V>& arr, Int16 upper) {
  for (std::size_t i = 0; i < arr.size() && static_cast<int>(i) <= upper; ++i) {
    if (!IsTrue(arr[i].Exists) && !IsTrue(arr[i].Moving) && static_cast<int>(i) == upper) continue;  // the blank entry
    Line(s, kind, i, arr[i]);
  }
}

// move [N]: N turns of the vessels' step alone (turn number +1 each).
KV_PLAY_COMMAND("move", [](Script& s, const std::string& a) {
  long n = 1;
  if (!TurnsArg(s, a, n, "move")) return;
  for (long i = 0; i < n; ++i) {
    s.g.CountTurn();
    MoveVessels(s.g);
    s.Flush();
  }
});

KV_PLAY_COMMAND("compact", [](Script& s, const std::string&) { CompactArrays(s.g); });

// fleet: one line per vessel entry (the blank last entries left out).
KV_PLAY_COMMAND("fleet", [](Script& s, const std::string&) {
  const Fleet& f = s.g.PlayerFleet;
  s.out << "speed " << PropulsionSpeed(s.g) << "\n";
  List(s, "probe", f.Probes, f.ProbeUpper);
  List(s, "transport", f.Transports, f.TransportUpper);
  List(s, "carrier", f.Carriers, f.CarrierUpper);
  List(s, "fighter", f.StealthFighters, f.StealthFighterUpper);
  List(s, "escort", f.Escorts, f.EscortUpper);
  List(s, "dreadnought", f.Dreadnoughts, f.DreadnoughtUpper);
});

// launch KIND [#N] DESTINATION [food=N air=N power=N ore=N people=N] [sector=XX]
// KIND transport, carrier, escort, fighter, dreadnought, or probe,
// surface-probe and new-colony for the probe panel's three missions; #N the vessel's
// index (default: the first idle one, as the panel shows it); the destination a
// colony name, an enemy target ("SEAM: Eiffel", "Rebels") or, for warships, a
// body; sector a two-letter code (default CE).
void Launch(Script& s, const std::string& a) {
  const auto words = Words(a);
  if (words.empty()) {
    s.Error("launch needs a kind and a destination");
    return;
  }
  const std::string& kind = words[0];
  Fleet& f = s.g.PlayerFleet;
  int vessel = -2;  // not given
  Cargo load;
  int sector = static_cast<int>(Sector::Central);
  std::string dest;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    const auto eq = w.find('=');
    try {
      if (i == 1 && w.size() > 1 && w[0] == '#') {
        if (!WholeNumber(w.substr(1), vessel)) throw std::invalid_argument(w);
        continue;
      }
      if (eq != std::string::npos) {
        const std::string key = w.substr(0, eq), value = w.substr(eq + 1);
        Int16* field = key == "food" ? &load.Food : key == "air" ? &load.Air : key == "power" ? &load.Power
                     : key == "ore" ? &load.Ore : key == "people" ? &load.People : nullptr;
        long amount = 0;
        if (field) {
          if (!WholeNumber(value, amount)) throw std::invalid_argument(w);
          *field = Sat16(amount);
          continue;
        }
        if (key == "sector") {
          const auto si = SectorIndexByCode(value);
          if (!si) {
            s.Error("unknown sector " + value);
            return;
          }
          sector = *si;
          continue;
        }
      }
    } catch (...) {
      s.Error("bad number in " + w);
      return;
    }
    dest += (dest.empty() ? "" : " ") + w;
  }
  // The panel shows one idle vessel at a time; #N names the one stepped to.
  bool vesselOk = true;
  auto pick = [&](const auto& arr, Int16 upper, const char* word) {
    if (vessel == -2) return FirstIdle(arr, upper);
    if (vessel < 0 || vessel >= upper || vessel >= static_cast<int>(arr.size())) {
      s.Error("no " + std::string(word) + " #" + std::to_string(vessel) + " (the " + word + "s are #0 to #" +
              std::to_string(upper - 1) + ")");
      vesselOk = false;
    } else if (!IsIdle(arr[static_cast<std::size_t>(vessel)])) {
      s.Error(std::string(word) + " #" + std::to_string(vessel) +
              (IsTrue(arr[static_cast<std::size_t>(vessel)].Exists) ? " is under way" : " does not exist") +
              ": the panel offers only idle ones");
      vesselOk = false;
    }
    return vessel;
  };
  // The destination is picked from the panel's list: only what the list offers.
  // With no idle vessel the panel shows "(None)" and its list "None" alone.
  bool destOk = true;
  auto offered = [&](int v, const std::vector<std::string>& list, const char* panel) {
    if (!vesselOk) return;
    if (v < 0) {
      dest = "None";
      return;
    }
    if (std::find(list.begin(), list.end(), dest) != list.end()) return;
    std::string all;
    for (const auto& d : list) all += (all.empty() ? "" : ", ") + d;
    s.Error("the " + std::string(panel) + " list offers no " + (dest.empty() ? "empty name" : dest) + " (it offers " +
            all + ")");
    destOk = false;
  };
  auto base = [&](const auto& arr, int v) {
    return !vesselOk || v < 0 ? std::string() : arr[static_cast<std::size_t>(v)].Colony;
  };
  // Only the tabs the Vehicles window shows can be clicked.
  const VehicleTab tab = kind == "transport"     ? kTabTransport
                         : kind == "carrier"     ? kTabCarrier
                         : kind == "escort"      ? kTabEscort
                         : kind == "fighter"     ? kTabFighter
                         : kind == "dreadnought" ? kTabDreadnought
                                                 : kTabProbe;
  if (!VehicleTabShown(s.g.Technologies, tab)) {
    const std::string topic(kTechNames[static_cast<std::size_t>(VehicleTabTopic(tab))]);
    s.Error("the Vehicles window shows no " + topic + " tab before " + topic + " is researched");
    return;
  }
  LaunchResult r = LaunchResult::Refused;
  if (kind == "transport") {
    const int v = pick(f.Transports, f.TransportUpper, "transport");
    offered(v, TransportDestinations(s.g, base(f.Transports, v), v >= 0), "Transport");
    if (vesselOk && destOk) r = LaunchTransport(s.g, v, dest, load);
  } else if (kind == "carrier") {
    const int v = pick(f.Carriers, f.CarrierUpper, "carrier");
    offered(v, CarrierDestinations(s.g, base(f.Carriers, v), v >= 0), "Carrier");
    if (vesselOk && destOk) r = LaunchCarrier(s.g, v, dest, load);
  } else if (kind == "escort" || kind == "fighter" || kind == "dreadnought") {
    const WarshipClass c = kind == "escort" ? WarshipClass::Escort
                           : kind == "fighter" ? WarshipClass::StealthFighter
                                               : WarshipClass::Dreadnought;
    auto& arr = c == WarshipClass::Escort ? f.Escorts : c == WarshipClass::StealthFighter ? f.StealthFighters : f.Dreadnoughts;
    const Int16 upper = c == WarshipClass::Escort ? f.EscortUpper
                        : c == WarshipClass::StealthFighter ? f.StealthFighterUpper
                                                            : f.DreadnoughtUpper;
    const int v = pick(arr, upper, kind.c_str());
    if (vesselOk) offered(0, WarshipDestinations(), "body");  // the body list is there with or without a vessel
    if (vesselOk && destOk) r = LaunchWarship(s.g, c, v, dest, SectorFlags::Only(sector));
  } else if (kind == "probe" || kind == "surface-probe" || kind == "new-colony") {
    const ProbeMission m = kind == "probe"           ? ProbeMission::SpaceProbe
                           : kind == "surface-probe" ? ProbeMission::SurfaceProbe
                                                     : ProbeMission::NewColony;
    const int v = pick(f.Probes, f.ProbeUpper, "probe");
    if (vesselOk) offered(0, ProbeDestinations(), "Probe");
    if (vesselOk && destOk)
      r = LaunchProbe(s.g, v, m, dest, SectorFlags::Only(sector)) ? LaunchResult::Launched : LaunchResult::Refused;
  } else {
    s.Error("unknown vessel kind " + kind);
    return;
  }
  if (!vesselOk || !destOk) return;
  s.Flush();
  if (r == LaunchResult::BadDestination) s.Error("no such destination: " + dest);
  else s.out << (r == LaunchResult::Launched ? "launched\n" : "refused\n");
}
KV_PLAY_COMMAND("launch", Launch);

}  // namespace
}  // namespace kv::play
