// The battle windows offscreen, with a stand-in for the combat screen that wins
// or loses each wave at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>

#include "common/Windows.h"
#include "combat/BattleSetUp.h"
#include "combat/Combat.h"
#include "combat/ui/BattlegroundPicture.h"
#include "combat/ui/ColonyDefenceWindow.h"
#include "combat/ui/CombatScreen.h"
#include "combat/ui/DefeatedColonyWindow.h"
#include "combat/ui/LobbyWindows.h"
#include "common/BattleScenes.h"
#include "common/ScriptedPlayer.h"
#include "common/TestFiles.h"
#include "fleet/ui/EquipVessels.h"
#include "ui/ColonyLink.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// Control passes straight through a click in these tests: Start opens the combat window through
// the player's hook, the hook calls StandInWave, and that ends in ReturnToLobby, so the wave is
// over and the lobby refreshed when mouseClick returns. The tests steer a wave beforehand through
// killPerWave and loseShip, and read afterwards what it started with in waves. Requests for
// windows other than the combat screen go to the registered openers, so lobbies and follow-up
// windows are the real ones.
struct LobbyFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  ui::WindowOpener realCombat;
  std::vector<std::string> waves;  // what each wave started with
  // An upper limit, not a quota: a wave that finds fewer living raiders takes those and ends.
  int killPerWave = 4;
  // While set, every wave costs the selected vessel, so a test sets it just before the wave that
  // is to be lost.
  bool loseShip = false;

  void SetUp() override {
    InitGameState(g);
    test::PlymouthBesideSamos(g);
    test::DockOne(g.PlayerFleet.Escorts, g.PlayerFleet.EscortUpper, "None", "Samos");
    // The rules' windows open for real, the combat screen is a stand-in.
    tg.player.onOpenWindow = [this](Game& game, WindowRequest name) {
      if (name == WindowId::Combat) return StandInWave(game);
      ui::OpenRegisteredWindow(game, name);
    };
    auto& openers = ui::WindowOpeners();
    if (openers.count(WindowId::Combat)) realCombat = openers[WindowId::Combat];
  }
  void TearDown() override {
    ui::UnloadCombatScreen();
    for (QWidget* w : kv::test::Windows()) w->close();
    // No event loop runs between tests, so deferred deletions are sent by hand; otherwise closed
    // windows could live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Relies on the lobby having put the fighting vessel's index in SelectedVessel and its ship type
  // in TempVariant2 before it asks for the combat window.
  void StandInWave(Game& game) {
    // The line grows into vessel, type, then the roster slots that fell: "wave vessel 1 type 1: 0
    // 1 2 3" is vessel 1, an escort, taking the first four raiders.
    std::string line = "wave vessel " + std::to_string(game.SelectedVessel) + " type " +
                       std::to_string(static_cast<int>(game.TempVariant2.Number())) + ":";
    int killed = 0;
    for (int i = 0; i < WaveRosterSlots(game) && killed < killPerWave; ++i) {
      RosterShip& r = game.EnemyRoster[static_cast<std::size_t>(i)];
      // Empty and fallen slots are passed over without counting towards killPerWave, so with six
      // raiders and a limit of 4 the first wave takes slots 0 to 3 and the second 4 and 5.
      if (r.Present == 0 || r.Alive == 0) continue;
      line += " " + std::to_string(i);
      r.Alive = kFalse;
      ++killed;
    }
    waves.push_back(line);
    // The lobby has to clear this flag before it opens the combat window; the check catches a wave
    // started while the lobby still counts as active.
    EXPECT_EQ(game.LobbyActive, kFalse);
    CombatVessel& v = game.CombatVessels[static_cast<std::size_t>(game.SelectedVessel)];
    // Whole-number halving that adds up over waves with the same vessel: 20 becomes 10, then 5.
    v.Armor = static_cast<Int16>(v.Armor / 2);
    if (loseShip) v.Alive = kFalse;
    game.LobbyActive = kTrue;  // as the end of a real wave
    ReturnToLobby(game);
  }
};

