// Probe arrivals: the countdown, whole-body probes with first contacts and the
// Ares rule, sector scans, and colonies founded by probes.
#include <gtest/gtest.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "fleet/Movement.h"
#include "game/FirstWorld.h"
#include "survey/ProbeLaunch.h"
#include "survey/Survey.h"

namespace kv {
namespace {

// Drives probe missions from arrival to result and checks what the player is told, what the event
// list records and which knowledge counters change. Most tests put probe 0 at its goal with
// Arrive, then TurnsUntilDone calls ProcessProbeArrivals until the probe is spent; one test goes
// the whole way through LaunchProbe and MoveVessels instead. The scripted player's log and the
// game state carry over within a test. A second mission on the same probe therefore needs Exists
// set again first, and the log cleared if its messages are to be checked alone.
struct ProbeFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    BuildFirstWorld(g);
    // The contact tests depend on where this base lies, so it is pinned after the world is built.
    // A base on Tempus would add contact messages to the test that expects a single report there.
    g.RebelBase.Planet = "Corinthian Asteroids";
    tg.player.log.clear();
  }
  // Probe 0 arrived at `body` this turn on mission `code`.
  void Arrive(const std::string& code, const std::string& body, int sector = -1) {
    // Exists is left alone here: a probe already spent must be given Exists = kTrue by the caller,
    // or TurnsUntilDone returns 1 after a single call with no mission carried out.
    Probe& p = g.PlayerFleet.Probes[0];
    p.MissionCode = code;
    p.Moving = kTrue;
    p.Planet = body;
    p.Dest.Planet = body;
    // Without a sector the probe keeps whatever Dest.Sector it had, which does not matter to the
    // whole-body missions that leave it out.
    if (sector >= 0) p.Dest.Sector = SectorFlags::Only(sector);
    p.ScanCountdown = 31;
  }
  int TurnsUntilDone() {
    // Returns the number of calls made, counting the one that spent the probe. The limit of 20
    // leaves room beyond the expected 11, and -1 means the probe was still there after all of
    // them.
    for (int t = 1; t <= 20; ++t) {
      ProcessProbeArrivals(g);
      if (g.PlayerFleet.Probes[0].Exists == kFalse) return t;
    }
    return -1;
  }
  // The index is dereferenced unchecked, so the body must be one that ProbeCountIndex knows.
  Int16 Count(const char* body) const { return g.ProbeKnowledge.ProbeCount[*ProbeCountIndex(body)]; }
};

TEST_F(ProbeFixture, AMissionEndsOnTheEleventhCallAfterArrivalAndSpendsTheProbe) {
  Arrive("PP Crete", "Crete");
  std::vector<int> seen;
  for (int t = 0; t < 10; ++t) {
    ProcessProbeArrivals(g);
    seen.push_back(g.PlayerFleet.Probes[0].ScanCountdown);
  }
  // Each call takes 3 off the 31 that Arrive sets: 31 - 3 = 28 after the first, 31 - 30 = 1 after
  // the tenth. The eleventh would pass zero, so the mission ends there and the countdown is left
  // at 0, not -2.
  EXPECT_EQ(seen, (std::vector<int>{28, 25, 22, 19, 16, 13, 10, 7, 4, 1}));
  EXPECT_TRUE(tg.player.Messages().empty());
  ProcessProbeArrivals(g);
  const Probe& p = g.PlayerFleet.Probes[0];
  EXPECT_EQ(p.Exists, kFalse);
  EXPECT_EQ(p.ScanCountdown, 0);
  // A spent probe keeps its mission code, so Exists is the field that tells whether it is still in
  // use.
  EXPECT_EQ(p.MissionCode, "PP Crete");
  EXPECT_EQ(Count("Crete"), 1);
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{
                "message 2 picScanPlan: One of our Probes has finished probing Crete.  Find details in the Solar Chart."});
  EXPECT_EQ(g.Events.GetEvent(0), "Turn 0:  One of our Probes has finished probing Crete.");
  // The idle probe 1 and the blank entry were not touched.
  EXPECT_EQ(g.PlayerFleet.Probes[1].Exists, kTrue);
}

