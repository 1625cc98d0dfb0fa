// The Vehicles window played through its own controls: tabs, arrows, cargo,
// launches of every vessel kind, and the sector maps.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "fleet/ui/VehiclesWindow.h"
#include "survey/ui/SectorMapWidget.h"
#include "ui/AniButton.h"
#include "ui/Threed.h"

namespace kv {
namespace {

using ui::VehiclesWindow;

// Drives the Vehicles window with simulated mouse input and checks labels, logged messages and the
// resulting fleet records. The fixture starts a new game with a stocked first colony, and its
// helpers add colonies and idle vessels. Most state must be set up before OpenVehicles, since the
// tabs and lists are checked right after opening. A typical test picks a tab, chooses a
// destination, adds cargo or a target sector, and launches. The chosen target sectors live outside
// the window and outlast it.
struct VehiclesFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    // These sectors are shared beyond a single window, so without the reset a choice made in one
    // test would carry over into the next.
    ui::VehicleSectors() = {};
    Colony& c = g.Colonies[0];
    c.Tiles.fill(Tile::Ground1);
    c.Tiles[16] = Tile::ControlCenter;
    c.Ore = c.Food = c.Air = c.Power = 50;
    c.People = 100;
  }
  int AddColony(const char* name, const char* planet, Sector s) {
    // Both the array and its upper bound are handed over, so they grow together; the returned
    // index is the new slot. AddIdle works the same way, and its caller must pass the bound that
    // belongs to that array.
    const int i = AppendEntry(g.Colonies, g.ColonyUpper);
    g.Colonies[i].Name = name;
    g.Colonies[i].Planet = planet;
    g.Colonies[i].Sector = SectorFlags::Only(static_cast<int>(s));
    return i;
  }
  template <class V>
  void AddIdle(std::vector<V>& arr, Int16& upper, const char* planet, const char* colony = "Plymouth") {
    const int i = AppendEntry(arr, upper);
    arr[i].Exists = kTrue;
    arr[i].Colony = colony;
    arr[i].Planet = planet;
    arr[i].Sector = SectorFlags::Only(static_cast<int>(Sector::Central));
  }
  // Gives an empty string when nothing was logged, so a missing message shows up as a failed
  // comparison rather than a read past the end.
  std::string LastMessage() { return tg.player.Messages().empty() ? "" : tg.player.Messages().back(); }
  void Press(QLabel* icon, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(icon, b);
    QTest::mouseRelease(icon, b);
  }
};

TEST_F(VehiclesFixture, NewGameShowsProbeAndTransportOnly) {
  // isVisibleTo asks whether a control would show if the window did, so the checks do not depend
  // on the window being on screen.
  auto* w = ui::OpenVehicles(g);
  EXPECT_TRUE(w->tabs[ui::kTabProbe]->isVisibleTo(w));
  EXPECT_TRUE(w->tabs[ui::kTabTransport]->isVisibleTo(w));
  for (int t : {ui::kTabCarrier, ui::kTabEscort, ui::kTabFighter, ui::kTabDreadnought})
    EXPECT_FALSE(w->tabs[t]->isVisibleTo(w)) << t;
  EXPECT_FALSE(w->equipButton_->isVisibleTo(w));
  // The label counts from 1 and shows the position among the idle vessels, then how many there
  // are.
  EXPECT_EQ(w->panels[ui::kTabProbe].position->text(), "1/2");
  EXPECT_EQ(w->panels[ui::kTabTransport].position->text(), "1/1");
  EXPECT_EQ(w->panels[ui::kTabTransport].base->text(), "Plymouth");
  EXPECT_EQ(w->panels[ui::kTabTransport].list->count(), 1);
  EXPECT_EQ(w->panels[ui::kTabProbe].list->currentText(), "Kalvoris");
  EXPECT_EQ(w->panels[ui::kTabProbe].text->text(), "No sector information for a star.");
  test::SaveGrab(w, "Form10");
  w->close();
}

TEST_F(VehiclesFixture, ProbeArrowsAndLaunch) {
  auto* w = ui::OpenVehicles(g);
  auto& p = w->panels[ui::kTabProbe];
  QTest::mouseClick(p.forward, Qt::LeftButton);
  EXPECT_EQ(p.position->text(), "2/2");
  // The stored index counts from 0, so current is 1 while the label reads 2/2.
  EXPECT_EQ(p.current, 1);
  QTest::mouseClick(p.forward, Qt::LeftButton);  // at the end: nothing
  EXPECT_EQ(p.position->text(), "2/2");
  p.list->setCurrentIndex(p.list->findText("Delos"));
  QTest::mouseClick(p.launch, Qt::LeftButton);
  EXPECT_EQ(LastMessage(), "message 0 picNada: Probe Sent to Delos.  It will take approximately 46 turns to arrive.");
  // The second probe was selected, so slot 1 must carry the mission and not the first idle probe.
  EXPECT_EQ(g.PlayerFleet.Probes[1].MissionCode, "PP Delos");
  EXPECT_EQ(p.position->text(), "1/1");  // the panel is back on the first idle probe
  EXPECT_EQ(p.current, 0);
  w->close();
}

