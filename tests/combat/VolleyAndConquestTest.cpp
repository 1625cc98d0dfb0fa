// The colony's tower volley, the lobbies' rules and the defeated colony.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "combat/BattleSetUp.h"
#include "combat/Battleground.h"
#include "combat/Combat.h"
#include "combat/DefeatedColony.h"
#include "combat/DefenceVolley.h"
#include "combat/Lobbies.h"
#include "combat/ui/ColonyDefenceWindow.h"
#include "combat/VolleyFixture.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "ui/ColonyLink.h"

namespace kv {
namespace {

// Two towers against three raiders must light exactly the first two laser rows, because rows
// follow the towers and not the raiders. The test then closes the window through its own button,
// so it also covers the end of the wait.
TEST_F(VolleyFixture, TheWindowShowsTheRowsAndClosesWithDone) {
  // Set before the window is opened, so that the volley it plays does not hold the test up between
  // rows.
  ui::ColonyDefenceWindow::PauseMs() = 0;
  Towers(Tile::GunTower, 2);
  Raiders(3, 95);
  // The flag the game waits on while this window is open. Done must turn it to false, which is
  // checked after the click.
  g.TempVariant = true;
  ui::OpenColonyDefenceWindow(g);
  auto* w = qobject_cast<ui::ColonyDefenceWindow*>(ui::FindWindow(WindowId::ColonyDefence));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->laserLines_[0]->isVisible());
  EXPECT_TRUE(w->laserLines_[1]->isVisible());
  EXPECT_FALSE(w->laserLines_[2]->isVisible());
  EXPECT_FALSE(w->laserResults_[0]->isVisible());  // each result is hidden again
  EXPECT_FALSE(w->shieldLines_[0]->isVisible());
  EXPECT_TRUE(w->btnDone_->isVisible());
  // The picture has to be taken before Done is clicked, while the window is still there to be
  // drawn.
  w->grab().save(test::GrabFile("combat_Form20"));
  QTest::mouseClick(w->btnDone_, Qt::LeftButton);
  EXPECT_FALSE(g.TempVariant.Truth());
  QCoreApplication::processEvents();
  // processEvents() alone does not carry out a deleteLater() posted at this loop level. Without
  // sending DeferredDelete by hand the window could still be found below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::FindWindow(WindowId::ColonyDefence), nullptr);
}

// ---- the battleground -----------------------------------------------------------------------

TEST_F(VolleyFixture, BattlegroundPutsTheColonyInTheMiddle) {
  Colony& c = g.Colonies[0];
  c.Tiles[51] = Tile::ControlCenter;
  c.Tiles[0] = Tile::EnergyShield;
  c.Tiles[55] = Tile::Bank;
  const BattlegroundGrid grid = BattlegroundLayout(g, 5, 0, 0);
  // Counted from zero, tile t lands at grid[4 + t % 8][6 + t / 8]. Tile 0 gives [4][6], tile 55
  // gives [4 + 7][6 + 6] = [11][12], and tile 51 gives [4 + 3][6 + 6] = [7][12]. The first index
  // is the column.
  EXPECT_EQ(grid[4][6], Tile::EnergyShield);
  EXPECT_EQ(grid[11][12], Tile::Bank);
  EXPECT_EQ(grid[7][12], Tile::ControlCenter);  // tile 51: column 5 + 3, row 7 + 6
  for (const auto& col : grid)
    for (Int16 code : col) EXPECT_NE(code, 0);
  EXPECT_EQ(BattlegroundPicture(g, 5, Tile::ControlCenter, true), "AControl");
  EXPECT_EQ(BattlegroundPicture(g, 2, Tile::ControlCenter), "Control");
  EXPECT_EQ(BattlegroundPicture(g, 5, Tile::EnergyShield), "ForceField");
  // The tile code and the layout number stay the same here. Only the technology's value of -1
  // changes the picture from ForceField to ForceField2.
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  EXPECT_EQ(BattlegroundPicture(g, 5, Tile::EnergyShield), "ForceField2");
  EXPECT_EQ(BattlegroundPicture(g, 4, 12), "ACivilian");
  EXPECT_EQ(BattlegroundPicture(g, 6, 13), "AArrays");
  EXPECT_EQ(BattlegroundPicture(g, 1, 1), "Ground3");
}

TEST_F(VolleyFixture, BattlegroundLayoutsBySide) {
  // Walks the whole grid and counts the cells that satisfy pred. The predicate is a template
  // parameter, so each check below can pass its own lambda.
  auto count = [](const BattlegroundGrid& grid, auto pred) {
    int n = 0;
    for (const auto& col : grid)
      for (Int16 code : col) n += pred(code) ? 1 : 0;
    return n;
  };
  const auto small = BattlegroundLayout(g, 1, 1, 0);
  const int buildings = count(small, [](Int16 c) { return c >= 5; });
  // The number of buildings is held to a range and not to one value, so a different scatter within
  // 12 to 19 still passes.
  EXPECT_GE(buildings, 12);
  EXPECT_LE(buildings, 19);
  EXPECT_LE(count(BattlegroundLayout(g, 3, 2, 0), [](Int16 c) { return c >= 5; }), 29);
  EXPECT_LE(count(BattlegroundLayout(g, 4, 2, 0), [](Int16 c) { return c >= 10 && c <= 13; }), 36);
  EXPECT_LE(count(BattlegroundLayout(g, 6, 0, 0), [](Int16 c) { return c == 13; }), 26);
  // Layout 7 places nothing: every cell must keep code 0, whereas layout 5 above may leave no cell
  // at 0.
  EXPECT_EQ(count(BattlegroundLayout(g, 7, 0, 0), [](Int16 c) { return c != 0; }), 0);
}

// ---- the lobbies' rules ---------------------------------------------------------------------

struct ConquestFixture : VolleyFixture {
  // The base set-up must run first, since it initialises the game state that the lines below
  // overwrite. The scene has two own colonies, two SEAM colonies, two alien colonies, a rebel base
  // and one escort at Samos, already chosen as the attacking vessel. Each test then picks only its
  // defender and target.
  void SetUp() override {
    VolleyFixture::SetUp();
    g.Colonies[0].Name = "Plymouth";
    g.Colonies[0].Planet = "Salamis";
    // The new colony is reached through the returned index and not through the end of the array.
    // Later tests rely on Nova being colony 1.
    const int i = AppendEntry(g.Colonies, g.ColonyUpper);
    g.Colonies[static_cast<std::size_t>(i)].Name = "Nova";
    g.Colonies[static_cast<std::size_t>(i)].Planet = "Crete";
    g.Colonies[static_cast<std::size_t>(i)].Sector = SectorFlags::Only(2);
    g.SEAMColonies.assign(3, RivalColony{});
    // The upper value is the last valid index, not the count: three entries give 2. Entries 0 and
    // 1 are filled in below, and entry 2 stays as constructed. The alien colonies and the escorts
    // follow the same scheme.
    g.SEAMColonyUpper = 2;
    g.SEAMColonies[0] = RivalColony{"Crete", "Central", kTrue, "Eiffel", 7, 10, 12, 10, 5};
    g.SEAMColonies[1] = RivalColony{"Samos", "Central", kTrue, "Cork", 3, 10, 12, 10, 5};
    g.AlienColonies.assign(3, AlienColony{});
    g.AlienColonyUpper = 2;
    g.AlienColonies[0].Exists = g.AlienColonies[1].Exists = kTrue;
    g.RebelBase.Exists = kTrue;
    g.StoryState.NovaCountdown = 30;
    g.StoryState.StarDestroyerCountdown = 40;
    g.PlayerFleet.Escorts.assign(2, Warship{});
    g.PlayerFleet.EscortUpper = 1;
    Warship& w = g.PlayerFleet.Escorts[0];
    w.Exists = kTrue;
    w.Planet = "Samos";
    w.Colony = "None";
    g.AttackerSide = Side::Player;
    g.AttackForce = ShipType::Escort;
    g.AttackingVessel = 0;
  }
};

// Plays three endings of an attack on Samos in turn. Each StartPlayerAttack sets up a new battle,
// so the deaths marked by hand for one ending do not decide the next.
TEST_F(ConquestFixture, AttackLobbyOutcomes) {
  g.DefenderSide = Side::SEAM;
  g.TargetColony = 1;
  StartPlayerAttack(g);
  AttackLobbyLoad(g);
  EXPECT_EQ(g.ModalWait, kTrue);
  EXPECT_EQ(g.CombatOrigin, Origin::AttackLobby);
  EXPECT_EQ(g.CombatVessels[0].Armor, 20);
  EXPECT_EQ(g.CombatVessels[0].LeftWeaponPower[3], 100);
  AttackLobbyStart(g);
  EXPECT_EQ(g.TempVariant2.Number(), ShipType::Escort);
  EXPECT_EQ(tg.player.log.back(), "window: frmCombat");
  // 7 of 12 destroyed, then Retreat: the colony-choice panel.
  for (int i = 0; i < 7; ++i) g.EnemyRoster[static_cast<std::size_t>(i)].Alive = kFalse;
  EXPECT_EQ(AttackLobbyLeave(g), AttackOutcome::Withdraw);
  // The survivors are written back to the colony: 12 defenders less the 7 destroyed leaves 5.
  EXPECT_EQ(g.SEAMColonies[1].VehicleLevel, 5);
  EXPECT_EQ(tg.player.log.back(), "window: frmColDestroyed:Launch");

  // The vessel shot down with defenders left: it leaves the fleet, the turn goes on.
  StartPlayerAttack(g);
  g.CombatVessels[0].Alive = kFalse;
  EXPECT_EQ(AttackLobbyLeave(g), AttackOutcome::VesselLost);
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Exists, kFalse);
  EXPECT_EQ(g.ModalWait, kFalse);

