/*
 * Checks an order to send out a probe and, if nothing forbids it, sets the probe on its way.
 * LaunchProbe tests the probe and the body, then hands over to one function for each mission.
 * Those make all their refusals before they touch the probe, so a launch that returns false leaves
 * it as it was. The mission code that Depart stores, such as "PS Delos" followed by a sector code,
 * is also what later launches read to find out whether the same errand is already under way.
 */
#include "survey/ProbeLaunch.h"

#include "fleet/Sectors.h"
#include "fleet/Travel.h"
#include "player/Interaction.h"

namespace kv {

namespace {

// The launches' main sector order and the order of the "already under way" tests.
constexpr Sector kMainOrder[] = {Sector::Central,   Sector::NorthPolar, Sector::SouthPolar, Sector::NorthEast,
                                 Sector::NorthWest, Sector::SouthEast,  Sector::SouthWest};
// SectorBusy asks only whether some flagged sector matches, so this order does not affect its
// answer. The order of kMainOrder does matter: it decides which sector a mission names.
constexpr Sector kBusyOrder[] = {Sector::NorthPolar, Sector::SouthPolar, Sector::Central,  Sector::NorthEast,
                                 Sector::NorthWest,  Sector::SouthWest,  Sector::SouthEast};

std::string Code(Sector s) { return std::string(kSectorCodes[static_cast<int>(s)]); }
std::string Name(Sector s) { return std::string(kSectorNames[static_cast<int>(s)]); }
bool Set(const SectorFlags& f, Sector s) { return IsTrue(f[static_cast<int>(s)]); }

// Always returns false, so a caller can show the reason and give up in one statement.
bool Refuse(Game& g, const std::string& text) {
  ShowMessage(g, 0, text, "picNada");
  return false;
}

// The counts lie in one flat array, kSectorCount entries for each body in turn, so block 1 starts
// at entry kSectorCount. A body without a block reads as unscanned.
Int16 ScanCount(const Game& g, const std::string& body, Sector s) {
  const auto block = SectorScanIndex(body);
  if (!block) return 0;
  return g.ProbeKnowledge.SectorScans[static_cast<std::size_t>(*block * kSectorCount + static_cast<int>(s))];
}

std::string LastTwo(const std::string& s) { return s.size() >= 2 ? s.substr(s.size() - 2) : s; }

// Another probe with this mission prefix bound for (or scanning at) the body and
// one of the flagged sectors.
bool SectorBusy(const Game& g, const char* prefix, const std::string& body, const SectorFlags& sector) {
  // ProbeUpper is the last index in use, not a count. The size test also holds the loop inside the
  // list.
  const Fleet& f = g.PlayerFleet;
  for (int i = 0; i <= f.ProbeUpper && i < static_cast<int>(f.Probes.size()); ++i) {
    const Probe& p = f.Probes[i];
    // rfind with position 0 matches only at the start of the code, so this is a prefix test.
    if (!IsTrue(p.Exists) || p.MissionCode.rfind(prefix, 0) != 0 || p.Dest.Planet != body) continue;
    for (Sector s : kBusyOrder)
      if (Set(sector, s) && LastTwo(p.MissionCode) == Code(s)) return true;
  }
  return false;
}

// Must be asked before Depart, which overwrites the planet the probe starts from.
Int16 ProbeDistance(const Probe& p, const std::string& body) {
  return p.Planet == body ? Int16{1} : TravelDistance(p.Planet, body);
}

// Leaves Dest.Sector alone; the two sector missions set it themselves afterwards.
void Depart(Probe& p, const std::string& mission, const std::string& body, Int16 distance) {
  p.Dest.DistanceLeft = distance;
  p.MissionCode = mission;
  p.Moving = kTrue;
  p.Dest.Planet = body;
  p.Colony = "None";
  p.Planet = "None";
}

bool SpaceProbe(Game& g, int probe, const std::string& body) {
  const Fleet& f = g.PlayerFleet;
  // A whole-body mission has no sector at its end, so the full code can be compared.
  const std::string mission = "PP " + body;
  for (int i = 0; i <= f.ProbeUpper && i < static_cast<int>(f.Probes.size()); ++i)
    if (IsTrue(f.Probes[i].Exists) && f.Probes[i].MissionCode == mission)
      return Refuse(g, "You are already probing this planet.");
  PlaySoundEffect(g, "QLN.Wav");
  const Int16 d = ProbeDistance(g.PlayerFleet.Probes[probe], body);
  ShowMessage(g, 0,
              "Probe Sent to " + body + ".  It will take approximately " + std::to_string(TravelTurns(g, d)) +
                  " turns to arrive.",
              "picNada");
  Depart(g.PlayerFleet.Probes[probe], mission, body, d);
  return true;
}

bool SurfaceProbe(Game& g, int probe, const std::string& body, const SectorFlags& sector) {
  if (SectorBusy(g, "PS", body, sector)) return Refuse(g, "You are already probing this sector.");
  if (IsStar(body)) return Refuse(g, "You cannot explore sectors of a star.");
  if (IsGasGiant(body)) return Refuse(g, "You can't explore the surface of a gas giant.");
  // Salamis is exempt: its sectors can be probed without a whole-body probe first.
  if (body != "Salamis") {
    const auto pc = ProbeCountIndex(body);
    if (pc && LandingIndex(body) && g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*pc)] == 0)
      return Refuse(g, "You have to probe the planet first before you can probe individual sectors of it.");
  }
  // One scanned sector among those flagged is enough to refuse the launch.
  if (LandingIndex(body))
    for (Sector s : kMainOrder)
      if (Set(sector, s) && ScanCount(g, body, s) >= 1) return Refuse(g, "You have already probed this sector.");
  // The mission names the first flagged sector of the main order.
  std::string code;
  for (Sector s : kMainOrder)
    if (Set(sector, s)) {
      code = Code(s);
      break;
    }
  // Without a flagged sector the launch ends here, with no message and the probe unchanged.
  if (code.empty()) return false;  // the map always flags one sector
  PlaySoundEffect(g, "QLN.Wav");
  const Int16 d = ProbeDistance(g.PlayerFleet.Probes[probe], body);
  ShowMessage(g, 0, "Probe Sent.  It will take approximately " + std::to_string(TravelTurns(g, d)) + " turns to arrive.",
              "picNada");
  Probe& p = g.PlayerFleet.Probes[probe];
  Depart(p, "PS " + body + " " + code, body, d);
  // Keeps the flags as given, while the mission code names just one sector.
  p.Dest.Sector = sector;
  return true;
}

