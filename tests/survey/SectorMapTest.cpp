// The sector map: closed regions, exact hit tests, ignored clicks, and what it
// shows for each kind of body; the probe launches' refusals and missions.
#include <gtest/gtest.h>

#include <QLabel>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "survey/ProbeLaunch.h"
#include "survey/SectorDescription.h"
#include "survey/SectorMap.h"
#include "survey/ui/SectorMapWidget.h"

namespace kv {
namespace {

// Two kinds of check share this file. The map tests drive a widget built over one flag record:
// FirstDrawing comes first, then clicks or Reclick, and the record, the drawn pixels and the
// caption are compared. The rule tests call the sector, description and launch functions directly,
// with no widget. Each point here lies inside its sector, so it serves both as a place to click
// and as a pixel to look at. Expected texts rest on the starting state that InitGameState sets up.
const std::pair<Sector, QPoint> kPoints[] = {
    {Sector::NorthPolar, {156, 18}}, {Sector::SouthPolar, {125, 92}}, {Sector::NorthEast, {210, 43}},
    {Sector::NorthWest, {59, 43}},   {Sector::SouthEast, {210, 68}},  {Sector::SouthWest, {68, 68}},
    {Sector::Central, {147, 52}}};

// The widget writes its choice into record and its texts into the labels, so map is declared last:
// members are destroyed in reverse order, and the widget goes before the things it was given.
struct MapFixture : ::testing::Test {
  test::TestGame tg;
  SectorFlags record;
  std::string body = "Salamis";
  QLabel occupant, terrain, text;
  std::unique_ptr<ui::SectorMapWidget> map;
  // The callback reads body at the moment it is called, so a test changes the body shown by
  // assigning the string and calling Reclick.
  void SetUp() override {
    InitGameState(tg.g);
    map = std::make_unique<ui::SectorMapWidget>(tg.g, record, [this] { return body; },
                                                ui::SectorMapWidget::Style::Vehicles);
    map->SetOutputs(&occupant, &terrain, &text);
  }
};

TEST_F(MapFixture, EachSectorFillsAloneAndIsRecorded) {
  map->FirstDrawing();
  // The first drawing flags Central by itself, before any click.
  EXPECT_EQ(record.Central, kTrue);
  // Seven clicks with seven looks each give 49 pixel checks. They catch a fill that leaks over a
  // border as well as an earlier sector left bright.
  for (const auto& [sector, pt] : kPoints) {
    map->ClickAt(pt.x(), pt.y());
    // The whole record is compared, so a click must also clear the flag of the sector chosen
    // before it.
    EXPECT_EQ(record, SectorFlags::Only(static_cast<int>(sector))) << kSectorNames[static_cast<int>(sector)];
    for (const auto& [other, opt] : kPoints) {
      const QRgb expect = other == sector ? qRgb(0, 255, 0) : qRgb(0, 128, 0);
      EXPECT_EQ(map->Image().pixel(opt), expect) << "clicked " << kSectorNames[static_cast<int>(sector)] << ", looked at "
                                                 << kSectorNames[static_cast<int>(other)];
    }
  }
  map->Image().save(test::GrabFile("sectormap_clicks"));
}

TEST_F(MapFixture, ClicksOnLinesOutlineAndBackgroundAreIgnored) {
  map->FirstDrawing();
  // North West is chosen first because Central is already flagged by the first drawing; the later
  // checks then prove that a real click is kept.
  map->ClickAt(59, 43);
  const QImage before = map->Image();
  const QString shown = text.text();
  // The first two points lie on border lines and (3, 3) lies on the background. The last two are
  // far to the right and at a negative x, so coordinates off the regions are tried too.
  for (QPoint pt : {QPoint(110, 40), QPoint(150, 26), QPoint(3, 3), QPoint(400, 40), QPoint(-5, 50)}) {
    map->ClickAt(pt.x(), pt.y());
    EXPECT_EQ(record, SectorFlags::Only(static_cast<int>(Sector::NorthWest)));
    // Comparing the whole image shows that an ignored click repaints nothing, not even a line.
    EXPECT_EQ(map->Image(), before);
    EXPECT_EQ(text.text(), shown);
  }
}

TEST_F(MapFixture, ShowsWhatIsKnownOfTheBody) {
  map->FirstDrawing();
  // Reclick repeats the choice of the flagged sector, here Central, for whatever body the callback
  // now names.
  map->Reclick();
  EXPECT_EQ(text.text(), "Salamis Central:  This is a plain region.  Colony: ULSA");
  body = "Kalvoris";
  map->Reclick();
  // The kind of body is decided before the sector: a star and a gas giant get a fixed sentence
  // whatever is flagged.
  EXPECT_EQ(text.text(), "No sector information for a star.");
  body = "Pylos";
  map->Reclick();
  EXPECT_EQ(text.text(), "No sector information for a gas giant.");
  body = "Delos";
  map->Reclick();
  // Delos can have sectors, but its Central one is not scanned in the starting state, so neither
  // terrain nor holder is given away.
  EXPECT_EQ(text.text(), "Unknown:  sector unexplored.");
}

TEST(SectorMapRules, BordersBelongToNoSector) {
  // Going down x = 150, y = 26 is a border, y = 55 is Central and y = 83 is a border again.
  EXPECT_FALSE(SectorAt(150, 26));
  EXPECT_FALSE(SectorAt(150, 83));
  EXPECT_FALSE(SectorAt(50, 55));
  EXPECT_FALSE(SectorAt(110, 40));
  EXPECT_EQ(SectorAt(150, 55), Sector::Central);
  SectorFlags two;
  two.Central = kTrue;
  two.NorthWest = kTrue;  // after a reopened window: the re-click order decides
  // With Central and North West both set, the answer is North West's point (59, 43) and not
  // Central's (147, 52).
  EXPECT_EQ(ReclickPoint(two), std::make_pair(59, 43));
  // With no flag set there is no point to click again, and the result is empty.
  EXPECT_FALSE(ReclickPoint(SectorFlags{}));
}

TEST(SectorDescriptions, NameTerrainAndHolder) {
  test::TestGame tg;
  InitGameState(tg.g);
  // Two entries with an upper index of 1: entry 0 becomes the colony below and entry 1 keeps its
  // default values.
  tg.g.AASAColonies.resize(2);
  tg.g.AASAColonyUpper = 1;
  tg.g.AASAColonies[0] = RivalColony{"Delos", "South West", kTrue, "New Tokyo", 1, 0, 0, 0, 1};
  EXPECT_EQ(SectorDescription(tg.g, "Delos", "South West"), "Delos South West:  This is a plain region.  Colony: AASA (Capital)");
  EXPECT_EQ(SectorDescription(tg.g, "Thera", "North East"),
            "Thera North East:  This is an icy and mountainous region.  Strange arrays have been found here.  Colony: None");
  // The same sector of Salamis reads as a plain region until this flag is set, so the text depends
  // on the story as well as on the place.
  tg.g.StoryState.TerraformDone = kTrue;
  EXPECT_EQ(SectorDescription(tg.g, "Salamis", "Central"),
            "Salamis Central:  The Central Ocean and a small island community are located here.  Colony: ULSA");
  // The entry stays in the list and only its Exists flag is cleared. The holder is then still
  // named, but as destroyed and without the capital mark.
  tg.g.AASAColonies[0].Exists = 0;
  EXPECT_EQ(SectorDescription(tg.g, "Delos", "South West"), "Delos South West:  This is a plain region.  Colony: Destroyed AASA");
}

struct ProbeLaunchFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override { InitGameState(g); }
  // Gives an empty string when nothing was shown, so a missing message fails the comparison
  // instead of reading the back of an empty list.
  std::string LastMessage() { return tg.player.Messages().empty() ? "" : tg.player.Messages().back(); }
  SectorFlags At(Sector s) { return SectorFlags::Only(static_cast<int>(s)); }
};

TEST_F(ProbeLaunchFixture, SpaceProbeGoesOnceToABody) {
  // A space probe goes to the body as a whole, so the sector flags passed are empty.
  ASSERT_TRUE(LaunchProbe(g, 0, ProbeMission::SpaceProbe, "Kalvoris", {}));
  EXPECT_EQ(LastMessage(), "message 0 picNada: Probe Sent to Kalvoris.  It will take approximately 95 turns to arrive.");
  const Probe& p = g.PlayerFleet.Probes[0];
  EXPECT_EQ(p.MissionCode, "PP Kalvoris");
  EXPECT_EQ(p.Dest.DistanceLeft, 95);
  EXPECT_EQ(p.Colony, "None");
  EXPECT_EQ(p.Moving, kTrue);
  // Slot 1 is idle, so this refusal can come only from the probe already on its way to the same
  // body.
  EXPECT_FALSE(LaunchProbe(g, 1, ProbeMission::SpaceProbe, "Kalvoris", {}));
  EXPECT_EQ(LastMessage(), "message 0 picNada: You are already probing this planet.");
  EXPECT_EQ(g.PlayerFleet.Probes[1].Moving, 0);
  // Delos is a new destination and slot 1 is still idle, yet the launch fails: the slot named in
  // the call is what counts, and no other is used in its place.
  EXPECT_FALSE(LaunchProbe(g, 0, ProbeMission::SpaceProbe, "Delos", {}));  // not idle any more
  EXPECT_EQ(LastMessage(), "message 0 picNada: There are no Probes left.");
}

TEST_F(ProbeLaunchFixture, SurfaceProbeRefusals) {
  struct Case { const char* body; Sector s; const char* msg; };
  const Case cases[] = {
      {"Kalvoris", Sector::Central, "You cannot explore sectors of a star."},
      {"Theseus", Sector::Central, "You can't explore the surface of a gas giant."},
      {"Delos", Sector::Central, "You have to probe the planet first before you can probe individual sectors of it."},
      {"Salamis", Sector::NorthWest, "You have already probed this sector."},
  };
  // Each refusal must leave slot 0 idle, or the next case would be turned down for the wrong
  // reason.
  for (const auto& c : cases) {
    EXPECT_FALSE(LaunchProbe(g, 0, ProbeMission::SurfaceProbe, c.body, At(c.s))) << c.body;
    EXPECT_EQ(LastMessage(), std::string("message 0 picNada: ") + c.msg);
  }
  // One counted probe lifts the refusal that Delos got in the third case above.
  g.ProbeKnowledge.ProbeCount[*ProbeCountIndex("Delos")] = 1;
  ASSERT_TRUE(LaunchProbe(g, 0, ProbeMission::SurfaceProbe, "Delos", At(Sector::NorthEast)));
  // The mission code joins the kind of mission, the body and the sector's initials.
  EXPECT_EQ(g.PlayerFleet.Probes[0].MissionCode, "PS Delos NE");
  EXPECT_EQ(g.PlayerFleet.Probes[0].Dest.Sector, At(Sector::NorthEast));
  EXPECT_FALSE(LaunchProbe(g, 1, ProbeMission::SurfaceProbe, "Delos", At(Sector::NorthEast)));
  EXPECT_EQ(LastMessage(), "message 0 picNada: You are already probing this sector.");
}

TEST_F(ProbeLaunchFixture, NewColonyNeedsAFreeScannedSector) {
  EXPECT_FALSE(LaunchProbe(g, 0, ProbeMission::NewColony, "Pylos", At(Sector::Central)));
  EXPECT_EQ(LastMessage(), "message 0 picNada: You can't build a colony on a gas giant.");
  // Salamis Central holds the player's own colony from the start.
  EXPECT_FALSE(LaunchProbe(g, 0, ProbeMission::NewColony, "Salamis", At(Sector::Central)));
  EXPECT_EQ(LastMessage(), "message 0 picNada: You already have a colony there.");
  EXPECT_FALSE(LaunchProbe(g, 0, ProbeMission::NewColony, "Tempus", At(Sector::Central)));
  EXPECT_EQ(LastMessage(), "message 0 picNada: You havn't explored the sector that you want to build the colony in.");
  // North West of Salamis counts as explored from the start and holds no colony, so it passes each
  // check that stopped the three launches above.
  ASSERT_TRUE(LaunchProbe(g, 0, ProbeMission::NewColony, "Salamis", At(Sector::NorthWest)));
  EXPECT_EQ(g.PlayerFleet.Probes[0].MissionCode, "CO Salamis NW");
  EXPECT_EQ(g.PlayerFleet.Probes[0].Dest.DistanceLeft, 1);
  EXPECT_EQ(LastMessage(), "message 0 picNada: Probe sent to make a new colony.  It will take approximately 1 turns to arrive.");
  // No colony exists there yet; the probe still under way is enough to claim the sector.
  EXPECT_FALSE(LaunchProbe(g, 1, ProbeMission::NewColony, "Salamis", At(Sector::NorthWest)));
  EXPECT_EQ(LastMessage(), "message 0 picNada: You are already building a colony there.");
}

}  // namespace
}  // namespace kv
