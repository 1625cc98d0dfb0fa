// The combat screen and the weapon change window, offscreen: opening a wave by
// name, keys, Pause, Change, Abort, clicks on enemy ships and the Weapons
// caption, the real timers, and grabs of both windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "common/Windows.h"
#include "combat/Battle.h"
#include "combat/BattleSetUp.h"
#include "combat/Combat.h"
#include "combat/ui/ChangeWeaponsWindow.h"
#include "combat/ui/CombatScreen.h"
#include "combat/ui/LobbyWindows.h"
#include "common/BattleScenes.h"
#include "common/ScriptedPlayer.h"
#include "ui/BGScene.h"
#include "ui/AniButton.h"
#include "ui/Pictures.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// Each test gets a fresh game in which SEAM attacks one player dreadnought with three raiders.
// Open brings the combat screen up through the window registry and keeps it in s, while b() reads
// the rules' side of the same battle, so a test sends keys, clicks or real timer time to the one
// and compares it with the other. Rosters and loadouts have to be changed before the screen opens.
// TearDown removes the screen while the game it points to still exists.
struct ScreenFixture : ::testing::Test {
  test::TestGame tg{4242};
  Game& g = tg.g;
  // Null until Open or the test itself sets it; a test that only loads the screen asks
  // TheCombatScreen instead.
  ui::CombatScreen* s = nullptr;

  void SetUp() override {
    g.ButtonStyleFile = "\\anibtn3D1.ccb";
    g.AttackerSide = Side::SEAM;
    g.DefenderSide = Side::Player;
    g.SEAMTechLevel = 2;
    g.CombatOrigin = 2;
    g.SelectedVessel = 0;
    // Entries 0 to 7 stay 0 and entries 8 to 15 carry the weapon numbers. The icon, firing and
    // Change checks rest on this order, so moving an entry changes which weapon a bay fires.
    g.DefaultLoadout.Bay = {0, 0, 0, 0, 0, 0, 0, 0, 3, 6, 5, 9, 8, 7, 2, 1};
    g.Technologies.Set(Tech::EnergyShield2, -1);
    CombatVessel& v = g.CombatVessels[0];
    // Armour 20 and shields 10 are the full values that the gauges show and that Abort must leave
    // in place. The bays start at 100, so the first laser shot, which leaves 96, costs 4.
    v = CombatVessel{kTrue, kTrue, ShipType::Dreadnought, 0, 20, 10, {100, 100, 100, 100}, {100, 100, 100, 100}};
    // Slots 0, 1 and 2 get ship types 8, 9 and 8 with 95 hit points each. Three living ships are
    // enough to see the target move on and wrap round.
    for (int i = 0; i < 3; ++i) g.EnemyRoster[i] = RosterShip{kTrue, kTrue, static_cast<Int16>(8 + i % 2), 95};
  }
  // Deferred deletes are flushed by hand because no event loop runs after the test body. The game
  // is a member and goes only after this returns.
  void TearDown() override {
    ui::UnloadCombatScreen();
    // Gone before the game it belongs to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Returns void because gtest's ASSERT macros need it. The resize and the pumped events let the
  // window be laid out and painted before a test reads sizes or pixels.
  void Open() {
    ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::Combat));
    s = ui::TheCombatScreen();
    ASSERT_NE(s, nullptr);
    s->resize(800, 600);
    QApplication::processEvents();
  }
  Battle& b() { return TheBattle(g); }
  // Grabs the panel and not the window, so the pixel positions in the tests count from the panel's
  // corner.
  QImage PanelGrab() { return s->panel_->grab().toImage(); }
};

