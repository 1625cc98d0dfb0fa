// kv_play: the planetary survey. The turn step of the probe results alone, what
// the probes have found, and the Solar Chart's texts of a body and a sector.
#include <string>

#include "PlayCommands.h"
#include "fleet/Movement.h"
#include "fleet/Sectors.h"
#include "survey/BodyDescription.h"
#include "survey/SectorDescription.h"
#include "survey/Survey.h"

namespace kv::play {
namespace {

// probes [N]: N turns (default 1) of the probe results alone, turn number +1 each.
KV_PLAY_COMMAND("probes", [](Script& s, const std::string& a) {
  long n = 1;
  if (!TurnsArg(s, a, n, "probes")) return;
  for (long i = 0; i < n; ++i) {
    s.g.CountTurn();
    try {
      ProcessProbeArrivals(s.g);
    } catch (const GameEnded&) {
      s.Flush();
      return;
    }
    s.Flush();
  }
});

// survey [N]: N turns (default 1) of the vessels' movement and then the probe
// results, as the turn runs them, the turn number +1 each; prints "Turn: N"
// after each turn in which something was shown.
KV_PLAY_COMMAND("survey", [](Script& s, const std::string& a) {
  long n = 1;
  if (!TurnsArg(s, a, n, "survey")) return;
  for (long i = 0; i < n; ++i) {
    s.g.CountTurn();
    const std::size_t before = s.player.log.size();
    try {
      MoveVessels(s.g);
      ProcessProbeArrivals(s.g);
    } catch (const GameEnded&) {
      s.Flush();
      return;
    }
    s.Flush();
    if (s.player.log.size() != before) s.out << "Turn: " << s.g.Turns() << "\n";
  }
});

// knowledge: the whole-body probes finished at each body, then each body's
// scanned sectors with their counts, and the probes lost at Ares.
KV_PLAY_COMMAND("knowledge", [](Script& s, const std::string&) {
  const ScanCounts& k = s.g.ProbeKnowledge;
  for (std::size_t i = 0; i < kProbeCountOrder.size(); ++i)
    s.out << "probed " << kProbeCountOrder[i] << ": " << k.ProbeCount[i] << "\n";
  for (std::size_t b = 0; b < kSectorScanOrder.size(); ++b) {
    std::string line;
    for (std::size_t c = 0; c < static_cast<std::size_t>(kSectorCount); ++c) {
      const Int16 n = k.SectorScans[b * kSectorCount + c];
      if (n != 0) line += " " + std::string(kSectorCodes[c]) + "=" + std::to_string(n);
    }
    s.out << "scanned " << kSectorScanOrder[b] << ":" << (line.empty() ? " -" : line) << "\n";
  }
  s.out << "lost at Ares: " << s.g.StoryState.AresProbesLost << "\n";
});

// chart BODY: the Solar Chart's picture number and description of that body.
KV_PLAY_COMMAND("chart", [](Script& s, const std::string& a) {
  if (!ChartIndex(a)) {
    s.Error("chart needs a body of the chart: Kalvoris, Tempus, ... Argos");
    return;
  }
  s.out << "picture " << BodyPictureIndex(s.g, a) << ": " << BodyDescription(s.g, a) << "\n";
});

// sector BODY, SECTOR: icons and text of a sector as the maps show a scanned one
// (e.g. "sector Delos, South West").
KV_PLAY_COMMAND("sector", [](Script& s, const std::string& a) {
  const auto comma = a.find(", ");
  const std::string body = comma == std::string::npos ? "" : a.substr(0, comma);
  const std::string sector = comma == std::string::npos ? "" : a.substr(comma + 2);
  if (!SectorScanIndex(body) || !SectorIndexByName(sector)) {
    s.Error("sector needs a solid body and a sector name: sector Delos, South West");
    return;
  }
  const SectorView view = SectorMapView(s.g, body, sector);
  s.out << "occupant " << view.occupant;
  if (view.terrain >= 0) s.out << " terrain " << view.terrain;
  s.out << ": " << view.text << "\n";
});

}  // namespace
}  // namespace kv::play