// Two vessels against six raiders, so the default limit of 4 needs two waves: one fought by the
// escort, one by the dreadnought, which is lost.
TEST_F(LobbyFixture, DefenceLobbyFightsWavesUntilTheRaidersAreGone) {
  const int nova = AppendEntry(g.Colonies, g.ColonyUpper);
  g.Colonies[static_cast<std::size_t>(nova)].Name = "Nova";
  g.Colonies[static_cast<std::size_t>(nova)].Planet = "Samos";
  g.Colonies[static_cast<std::size_t>(nova)].Tiles[16] = Tile::ControlCenter;
  Fleet& f = g.PlayerFleet;
  f.Escorts[0] = Warship{kTrue, "Nova", "Samos", {}, 0, {}, ""};
  f.Dreadnoughts.assign(2, Warship{});
  // The upper bound is the highest index, not the count: two entries give 1.
  f.DreadnoughtUpper = 1;
  f.Dreadnoughts[0] = Warship{kTrue, "Nova", "Samos", {}, 0, {}, ""};
  g.AttackerSide = Side::SEAM;
  g.DefenderSide = Side::Player;
  g.TargetColony = static_cast<Int16>(nova);
  // In a raid this is the number of raiders, here roster slots 0 to 5; in the player's own attack
  // the same field holds a ship type.
  g.AttackForce = 6;
  StartEnemyRaid(g, Side::SEAM, nova);
  ui::DefenceLobby* lobby = ui::TheDefenceLobby();
  ASSERT_NE(lobby, nullptr);
  // The flag stays set as long as the lobby is open and is cleared by its Exit button, checked at
  // the end.
  EXPECT_EQ(g.ModalWait, kTrue);
  // The dreadnought comes before the escort in the battle's list although the escort was set up
  // first, so vessel 0 is the dreadnought and vessel 1 the escort.
  EXPECT_EQ(lobby->lblShipType_->text(), "Ship Type: Dreadnought");
  EXPECT_EQ(lobby->lblDamage_->text(), "Damage: Undamaged");
  EXPECT_TRUE(lobby->aimgYourShips_[1]->isVisible());
  EXPECT_FALSE(lobby->aimgYourShips_[2]->isVisible());
  EXPECT_TRUE(lobby->aimgTheirShips_[5]->isVisible());
  EXPECT_EQ(lobby->btnSurrender_->text(), "Su&rrender");
  lobby->grab().save("combat_Form21.png");
  ui::CurrentBattleground().save("combat_battleground_own.png");

  // The rows show the combat screen's hulls at heading 0.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}})
    EXPECT_EQ(lobby->aimgYourShips_[i]->pixmap().toImage(),
              ui::CombatShipPicture(g.CombatVessels[i].ShipType, 0).toImage());
  EXPECT_EQ(lobby->aimgTheirShips_[0]->pixmap().toImage(),
            ui::CombatShipPicture(g.EnemyRoster[0].ShipType, 0).toImage());
  QTest::mouseClick(lobby->aimgYourShips_[1], Qt::LeftButton);
  EXPECT_EQ(g.SelectedVessel, 1);
  EXPECT_EQ(lobby->lblShipType_->text(), "Ship Type: Escort");
  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);
  // Equipping is possible only before the first wave; from then on the button stays off.
  EXPECT_FALSE(lobby->btnEquip_->isEnabled());
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0], "wave vessel 1 type 1: 0 1 2 3");
  EXPECT_EQ(g.LobbyActive, kTrue);
  EXPECT_TRUE(lobby->aimgTheirXes_[3]->isVisible());
  EXPECT_EQ(g.SelectedVessel, 0);  // the refresh selects the first living ship again
  // The label now speaks of vessel 0, which has not fought yet; the halved armour belongs to
  // vessel 1.
  EXPECT_EQ(lobby->lblDamage_->text(), "Damage: Undamaged");
  loseShip = true;
  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);
  // Only two raiders were left, so the wave ends below the limit of 4, and the lobby turns
  // Surrender into Exit.
  EXPECT_EQ(waves.back(), "wave vessel 0 type 4: 4 5");
  EXPECT_EQ(lobby->btnSurrender_->text(), "E&xit");
  EXPECT_FALSE(lobby->btnStart_->isEnabled());
  EXPECT_TRUE(lobby->aimgYourXes_[0]->isVisible());
  // Vessel 0 is dead now, so the first living ship is vessel 1.
  EXPECT_EQ(g.SelectedVessel, 1);
  lobby->grab().save("combat_Form21_won.png");
  QTest::mouseClick(lobby->btnSurrender_, Qt::LeftButton);
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_EQ(f.Dreadnoughts[0].Exists, kFalse);  // lost in the second wave
  EXPECT_EQ(f.Escorts[0].Exists, kTrue);
  EXPECT_TRUE(tg.player.Messages().empty());  // Exit bombards nothing
}

