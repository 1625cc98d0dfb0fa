// kv_play: the vessels' turn step, compaction and a listing of the fleet.
#include <string>
#include <type_traits>

#include "PlayCommands.h"
#include "fleet/Compaction.h"
#include "fleet/Movement.h"
#include "fleet/Travel.h"

namespace kv::play {
namespace {

std::string Flags(const SectorFlags& s) {
  std::string out;
  for (int i = 0; i < kSectorCount; ++i)
    if (s[i] != 0) out += (out.empty() ? "" : "+") + std::string(kSectorCodes[static_cast<std::size_t>(i)]);
  return out.empty() ? "-" : out;
}

template <class V>
void Line(Session& s, const char* kind, std::size_t i, const V& v) {
  s.out << kind << " " << i << ": exists " << v.Exists << " moving " << v.Moving << " at " << v.Colony << "/"
        << v.Planet << "/" << Flags(v.Sector) << " dest " << v.Dest.Colony << "/" << v.Dest.Planet << "/"
        << Flags(v.Dest.Sector) << " left " << v.Dest.DistanceLeft << " turns "
        << TravelTurns(s.g, v.Dest.DistanceLeft);
  if constexpr (std::is_same_v<V, Probe>) s.out << " mission " << v.MissionCode << " scan " << v.ScanCountdown;
  s.out << "\n";
}

template <class V>
void List(Session& s, const char* kind, const std::vector<V>& arr, Int16 upper) {
  for (std::size_t i = 0; i < arr.size() && static_cast<int>(i) <= upper; ++i) {
    if (arr[i].Exists == 0 && arr[i].Moving == 0 && static_cast<int>(i) == upper) continue;  // the blank entry
    Line(s, kind, i, arr[i]);
  }
}

// move [N]: N turns of the vessels' step alone (turn number +1 each).
KV_PLAY_COMMAND("move", [](Session& s, const std::string& a) {
  int n = 1;
  try {
    if (!a.empty()) n = std::stoi(a);
  } catch (...) {
    s.Error("move needs a number of turns");
    return;
  }
  for (int i = 0; i < n; ++i) {
    s.g.TurnNumber = Sat16(s.g.TurnNumber + 1);
    MoveVessels(s.g);
    s.Flush();
  }
});

KV_PLAY_COMMAND("compact", [](Session& s, const std::string&) { CompactArrays(s.g); });

// fleet: one line per vessel entry (the blank last entries left out).
KV_PLAY_COMMAND("fleet", [](Session& s, const std::string&) {
  const Fleet& f = s.g.PlayerFleet;
  s.out << "speed " << PropulsionSpeed(s.g) << "\n";
  List(s, "probe", f.Probes, f.ProbeUpper);
  List(s, "transport", f.Transports, f.TransportUpper);
  List(s, "carrier", f.Carriers, f.CarrierUpper);
  List(s, "fighter", f.StealthFighters, f.StealthFighterUpper);
  List(s, "escort", f.Escorts, f.EscortUpper);
  List(s, "dreadnought", f.Dreadnoughts, f.DreadnoughtUpper);
});

}  // namespace
}  // namespace kv::play