TEST_F(ScreenFixture, OpeningAWaveShowsTheBattleAndRunsTheTimers) {
  Open();
  EXPECT_TRUE(s->isVisible());
  EXPECT_TRUE(s->tmrEnemyShip_->isActive());
  EXPECT_TRUE(s->tmrThirdSecond_->isActive());
  EXPECT_TRUE(s->tmrOneSecond_->isActive());
  EXPECT_FALSE(s->playerShipTimer_->isActive());  // speed 0 stands the ship still
  EXPECT_EQ(s->windowTitle(), "Combat");
  EXPECT_EQ(s->lblTargetedShip_->text(), "Targeted Ship:");
  EXPECT_EQ(s->lblTargetedShipStatus_->text(), "Ship Status: Undamaged");
  EXPECT_EQ(s->lblWeapons_->text(), "Weapons");
  EXPECT_EQ(s->btnPause_->text(), "&Pause");
  EXPECT_EQ(s->btnAbort_->text(), "&Abort");
  // The battle opens on slot 1, not slot 0; the key test counts its target changes from here.
  EXPECT_EQ(b().CurrentTarget.slot, 1);
  // The pixel checks below hold only at these sizes. The battlefield starts at 3 and its drawing 2
  // further in, so a battle position p lies at 3 + 2 + p = 5 + p on the panel. The click test adds
  // the same 2 inside the battlefield.
  EXPECT_EQ(s->panel_->size(), QSize(652, 490));
  EXPECT_EQ(s->battlefield_->geometry(), QRect(3, 3, 514, 442));

  // QImage::save makes no folders, so the folder has to be there first.
  QDir().mkpath("shots");
  // One grab serves all the checks, so they see the same moment although the timers are running.
  const QImage img = PanelGrab();
  img.save("shots/frmCombat.png");
  // Gauges: speed 0 leaves its bar blue at the bottom; armour full is magenta
  // at the top; shields 10 of 10 full too.
  EXPECT_EQ(img.pixelColor(542, 18 + 120), QColor(0, 0, 255));
  // The gauges stand 33 pixels apart, at x 542, 575 and 608. A full one is probed 4 pixels below
  // the common offset of 18, the empty one at 120, near its foot.
  EXPECT_EQ(img.pixelColor(608, 18 + 4), QColor(255, 0, 255));
  EXPECT_EQ(img.pixelColor(575, 18 + 4), QColor(255, 0, 255));
  // The dividers.
  EXPECT_EQ(img.pixelColor(522, 100), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(600, 351), QColor(255, 255, 255));
  // The player's ship at (61, 211) of the battlefield, the targeted ship framed.
  int lit = 0;
  // The picture is 32 pixels square round its centre: 61 - 16 = 45 and 211 - 16 = 195, each plus
  // the panel's 5. More than 100 of the 1024 pixels must be lit, so an all black square fails
  // while the exact drawing stays free.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (img.pixelColor(5 + 45 + x, 5 + 195 + y) != QColor(0, 0, 0)) ++lit;
  EXPECT_GT(lit, 100);
  // EnemyShips is indexed by the same slot as CurrentTarget, so this is the ship that must carry
  // the frame.
  const EnemyShip& t = b().EnemyShips[1];
  EXPECT_EQ(img.pixelColor(5 + t.CX - 16, 5 + t.CY), QColor(255, 255, 255));
  // The icons of the active bays: left Laser Cannon 3, right Photon Torpedo 1.
  EXPECT_NE(img.pixelColor(543 + 16, 288 + 16), QColor(0, 0, 0));
  EXPECT_NE(img.pixelColor(582 + 14, 288 + 16), QColor(0, 0, 0));
}

// Minimised, the game's screen is not seen: the wave waits, every timer of it
// stopped, and runs on when the screen is given back.
TEST_F(ScreenFixture, TheWaveWaitsWhileTheScreenIsMinimised) {
  Open();
  ui::BGScene* screen = ui::TheBGScene();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(s->parentWidget(), screen);
  const std::vector<QTimer*> timers = {s->tmrEnemyShip_, s->tmrThirdSecond_, s->tmrOneSecond_, s->tmrAnimation_};
  for (QTimer* t : timers) ASSERT_TRUE(t->isActive()) << t->objectName().toStdString();
  screen->showMinimized();
  QApplication::processEvents();
  for (QTimer* t : timers) EXPECT_FALSE(t->isActive()) << t->objectName().toStdString() << " runs unseen";
  screen->showFullScreen();
  QApplication::processEvents();
  for (QTimer* t : timers) EXPECT_TRUE(t->isActive()) << t->objectName().toStdString() << " stays stopped";
}

