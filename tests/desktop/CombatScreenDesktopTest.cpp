// The battle on a real X server: the battlefield repaints while a wave runs,
// the defence lobby's ship pictures choose the ship that fights, and every way
// out of both lobbies leaves no combat window mapped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "common/Windows.h"
#include "combat/Battle.h"
#include "combat/Combat.h"
#include "combat/Lobbies.h"
#include "combat/ui/CombatScreen.h"
#include "combat/ui/LobbyWindows.h"
#include "common/BattleScenes.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "desktop/Desktop.h"
#include "state/Game.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// Counts the paint events and mouse presses a widget receives from the window
// system.
struct PaintCounter : QObject {
  int paints = 0;
  int presses = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    if (e->type() == QEvent::MouseButtonPress) ++presses;
    return false;
  }
};

// What the screen shows where a widget lies (the server's pixels).
QImage OnScreen(QWidget* w) { return desktop::ScreenPixels(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())); }

// A real click through the X server (the window manager sees it as a player's),
// given again should a busy server lose it before the widget gets the press.
bool ClickOnScreen(QWidget* w) {
  PaintCounter presses;
  w->installEventFilter(&presses);
  const QPoint c = w->mapToGlobal(w->rect().center());
  for (int attempt = 0; attempt < 3 && presses.presses == 0; ++attempt) {
    if (attempt > 0 && QApplication::topLevelAt(c) != w->window()) {
      // Another window came over it meanwhile (a program an earlier test
      // started, say): bring ours back before clicking again.
      w->window()->raise();
      w->window()->activateWindow();
      if (!QTest::qWaitFor([&] { return QApplication::topLevelAt(c) == w->window(); }, 2000)) continue;
    }
    desktop::ClickAt(c);
    if (QTest::qWaitFor([&] { return presses.presses > 0; }, 2000)) break;
  }
  w->removeEventFilter(&presses);
  return presses.presses > 0;
}

// Is a combat window mapped anywhere on the screen?
bool CombatWindowMapped() {
  for (QWidget* w : test::Windows())
    if (w->objectName() == "frmCombat" && w->isVisible()) return true;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (const QPoint p : {screen.center(), screen.topLeft() + QPoint(5, 5), screen.bottomRight() - QPoint(5, 5)}) {
    QWidget* top = desktop::TopAt(p);
    if (top && top->objectName() == "frmCombat") return true;
  }
  return false;
}

struct BattleDesktop : ::testing::Test {
  test::TestGame tg{777};
  Game& g = tg.g;