  // The vessel and the last defender both gone: a won attack.
  g.PlayerFleet.Escorts[0].Exists = kTrue;
  StartPlayerAttack(g);
  for (auto& r : g.EnemyRoster) r.Alive = kFalse;
  g.CombatVessels[0].Alive = kFalse;
  // With both sides wiped out the win takes precedence over the loss of the vessel, so the result
  // is Beaten and not VesselLost.
  EXPECT_EQ(AttackLobbyLeave(g), AttackOutcome::Beaten);
  EXPECT_EQ(g.SEAMColonies[1].VehicleLevel, 0);
  // The dead vessel leaves its fleet; destroy or spare still follows, but the
  // launch sends nothing home.
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Exists, kFalse);
  // The window opens without the ":Launch" mode that the withdrawal asked for, as no vessel is
  // left to send.
  EXPECT_EQ(tg.player.log.back(), "window: frmColDestroyed");
  // A copy, not a reference: it has to keep the values from before the launch for the comparisons
  // below.
  const Warship before = g.PlayerFleet.Escorts[0];
  LaunchAttackingVessel(g, g.Colonies[0].Name);
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Moving, before.Moving);
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Orders, before.Orders);
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Dest.DistanceLeft, before.Dest.DistanceLeft);
}

TEST_F(ConquestFixture, BeatingBothArraySites) {
  // With no fleet at the site there is nobody to beat, so leaving at once already counts as
  // Beaten. The same is done for the central site further down.
  g.AlienFleetNE = 0;
  g.DefenderSide = Side::ArraysNE;
  StartPlayerAttack(g);
  EXPECT_EQ(AttackLobbyLeave(g), AttackOutcome::Beaten);
  EXPECT_EQ(g.StoryState.ArraysNEDestroyed, kTrue);
  EXPECT_EQ(tg.player.Messages().size(), 1u);
  g.DefenderSide = Side::ArraysCentral;
  g.AlienFleetCentral = 0;
  StartPlayerAttack(g);
  AttackLobbyLeave(g);
  const auto m = tg.player.Messages();
  // The log is not cleared between the sites, so this is a running total: one message from the
  // first site and two from the second, the last of them for the pair.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[2], "message 1 picAdvisor: Good job, sir, you have destroyed both arrays.  Samos is now safe from the alien theat.");
  EXPECT_EQ(tg.player.log.back(), "window: frmColDestroyed:Launch");
}