// The keys build on one another: each check starts from the heading, power and target that the
// keys before it left, so their order matters.
TEST_F(ScreenFixture, KeysSteerFireAndTarget) {
  Open();
  QTest::keyClick(s, Qt::Key_Up);
  EXPECT_TRUE(s->playerShipTimer_->isActive());
  // The speed is seen through the timer: a faster ship has a shorter interval. The first step up
  // starts it at 250 ms, the second takes 25 off and leaves 225.
  EXPECT_EQ(s->playerShipTimer_->interval(), 250);
  QTest::keyClick(s, Qt::Key_Up);
  EXPECT_EQ(s->playerShipTimer_->interval(), 225);
  QTest::keyClick(s, Qt::Key_Left);
  EXPECT_EQ(b().PlayerShip.Heading, 45);
  QTest::keyClick(s, Qt::Key_Z);
  // Z fires the active left bay, number 0, and the shot is paid from that bay's own power: 100 - 4
  // = 96.
  EXPECT_EQ(b().PlayerShip.LeftWeaponPower[0], 96);
  EXPECT_TRUE(b().Lasers[0].busy);
  QTest::keyClick(s, Qt::Key_X);  // a torpedo at the target
  EXPECT_TRUE(b().Torpedoes[0].bActive);
  QTest::keyClick(s, Qt::Key_V);
  // V steps from slot 1 to slot 2; the N that follows wraps from the last of the three ships to
  // slot 0.
  EXPECT_EQ(b().CurrentTarget.slot, 2);
  QTest::keyClick(s, Qt::Key_N);  // as the torpedo hint says: the next target
  EXPECT_EQ(b().CurrentTarget.slot, 0);
  // A click on an enemy ship targets it.
  const EnemyShip& e = b().EnemyShips[1];
  QTest::mouseClick(s->battlefield_, Qt::LeftButton, {}, QPoint(2 + e.CX, 2 + e.CY));
  // N had left the target at slot 0, so a 1 here can only come from the click.
  EXPECT_EQ(b().CurrentTarget.slot, 1);
  // The real timers move the enemy ships.
  const Int16 x = e.CX, y = e.CY;
  // qWait runs the event loop, which the screen's timers need in order to fire; a plain sleep
  // would move nothing. The position was copied before because e is a live reference.
  QTest::qWait(400);
  // A ship that is gone also passes, since the torpedo above was fired while this slot was the
  // target.
  EXPECT_TRUE(e.CX != x || e.CY != y || !e.Existant);
}

TEST_F(ScreenFixture, PauseStopsEverythingButClicksAndAbort) {
  Open();
  QTest::mouseClick(s->btnPause_, Qt::LeftButton);
  EXPECT_EQ(s->btnPause_->text(), "Un&Pause");
  EXPECT_FALSE(s->tmrEnemyShip_->isActive());
  EXPECT_FALSE(s->tmrOneSecond_->isActive());
  QTest::keyClick(s, Qt::Key_Up);
  EXPECT_FALSE(s->playerShipTimer_->isActive());
  bool changed = false;
  // A flag takes the place of the weapon window, so a Change that got through the pause would be
  // noticed without a window opening. It is tried both by the picture and by the C key.
  s->openWeaponChange = [&](ui::CombatScreen&) { changed = true; };
  QTest::mouseClick(s->imgChange_, Qt::LeftButton);
  QTest::keyClick(s, Qt::Key_C);
  EXPECT_FALSE(changed);
  // The second click on the same button resumes. Abort is therefore pressed in a running battle,
  // and the timers it stops really were running.
  QTest::mouseClick(s->btnPause_, Qt::LeftButton);
  EXPECT_EQ(s->btnPause_->text(), "&Pause");
  EXPECT_TRUE(s->tmrEnemyShip_->isActive());
  QTest::mouseClick(s->btnAbort_, Qt::LeftButton);
  EXPECT_FALSE(s->tmrEnemyShip_->isActive());
  EXPECT_EQ(tg.player.Messages().back(), "message 0 picAdvisor: You fall back to take a breather.");
  // Nothing has hit the ship, so the vessel must come out of the aborted wave with the armour and
  // shields it went in with.
  EXPECT_EQ(g.CombatVessels[0].Armor, 20);
  EXPECT_EQ(g.CombatVessels[0].Shields, 10);
}

