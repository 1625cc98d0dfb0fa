// kv_play: colony fixtures and the colony steps of the turn, for replaying the
// economy, morale, money and factory cases from a script.
#include <iomanip>
#include <sstream>

#include "PlayCommands.h"
#include "colony/Economy.h"
#include "common/EconomyFixture.h"

namespace kv::play {
namespace {

// The words after the first `skip` words, joined by single blanks.
std::string Rest(const std::vector<std::string>& w, std::size_t skip) {
  std::string r;
  for (std::size_t i = skip; i < w.size(); ++i) r += (r.empty() ? "" : " ") + w[i];
  return r;
}

KV_PLAY_COMMAND("colony", [](Script& s, const std::string& a) {
  // colony NAME [PLANET [SECTOR]]: a colony of bare ground before the blank entry.
  // The planet may take several words ("Corinthian Asteroids").
  auto w = Words(a);
  if (w.empty()) return s.Error("colony needs a name");
  int sector = 4;
  const std::string last = w.back();
  const auto code = w.size() > 2 ? SectorIndexByCode(last) : std::nullopt;
  if (code) {
    sector = *code;
    w.pop_back();
  }
  const std::string planet = w.size() > 1 ? Rest(w, 1) : "Salamis";
  if (!ChartIndex(planet) || planet == "Kalvoris")
    return s.Error(w.size() > 2 && !code ? "no body " + planet + " and no sector " + last : "no body " + planet);
  test::AddColony(s.g, w[0], planet, sector);
});

KV_PLAY_COMMAND("ground", [](Script& s, const std::string& a) {
  // ground C: every tile of colony C bare ground.
  int c = 0;
  if (ColonyArg(s, a, c)) test::ClearGround(s.g.Colonies[c]);
});

KV_PLAY_COMMAND("place", [](Script& s, const std::string& a) {
  // place C CODE COUNT [COUNTDOWN [PROJECT]]: buildings on the first bare tiles (a fixture).
  const auto w = Words(a);
  int c = 0;
  if (w.size() < 3) return s.Error("place needs C CODE COUNT");
  if (!ColonyArg(s, w[0], c)) return;
  int code = 0;
  int count = 0;
  int countdown = 0;
  if (!WholeNumber(w[1], code) || !WholeNumber(w[2], count) || (w.size() > 3 && !WholeNumber(w[3], countdown)))
    return s.Error("place needs numbers");
  const int placed = test::PlaceBuildings(s.g.Colonies[c], Sat16(code), count, Sat16(countdown), Rest(w, 4));
  if (placed < count) s.Error("room for only " + std::to_string(placed));
});

KV_PLAY_COMMAND("dock", [](Script& s, const std::string& a) {
  // dock C KIND: an idle vessel docked at colony C.
  const auto w = Words(a);
  int c = 0;
  if (w.size() < 2 || !ColonyArg(s, w[0], c)) return;
  if (test::DockVessel(s.g, Rest(w, 1), s.g.Colonies[c]) < 0) s.Error("no vessel kind " + Rest(w, 1));
});

KV_PLAY_COMMAND("economy", [](Script& s, const std::string& a) {
  // economy N: N turns of the colony steps alone (no research, story, vessels
  // or rivals).
  long n = 1;
  if (!TurnsArg(s, a, n, "economy")) return;
  for (long i = 0; i < n; ++i) {
    test::RunColonyTurn(s.g);
    s.Flush();
  }
});

KV_PLAY_COMMAND("colonies", [](Script& s, const std::string&) {
  // One line per entry of Colonies: stocks, people, morale, offline, surpluses.
  for (int i = 0; i <= s.g.ColonyUpper && i < static_cast<int>(s.g.Colonies.size()); ++i) {
    const Colony& c = s.g.Colonies[i];
    s.out << "colony " << i << " \"" << c.Name << "\": ore " << c.Ore << " power " << c.Power << " food "
          << c.Food << " air " << c.Air << " people " << c.People << " happiness " << c.Happiness
          << " offline " << c.Offline << " surplus " << c.OreSurplus << " " << c.PowerSurplus << " "
          << c.FoodSurplus << " " << c.AirSurplus << "\n";
  }
  s.out << "turn " << s.g.TurnNumber << " money " << s.g.Money << " moneysurplus " << s.g.MoneySurplus.ToDouble()
        << " monetary " << s.g.MonetaryGovernment << " incometax " << s.g.IncomeTax << " cycle "
        << s.g.ProductionCycle << " terraunits " << s.g.TerraUnits << "\n";
});

// tiles C: the ground map of colony C, its 56 tile codes in 7 rows of 8 (tile
// 0 top left), with its name, planet and flagged sector.
KV_PLAY_COMMAND("tiles", [](Script& s, const std::string& args) {
  int colony = 0;
  if (!ColonyArg(s, Trim(args), colony)) return;
  const Colony& c = s.g.Colonies[static_cast<std::size_t>(colony)];
  s.out << "tiles " << colony << " \"" << c.Name << "\" on " << c.Planet << ", sector";
  for (int i = 0; i < kSectorCount; ++i)
    if (IsTrue(c.Sector[i])) s.out << " " << SectorFlags::kNames[static_cast<std::size_t>(i)];
  s.out << "\n";
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 8; ++col) s.out << (col ? " " : "") << std::setw(2) << c.Tiles[static_cast<std::size_t>(8 * row + col)];
    s.out << "\n";
  }
});

KV_PLAY_COMMAND("vessels", [](Script& s, const std::string&) {
  // Every vessel array: its upper index and each vessel in service.
  const Fleet& f = s.g.PlayerFleet;
  auto cargo = [&s](const char* name, const std::vector<CargoVessel>& a, Int16 upper) {
    s.out << name << " upper " << upper << ":";
    for (int i = 0; i <= upper && i < static_cast<int>(a.size()); ++i)
      if (IsTrue(a[i].Exists)) s.out << " " << i << "@" << a[i].Colony << (IsTrue(a[i].Moving) ? "(moving)" : "");
    s.out << "\n";
  };
  auto war = [&s](const char* name, const std::vector<Warship>& a, Int16 upper) {
    s.out << name << " upper " << upper << ":";
    for (int i = 0; i <= upper && i < static_cast<int>(a.size()); ++i)
      if (IsTrue(a[i].Exists))
        s.out << " " << i << "@" << a[i].Colony << (IsTrue(a[i].Moving) ? "(moving)" : "") << "[" << a[i].Orders << "]";
    s.out << "\n";
  };
  cargo("Transports", f.Transports, f.TransportUpper);
  cargo("Carriers", f.Carriers, f.CarrierUpper);
  s.out << "Probes upper " << f.ProbeUpper << ":";
  for (int i = 0; i <= f.ProbeUpper && i < static_cast<int>(f.Probes.size()); ++i)
    if (IsTrue(f.Probes[i].Exists))
      s.out << " " << i << "@" << f.Probes[i].Colony << (IsTrue(f.Probes[i].Moving) ? "(moving)" : "") << "["
            << f.Probes[i].MissionCode << "]";
  s.out << "\n";
  war("Escorts", f.Escorts, f.EscortUpper);
  war("StealthFighters", f.StealthFighters, f.StealthFighterUpper);
  war("Dreadnoughts", f.Dreadnoughts, f.DreadnoughtUpper);
});

}  // namespace
}  // namespace kv::play