TEST_F(ProbeFixture, TheFirstProbeOfDelosMeetsAASAOnce) {
  Arrive("PP Delos", "Delos");
  ASSERT_EQ(TurnsUntilDone(), 11);
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].rfind("message 1 picAdvisor: After probing Delos, we believe", 0), 0u);
  EXPECT_EQ(m[1].rfind("message 1 picAASAAdvisor: Greetings, ULSA leader.  I am the AASA leader.", 0), 0u);
  EXPECT_EQ(m[2].rfind("message 2 picScanPlan: One of our Probes has finished probing Delos.", 0), 0u);
  // Event 0 is the newest. The contact is recorded before the final report, so it has moved to
  // index 1 by now.
  EXPECT_EQ(g.Events.GetEvent(1), "Turn 0:  After probing Delos, you have located some form of civilization.");
  tg.player.log.clear();
  g.PlayerFleet.Probes[0].Exists = kTrue;
  Arrive("PP Delos", "Delos");
  TurnsUntilDone();
  EXPECT_EQ(Count("Delos"), 2);
  EXPECT_EQ(tg.player.Messages().size(), 1u);  // only the report
}

TEST_F(ProbeFixture, TheURFIsMetOnlyOnTheBodyOfItsBase) {
  Arrive("PP Tempus", "Tempus");
  TurnsUntilDone();
  EXPECT_EQ(tg.player.Messages().size(), 1u);
  tg.player.log.clear();
  g.PlayerFleet.Probes[0].Exists = kTrue;
  Arrive("PP Corinthian Asteroids", "Corinthian Asteroids");
  TurnsUntilDone();
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NE(m[0].find("After probing the Corinthian Asteroids"), std::string::npos);
  EXPECT_EQ(m[1].rfind("message 1 picRebelAdvisor: Greetings, ULSA leader.  I am the United Rebel Force leader.", 0), 0u);
}

TEST_F(ProbeFixture, AresSwallowsProbesUntilStealthProbesAreOpened) {
  Arrive("PP Ares", "Ares");
  TurnsUntilDone();
  EXPECT_EQ(g.StoryState.AresProbesLost, 1);
  EXPECT_EQ(Count("Ares"), 0);
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{"message 1 picAdvisor1: The Probe that we sent to the moon Ares has vanished.  "
                                     "No one has any explanation."});
  // With the technology set, the same mission counts as a normal probe of Ares, and the tally of
  // lost probes stays at 1.
  g.Technologies.Set(Tech::StealthProbe, 3000);
  g.PlayerFleet.Probes[0].Exists = kTrue;
  Arrive("PP Ares", "Ares");
  TurnsUntilDone();
  EXPECT_EQ(Count("Ares"), 1);
  EXPECT_EQ(g.StoryState.AresProbesLost, 1);
}

TEST_F(ProbeFixture, ASectorScanRaisesTheOneSectorItScanned) {
  Arrive("PS Tempus CE", "Tempus", static_cast<int>(Sector::Central));
  const auto before = g.ProbeKnowledge;
  TurnsUntilDone();
  // SectorScans is flat, with seven entries to a body: a body's block starts at block * 7 and the
  // sector number is added to it, 4 for Central. Comparing all 63 entries with the copy also shows
  // that no other body or sector was raised.
  const int block = *SectorScanIndex("Tempus");
  for (int i = 0; i < 63; ++i)
    EXPECT_EQ(g.ProbeKnowledge.SectorScans[i], before.SectorScans[i] + (i == block * 7 + 4 ? 1 : 0)) << i;
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{"message 2 picScanSector: One of our Probes has finished probing Tempus, CE "
                                     "sector.  Find details in the Solar Chart."});
}