TEST_F(ScreenFixture, ChangeButtonOpensTheWindowWithTheTimersStopped) {
  Open();
  bool timersStopped = false;
  // This runs inside the click on Change further down, before that click returns. The captured
  // locals are therefore still alive, and the flag is set when it is checked.
  s->openWeaponChange = [&](ui::CombatScreen& screen) {
    timersStopped = !screen.tmrEnemyShip_->isActive() && !screen.tmrOneSecond_->isActive();
    // The window is shown without a modal loop, so the code here keeps control and can click in
    // it.
    ui::ChangeWeaponsWindow w(g);
    w.show();
    QApplication::processEvents();
    w.grab().save("shots/frmChangeWeapons.png");
    EXPECT_EQ(w.size(), QSize(223, 261));
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(w.imgLeft[i]->isVisible());
      // The rows are 39 pixels apart: bay 0 lies at y 66, bay 1 at 105, bay 2 at 144 and bay 3 at
      // 183. Left and right differ only in x.
      EXPECT_EQ(w.imgLeft[i]->geometry(), QRect(39, 66 + 39 * i, 32, 32));
      EXPECT_EQ(w.imgRight[i]->geometry(), QRect(147, 66 + 39 * i, 32, 32));
    }
    EXPECT_EQ(w.ChosenLeft(), 0);
    const QImage img = w.grab().toImage();
    EXPECT_EQ(img.pixelColor(39 - 1, 66 + 16), QColor(0, 0, 255));  // the backer behind bay 0
    QTest::mouseClick(w.imgLeft[2], Qt::LeftButton);
    QTest::mouseClick(w.imgRight[1], Qt::LeftButton);
    // The backer has moved with the choice to bay 2, 66 + 2 * 39 = 144, and is probed one pixel
    // left of the picture at half its height.
    EXPECT_EQ(w.grab().toImage().pixelColor(39 - 1, 144 + 16), QColor(0, 0, 255));
    QTest::mouseClick(w.btnOK_, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  };
  QTest::mouseClick(s->imgChange_, Qt::LeftButton);
  EXPECT_TRUE(timersStopped);
  // The timers run again as soon as the opener returns, without a further click.
  EXPECT_TRUE(s->tmrEnemyShip_->isActive());
  EXPECT_EQ(b().PlayerShip.CurLeftWeapon, 2);
  EXPECT_EQ(b().PlayerShip.CurRightWeapon, 1);
  // Z and X fire those bays: an Antimatter Mine on the left, a Nuclear Drone on the right.
  QTest::keyClick(s, Qt::Key_Z);
  EXPECT_TRUE(b().Mines[0].bActive);
  QTest::keyClick(s, Qt::Key_X);
  // The type tells the drone from a photon torpedo, as both travel in the Torpedoes list.
  EXPECT_EQ(b().Torpedoes[0].PhotonType, 3);
}