TEST_F(ConquestFixture, DefenceLobbyExitRemovesTheLostShipsAndSurrenderBombards) {
  g.TargetColony = 1;
  Fleet& f = g.PlayerFleet;
  f.Escorts[0].Colony = f.Escorts[1].Colony = "Nova";
  f.Escorts[1].Exists = kTrue;
  f.Dreadnoughts.assign(2, Warship{});
  f.DreadnoughtUpper = 1;
  f.Dreadnoughts[0] = Warship{kTrue, "Nova", "Crete", {}, 0, {}, ""};
  g.CombatVessels = {};
  // The two flags are Exists and Alive, so the dreadnought and the first escort are dead and the
  // second escort lives. Leaving the lobby must match these records to the ships docked at Nova:
  // Escorts[0] goes and Escorts[1] stays.
  g.CombatVessels[0] = CombatVessel{kTrue, kFalse, ShipType::Dreadnought, 0, 0, 0, {}, {}};
  g.CombatVessels[1] = CombatVessel{kTrue, kFalse, ShipType::Escort, 0, 0, 0, {}, {}};
  g.CombatVessels[2] = CombatVessel{kTrue, kTrue, ShipType::Escort, 0, 0, 0, {}, {}};
  DefenceLobbyLoad(g);
  EXPECT_EQ(g.CombatOrigin, Origin::DefenceLobby);
  // Slot 15 holds no vessel, yet it has armour after the load, so the load fills every slot up to
  // the last one and not just those in use.
  EXPECT_EQ(g.CombatVessels[15].Armor, 20);
  EXPECT_EQ(FirstLivingVessel(g), 2);
  DefenceLobbyLeave(g, false);
  EXPECT_EQ(f.Dreadnoughts[0].Exists, kFalse);
  EXPECT_EQ(f.Escorts[0].Exists, kFalse);
  EXPECT_EQ(f.Escorts[1].Exists, kTrue);
  EXPECT_TRUE(tg.player.Messages().empty());
  for (auto& r : g.EnemyRoster) r = RosterShip{};
  // Two living raiders with a gap between them, so the surrender has to cope with a roster whose
  // living ships are not adjacent.
  g.EnemyRoster[0] = g.EnemyRoster[3] = RosterShip{kTrue, kTrue, 8, 95};
  g.Colonies[1].Tiles[16] = Tile::ControlCenter;
  DefenceLobbyLeave(g, true);
  ASSERT_EQ(tg.player.Messages().size(), 1u);
  DefenceLobbyUnload(g);
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_EQ(g.EquipFromCombat, kFalse);
}