TEST_F(ProbeFixture, AColonyProbeFoundsAColonyWithTheNameThePlayerGives) {
  Arrive("CO Crete NE", "Crete", static_cast<int>(Sector::NorthEast));
  // Stale values are planted in the entry that the new colony will take. Founding has to overwrite
  // them, which the checks for People 0 and Offline kFalse below confirm.
  g.Colonies[1].People = -1;  // the blank entry after an economy step
  g.Colonies[1].Offline = kTrue;
  // Three answers, two refused: Plymouth is already taken and is asked again without a message,
  // Knossos1234 has eleven characters and brings the length message. The third has nine characters
  // with its blanks and is accepted.
  tg.player.lineAnswers = {"Plymouth", "Knossos1234", " Knossos "};
  TurnsUntilDone();
  ASSERT_EQ(g.ColonyUpper, 2);
  const Colony& c = g.Colonies[1];
  EXPECT_EQ(c.Name, " Knossos ");  // as typed, blanks included
  EXPECT_EQ(c.Planet, "Crete");
  EXPECT_EQ(c.Sector, SectorFlags::Only(static_cast<int>(Sector::NorthEast)));
  EXPECT_EQ(c.People, 0);
  EXPECT_EQ(c.Offline, kFalse);
  EXPECT_EQ(c.Ore, 50);
  EXPECT_EQ(c.Tiles[16], Tile::ControlCenter);
  EXPECT_EQ(g.SelectedColonyName, "Plymouth");
  EXPECT_EQ(tg.player.Lines("line").front(), "line: Enter a name for your new colony at Crete. -> Plymouth");
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], "message 0 picNada: Your colony name may not exceed ten characters.");
  // The double blanks come from the name itself, which is put into the text untrimmed.
  EXPECT_EQ(m[1], "message 2 picNewCol: Colony  Knossos  has been established.");
  EXPECT_EQ(g.Events.GetEvent(0), "Turn 0:  Colony  Knossos  was established.");
  EXPECT_EQ(tg.player.Lines("refresh: ColonyList").size(), 1u);
}

TEST_F(ProbeFixture, AnUnknownMissionIsSpentSilently) {
  Arrive("XX", "Crete");
  // The result of the call is not checked; the Exists check below is what shows that the probe was
  // used up.
  TurnsUntilDone();
  EXPECT_TRUE(tg.player.Messages().empty());
  EXPECT_EQ(g.PlayerFleet.Probes[0].Exists, kFalse);
}

TEST_F(ProbeFixture, ABodyThatNoListOffersLaunchesNothing) {
  for (const ProbeMission m : {ProbeMission::SpaceProbe, ProbeMission::SurfaceProbe, ProbeMission::NewColony}) {
    tg.player.log.clear();
    EXPECT_FALSE(LaunchProbe(g, 0, m, "Narnia", SectorFlags::Only(static_cast<int>(Sector::NorthWest))));
    EXPECT_TRUE(tg.player.log.empty());
    EXPECT_EQ(g.PlayerFleet.Probes[0].Moving, kFalse);
    // A refused launch leaves the probe idle with its code unchanged, so the next mission in the
    // loop can try the same probe.
    EXPECT_EQ(g.PlayerFleet.Probes[0].MissionCode, "Nothing");
  }
}