// Twelve defenders lose four and then three, and the seven losses must reach the colony's own
// record when the player retreats.
TEST_F(LobbyFixture, AttackLobbyWavesThenRetreatToAColony) {
  g.SEAMColonies[0].VehicleLevel = 12;
  g.AttackerSide = Side::Player;
  g.DefenderSide = Side::SEAM;
  // For the player's attack this names the class of the attacking ship, and AttackingVessel is its
  // index within that class.
  g.AttackForce = ShipType::Escort;
  g.TargetColony = 0;
  g.AttackingVessel = 0;
  StartPlayerAttack(g);
  ui::AttackLobby* lobby = ui::TheAttackLobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(g.ModalWait, kTrue);
  EXPECT_EQ(g.CombatOrigin, Origin::AttackLobby);
  EXPECT_TRUE(lobby->aimgTheirShips_[11]->isVisible());
  EXPECT_FALSE(lobby->aimgTheirShips_[12]->isVisible());
  EXPECT_EQ(lobby->lblShipType_->text(), "Ship Type: Escort");
  EXPECT_EQ(lobby->btnRetreat_->text(), "&Retreat");
  lobby->grab().save("combat_frmYouAttack.png");
  ui::CurrentBattleground().save("combat_battleground_seam.png");

  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);
  // A smaller limit for the second wave leaves survivors: slots 4, 5 and 6 fall and five defenders
  // live on.
  killPerWave = 3;
  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[1], "wave vessel 0 type 1: 4 5 6");
  EXPECT_TRUE(lobby->aimgTheirXes_[6]->isVisible());
  EXPECT_EQ(lobby->lblDamage_->text(), "Damage: Heavy Damage");  // armour 20 -> 10 -> 5, shields 1 of 1: exactly 50
  lobby->grab().save("combat_frmYouAttack_waves.png");
  QTest::mouseClick(lobby->btnRetreat_, Qt::LeftButton);
  // 12 - 4 - 3 = 5: the survivors are written back to the colony.
  EXPECT_EQ(g.SEAMColonies[0].VehicleLevel, 5);
  EXPECT_EQ(ui::TheAttackLobby(), nullptr);
  auto* w = qobject_cast<ui::DefeatedColonyWindow*>(ui::FindWindow(WindowId::DefeatedColony));
  ASSERT_NE(w, nullptr);
  // The wait passes from the lobby to this window without a gap and ends only with Launch.
  EXPECT_EQ(g.ModalWait, kTrue);
  // Defenders are left, so the colony is not beaten and its fate is not on offer; the undefended
  // colony's test shows the same picture enabled.
  EXPECT_FALSE(w->picFirst_->isEnabled());
  w->grab().save("combat_frmColDestroyed_launch.png");
  ASSERT_EQ(w->lstCols_->count(), 1);
  QTest::mouseClick(w->btnLaunch_, Qt::LeftButton);
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Moving, kTrue);
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Dest.Planet, "Salamis");
}

// The battle's ground is painted in memory: a pipe where an old version kept
// the picture's file does not hold the game up, a link there does not make it
// write outside its folder, and both lobbies still show the painting.
TEST_F(LobbyFixture, ABattleWritesNoPictureFileThroughAPipeOrALink) {
  ::alarm(30);  // a call that waits for ever ends the test program
  const std::filesystem::path file = g.GamePath("\\tmpPicture.scr");
  const std::filesystem::path outside = g.programFolder / "outside.txt";
  test::WriteFile(outside, "precious");
  // A battleground that was never painted would be black at its centre, so one other pixel there
  // is enough to tell.
  auto shown = [] {
    const QImage i = ui::CurrentBattleground().toImage();
    return i.pixel(i.width() / 2, i.height() / 2) != QColor(Qt::black).rgb();
  };
  // mkfifo fails if the path already exists, so this also proves that nothing was there before the
  // battle.
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  const int nova = AppendEntry(g.Colonies, g.ColonyUpper);
  g.Colonies[static_cast<std::size_t>(nova)].Name = "Nova";
  g.Colonies[static_cast<std::size_t>(nova)].Planet = "Samos";
  g.Colonies[static_cast<std::size_t>(nova)].Tiles[16] = Tile::ControlCenter;
  g.PlayerFleet.Escorts[0] = Warship{kTrue, "Nova", "Samos", {}, 0, {}, ""};
  g.AttackerSide = Side::SEAM;
  g.DefenderSide = Side::Player;
  g.TargetColony = static_cast<Int16>(nova);
  g.AttackForce = 6;
  StartEnemyRaid(g, Side::SEAM, nova);
  ASSERT_NE(ui::TheDefenceLobby(), nullptr);
  // symlink_status looks at the entry itself, so this fails if the pipe was replaced by a plain
  // file.
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(file)));
  EXPECT_TRUE(shown());
  ui::TheDefenceLobby()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The pipe has to go first, because create_symlink throws when the path is taken.
  std::filesystem::remove(file);
  std::filesystem::create_symlink(outside, file);
  ui::DrawBattleground(g, Side::SEAM, 1, 0);  // as the attack lobby's load
  EXPECT_EQ(test::ReadFile(outside), "precious");
  // The unchanged text outside is not enough: replacing the link with a new file would leave that
  // text alone too, so the link itself is checked.
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(file)));
  EXPECT_TRUE(shown());
  ::alarm(0);
}