// Quick presses on a cargo icon each load one: the second of a pair arrives
// as a double click, which the icons give no meaning of its own.
TEST_F(VehiclesFixture, EveryPressOfAQuickPairLoadsCargo) {
  // Gives the transport a second colony to choose; cargo cannot be loaded until a destination is
  // selected.
  AddColony("Newport", "Samos", Sector::NorthWest);
  g.Colonies[0].Ore = 50;
  auto* w = ui::OpenVehicles(g);
  QTest::mouseClick(w->tabs[ui::kTabTransport], Qt::LeftButton);
  auto& t = w->panels[ui::kTabTransport];
  t.list->setCurrentIndex(t.list->findText("Newport"));
  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(t.cargoIcon[3], Qt::LeftButton);
    QTest::mouseDClick(t.cargoIcon[3], Qt::LeftButton);
  }
  // Five passes with one click and one double click each load 10. The stock of 50 and the limit of
  // 20 are both higher, so neither can hide a lost press.
  EXPECT_EQ(t.cargoAmount[3]->text(), "10/20");
  w->close();
}

TEST_F(VehiclesFixture, TransportCargoAndLaunch) {
  AddColony("Newport", "Samos", Sector::NorthWest);
  // Set below the limit of 20 so that the stock, not the hold, is what stops the loading.
  g.Colonies[0].Food = 5;
  auto* w = ui::OpenVehicles(g);
  QTest::mouseClick(w->tabs[ui::kTabTransport], Qt::LeftButton);
  auto& t = w->panels[ui::kTabTransport];
  // Without a destination the cargo icons only give the hint.
  Press(t.cargoIcon[0]);
  EXPECT_TRUE(w->hintLabel_->isVisibleTo(w));
  EXPECT_EQ(w->hintLabel_->text(), "Select a destination before you load cargo into Transports/Carriers");
  EXPECT_EQ(t.cargoAmount[0]->text(), "0/20");
  t.list->setCurrentIndex(t.list->findText("Newport"));
  for (int i = 0; i < 8; ++i) Press(t.cargoIcon[0]);  // food stops at the stock of 5
  EXPECT_EQ(t.cargoAmount[0]->text(), "5/20");
  Press(t.cargoIcon[3]);
  Press(t.cargoIcon[3]);
  // The right button takes one unit back: two loaded less one leaves 1, and with 5 food the total
  // is 6.
  Press(t.cargoIcon[3], Qt::RightButton);
  EXPECT_EQ(t.cargoAmount[3]->text(), "1/20");
  EXPECT_EQ(t.cargoTotal->text(), "6/100");
  // Switched on before the launch because the sound line is checked afterwards.
  g.SoundEffectsOn = kTrue;
  QTest::mouseClick(t.launch, Qt::LeftButton);
  EXPECT_EQ(LastMessage(),
            "message 0 picNada: Transport sent to Newport.  It will take approximately 54 turns to arrive.");
  const CargoVessel& v = g.PlayerFleet.Transports[0];
  EXPECT_EQ(v.Food, 5);
  EXPECT_EQ(v.Ore, 1);
  // What the transport carries has left the colony: food goes from 5 to 0 and ore from 50 to 49.
  EXPECT_EQ(g.Colonies[0].Food, 0);
  EXPECT_EQ(g.Colonies[0].Ore, 49);
  EXPECT_EQ(tg.player.Lines("sound").back(), "sound: QLN.Wav");
  // The cargo row is cleared after the launch; the panel shows no transport.
  EXPECT_EQ(t.cargoAmount[0]->text(), "0/20");
  EXPECT_EQ(t.position->text(), "0/0");
  EXPECT_EQ(t.base->text(), "(None)");
  // Launching from an empty panel must only produce a message, since there is no vessel left to
  // send.
  QTest::mouseClick(t.launch, Qt::LeftButton);
  EXPECT_EQ(LastMessage(), "message 0 picNada: You don't have any Transports remaining.");
  w->close();
}