  void SetUp() override {
    InitGameState(g);
    g.ButtonStyleFile = "\\anibtn3D1.ccb";
    tg.player.onOpenWindow = [](Game& game, WindowRequest name) { ui::OpenRegisteredWindow(game, name); };
    test::PlymouthBesideSamos(g);
  }
  void TearDown() override {
    ui::UnloadCombatScreen();
    for (QWidget* w : test::Windows()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(50);
  }
  Battle& b() { return TheBattle(g); }

  // A raid on Plymouth by `raiders` SEAM ships, defended by the docked vessels.
  ui::DefenceLobby* Raid(int raiders) {
    Fleet& f = g.PlayerFleet;
    test::DockOne(f.Escorts, f.EscortUpper, "Plymouth", "Salamis");
    test::DockOne(f.StealthFighters, f.StealthFighterUpper, "Plymouth", "Salamis");
    test::DockOne(f.Dreadnoughts, f.DreadnoughtUpper, "Plymouth", "Salamis");
    g.AttackerSide = Side::SEAM;
    g.DefenderSide = Side::Player;
    g.TargetColony = 0;
    g.AttackForce = static_cast<Int16>(raiders);
    StartEnemyRaid(g, Side::SEAM, 0);
    ui::DefenceLobby* lobby = ui::TheDefenceLobby();
    if (lobby) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(lobby));
    }
    return lobby;
  }
  // The player's escort attacks the SEAM colony Samos, defended by `defenders`.
  ui::AttackLobby* Attack(Int16 defenders) {
    g.SEAMColonies[0].VehicleLevel = defenders;
    test::DockOne(g.PlayerFleet.Escorts, g.PlayerFleet.EscortUpper, "None", "Samos");
    g.AttackerSide = Side::Player;
    g.DefenderSide = Side::SEAM;
    g.TargetColony = 0;
    g.AttackForce = ShipType::Escort;
    g.AttackingVessel = 0;
    StartPlayerAttack(g);
    ui::AttackLobby* lobby = ui::TheAttackLobby();
    if (lobby) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(lobby));
    }
    return lobby;
  }
  // A wave on the screen: our dreadnought against four SEAM ships, the raid
  // on Plymouth's defence; nullptr when the combat screen did not come up.
  ui::CombatScreen* StartAWave() {
    g.AttackerSide = Side::SEAM;
    g.DefenderSide = Side::Player;
    g.CombatOrigin = 2;
    g.SelectedVessel = 0;
    g.CombatVessels[0] = CombatVessel{kTrue, kTrue, ShipType::Dreadnought, 0, 20, 10, {100, 100, 100, 100},
                                      {100, 100, 100, 100}};
    for (int i = 0; i < 4; ++i) g.EnemyRoster[static_cast<std::size_t>(i)] = RosterShip{kTrue, kTrue, 9, 65};
    if (!ui::OpenRegisteredWindow(g, WindowId::Combat)) return nullptr;
    ui::CombatScreen* s = ui::TheCombatScreen();
    return s && QTest::qWaitForWindowExposed(s) ? s : nullptr;
  }
  // Fights the wave on the screen: won (every enemy destroyed) or lost.
  void EndWaveBy(WaveEnd how) {
    ui::CombatScreen* s = ui::TheCombatScreen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    QTest::qWait(150);
    if (how == WaveEnd::WaveWon) {
      for (int i = 0; i < kEnemySlots; ++i)
        if (b().EnemyShips[i].Existant) EnemyIsHit(g, i, 30000);
    } else if (how == WaveEnd::ShipLost) {
      b().PlayerShip.CurShields = 0;
      PlayerShipIsHit(g, 30000);
    } else {
      QTest::mouseClick(s->btnAbort_, Qt::LeftButton);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return b().LastEnd == how; }, 3000));  // after the last explosion
    QTest::qWait(100);
  }
};

TEST_F(BattleDesktop, TheFieldMovesOnTheScreenWhileAWaveRuns) {
  ui::CombatScreen* s = StartAWave();
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 5; ++i) BattleKeyDown(g, BattleKey::Up);  // the player's ship moves too
  PaintCounter counter;
  s->battlefield_->installEventFilter(&counter);
  QTest::qWait(200);
  const int paintsBefore = counter.paints;
  const QImage first = OnScreen(s->battlefield_);
  QTest::qWait(300);
  const QImage second = OnScreen(s->battlefield_);
  s->battlefield_->removeEventFilter(&counter);
  ASSERT_EQ(first.size(), QSize(514, 442));
  EXPECT_NE(first, second) << "the battlefield stood still on the screen";
  EXPECT_GE(counter.paints - paintsBefore, 2);
  second.save(test::GrabFile(QString("desktop_%1_field").arg(QString::fromStdString(desktop::Mode()))));
  // The wave keeps running while the screen is in front: no window event holds it.
  EXPECT_EQ(g.LobbyActive, kFalse);
  EXPECT_TRUE(b().TimersRunning);
}

// Minimised through the window manager (as a task bar's button does), the
// screen hides the wave: it waits, the ship standing where it was, until the
// screen is given back.
TEST_F(BattleDesktop, TheWaveWaitsWhileTheScreenIsMinimised) {
  if (!desktop::HasXWindowManager())
    GTEST_SKIP() << "nothing minimises a window here: no window manager, or weston (a client's own request only)";
  ui::CombatScreen* s = StartAWave();
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 5; ++i) BattleKeyDown(g, BattleKey::Up);  // the ship under way
  QTest::qWait(300);
  QWidget* screen = s->window();
  QPoint at;
  ASSERT_TRUE(desktop::MinimiseAndRestore(screen, [&] {
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->isMinimized(); }, 3000)) << "not minimised";
    QTest::qWait(100);
    at = QPoint(b().PlayerShip.CX, b().PlayerShip.CY);
    QTest::qWait(800);
    EXPECT_EQ(QPoint(b().PlayerShip.CX, b().PlayerShip.CY), at) << "the ship moved on unseen";
    EXPECT_FALSE(s->tmrEnemyShip_->isActive());
    EXPECT_FALSE(s->playerShipTimer_->isActive());
  }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isMinimized() && screen->windowHandle()->isExposed(); }, 3000));
  QTest::qWait(600);
  EXPECT_NE(QPoint(b().PlayerShip.CX, b().PlayerShip.CY), at) << "the wave did not go on";
  EXPECT_TRUE(s->tmrEnemyShip_->isActive());
}