// With no defenders the lobby still opens, but already won: there is no wave to start, and Exit
// leads to the window that decides the colony's fate.
TEST_F(LobbyFixture, AnUndefendedColonyIsBeatenAndDestroyed) {
  g.SEAMColonies[0].VehicleLevel = 0;
  g.AttackerSide = Side::Player;
  g.DefenderSide = Side::SEAM;
  g.AttackForce = ShipType::Escort;
  g.TargetColony = 0;
  StartPlayerAttack(g);
  ui::AttackLobby* lobby = ui::TheAttackLobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->btnRetreat_->text(), "&Exit");
  EXPECT_FALSE(lobby->btnStart_->isEnabled());
  QTest::mouseClick(lobby->btnRetreat_, Qt::LeftButton);
  auto* w = qobject_cast<ui::DefeatedColonyWindow*>(ui::FindWindow(WindowId::DefeatedColony));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->picFirst_->isEnabled());
  w->grab().save("combat_frmColDestroyed.png");
  w->close();  // there is no way out but Launch
  EXPECT_TRUE(w->isVisible());
  QTest::mouseClick(w->btnDestroy_, Qt::LeftButton);
  EXPECT_EQ(g.SEAMColonies[0].Exists, kFalse);
  // Destroying uses up the one choice, so the later click on Spare must bring no message.
  EXPECT_FALSE(w->picFirst_->isEnabled());
  QTest::mouseClick(w->btnSpare_, Qt::LeftButton);  // once only
  EXPECT_TRUE(tg.player.Lines("message 1 picAdvisor: You have spared").empty());
  QTest::mouseClick(w->btnLaunch_, Qt::LeftButton);
  EXPECT_EQ(g.ModalWait, kFalse);
}


TEST_F(LobbyFixture, EquipBeforeTheFirstWaveOpensTheSelectedClassAndComesBack) {
  const int nova = AppendEntry(g.Colonies, g.ColonyUpper);
  g.Colonies[static_cast<std::size_t>(nova)].Name = "Nova";
  g.PlayerFleet.StealthFighters.assign(2, Warship{});
  g.PlayerFleet.StealthFighterUpper = 1;
  g.PlayerFleet.StealthFighters[0] = Warship{kTrue, "Nova", "Samos", {}, 0, {}, ""};
  g.TargetColony = static_cast<Int16>(nova);
  // Two raiders are below the limit of 4, so a single wave clears them.
  g.AttackForce = 2;
  StartEnemyRaid(g, Side::AASA, nova);
  ui::DefenceLobby* lobby = ui::TheDefenceLobby();
  ASSERT_NE(lobby, nullptr);
  QTest::mouseClick(lobby->btnEquip_, Qt::LeftButton);
  EXPECT_EQ(g.EquipFromCombat, kTrue);
  // The lobby is locked while the equipment window is up, so no wave can start underneath it;
  // closing that window unlocks it and clears EquipFromCombat.
  EXPECT_FALSE(lobby->isEnabled());
  auto* equip = qobject_cast<ui::EquipVessels*>(ui::FindWindow(WindowId::EquipVessels));
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->SelectedClass(), 2);  // Stealth Fighter
  equip->close();
  EXPECT_TRUE(lobby->isEnabled());
  EXPECT_EQ(g.EquipFromCombat, kFalse);
  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);  // the stand-in wins the wave
  EXPECT_FALSE(lobby->btnEquip_->isEnabled());
  EXPECT_EQ(lobby->btnSurrender_->text(), "E&xit");
  QTest::mouseClick(lobby->btnSurrender_, Qt::LeftButton);
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_EQ(g.PlayerFleet.StealthFighters[0].Exists, kTrue);
}