TEST(CombatPictures, EveryPictureOfTheScreenIsDrawn) {
  QStringList names;
  // Ten hulls at the eight headings from 0 to 315 make 80 names; the explosions, weapons,
  // torpedoes, mines and Change pictures bring the list to 112.
  for (const char* a : {"Escort", "Stealth", "Carrier", "Dreadnought", "Alien1", "Alien2", "Alien3", "SEAM1", "AASA1",
                        "AASA2"})
    for (int h = 0; h < 360; h += 45) names << QString("%1(%2)").arg(a).arg(h);
  for (int i = 0; i < 4; ++i) names << QString("Exploder(%1)").arg(i);
  for (int i = 1; i <= 9; ++i) names << QString("imgWeaponsSource(%1)").arg(i);
  for (int i = 0; i <= 8; ++i) names << QString("imgTorpedoSource(%1)").arg(i);
  for (int i = 0; i < 3; ++i) names << QString("imgEnemyPT1(%1)").arg(i) << QString("imgEnemyPT2(%1)").arg(i);
  names << "AntiMatterMineSource" << "AntiMatterMineSource2" << "imgChange1Source" << "imgChange2Source";
  // Sixteen cells of 40 pixels to a row, with the rows rounded up: (112 + 15) / 16 = 7, so the
  // sheet is 640 by 280.
  QImage sheet(16 * 40, static_cast<int>((names.size() + 15) / 16) * 40, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter p(&sheet);
  for (int i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(ui::HasPicture("Form11", names[i])) << names[i].toStdString();
    const QPixmap pm = ui::CombatPicture(names[i]);
    if (names[i].startsWith("imgChange")) EXPECT_EQ(pm.size(), QSize(92, 25));
    else EXPECT_EQ(pm.size(), QSize(32, 32)) << names[i].toStdString();
    p.drawPixmap((i % 16) * 40 + 4, (i / 16) * 40 + 4, pm);
  }
  // The painter must let go of the image before it is saved.
  p.end();
  QDir().mkpath("shots");
  sheet.save("shots/combat_pictures.png");
  // A ship type without a picture gives a null pixmap, not a failure. The next check ties type 4
  // and heading 90 to the name used in the list above.
  EXPECT_TRUE(ui::CombatShipPicture(11).isNull());
  EXPECT_EQ(ui::CombatShipPicture(4, 90).toImage(), ui::CombatPicture("Dreadnought(90)").toImage());
}

// Works without a combat screen: the window needs only the game and its initialized player ship.
// The loadout is filled before the ship is initialized and the window is made last.
TEST(ChangeWeapons, EscortShowsOneBayEachAndOkayAtOnceChangesNothing) {
  test::TestGame tg;
  Game& g = tg.g;
  g.DefaultLoadout.Bay[2] = 1;
  g.DefaultLoadout.Bay[3] = 6;
  InitializePlayerShip(g, ShipType::Escort);
  ui::ChangeWeaponsWindow w(g);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.imgLeft[0]->isVisible());
  EXPECT_TRUE(w.imgRight[0]->isVisible());
  // The escort has one bay on each side, so the pictures of rows 1 to 3 exist but stay hidden.
  for (int i = 1; i < 4; ++i) {
    EXPECT_FALSE(w.imgLeft[i]->isVisible());
    EXPECT_FALSE(w.imgRight[i]->isVisible());
  }
  QTest::mouseClick(w.btnOK_, Qt::LeftButton);
  EXPECT_EQ(TheBattle(g).PlayerShip.CurLeftWeapon, 0);
  EXPECT_EQ(TheBattle(g).PlayerShip.CurRightWeapon, 0);
}

// "Weapons" takes the game's one way to end, which asks first: declined, the
// battle goes on where it stood; confirmed, the program ends with its closing
// work instead of vanishing.
TEST_F(ScreenFixture, WeaponsCaptionAsksBeforeTheProgramEnds) {
  Open();
  tg.player.allowEnd = false;
  QTest::mouseClick(s->lblWeapons_, Qt::LeftButton);
  // The last log entry shows that the player was really asked; the unchanged Ending flag alone
  // would also fit a click that did nothing.
  EXPECT_EQ(tg.player.log.back(), "end");
  EXPECT_FALSE(g.Ending);
  // The rules' flag and the screen's own timer are checked separately, because both have to agree
  // that the battle still runs.
  EXPECT_TRUE(b().TimersRunning);
  EXPECT_TRUE(s->tmrEnemyShip_->isActive());
  // While paused, a declined quit leaves the battle paused.
  QTest::mouseClick(s->btnPause_, Qt::LeftButton);
  QTest::mouseClick(s->lblWeapons_, Qt::LeftButton);
  EXPECT_FALSE(b().TimersRunning);
  EXPECT_EQ(s->btnPause_->text(), "Un&Pause");
  // The battle is resumed first, so that the stopped timers at the end come from the confirmed
  // quit and not from the pause.
  QTest::mouseClick(s->btnPause_, Qt::LeftButton);
  tg.player.allowEnd = true;
  QTest::mouseClick(s->lblWeapons_, Qt::LeftButton);
  EXPECT_TRUE(g.Ending);
  EXPECT_FALSE(b().TimersRunning);
}

// A battle's screen is loaded anew for each battle: its status line starts at
// its own first text, not at the last one of the battle before.
TEST_F(ScreenFixture, ANewBattleScreenShowsNothingOfTheBattleBefore) {
  // The old text is planted in the battle before a screen exists. The screen is then only loaded,
  // not opened, so no opening of a wave can overwrite the line.
  b().view.Message = "You have no remaining mines.";
  ui::LoadCombatScreen(g);
  EXPECT_EQ(ui::TheCombatScreen()->lblMessanger_->text(), "Combat Begins. . .");
}

