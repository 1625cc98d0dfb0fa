// A new game with a second colony, a few rival colonies and helpers that put
// vessels in flight the way the launches leave them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ScriptedPlayer.h"
#include <functional>
#include "fleet/Travel.h"
#include "state/Game.h"
#include "state/Windows.h"

namespace kv::test {

inline SectorFlags In(Sector s) { return SectorFlags::Only(static_cast<int>(s)); }

class FleetTest : public ::testing::Test {
 protected:
  TestGame tg;
  Game& g = tg.g;
  ScriptedPlayer& player = tg.player;
  // One line per battle started: "attack side=1 force=1 target=0 vessel=0".
  std::vector<std::string> attacks;

  void SetUp() override {
    InitGameState(g);
    AddColony("Nova", "Samos", Sector::NorthEast, 100);
    g.AASARelation = "Never Met";
    g.SEAMRelation = "Never Met";
    g.RebelRelation = "Never Met";
    g.StoryState.StarDestroyerCountdown = -100;
    g.StoryState.ArraysNEDestroyed = kTrue;
    g.StoryState.ArraysCentralDestroyed = kTrue;
    // The attack lobby's load sets ModalWait; the carrier window is modal.
    player.onOpenWindow = [this](Game& game, WindowRequest name) {
      if (name == WindowId::AttackLobby) {
        attacks.push_back("attack side=" + std::to_string(game.DefenderSide) + " force=" +
                          std::to_string(game.AttackForce) + " target=" + std::to_string(game.TargetColony) +
                          " vessel=" + std::to_string(game.AttackingVessel));
        game.ModalWait = kTrue;
        if (onAttack) onAttack(game);
      } else if (name == WindowId::Carrier && onCarrier) {
        onCarrier(game);
      }
    };
  }
  // What the battle screens or the carrier window do, when a test needs it.
  std::function<void(Game&)> onAttack;
  std::function<void(Game&)> onCarrier;

  int AddColony(const std::string& name, const std::string& planet, Sector s, Int16 people) {
    const int i = AppendEntry(g.Colonies, g.ColonyUpper);
    Colony& c = g.Colonies[static_cast<std::size_t>(i)];
    c.Name = name;
    c.Planet = planet;
    c.Sector = In(s);
    c.People = people;
    return i;
  }
  int AddAASA(const std::string& name, const std::string& planet, const std::string& sector, Int16 level,
              Bool16 exists = kTrue) {
    const int i = AppendEntry(g.AASAColonies, g.AASAColonyUpper);
    auto& c = g.AASAColonies[static_cast<std::size_t>(i)];
    c = RivalColony{planet, sector, exists, name, level, 10, 3, 10, 5};
    return i;
  }
  int AddSEAM(const std::string& name, const std::string& planet, const std::string& sector, Int16 level,
              Bool16 exists = kTrue) {
    const int i = AppendEntry(g.SEAMColonies, g.SEAMColonyUpper);
    g.SEAMColonies[static_cast<std::size_t>(i)] = RivalColony{planet, sector, exists, name, level, 10, 3, 10, 5};
    return i;
  }
  int AddAlien(const std::string& name, const std::string& planet, const std::string& sector, Int16 level,
               Bool16 exists = kTrue) {
    const int i = AppendEntry(g.AlienColonies, g.AlienColonyUpper);
    g.AlienColonies[static_cast<std::size_t>(i)] = AlienColony{planet, sector, exists, name, level, 10, 3, 10, 5};
    return i;
  }
  void SetRebelBase(const std::string& planet, const std::string& sector, Bool16 exists) {
    g.RebelBase = RebelColony{exists, planet, sector, 1, 10, "Shikoku", 3, 10};
  }

  // A warship of the kind in `ships`, launched from its base to a body and sector.
  int LaunchWarship(std::vector<Warship>& ships, Int16& upper, const std::string& planet, Sector s, Int16 distance) {
    const int i = AppendEntry(ships, upper);
    Warship& w = ships[static_cast<std::size_t>(i)];
    w.Exists = kTrue;
    w.Moving = kTrue;
    w.Colony = "None";
    w.Planet = "None";
    w.Sector = SectorFlags{};
    w.Dest.Planet = planet;
    w.Dest.Sector = In(s);
    w.Dest.Colony = "None";
    w.Dest.DistanceLeft = distance;
    return i;
  }
  // A carrier or transport on its way to the own colony `colony`.
  int LaunchCargo(std::vector<CargoVessel>& ships, Int16& upper, const std::string& colony, Int16 distance) {
    const int c = g.FindColonyFirst(colony);
    const int i = AppendEntry(ships, upper);
    CargoVessel& v = ships[static_cast<std::size_t>(i)];
    v.Exists = kTrue;
    v.Moving = kTrue;
    v.Colony = "None";
    v.Planet = "None";
    v.Dest.Colony = colony;
    v.Dest.Planet = c >= 0 ? g.Colonies[static_cast<std::size_t>(c)].Planet : "None";
    v.Dest.Sector = c >= 0 ? g.Colonies[static_cast<std::size_t>(c)].Sector : SectorFlags{};
    v.Dest.DistanceLeft = distance;
    return i;
  }
  // A carrier sent from `home` against an enemy colony ("SEAM: Name", "Rebels", ...).
  int LaunchRaid(const std::string& home, const std::string& target, Int16 distance) {
    Fleet& f = g.PlayerFleet;
    const int i = AppendEntry(f.Carriers, f.CarrierUpper);
    CargoVessel& v = f.Carriers[static_cast<std::size_t>(i)];
    const Colony& h = g.Colonies[static_cast<std::size_t>(g.FindColonyFirst(home))];
    v.Exists = kTrue;
    v.Moving = kTrue;
    v.Colony = "None";
    v.Planet = h.Planet;
    v.Sector = h.Sector;
    v.Dest.Colony = target;
    v.Dest.Planet = home;
    v.Dest.DistanceLeft = distance;
    return i;
  }
  void Research(int tech) { g.Technologies.Set(tech, -1); }
  // Events of the log, oldest first, without their "Turn n:  " prefix kept.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (int i = EventsQueue::kEntries - 1; i >= 0; --i) {
      const std::string e = g.Events.GetEvent(i);
      if (e != "Empty") out.push_back(e);
    }
    return out;
  }
};

}  // namespace kv::test