bool NewColony(Game& g, int probe, const std::string& body, const SectorFlags& sector) {
  if (IsStar(body) || IsGasGiant(body)) return Refuse(g, "You can't build a colony on a gas giant.");
  if (SectorBusy(g, "CO", body, sector)) return Refuse(g, "You are already building a colony there.");
  // Refuses if a colony on this body shares at least one flagged sector; colonies in its other
  // sectors do not stand in the way.
  for (int i = 0; i <= g.ColonyUpper && i < static_cast<int>(g.Colonies.size()); ++i) {
    const Colony& c = g.Colonies[i];
    if (c.Planet != body) continue;
    for (Sector s : kMainOrder)
      if (Set(sector, s) && Set(c.Sector, s)) return Refuse(g, "You already have a colony there.");
  }
  std::string code;
  // Each flagged sector must have been scanned and be free of occupants. The first one to pass
  // gives the mission its code.
  for (Sector s : kMainOrder) {
    if (!Set(sector, s)) continue;
    if (ScanCount(g, body, s) < 1) return Refuse(g, "You havn't explored the sector that you want to build the colony in.");
    if (SectorOccupantIcon(g, body, Name(s)) != 0)
      return Refuse(g,
                    "Your Probe data suggests that there is something in the sector of which you want to build, "
                    "making colonization impossible there.");
    if (code.empty()) code = Code(s);
  }
  if (code.empty()) return false;  // the map always flags one sector
  PlaySoundEffect(g, "QLN.Wav");
  Probe& p = g.PlayerFleet.Probes[probe];
  // Taken before Depart clears the starting planet; the message below reuses this value.
  const Int16 d = ProbeDistance(p, body);
  Depart(p, "CO " + body + " " + code, body, d);
  p.Dest.Sector = sector;
  ShowMessage(g, 0,
              "Probe sent to make a new colony.  It will take approximately " + std::to_string(TravelTurns(g, d)) +
                  " turns to arrive.",
              "picNada");
  return true;
}

}  // namespace

bool LaunchProbe(Game& g, int probe, ProbeMission mission, const std::string& body, const SectorFlags& sector) {
  const Fleet& f = g.PlayerFleet;
  // The range tests come first, so the list is never read with a bad index. A probe already moving
  // is refused like a missing one.
  if (probe < 0 || probe > f.ProbeUpper || probe >= static_cast<int>(f.Probes.size()) ||
      !IsTrue(f.Probes[probe].Exists) || IsTrue(f.Probes[probe].Moving))
    return Refuse(g, "There are no Probes left.");
  // Only a body of the panel's list has a distance to fly: anything else stays home.
  if (!ChartIndex(body)) return false;
  switch (mission) {
    case ProbeMission::SpaceProbe: return SpaceProbe(g, probe, body);
    case ProbeMission::SurfaceProbe: return SurfaceProbe(g, probe, body, sector);
    case ProbeMission::NewColony: return NewColony(g, probe, body, sector);
  }
  // Reached only by a mission value that has no case above.
  return false;
}

}  // namespace kv