TEST_F(ScreenFixture, NoShipToTargetStartsNothing) {
  // Default entries are neither present nor alive, so the wave has nothing to aim at.
  for (auto& r : g.EnemyRoster) r = RosterShip{};
  // The call reports success although the screen stays hidden: its result does not tell whether a
  // battle has begun.
  ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::Combat));
  s = ui::TheCombatScreen();
  EXPECT_FALSE(s->isVisible());
  EXPECT_FALSE(s->tmrEnemyShip_->isActive());
  EXPECT_EQ(s->lblMessanger_->text(), "There are no more ships to  target.");
}

TEST_F(ScreenFixture, WaveWonOnScreenStopsTheTimersAndSaysSo) {
  Open();
  // With 1 hit point left, a hit of 5 is certain to destroy each ship. The hits go straight to the
  // rules, so Sync has to bring the screen up to date afterwards.
  for (int i = 0; i < 3; ++i) b().EnemyShips[i].iHitPoints = 1;
  for (int i = 0; i < 3; ++i) EnemyIsHit(g, i, 5);
  s->Sync();
  QTest::qWait(600);  // the last explosion
  EXPECT_EQ(b().LastEnd, WaveEnd::WaveWon);
  EXPECT_FALSE(s->tmrEnemyShip_->isActive());
  EXPECT_EQ(tg.player.Messages().back(),
            "message 1 picAdvisor: Good shooting, sir.  You have destoyed all enemy ships in this wave.");
  EXPECT_EQ(s->lblMessanger_->text(), "An enemy ship has just been destroyed.");
}

// The defence lobby and the combat screen, both real: Start shows the screen
// with the wave, the wave won brings the lobby back with the raiders crossed out.
TEST(CombatWithLobby, DefenceLobbyStartsTheWaveAndGetsItBack) {
  test::TestGame tg;
  Game& g = tg.g;
  InitGameState(g);
  tg.player.onOpenWindow = [](Game& game, WindowRequest name) { ui::OpenRegisteredWindow(game, name); };
  Colony& c = g.Colonies[0];
  c.Name = "Plymouth";
  c.Planet = "Salamis";
  Fleet& f = g.PlayerFleet;
  test::DockOne(f.Escorts, f.EscortUpper, "Plymouth", "Salamis");
  g.AttackerSide = Side::SEAM;
  g.DefenderSide = Side::Player;
  g.TargetColony = 0;
  g.AttackForce = 2;
  StartEnemyRaid(g, Side::SEAM, 0);
  ui::DefenceLobby* lobby = ui::TheDefenceLobby();
  ASSERT_NE(lobby, nullptr);
  QTest::mouseClick(lobby->btnStart_, Qt::LeftButton);
  ui::CombatScreen* s = ui::TheCombatScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isVisible());
  EXPECT_TRUE(s->tmrEnemyShip_->isActive());
  Battle& b = TheBattle(g);
  EXPECT_EQ(b.PlayerShip.ShipType, ShipType::Escort);
  EXPECT_TRUE(b.EnemyShips[0].Existant && b.EnemyShips[1].Existant);
  QTest::qWait(300);
  QDir().mkpath("shots");
  s->panel_->grab().save("shots/frmCombat_raid.png");
  for (int i = 0; i < 2; ++i) EnemyIsHit(g, i, 1000);
  QTest::qWait(600);
  EXPECT_EQ(b.LastEnd, WaveEnd::WaveWon);
  EXPECT_FALSE(s->tmrEnemyShip_->isActive());
  EXPECT_EQ(g.LobbyActive, kTrue);
  EXPECT_FALSE(g.EnemyRoster[0].Alive);
  EXPECT_FALSE(g.EnemyRoster[1].Alive);
  EXPECT_TRUE(lobby->aimgTheirXes_[0]->isVisible());
  EXPECT_EQ(lobby->btnSurrender_->text(), "E&xit");
  QTest::mouseClick(lobby->btnSurrender_, Qt::LeftButton);
  EXPECT_EQ(g.ModalWait, kFalse);
  ui::UnloadCombatScreen();
  for (QWidget* w : kv::test::Windows()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kv