TEST_F(ConquestFixture, DestroyingEiffelStopsTheNova) {
  g.DefenderSide = Side::SEAM;
  g.TargetColony = 0;
  DestroyEnemyColony(g);
  EXPECT_EQ(g.SEAMColonies[0].Exists, kFalse);
  // Eiffel's fall turns the countdown from 30 to -1. The second half of the test sets it to 30
  // again and shows that destroying Samos leaves it alone.
  EXPECT_EQ(g.StoryState.NovaCountdown, -1);
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find("picAdvisor1: Good job, sir.  You have just destroyed SEAM's colony, Eiffel."), std::string::npos);
  EXPECT_EQ(m[1], "message 1 picAdvisor: You have just destroyed an enemy colony.");
  // The explosion is the first entry of the log, so it is played before any message appears.
  EXPECT_EQ(tg.player.log.front(), "sound: QEX2.Wav");
  // The last SEAM colony: the nation is gone.
  g.TargetColony = 1;
  g.StoryState.NovaCountdown = 30;
  DestroyEnemyColony(g);
  EXPECT_EQ(g.StoryState.NovaCountdown, 30);
  EXPECT_EQ(tg.player.Messages().back(),
            "message 1 picAdvisor: Sir, SEAM has been destroyed.  We no longer have to deal with them.");
  EXPECT_NE(g.Events.GetEvent(0).find("SEAM has been destroyed."), std::string::npos);
}

