// The Solar Chart Form8 offscreen: what every opening shows, the hold on the
// colony screen and its release, choosing bodies with a sector flagged, and the
// timer that keeps the colour-table picture on top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "colony/Founding.h"
#include "colony/ui/ColonyForm.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "fleet/Sectors.h"
#include "survey/BodyDescription.h"
#include "survey/SectorDescription.h"
#include "survey/Survey.h"
#include "survey/ui/SectorMapWidget.h"
#include "survey/ui/SolarChartWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Pictures.h"
#include "ui/Registry.h"
#include "ui/Threed.h"

namespace kv {
namespace {

using ui::SolarChartWindow;

// Gives each test a fresh game and a colony screen to hold, then drives the chart as a player
// would. Open goes through the window registry, Close clicks the chart's own button, and the
// checks read the widgets and the game's state directly. Pictures are compared as QImage, since
// QPixmap has no equality operator.
struct ChartFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  // A stand-in for the colony screen: the chart finds it by name.
  test::StandInColonyScreen colony;
  QTimer* autoTurn = nullptr;
  void SetUp() override {
    InitGameState(g);
    g.SoundEffectsOn = kTrue;
    autoTurn = new QTimer(&colony);
    autoTurn->setObjectName("Timer1");
    autoTurn->setInterval(10000);
    colony.show();
  }
  void TearDown() override {
    if (QWidget* w = ui::FindWindow(WindowId::SolarChart)) delete w;
  }
  SolarChartWindow* Open() {
    // A failed EXPECT does not stop the test, and the cast passes a null on, so callers check the
    // result before they use it.
    EXPECT_TRUE(ui::OpenRegisteredWindow(g, WindowId::SolarChart));
    return qobject_cast<SolarChartWindow*>(ui::FindWindow(WindowId::SolarChart));
  }
  void Close(SolarChartWindow* w) {
    QTest::mouseClick(w->closeButton_, Qt::LeftButton);
    // A deleteLater is carried out only by an event loop, and none runs between a test's
    // statements. Delivering these events by hand makes the closed chart really go, so FindWindow
    // can be checked straight away; the caller's pointer dangles from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static QImage Img(const QLabel* l) { return l->pixmap().toImage(); }
  static QImage Icon(int i) { return ui::Container2Picture(QString("picIcons(%1)").arg(i)).toImage(); }
  static QImage Planet(int i) { return ui::Container2Picture(QString("picPlanets(%1)").arg(i)).toImage(); }
  // The ASSERT returns only from this helper, not from the calling test, which carries on with the
  // old selection and the failure recorded.
  static void Choose(SolarChartWindow* w, const char* body) {
    const auto items = w->bodyList_->findItems(body, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    w->bodyList_->setCurrentItem(items.front());
  }
  static std::string Text(const QLabel* l) { return l->text().toStdString(); }
};

TEST_F(ChartFixture, EveryOpeningShowsTheStarWithCentralFlaggedAndHoldsTheColonyScreen) {
  g.AutoTurn = kTrue;
  autoTurn->start();
  // The second round proves that nothing is remembered: the first ends with North East flagged and
  // Samos chosen, yet the same checks must hold again. It also relies on Close having restarted
  // the timer, or the check that opening stops it would prove nothing.
  for (int opening = 0; opening < 2; ++opening) {
    SolarChartWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(572, 409));
    EXPECT_FALSE(colony.isEnabled());
    EXPECT_FALSE(autoTurn->isActive());
    // Fatal on purpose: the loop below dereferences items 0 to 11, and item() returns null past
    // the end of the list.
    ASSERT_EQ(w->bodyList_->count(), 12);
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(w->bodyList_->item(i)->text().toStdString(), kChartOrder[static_cast<std::size_t>(i)]);
    EXPECT_EQ(w->bodyList_->currentRow(), 0);
    EXPECT_EQ(Text(w->bodyNameLabel_), "Kalvoris");
    EXPECT_EQ(w->descriptionText_->toPlainText().toStdString(), BodyDescription(g, "Kalvoris"));
    EXPECT_EQ(Img(w->bodyPicture_), Planet(1));
    EXPECT_EQ(w->ChartSector, SectorFlags::Only(static_cast<int>(Sector::Central)));
    EXPECT_EQ(Text(w->sectorText_), "No sector information for a star.");
    EXPECT_EQ(Img(w->occupantIcon_), Icon(18));
    // Full green marks the flagged sector, here Central; the half green point lies outside it, and
    // the corner is black background.
    EXPECT_EQ(w->sectorMap_->Image().pixel(147, 52), qRgb(0, 255, 0));
    EXPECT_EQ(w->sectorMap_->Image().pixel(59, 43), qRgb(0, 128, 0));
    EXPECT_EQ(w->sectorMap_->Image().pixel(2, 2), qRgb(0, 0, 0));
    if (opening == 0) {
      w->grab().save(test::GrabFile("Form8_star"));
      // Leave something else chosen: the next opening starts afresh anyway.
      QTest::mousePress(w->sectorMap_, Qt::LeftButton, {}, QPoint(210, 43));
      Choose(w, "Samos");
    }
    // Drops whatever opening and choosing logged, so the exact comparison below sees only the
    // sounds of the closing click.
    tg.player.log.clear();
    Close(w);
    EXPECT_EQ(tg.player.Lines("sound"), (std::vector<std::string>{"sound: Bntclck1.wav", "sound: Bntclck2.wav"}));
    EXPECT_EQ(ui::FindWindow(WindowId::SolarChart), nullptr);
    EXPECT_TRUE(colony.isEnabled());
    EXPECT_TRUE(autoTurn->isActive());
  }
}

TEST_F(ChartFixture, ClosingWithAutomaticTurnsOffLeavesTheTimerOffAndCloseIsSilentWithoutSounds) {
  g.AutoTurn = kFalse;
  g.SoundEffectsOn = kFalse;
  SolarChartWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // A second press of the colony screen's button only brings the open chart forward.
  EXPECT_EQ(Open(), w);
  Close(w);
  EXPECT_TRUE(tg.player.Lines("sound").empty());
  EXPECT_EQ(ui::FindWindow(WindowId::SolarChart), nullptr);
  EXPECT_TRUE(colony.isEnabled());
  // The timer was never started and AutoTurn is off, so closing has to heed the flag instead of
  // starting the timer regardless.
  EXPECT_FALSE(autoTurn->isActive());
}

TEST_F(ChartFixture, ChoosingBodiesKeepsTheFlaggedSector) {
  const int samos = *SectorScanIndex("Samos");
  // The scans lie in one flat array with a stride of 7 per body: a body with index 2 has its
  // sectors counted from 14. Only this one sector of Samos is marked here, which is why Delos
  // still reads as unexplored below.
  g.ProbeKnowledge.SectorScans[static_cast<std::size_t>(samos * 7 + static_cast<int>(Sector::NorthEast))] = 1;
  g.StoryState.TerraformDone = kTrue;
  SolarChartWindow* w = Open();
  ASSERT_NE(w, nullptr);
  QTest::mousePress(w->sectorMap_, Qt::RightButton, {}, QPoint(210, 43));  // any button selects
  EXPECT_EQ(w->ChartSector, SectorFlags::Only(static_cast<int>(Sector::NorthEast)));
  // The click moves the flag even while a star is shown, but the text depends on the body first,
  // so it stays the same.
  EXPECT_EQ(Text(w->sectorText_), "No sector information for a star.");

  Choose(w, "Samos");
  EXPECT_EQ(Text(w->bodyNameLabel_), "Samos");
  EXPECT_EQ(Img(w->bodyPicture_), Planet(6));
  EXPECT_EQ(Text(w->sectorText_), SectorDescription(g, "Samos", "North East"));
  EXPECT_EQ(Img(w->terrainIcon_), Icon(SectorTerrainCode(g, "Samos", "North East")));
  EXPECT_EQ(w->sectorMap_->Image().pixel(210, 43), qRgb(0, 255, 0));
  w->grab().save(test::GrabFile("Form8_samos_north_east"));

  Choose(w, "Pylos");
  EXPECT_EQ(Text(w->sectorText_), "No sector information for a gas giant.");
  EXPECT_EQ(Img(w->occupantIcon_), Icon(18));
  EXPECT_EQ(w->ChartSector, SectorFlags::Only(static_cast<int>(Sector::NorthEast)));

  Choose(w, "Delos");
  EXPECT_EQ(Text(w->sectorText_), "Unknown:  sector unexplored.");
  EXPECT_EQ(Img(w->occupantIcon_), Icon(1));

  Choose(w, "Salamis");  // terraformed: its second picture, its sectors known from the start
  EXPECT_EQ(Img(w->bodyPicture_), Planet(13));
  EXPECT_EQ(Text(w->sectorText_), SectorDescription(g, "Salamis", "North East"));
  EXPECT_EQ(w->descriptionText_->toPlainText().toStdString(), BodyDescription(g, "Salamis"));
  EXPECT_TRUE(w->descriptionText_->isReadOnly());
  w->grab().save(test::GrabFile("Form8_salamis_terraformed"));

  // Clicks on the black background and on the lines change nothing.
  const QImage before = w->sectorMap_->Image();
  for (QPoint pt : {QPoint(2, 2), QPoint(110, 40), QPoint(150, 26)}) {
    QTest::mousePress(w->sectorMap_, Qt::LeftButton, {}, pt);
    // Comparing the whole image catches a change anywhere on the map, not just at the clicked
    // point.
    EXPECT_EQ(w->sectorMap_->Image(), before);
    EXPECT_EQ(w->ChartSector, SectorFlags::Only(static_cast<int>(Sector::NorthEast)));
  }
  Close(w);
}

TEST_F(ChartFixture, TheTimerPutsTheColourTablePictureBackOnTop) {
  SolarChartWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->raiseTimer_->isActive());
  EXPECT_EQ(w->raiseTimer_->interval(), 1000);
  w->regionPanel_->raise();
  // Qt keeps sibling widgets in stacking order within children(), and raise() moves one to the
  // end, so the last child that is a widget is the topmost. Timers and other plain objects in the
  // list are skipped.
  auto topmost = [w] {
    QWidget* top = nullptr;
    for (QObject* o : w->children())
      if (auto* c = qobject_cast<QWidget*>(o)) top = c;
    return top;
  };
  EXPECT_NE(topmost(), w->colourCarrier_);
  // Waits one 1000 ms interval plus a margin of 150 ms, with the event loop running so that the
  // timer can fire.
  QTest::qWait(1150);
  EXPECT_EQ(topmost(), w->colourCarrier_);
  Close(w);
}

// The real colony screen with a player that opens windows by name and lets the
// screen redraw what the rules ask for, as the program's player does.
struct ScreenPlayer : test::ScriptedPlayer {
  using ScriptedPlayer::ScriptedPlayer;
  // Null until the fixture has made the screen and again before it is deleted, so that Refresh
  // never reaches a screen that is gone.
  ui::ColonyForm* form = nullptr;
  // Only the chart is opened for real; the screen's other windows (its
  // first-time reminder among them) stay scripted.
  void OpenWindow(WindowRequest name) override {
    ScriptedPlayer::OpenWindow(name);
    if (name == WindowId::SolarChart) ui::OpenRegisteredWindow(g(), name);
  }
  void Refresh(ScreenPart p) override {
    ScriptedPlayer::Refresh(p);
    if (form) form->Refresh(p);
  }
  Game& g() { return *game; }
  Game* game = nullptr;
};

struct ScreenFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  ScreenPlayer player{g};
  ui::ColonyForm* form = nullptr;
  void SetUp() override {
    player.game = &g;
    // The player replaces the game's user interface before the state is set up, and it is given
    // the form before Load, so refreshes asked for during loading reach the real screen.
    g.ui = &player;
    InitGameState(g);
    form = new ui::ColonyForm(g);
    player.form = form;
    form->Load();
  }
  void TearDown() override {
    if (QWidget* w = ui::FindWindow(WindowId::SolarChart)) delete w;
    player.form = nullptr;
    g.Ending = true;
    delete form;
  }
};