TEST_F(ProbeFixture, LaunchedProbesFinishInIndexOrderTenTurnsAfterTheyArrive) {
  // Probe 0 on a second whole-body probe of Samos, the other one first refused
  // a scan of Salamis (known from the start), then sent to Samos's North East;
  // both fly 44 million miles at 25 a turn and arrive on the same turn.
  g.Technologies.Set(Tech::PhotonPropulsions2, -1);
  // One earlier probe of Samos is already counted, so this one makes no first contact and the
  // message list holds just the two reports.
  g.ProbeKnowledge.ProbeCount[*ProbeCountIndex("Samos")] = 1;
  const int second = AppendEntry(g.PlayerFleet.Probes, g.PlayerFleet.ProbeUpper);
  // The copy is taken while probe 0 is still idle. After its launch the copy would be a probe
  // already in flight.
  g.PlayerFleet.Probes[second] = g.PlayerFleet.Probes[0];
  ASSERT_TRUE(LaunchProbe(g, 0, ProbeMission::SpaceProbe, "Samos", {}));
  EXPECT_FALSE(LaunchProbe(g, second, ProbeMission::SurfaceProbe, "Salamis",
                           SectorFlags::Only(static_cast<int>(Sector::Central))));
  // The same probe can be launched now because the refusal above did not use it up.
  ASSERT_TRUE(LaunchProbe(g, second, ProbeMission::SurfaceProbe, "Samos",
                          SectorFlags::Only(static_cast<int>(Sector::NorthEast))));
  tg.player.log.clear();
  int turn = 0;
  std::vector<int> arrival(2, -1), result(2, -1);
  const int index[2] = {0, second};
  // Gives up after turn 39, leaving -1 in the arrays for the checks below to catch.
  while (++turn < 40 && (result[0] < 0 || result[1] < 0)) {
    // The turn number has to follow the loop, since the event texts checked below begin with it.
    g.TurnNumber = static_cast<Int16>(turn);
    MoveVessels(g);
    ProcessProbeArrivals(g);
    for (int k = 0; k < 2; ++k) {
      const Probe& p = g.PlayerFleet.Probes[index[k]];
      // 28 is what the first countdown step leaves, so it marks the arrival turn. Ten more steps
      // end the mission: arrival on turn 3 gives a result on turn 3 + 10 = 13.
      if (arrival[k] < 0 && p.ScanCountdown == 28) arrival[k] = turn;
      if (result[k] < 0 && p.Exists == kFalse) result[k] = turn;
    }
  }
  ASSERT_EQ(arrival[0], 3);
  ASSERT_EQ(arrival[1], 3);
  EXPECT_EQ(result[0], 13);
  EXPECT_EQ(result[1], 13);
  EXPECT_EQ(Count("Samos"), 2);  // no second contact
  EXPECT_EQ(g.ProbeKnowledge.SectorScans[*SectorScanIndex("Samos") * 7 + static_cast<int>(Sector::NorthEast)], 1);
  EXPECT_EQ(tg.player.Messages(),
            (std::vector<std::string>{
                "message 2 picScanPlan: One of our Probes has finished probing Samos.  Find details in the Solar "
                "Chart.",
                "message 2 picScanSector: One of our Probes has finished probing Samos, NE sector.  Find details in "
                "the Solar Chart."}));
  // Probe 0 is handled first, so its report comes first among the messages but second in the
  // events, where the newest leads.
  EXPECT_EQ(g.Events.GetEvent(0), "Turn 13:  One of our Probes has finished probing Samos, NE sector.");
  EXPECT_EQ(g.Events.GetEvent(1), "Turn 13:  One of our Probes has finished probing Samos.");

  // The star is probed like any body, with no contact.
  tg.player.log.clear();
  g.PlayerFleet.Probes[0].Exists = kTrue;
  Arrive("PP Kalvoris", "Kalvoris");
  TurnsUntilDone();
  EXPECT_EQ(Count("Kalvoris"), 1);
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{"message 2 picScanPlan: One of our Probes has finished probing Kalvoris.  Find "
                                     "details in the Solar Chart."});
}