TEST_F(ConquestFixture, DestroyingAlienColoniesOpensTheirTechnologyOnce) {
  g.DefenderSide = Side::Aliens;
  g.TargetColony = 0;
  DestroyEnemyColony(g);
  EXPECT_EQ(g.Technologies.Get(Tech::AlienTechnology), 15000);
  EXPECT_EQ(g.Technologies.Get(Tech::AlienHistory), 10000);
  // The first alien colony lost puts the countdown back by 7, from 40 to 47. Losing the last one
  // sets it to -200 instead.
  EXPECT_EQ(g.StoryState.StarDestroyerCountdown, 47);
  EXPECT_EQ(tg.player.Messages().front(),
            "message 2 picYouKillAliens: In the remains of the destroyed alien colony you discover some technology.");
  // Cleared so that the messages counted below come from the second colony alone.
  tg.player.log.clear();
  // Stands for a technology that has moved on since it was opened. The second colony must not
  // reset it to 15000.
  g.Technologies.Set(Tech::AlienTechnology, -1);
  g.TargetColony = 1;
  DestroyEnemyColony(g);
  EXPECT_EQ(g.Technologies.Get(Tech::AlienTechnology), -1);
  EXPECT_EQ(g.StoryState.StarDestroyerCountdown, -200);
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find("All alien colonies have been destroyed."), std::string::npos);
}

TEST_F(ConquestFixture, TheRebelsAlwaysFallWithTheirBase) {
  g.DefenderSide = Side::URF;
  DestroyEnemyColony(g);
  EXPECT_EQ(g.RebelBase.Exists, kFalse);
  EXPECT_EQ(tg.player.Messages().back(),
            "message 1 picAdvisor: Sir, the Rebels have been destroyed.  We no longer have to deal with them.");
}

TEST_F(ConquestFixture, LaunchSendsTheVesselToTheChosenColony) {
  EXPECT_EQ(OwnColonyNames(g), (std::vector<std::string>{"Plymouth", "Nova"}));
  LaunchAttackingVessel(g, "Nova");
  // A reference into the fleet, so the checks below read the vessel as the launch left it. Its old
  // place is wiped: colony and planet become "None" and no sector stays set.
  const Warship& w = g.PlayerFleet.Escorts[0];
  EXPECT_EQ(w.Moving, kTrue);
  EXPECT_EQ(w.Dest.Planet, "Crete");
  EXPECT_EQ(w.Dest.Sector, SectorFlags::Only(2));
  EXPECT_EQ(w.Colony, "None");
  EXPECT_EQ(w.Planet, "None");
  EXPECT_FALSE(w.Sector.Any());
  EXPECT_EQ(w.Orders, "Traveling");
  EXPECT_GT(w.Dest.DistanceLeft, 2);
  EXPECT_EQ(tg.player.Messages().back(), "message 1 picAdvisor: You have just sent your vessel to Nova.");
  // On the battle's own body the distance is 2.
  g.PlayerFleet.Escorts[0].Planet = "Salamis";
  // The planet had to be given again before this call, because the first launch left it at "None"
  // and the distance depends on where the vessel starts.
  LaunchAttackingVessel(g, "Plymouth");
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Dest.DistanceLeft, 2);
  // A name no colony carries goes to colony 0.
  g.PlayerFleet.Escorts[0].Planet = "Crete";
  LaunchAttackingVessel(g, "Atlantis");
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Dest.Planet, "Salamis");
}

}  // namespace
}  // namespace kv