TEST_F(BattleDesktop, TheDefenceLobbysPictureChoosesTheShipThatFights) {
  ui::DefenceLobby* lobby = Raid(3);
  ASSERT_NE(lobby, nullptr);
  // Find the escort's picture in the row.
  int escort = -1;
  for (int i = 0; i < 10; ++i)
    if (g.CombatVessels[static_cast<std::size_t>(i)].ShipType == ShipType::Escort) escort = i;
  ASSERT_GT(escort, 0) << "the escort is not the first ship of the row";
  EXPECT_EQ(g.SelectedVessel, 0);
  // Another window has the focus; the click on the picture comes from the X server.
  QWidget other;
  other.resize(60, 40);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  other.move(0, 0);  // clear of the lobby, wherever the window manager placed it
  other.activateWindow();
  QWidget* picture = lobby->aimgYourShips_[static_cast<std::size_t>(escort)];
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return desktop::TopAt(picture->mapToGlobal(picture->rect().center())) == lobby; }, 2000));
  ASSERT_TRUE(ClickOnScreen(picture));
  QTest::qWait(500);  // the activation that follows the click has come
  EXPECT_EQ(g.SelectedVessel, escort);
  EXPECT_EQ(lobby->lblShipType_->text(), "Ship Type: Escort");
  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);
  ui::CombatScreen* s = ui::TheCombatScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(b().PlayerShip.ShipType, ShipType::Escort);
  EXPECT_TRUE(b().TimersRunning);
}

// Every way out of both lobbies, after waves fought on the screen.
TEST_F(BattleDesktop, NoCombatWindowStaysMappedAfterAnyWayOut) {
  struct Case {
    const char* name;
    bool defence;
    std::vector<WaveEnd> waves;
  };
  const Case cases[] = {
      {"surrender at once", true, {}},
      {"surrender after an abort", true, {WaveEnd::Abort}},
      {"exit after a won raid", true, {WaveEnd::WaveWon}},
      {"surrender after a lost ship", true, {WaveEnd::ShipLost}},
      {"retreat at once", false, {}},
      {"retreat after an abort", false, {WaveEnd::Abort}},
      {"exit after a won attack", false, {WaveEnd::WaveWon}},
      {"exit after a lost attack", false, {WaveEnd::ShipLost}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.EnemyRoster = {};
    g.CombatVessels = {};
    QWidget* lobby = nullptr;
    ui::AniButton* start = nullptr;
    if (c.defence) {
      ui::DefenceLobby* d = Raid(2);
      ASSERT_NE(d, nullptr);
      lobby = d;
      start = d->btnStart_;
    } else {
      ui::AttackLobby* a = Attack(2);
      ASSERT_NE(a, nullptr);
      lobby = a;
      start = a->btnStart_;
    }
    for (WaveEnd w : c.waves) {
      QTest::mouseClick(start, Qt::LeftButton);
      EndWaveBy(w);
      // Back in the lobby between the waves: the dead battle is not mapped.
      EXPECT_TRUE(QTest::qWaitFor([] { return !CombatWindowMapped(); }, 2000));
      EXPECT_TRUE(lobby->isVisible());
    }
    if (c.defence) {
      ui::DefenceLobby* d = ui::TheDefenceLobby();
      ASSERT_NE(d, nullptr);
      QTest::mouseClick(d->btnSurrender_, Qt::LeftButton);
    } else {
      ui::AttackLobby* a = ui::TheAttackLobby();
      ASSERT_NE(a, nullptr);
      QTest::mouseClick(a->btnRetreat_, Qt::LeftButton);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(200);
    EXPECT_TRUE(QTest::qWaitFor([] { return !CombatWindowMapped(); }, 2000));
    EXPECT_EQ(ui::TheCombatScreen(), nullptr);
    for (QWidget* w : test::Windows()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(50);
  }
}

}  // namespace
}  // namespace kv