TEST_F(ProbeFixture, AColonyNameOfTenCharactersIsTakenAndCaseMakesANameNew) {
  struct Case {
    std::vector<std::string> answers;
    std::string name;
    int tooLong;  // "may not exceed ten characters" boxes
  };
  // Ten characters pass and eleven are refused with a box. In the last case the blank answers and
  // the taken name are asked again without that box, while the same name in lower case counts as a
  // new one.
  const Case cases[] = {
      {{"Abcdefghij"}, "Abcdefghij", 0},
      {{"Abcdefghijk", "Short"}, "Short", 1},
      {{"", "   ", "Plymouth", "plymouth"}, "plymouth", 0},
  };
  for (const Case& c : cases) {
    g.PlayerFleet.Probes[0].Exists = kTrue;
    Arrive("CO Argos CE", "Argos", static_cast<int>(Sector::Central));
    tg.player.log.clear();
    tg.player.lineAnswers.assign(c.answers.begin(), c.answers.end());
    TurnsUntilDone();
    // ColonyUpper indexes the blank entry at the end, so the colony just founded is the one before
    // it. Every case adds another colony.
    EXPECT_EQ(g.Colonies[g.ColonyUpper - 1].Name, c.name);
    // One prompt for each scripted answer: none is left over and no further question was asked.
    EXPECT_EQ(tg.player.Lines("line").size(), c.answers.size()) << c.name;
    int tooLong = 0;
    for (const auto& m : tg.player.Messages()) tooLong += m.find("may not exceed ten characters") != std::string::npos;
    EXPECT_EQ(tooLong, c.tooLong) << c.name;
    EXPECT_EQ(tg.player.Messages().back(), "message 2 picNewCol: Colony " + c.name + " has been established.");
  }
}

TEST_F(ProbeFixture, EachFirstContactTellsTheAdvisorThenTheLeaderThenTheReport) {
  struct Case {
    const char* body;
    const char* base;   // where the URF base lies
    const char* place;  // as the texts name the body
    const char* portrait;
    const char* leader;
  };
  const Case cases[] = {
      {"Tempus", "Tempus", "Tempus", "picRebelAdvisor", "I am the United Rebel Force leader."},
      {"Corinthian Asteroids", "Corinthian Asteroids", "the Corinthian Asteroids", "picRebelAdvisor",
       "I am the United Rebel Force leader."},
      {"Delos", "Tempus", "Delos", "picAASAAdvisor", "I am the AASA leader."},
      {"Samos", "Tempus", "Samos", "picSEAMAdvisor", "I am the SEAM leader."},
  };
  for (const Case& c : cases) {
    // Starts every case afresh, because a contact is made once and the URF appears in two cases.
    // It also brings back probe 0, spent by the case before. The base is set after it so that the
    // reset cannot replace it.
    InitGameState(g);
    g.RebelBase.Planet = c.base;
    tg.player.log.clear();
    Arrive(std::string("PP ") + c.body, c.body);
    TurnsUntilDone();
    const auto m = tg.player.Messages();
    ASSERT_EQ(m.size(), 3u) << c.body;
    EXPECT_EQ(m[0], std::string("message 1 picAdvisor: After probing ") + c.place +
                        ", we believe that we have located some form of civilization.  You can now attempt to "
                        "communicate with them through diplomatic channels.");
    EXPECT_EQ(m[1].rfind(std::string("message 1 ") + c.portrait + ": Greetings, ULSA leader.  " + c.leader, 0), 0u)
        << m[1];
    // The report uses the bare body name, while the contact text and its event use the form with
    // the article, as in "the Corinthian Asteroids".
    EXPECT_EQ(m[2], std::string("message 2 picScanPlan: One of our Probes has finished probing ") + c.body +
                        ".  Find details in the Solar Chart.");
    EXPECT_EQ(g.Events.GetEvent(1),
              std::string("Turn 0:  After probing ") + c.place + ", you have located some form of civilization.");
    EXPECT_EQ(g.Events.GetEvent(0), std::string("Turn 0:  One of our Probes has finished probing ") + c.body + ".");
    EXPECT_EQ(Count(c.body), 1);
  }
}

}  // namespace
}  // namespace kv