TEST_F(VehiclesFixture, CarrierAgainstAnEnemyColony) {
  // A value of -1 marks a topic as researched; a counter above 0 would mean it is still in
  // progress.
  g.Technologies.Set(Tech::Carrier, -1);
  AddIdle(g.PlayerFleet.Carriers, g.PlayerFleet.CarrierUpper, "Salamis");
  g.RebelBase = RebelColony{kTrue, "Tempus", "Central", 1, 0, "Shikoku", 1, 0};
  // Records a probe for the planet of the rebel base before the window opens and fills its
  // destination list.
  g.ProbeKnowledge.ProbeCount[*ProbeCountIndex("Tempus")] = 1;
  auto* w = ui::OpenVehicles(g);
  EXPECT_TRUE(w->tabs[ui::kTabCarrier]->isVisibleTo(w));
  QTest::mouseClick(w->tabs[ui::kTabCarrier], Qt::LeftButton);
  auto& c = w->panels[ui::kTabCarrier];
  // findText gives -1 for a missing entry, and selecting -1 would clear the list, so the test
  // stops here instead of launching without a target.
  ASSERT_GE(c.list->findText("Rebels"), 0);
  c.list->setCurrentIndex(c.list->findText("Rebels"));
  QTest::mouseClick(c.launch, Qt::LeftButton);
  EXPECT_EQ(LastMessage(),
            "message 1 picAdvisor: A Carrier has been sent to an enemy colony.  It will take approximately 16 turns to arrive.");
  EXPECT_EQ(g.PlayerFleet.Carriers[0].Dest.Colony, "Rebels");
  // For this raid the planet field holds Plymouth, the carrier's own colony, and not Tempus, where
  // the rebels are. Code reading Dest.Planet must allow for that.
  EXPECT_EQ(g.PlayerFleet.Carriers[0].Dest.Planet, "Plymouth");
  w->close();
}

TEST_F(VehiclesFixture, WarshipGoesToTheSectorOfItsMap) {
  for (int tech : {Tech::Escort, Tech::StealthFighter, Tech::Dreadnought}) g.Technologies.Set(tech, -1);
  // Two escorts are needed: one is launched, and the other shows that the panel moves on to the
  // next idle vessel, reading 1/1.
  AddIdle(g.PlayerFleet.Escorts, g.PlayerFleet.EscortUpper, "Salamis");
  AddIdle(g.PlayerFleet.Escorts, g.PlayerFleet.EscortUpper, "Salamis");
  AddIdle(g.PlayerFleet.StealthFighters, g.PlayerFleet.StealthFighterUpper, "Salamis");
  auto* w = ui::OpenVehicles(g);
  EXPECT_TRUE(w->equipButton_->isVisibleTo(w));
  QTest::mouseClick(w->tabs[ui::kTabEscort], Qt::LeftButton);
  auto& e = w->panels[ui::kTabEscort];
  EXPECT_EQ(e.position->text(), "1/2");
  // Warships show a planet and sector as their base, whereas the transport panel shows a colony
  // name.
  EXPECT_EQ(e.base->text(), "Salamis (Central)");
  e.list->setCurrentIndex(e.list->findText("Samos"));
  // North West on the map (the drawing area lies 2 pixels inside the border).
  QTest::mouseClick(e.map, Qt::LeftButton, {}, QPoint(59 + 2, 43 + 2));
  // The click stores the sector in the shared choice, and the launch below sends the escort to
  // that same sector.
  EXPECT_EQ(ui::VehicleSectors().escort, SectorFlags::Only(static_cast<int>(Sector::NorthWest)));
  QTest::mouseClick(e.launch, Qt::LeftButton);
  EXPECT_EQ(LastMessage(),
            "message 0 picNada: An Escort has been sent from Salamis, central sector to Samos, north west sector.  "
            "It will take approximately 51 turns for this vessel to arrive at its destination.");
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Dest.Sector, SectorFlags::Only(static_cast<int>(Sector::NorthWest)));
  EXPECT_EQ(e.position->text(), "1/1");
  // The destination list returns to its first choice after a launch, although the map sector is
  // kept.
  EXPECT_EQ(e.list->currentText(), "Tempus");
  w->close();
  // A reopened window keeps the sector chosen before it was closed.
  w = ui::OpenVehicles(g);
  EXPECT_EQ(ui::VehicleSectors().escort, SectorFlags::Only(static_cast<int>(Sector::NorthWest)));
  w->close();
}

TEST_F(VehiclesFixture, ClosingGivesTheColonyScreenBack) {
  // OpenVehicles receives only the game, so the object name is what identifies this widget as the
  // screen to disable and later enable again.
  QWidget form1;
  form1.setObjectName("Form1");
  auto* w = ui::OpenVehicles(g);
  EXPECT_FALSE(form1.isEnabled());
  QTest::mouseClick(w->closeButton_, Qt::LeftButton);
  EXPECT_TRUE(form1.isEnabled());
  // Closing must also end with a resource panel refresh, as loading and launching can change the
  // colony's stocks.
  EXPECT_EQ(tg.player.Lines("refresh").back(), "refresh: ResourcePanel");
}

}  // namespace
}  // namespace kv