TEST_F(ScreenFixture, TheSolarChartButtonOpensTheChartAndStopsTheTurnsUntilItCloses) {
  g.AutoTurn = kTrue;
  form->autoTurnTimer_->start();
  QTest::mouseClick(form->solarChartButton_, Qt::LeftButton);
  auto* chart = qobject_cast<SolarChartWindow*>(ui::FindWindow(WindowId::SolarChart));
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_FALSE(form->isEnabled());
  EXPECT_FALSE(form->autoTurnTimer_->isActive());
  const Int16 turn = g.TurnNumber;
  // Runs the event loop for a moment, giving a turn that was still pending the chance to show
  // itself in the turn number.
  QTest::qWait(50);
  EXPECT_EQ(g.TurnNumber, turn);
  QTest::mouseClick(chart->closeButton_, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::FindWindow(WindowId::SolarChart), nullptr);
  EXPECT_TRUE(form->isEnabled());
  EXPECT_TRUE(form->autoTurnTimer_->isActive());
  // Closing the chart restarted the timer; it is stopped so that no turn can start after the
  // checks.
  form->autoTurnTimer_->stop();
}

TEST_F(ScreenFixture, AColonyFoundedByAProbeJoinsTheEndOfTheListUnselected) {
  Probe& p = g.PlayerFleet.Probes[0];
  p.MissionCode = "CO Crete NE";
  p.Moving = kTrue;
  p.Planet = p.Dest.Planet = "Crete";
  p.Dest.Sector = SectorFlags::Only(static_cast<int>(Sector::NorthEast));
  p.ScanCountdown = 1;
  player.lineAnswers = {"Knossos"};
  // The test never touches the form itself: the new entry in the list has to come from the
  // refreshes that the rules request through the player. The scripted answer supplies the colony's
  // name.
  ProcessProbeArrivals(g);
  ASSERT_EQ(form->colonyCombo_->count(), 2);
  EXPECT_EQ(form->colonyCombo_->itemText(1).toStdString(), "Knossos");
  // The newcomer is appended at index 1 while both the list and the game stay on the first colony.
  EXPECT_EQ(form->colonyCombo_->currentIndex(), 0);
  EXPECT_EQ(g.SelectedColonyName, "Plymouth");
  EXPECT_EQ(g.Colonies[1].People, 0);
  EXPECT_EQ(g.Colonies[1].Food, 50);
}

}  // namespace
}  // namespace kv