// A raid through the real windows: the tower volley, Done, then the lobby.
TEST_F(LobbyFixture, RaidThroughTheTowerVolleyIntoTheLobby) {
  // PauseMs hands back a reference, so the zero outlasts this test and holds until something sets
  // it again.
  ui::ColonyDefenceWindow::PauseMs() = 0;
  const int nova = AppendEntry(g.Colonies, g.ColonyUpper);
  Colony& c = g.Colonies[static_cast<std::size_t>(nova)];
  c.Name = "Nova";
  c.Tiles[16] = Tile::ControlCenter;
  // Five gun towers at five shots each make the 25 shots counted on below.
  for (int t = 0; t < 5; ++t) c.Tiles[static_cast<std::size_t>(t)] = Tile::GunTower;
  g.PlayerFleet.Escorts[0] = Warship{kTrue, "Nova", "Samos", {}, 0, {}, ""};
  g.TargetColony = static_cast<Int16>(nova);
  g.AttackForce = 1;
  int doneClicks = 0;
  // StartEnemyRaid does not return until the volley window is done with, so Done has to be clicked
  // from inside, in the hook the game calls to process events.
  tg.player.onProcessEvents = [&](Game&) {
    QCoreApplication::processEvents();
    if (auto* w = qobject_cast<ui::ColonyDefenceWindow*>(ui::FindWindow(WindowId::ColonyDefence)); w && w->isVisible()) {
      ASSERT_TRUE(w->btnDone_->isVisible());
      ++doneClicks;
      QTest::mouseClick(w->btnDone_, Qt::LeftButton);
    }
  };
  StartEnemyRaid(g, Side::SEAM, nova);
  // The click must take the window away at once; if it stayed visible, a further pass through the
  // hook would click again.
  EXPECT_EQ(doneClicks, 1);
  EXPECT_FALSE(g.TempVariant.Truth());
  // 25 shots at one ship of 95: it falls (no seed leaves 23 of them missing).
  EXPECT_EQ(g.EnemyRoster[0].Alive, kFalse);
  EXPECT_NE(tg.player.Lines("message 1 picAdvisor: You have destroyed all enemy ships").size(), 0u);
  ui::DefenceLobby* lobby = ui::TheDefenceLobby();
  ASSERT_NE(lobby, nullptr);
  // The lobby opens even though the towers have left nobody to fight, so it starts in its won
  // state.
  EXPECT_EQ(lobby->btnSurrender_->text(), "E&xit");
  EXPECT_FALSE(lobby->btnStart_->isEnabled());
  EXPECT_TRUE(lobby->aimgTheirXes_[0]->isVisible());
}

// The real combat screen between the lobby's waves: Start shows it, Abort on it
// brings the lobby back with the vessel's state written back, Retreat unloads it.
TEST_F(LobbyFixture, RealCombatScreenHandsTheWaveBackToTheAttackLobby) {
  tg.player.onOpenWindow = [](Game& game, WindowRequest name) { ui::OpenRegisteredWindow(game, name); };
  if (!ui::WindowOpeners().count(WindowId::Combat)) GTEST_SKIP() << "no combat screen in this build";
  g.SEAMColonies[0].VehicleLevel = 6;
  g.AttackerSide = Side::Player;
  g.DefenderSide = Side::SEAM;
  g.AttackForce = ShipType::Dreadnought;
  g.TargetColony = 0;
  g.AttackingVessel = 0;
  g.PlayerFleet.Dreadnoughts.assign(2, Warship{});
  g.PlayerFleet.DreadnoughtUpper = 1;
  g.PlayerFleet.Dreadnoughts[0] = Warship{kTrue, "None", "Samos", {}, 0, {}, ""};
  StartPlayerAttack(g);
  ui::AttackLobby* lobby = ui::TheAttackLobby();
  ASSERT_NE(lobby, nullptr);
  ui::CombatScreen* screen = ui::TheCombatScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->isVisible());  // loaded, hidden, until the first wave
  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(g.LobbyActive, kFalse);
  EXPECT_EQ(g.TempVariant2.Number(), ShipType::Dreadnought);
  screen->grab().save("combat_frmCombat_from_lobby.png");
  QTest::mouseClick(screen->btnAbort_, Qt::LeftButton);
  EXPECT_EQ(g.LobbyActive, kTrue);  // the lobby is back and keeps the battle still
  EXPECT_EQ(g.CombatVessels[0].Alive, kTrue);
  // The six defenders are still alive after the abort, so the button offers Retreat and not Exit.
  EXPECT_EQ(lobby->btnRetreat_->text(), "&Retreat");
  QTest::mouseClick(lobby->btnRetreat_, Qt::LeftButton);
  // The combat screen is deleted later, not within the click, so the deletion is forced before the
  // pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::TheCombatScreen(), nullptr);
  EXPECT_NE(ui::FindWindow(WindowId::DefeatedColony), nullptr);
  EXPECT_EQ(g.SEAMColonies[0].VehicleLevel, 6);  // nothing destroyed in an aborted wave
}

}  // namespace
}  // namespace kv
