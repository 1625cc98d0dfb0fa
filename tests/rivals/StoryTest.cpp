// The story of every turn: its messages and log lines, its countdowns and the
// three endings through the forced quit.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ScriptedPlayer.h"
#include "player/Interaction.h"
#include "rivals/Rivals.h"
#include "rivals/Story.h"

namespace kv {
namespace {

// Drives RunStoryEvents one turn at a time against a scripted player that records what it is
// shown. A test sets state directly on g, calls Turn(), then reads the player's log with Said() or
// Msgs() and the game's own event list with LastLog(). The rest of a turn is not run, so a
// colony's people, morale and tile countdowns change here only through the story or the test
// itself.
struct StoryFixture : ::testing::Test {
  test::TestGame tg{777};
  // Bound to tg.g, so it has to be declared after tg: members are initialised in declaration
  // order.
  Game& g = tg.g;
  void SetUp() override {
    // A fresh world also for the second round of a test.
    static_cast<GameState&>(g) = GameState{};
    // The assignment above replaces only the GameState part of g. Ending is reset by hand because
    // a round that ran into a forced quit leaves it true, and tests that call SetUp() again would
    // start their next round with it.
    g.Ending = false;
    InitGameState(g);
    InitRivals(g);
    // Turn() counts up before it runs the story, so the first step of a test is turn 2 and its log
    // lines begin with "Turn 2:". The greeting of turn 1 is thereby skipped unless a test sets the
    // number back to 0.
    g.TurnNumber = 1;
    // Plymouth stands where nothing ever strikes, so the story alone speaks.
    g.Colonies[0].Planet = "Ares";
    // Well above the 30 at which the boredom message comes after turn 300, so that long runs stay
    // quiet.
    g.Colonies[0].Happiness = 80;
  }
  // One story step of the next turn. False when the step ended the game.
  bool Turn() {
    // The number goes up before the story runs, so after Turn() g.TurnNumber is the turn whose
    // messages are in the log. To test turn N, set N - 1 first.
    g.TurnNumber = static_cast<Int16>(g.TurnNumber + 1);
    // Cleared before the step and not after it, so the log holds exactly the latest turn, also
    // when that turn ended the game.
    tg.player.log.clear();
    try {
      RunStoryEvents(g);
    } catch (const GameEnded&) {
      // RunStoryEvents leaves by this exception on a forced quit. State changed before the throw
      // stays, which lets the tests read the final countdown and messages.
      return false;
    }
    return true;
  }
  // Marks each technology as researched, which is -1. A value such as 100, used in the star
  // destroyer test, means available but not yet researched.
  void Research(std::initializer_list<int> techs) {
    for (int t : techs) g.Technologies.Set(t, -1);
  }
  // Only the messages of the last turn. Window, screen and "end:" lines are left out, so after an
  // ending this list stops at the failure message while the raw log goes on to "end: forced".
  std::vector<std::string> Msgs() const { return tg.player.Messages(); }
  // Searches every line of the last turn, not just messages, for a part of the text.
  bool Said(const std::string& part) const {
    for (const auto& m : tg.player.log)
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  // Entry 0 is the newest line. Unlike the player's log it is not cleared by Turn(), so on a quiet
  // turn it still shows an older event.
  std::string LastLog() const { return g.Events.GetEvent(0); }
  // Returns a reference, so a test can both set and read the count. The body must be a name the
  // index knows, because the lookup result is dereferenced unchecked.
  Int16& ProbeCount(const char* body) { return g.ProbeKnowledge.ProbeCount[*ProbeCountIndex(body)]; }
  Int16& Scans(const char* body, Sector s) {
    // The scans lie in one flat array with kSectorCount entries for each body: body index 2 with
    // sector value 1 is entry 2 * kSectorCount + 1.
    return g.ProbeKnowledge.SectorScans[*SectorScanIndex(body) * kSectorCount + static_cast<int>(s)];
  }
  // A second colony, "Delos One" on Delos, before the blank entry.
  void AddDelosColony(Int16 people, Int16 happiness) {
    // Three entries with an upper index of 2: Plymouth at 0, the new colony at 1 and the blank one
    // at 2. Size and ColonyUpper have to change together.
    g.Colonies.resize(3);
    g.ColonyUpper = 2;
    // Copied from Plymouth so that the fields not set below hold values of a working colony. Tiles
    // and their countdowns come along too.
    g.Colonies[1] = g.Colonies[0];
    g.Colonies[1].Name = "Delos One";
    g.Colonies[1].Planet = "Delos";
    g.Colonies[1].People = people;
    g.Colonies[1].Happiness = happiness;
  }
  void ExpectForcedEnd() {
    EXPECT_TRUE(g.Ending);
    EXPECT_TRUE(g.TempVariant2.IsText("Force Quit"));
    // Guards the back() below, which is undefined on an empty log. A failed ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_FALSE(tg.player.log.empty());
    EXPECT_EQ(tg.player.log.back(), "end: forced");
  }
};

TEST_F(StoryFixture, TheFirstTurnGreetsAndWaitsForTheScienceWindow) {
  // Turn() raises this to 1, the turn of the greeting.
  g.TurnNumber = 0;
  ASSERT_TRUE(Turn());
  const std::vector<std::string>& log = tg.player.log;
  ASSERT_EQ(log.size(), 5u);
  // rfind with position 0 can match only at the very start, so a result of 0 means the line begins
  // with this text.
  EXPECT_EQ(log[0].rfind("message 1 picAdvisor: Welcome, commander.  I am your first officer", 0), 0u);
  EXPECT_EQ(log[1], "message 1 picAdvisor1: Hello commander, I am your science advisor.  Please, choose a topic to "
                    "research on the next screen.");
  EXPECT_EQ(log[2], "window: Form5");
  EXPECT_EQ(log[3], "screen: hold");
  EXPECT_EQ(log[4], "close: waited window");
  EXPECT_EQ(g.ModalWait, kFalse);
  // The wait holds until the window clears the flag.
  g.TurnNumber = 0;
  int passes = 0;
  // Called on each pass of the wait. Clearing the flag on the third pass and then finding exactly
  // 3 passes shows that the wait checks the flag each time and stops as soon as it is cleared.
  tg.player.onProcessEvents = [&](Game& game) {
    if (++passes == 3) game.ModalWait = kFalse;
  };
  ASSERT_TRUE(Turn());
  EXPECT_EQ(passes, 3);
  // The hook refers to the local variable passes, so it is taken out before that goes out of
  // scope.
  tg.player.onProcessEvents = nullptr;
  ASSERT_TRUE(Turn());  // turn 2
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(StoryFixture, ANewGameRunsQuietlyAndItsCountdownsStayIdle) {
  // 400 turns reach turn 401, past the 300 after which boredom is looked at. The idle values
  // differ: -50 and -100 for the nova and the star destroyer, 0 for the others. Each must come
  // through untouched, since a thread that counted from its idle value would drift.
  for (int t = 0; t < 400; ++t) ASSERT_TRUE(Turn());
  EXPECT_EQ(g.StoryState.NovaCountdown, -50);
  EXPECT_EQ(g.StoryState.StarDestroyerCountdown, -100);
  EXPECT_EQ(g.StoryState.ArraysCountdown, 0);
  EXPECT_EQ(g.StoryState.VirusCountdown, 0);
  EXPECT_EQ(g.AsteroidCountdown, 0);
  EXPECT_EQ(g.Events.GetEvent(0), "Empty");
}

// The nova thread from the SEAM event at turn T: which message comes at which
// countdown, and the ending at 0.
TEST_F(StoryFixture, TheNovaWarningsComeOnTheirTurnsAndTheNovaEndsTheGame) {
  for (bool probed : {true, false}) {
    SetUp();
    // SetUp() does not empty the player's log, so the second round does it here.
    tg.player.log.clear();
    if (probed) ProbeCount("Crete") = 1;
    g.StoryState.NovaCountdown = 150;  // the SEAM event of this turn
    std::vector<std::pair<int, std::string>> seen;
    bool ended = false;
    for (int t = 0; t < 151 && !ended; ++t) {
      ended = !Turn();
      // Each line is stored with the countdown as it stands after the step. The step lowers it
      // before choosing a message, so the first turn from 150 is recorded as 149. This also works
      // for the final step, which throws at 0.
      for (const auto& m : tg.player.log) seen.push_back({g.StoryState.NovaCountdown, m});
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(g.StoryState.NovaCountdown, 0);
    // Gives the countdown of the first line that contains the text. -1000 lies outside the range
    // of the thread, so a missing message fails the comparison.
    auto at = [&](const std::string& part) {
      for (const auto& [n, m] : seen)
        if (m.find(part) != std::string::npos) return n;
      return -1000;
    };
    // A probe on Crete brings this warning forward by 50 turns; the later ones come at the same
    // countdowns either way.
    EXPECT_EQ(at("very strange readings"), probed ? 149 : 99);
    EXPECT_EQ(at("activity around Eiffel"), 49);
    EXPECT_EQ(at("picSEAMAdvisor"), 44);
    EXPECT_EQ(at("danger is extreme"), 5);
    EXPECT_EQ(at("picDieCrete1"), 0);
    EXPECT_EQ(at("picDieCrete2"), 0);
    EXPECT_EQ(at("message 0 picNada: You have failed"), 0);
    // Each warning once.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](auto& s) { return s.second.find("strange readings") != std::string::npos; }), 1);
    ExpectForcedEnd();
    const auto log = tg.player.log;
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 2],
              "message 0 picNada: You have failed to perform your duties as leader because all of your colonies have "
              "been destroyed.");
  }
}

TEST_F(StoryFixture, StoppedTestsEndTheNovaThreadForGood) {
  // The first step makes this 59, already below the 99 at which the warning comes without a probe,
  // and it is still given. The check is therefore a range and not a match on one value.
  g.StoryState.NovaCountdown = 60;
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(Said("very strange readings"));
  EXPECT_EQ(LastLog(), "Turn 2:  Partical beams are emanating from a SEAM colony on Crete called Eiffel, and, if left "
                       "to continue, Theseus might go nova, effectively destroying the inner planets.");
  g.StoryState.NovaCountdown = -1;  // SEAM agreed
  // Longer than the whole 150-turn thread, so a countdown that was merely delayed would show up.
  // -1 must be taken as stopped although it lies below every warning's threshold.
  for (int t = 0; t < 200; ++t) {
    ASSERT_TRUE(Turn());
    EXPECT_TRUE(tg.player.log.empty());
  }
  EXPECT_EQ(g.StoryState.NovaCountdown, -1);
}

TEST_F(StoryFixture, TheTheraArraysWarnOnTheirFirstTurnAndFire200TurnsLater) {
  // Knowledge at both ends shapes what is told: probes on Thera bring the warning and name the
  // arrays as the cause, while a probe on Samos lets the player learn of the loss there.
  ProbeCount("Thera") = 3;
  ProbeCount("Samos") = 1;
  g.Colonies.resize(3);
  g.ColonyUpper = 2;
  g.Colonies[1] = g.Colonies[0];
  g.Colonies[1].Name = "Samos One";
  g.Colonies[1].Planet = "Samos";
  g.Colonies[1].People = 300;
  g.Colonies[1].Tiles[0] = Tile::EnergyShield;  // no quakes in the way
  // A tile countdown of 0 means the shield is finished.
  g.Colonies[1].Countdown[0] = 0;
  Research({Tech::StealthFighter, Tech::LaserCannon2, Tech::EnergyShield2, Tech::TitaniumArmor,
            Tech::PhotonPropulsions1});
  ASSERT_TRUE(Turn());
  // Do not read this number as turns left: it stands at 399 on the first turn, yet the arrays fire
  // 200 turns later.
  EXPECT_EQ(g.StoryState.ArraysCountdown, 399);
  EXPECT_EQ(g.ArraysWarned, kTrue);
  EXPECT_TRUE(Said("message 1 picAdvisor: Sir, our probes on Thera have detected strange arrays"));
  EXPECT_EQ(LastLog(), "Turn 2:  Large arrays are detected on Thera.");
  int firedAt = 0;
  for (int t = 1; t <= 200; ++t) {
    ASSERT_TRUE(Turn());
    if (t < 200) {
      // Checked on every turn before the last, so the warning is not repeated and nothing fires
      // early.
      EXPECT_TRUE(tg.player.log.empty()) << t;
    }
    if (Said("picDieSEAM1")) firedAt = t;
  }
  EXPECT_EQ(firedAt, 200);
  EXPECT_EQ(g.StoryState.ArraysCountdown, -1);
  const auto m = Msgs();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], "message 2 picDieSEAM1: The arrays on Thera suddenly activate and release massive energy beams "
                  "directed at a nearby planet.");
  EXPECT_EQ(m[1], "message 2 picDieSEAM2: The beams hit Samos, draining all life away from the colonists located "
                  "there.");
  EXPECT_EQ(m[2].rfind("message 1 picAdvisor1:", 0), 0u);
  EXPECT_EQ(LastLog(), "Turn 202:  Everyone on Samos has vanished because of the arrays on Thera.");
  // Samos is drained: the player's colony and SEAM's colonies there.
  EXPECT_EQ(g.Colonies[1].People, 0);
  EXPECT_EQ(g.SEAMColonies[0].Exists, kFalse);
  EXPECT_EQ(g.SEAMColonies[1].Exists, kFalse);
  // The colonies of the AASA and the aliens checked here must survive: the beams take what is on
  // Samos and not every faction's holdings.
  EXPECT_EQ(g.AASAColonies[0].Exists, kTrue);
  EXPECT_EQ(g.AlienColonies[0].Exists, kTrue);
  EXPECT_EQ(g.ArraysFired, kTrue);
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(tg.player.log.empty()) << "the arrays fire once";
}

TEST_F(StoryFixture, TheArraysFireUnseenOrNotAtAllByWhatIsKnownAndDestroyed) {
  // An empty log means that no final line is expected, and the checks on the log text are skipped
  // for that case.
  struct Case {
    int samosProbes;
    bool siteDestroyed;
    bool fires;
    const char* log;  // the last line after the firing
  } cases[] = {
      {0, false, true, ""},  // drained, nothing told
      {1, false, true, "Turn 202:  Everyone on Samos has vanished."},
      {1, true, false, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    ProbeCount("Samos") = static_cast<Int16>(c.samosProbes);
    // Close enough to its end that the next step decides the firing. With the turn number at 201
    // that step is turn 202, as in the expected lines.
    g.StoryState.ArraysCountdown = 1;
    g.StoryState.ArraysNEDestroyed = ToBool16(c.siteDestroyed);
    g.TurnNumber = 201;
    ASSERT_TRUE(Turn());
    // Spent in all three cases, also when the destroyed site kept the arrays from firing.
    // ArraysFired, not the countdown, tells whether they did.
    EXPECT_EQ(g.StoryState.ArraysCountdown, -1);
    EXPECT_EQ(g.ArraysFired, ToBool16(c.fires));
    EXPECT_EQ(g.SEAMColonies[0].Exists, ToBool16(!c.fires));
    if (c.samosProbes == 0) {
      EXPECT_TRUE(tg.player.log.empty());
    }
    if (*c.log) {
      EXPECT_EQ(LastLog(), c.log);
      EXPECT_EQ(Msgs().back(), "message 1 picAdvisor: Sir, all of the colonists on Samos have vanished.  There is no "
                               "apparent explanation.");
    }
  }
}

TEST_F(StoryFixture, TheArraysWarningIsDecidedOnTheStartTurnOnly) {
  Research({Tech::StealthFighter, Tech::LaserCannon2, Tech::EnergyShield2, Tech::TitaniumArmor,
            Tech::PhotonPropulsions1});
  ASSERT_TRUE(Turn());  // nothing known yet: decided, unsaid
  EXPECT_EQ(g.ArraysWarned, kTrue);
  EXPECT_TRUE(tg.player.log.empty());
  // Knowledge gained one turn late. ArraysWarned was already set on the silent start turn, so the
  // scan brings no warning afterwards.
  Scans("Thera", Sector::Central) = 1;
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(StoryFixture, TheDelosVirusBreaksOutWeakensIsRemindedAndEndsWithItsHosts) {
  AddDelosColony(500, 90);
  // Energy shields keep the quakes and meteorites of Delos away.
  g.Colonies[1].Tiles[0] = Tile::EnergyShield;
  g.Colonies[1].Countdown[0] = 0;
  Research({Tech::MedicalCenter});
  const int plymouth = g.Colonies[0].People;
  int start = -1;
  // The turn of the outbreak is not fixed, so the test looks for it within a bound, and the check
  // after the loop fails if it did not come.
  for (int t = 0; t < 2000 && start < 0; ++t) {
    ASSERT_TRUE(Turn());
    if (g.StoryState.VirusCountdown > 0) start = g.TurnNumber;
  }
  ASSERT_GT(start, 0);
  EXPECT_EQ(g.StoryState.VirusCountdown, 199);
  EXPECT_EQ(g.StoryState.VirusActive, kTrue);
  EXPECT_TRUE(Said("message 1 picAdvisor1: Commander, the colonists on Delos have caught a strange virus"));
  EXPECT_EQ(LastLog(), "Turn " + std::to_string(start) + ":  There is an alien virus on Delos. Colonies there are "
                       "quarantined.");
  ASSERT_TRUE(Turn());
  // The first toll falls on the turn after the outbreak: 500 - 2 = 498 people and 90 - 10 = 80
  // happiness. The outbreak turn itself costs nothing.
  EXPECT_EQ(g.Colonies[1].People, 498);
  EXPECT_EQ(g.Colonies[1].Happiness, 80);
  EXPECT_EQ(g.Colonies[0].People, plymouth) << "only Delos suffers";
  int remindedAt = -1;
  for (int t = 0; t < 150 && remindedAt < 0; ++t) {
    ASSERT_TRUE(Turn());
    if (Said("crisis on Delos")) remindedAt = g.TurnNumber;
  }
  // By now 100 tolls have taken 200 of the 500 people, so the colony still has hosts and the
  // reminder applies. The countdown then goes to -1 while the virus itself stays active and keeps
  // killing.
  EXPECT_EQ(remindedAt, start + 100);
  EXPECT_EQ(g.StoryState.VirusCountdown, -1);
  EXPECT_EQ(LastLog(), "Turn " + std::to_string(remindedAt) +
                           ":  Reminder:  there is still a virus on Delos that is killing our colonists.");
  // Both values are smaller than one toll of 2 people and 10 happiness, so the next step tests the
  // floor at 0 for each.
  g.Colonies[1].People = 1;
  g.Colonies[1].Happiness = 5;
  ASSERT_TRUE(Turn());  // 1 - 2: the last colonist dies this turn
  EXPECT_EQ(g.Colonies[1].People, 0) << "nobody is left, and no fewer";
  EXPECT_EQ(g.Colonies[1].Happiness, 0);
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(Said("all of the colonists on Delos have died"));
  EXPECT_EQ(g.StoryState.VirusOver, kTrue);
  EXPECT_EQ(g.Colonies[1].People, 0) << "the counts come first, the toll of that turn still falls, floored";
  ASSERT_TRUE(Turn());
  EXPECT_EQ(g.Colonies[1].People, 0) << "the virus is over";
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(StoryFixture, AfterACureAnEmptiedDelosIsNotBlamedOnTheVirus) {
  AddDelosColony(0, 50);  // left empty by other causes
  // A cure leaves VirusActive set and adds VirusOver, so code that asks whether the virus is at
  // work has to look at both.
  g.StoryState.VirusActive = kTrue;
  g.StoryState.VirusOver = kTrue;  // cured (researched or bought)
  g.StoryState.VirusCountdown = -1;
  ASSERT_TRUE(Turn());
  EXPECT_FALSE(Said("died of the virus"));
  EXPECT_EQ(g.VirusDeathsTold, kFalse);
  EXPECT_EQ(g.Colonies[1].Happiness, 50) << "a cured virus costs no morale";
}

TEST_F(StoryFixture, TheVirusNeverBreaksOutWithoutAColonyOnDelos) {
  Research({Tech::MedicalCenter});
  for (int t = 0; t < 2000; ++t) ASSERT_TRUE(Turn());
  // The countdown has left its idle 0 for -1 though no outbreak took place. -1 alone is no sign
  // that there was a virus; VirusActive is.
  EXPECT_EQ(g.StoryState.VirusCountdown, -1);
  EXPECT_EQ(g.StoryState.VirusActive, kFalse);
  EXPECT_EQ(g.VirusAnnounced, kFalse);
}

TEST_F(StoryFixture, TheStarDestroyerWarnsRemindsAndEndsTheGame401TurnsAfterItsStart) {
  Research({Tech::Dreadnought});
  ASSERT_TRUE(Turn());
  const int start = g.TurnNumber;
  EXPECT_EQ(g.StoryState.StarDestroyerCountdown, 400);
  g.Technologies.Set(Tech::AlienTechnology, 100);  // available: an alien colony fell
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(Said("message 1 picAdvisor: Sir, after destroying an alien colony"));
  EXPECT_NE(LastLog().find("we are all doomed"), std::string::npos);
  Research({Tech::AlienTechnology, Tech::AlienHistory});
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(Said("After researching Alien History and Alien Technology"));
  EXPECT_EQ(g.StarDestroyerNotes[1], kTrue);
  std::vector<int> reminders;
  bool ended = false;
  // The bound keeps a missing ending from looping for ever; the check below then fails instead.
  while (!ended && g.TurnNumber < start + 500) {
    ended = !Turn();
    if (Said("within the next 300 turns")) reminders.push_back(g.StoryState.StarDestroyerCountdown);
    if (Said("within the next 100 turns")) reminders.push_back(g.StoryState.StarDestroyerCountdown);
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(g.TurnNumber, start + 401);
  // The numbers in the texts are loose: "within the next 300 turns" comes at a countdown of 299,
  // "within the next 100 turns" at 124. Comparing the whole list also shows that each comes once
  // and in this order.
  EXPECT_EQ(reminders, (std::vector<int>{299, 124}));
  EXPECT_NE(g.Events.GetEvent(1).find(":  Reminder: The aliens are still building"), std::string::npos);
  const auto m = Msgs();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].rfind("message 2 picDieAlien1: The aliens have finally built a large star destroyer.", 0), 0u);
  EXPECT_EQ(m[1].rfind("message 2 picDieAlien2:", 0), 0u);
  EXPECT_EQ(m[2].rfind("message 2 picDieAlien3:", 0), 0u);
  EXPECT_EQ(m[3], "message 0 picNada: You have failed to perform your duties as leader because all of your colonies "
                  "have been destroyed, not to mention the entire solar system.");
  ExpectForcedEnd();
}

TEST_F(StoryFixture, AStoppedStarDestroyerSaysNothingMore) {
  g.StoryState.StarDestroyerCountdown = -200;
  // These are the technologies that start the thread and bring its first two notes in the test
  // above, so only the -200 holds it back.
  Research({Tech::Dreadnought, Tech::AlienTechnology, Tech::AlienHistory});
  for (int t = 0; t < 500; ++t) ASSERT_TRUE(Turn());
  EXPECT_EQ(g.StoryState.StarDestroyerCountdown, -200);
  EXPECT_EQ(g.StarDestroyerNotes[0], kFalse);
}

TEST_F(StoryFixture, TwentyGunTowersAtPlymouthStopTheAsteroidNineteenDoNot) {
  for (int towers : {20, 19}) {
    SetUp();
    Research({Tech::GunTower});
    for (int t = 0; t < towers; ++t) {
      g.Colonies[0].Tiles[t] = Tile::GunTower;
      g.Colonies[0].Countdown[t] = t == 0 ? 5 : 0;  // one still going up counts too
    }
    int started = -1;
    // The start of the asteroid is searched for like that of the virus, since it has no fixed
    // turn. The countdown reads the full 30 on that turn.
    for (int t = 0; t < 200 && started < 0; ++t) {
      ASSERT_TRUE(Turn());
      if (g.AsteroidCountdown > 0) started = g.TurnNumber;
    }
    ASSERT_GT(started, 0);
    EXPECT_EQ(g.AsteroidCountdown, 30);
    EXPECT_TRUE(Said("message 1 picAdvisor: Sir, an asteroid is on a direct intercept course with Plymouth"));
    bool ended = false, warned10 = false;
    while (!ended && g.TurnNumber < started + 40) {
      ended = !Turn();
      // Assigned anew each time the text appears, so a repeat at another countdown would turn this
      // false again.
      if (Said("getting dangerously close")) warned10 = g.AsteroidCountdown == 10;
      // With 20 towers the game goes on, so this is the way out of the loop. Leaving at once keeps
      // the impact turn's messages in the log for the checks below.
      if (Said("picAsteroids")) break;
    }
    EXPECT_TRUE(warned10);
    EXPECT_EQ(g.TurnNumber, started + 30);
    const auto m = Msgs();
    if (towers == 20) {
      EXPECT_FALSE(ended);
      EXPECT_EQ(m, (std::vector<std::string>{"message 2 picAsteroids1: Some big asteroids come flying at you",
                                             "message 2 picAsteroids2: You shot your pink lines at them and they die."}));
      EXPECT_EQ(g.AsteroidCountdown, -1);
      // Goes on after the hit was averted: the countdown must rest at -1 and no second asteroid
      // may start, although the gun tower technology is still there.
      for (int t = 0; t < 100; ++t) ASSERT_TRUE(Turn());
      EXPECT_EQ(g.AsteroidCountdown, -1);
    } else {
      EXPECT_TRUE(ended);
      ASSERT_EQ(m.size(), 2u);
      EXPECT_EQ(m[0], "message 2 picAsteroids1: Ha Ha - you suck.  Asteroids hit Plymouth.");
      EXPECT_NE(m[1].find("not to mention the entire solar system."), std::string::npos);
      ExpectForcedEnd();
    }
  }
}

TEST_F(StoryFixture, BoredomTerraformingAndTheCelebrationComeOnce) {
  // Boredom: above turn 300, a named colony at 30 or less.
  g.Colonies[0].Happiness = 30;
  // Both limits are tested at their edge: happiness of exactly 30 counts, turn 300 does not yet,
  // turn 301 does.
  g.TurnNumber = 299;
  ASSERT_TRUE(Turn());  // turn 300
  EXPECT_TRUE(tg.player.log.empty());
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(Said("message 1 picAdvisor1: Commander, the colonists have been unhappy"));
  EXPECT_EQ(LastLog(), "Turn 301:  People are bored.");
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(tg.player.log.empty());

  // A jump past three thresholds gives three notes in order.
  g.TerraUnits = 1401;
  ASSERT_TRUE(Turn());
  auto m = Msgs();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NE(m[0].find("proceeding nicely"), std::string::npos);
  EXPECT_NE(m[1].find("fifty percent"), std::string::npos);
  EXPECT_NE(m[2].find("almost complete"), std::string::npos);
  EXPECT_EQ(g.StoryState.TerraformDone, kFalse);
  // The limit is exclusive: 1500 says nothing, 1501 completes it.
  g.TerraUnits = 1500;
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(tg.player.log.empty()) << "the last note wants more than 1500";
  g.TerraUnits = 1501;
  ASSERT_TRUE(Turn());
  EXPECT_EQ(LastLog(), "Turn 305:  Terraformation has been completed.");
  EXPECT_EQ(g.StoryState.TerraformDone, kTrue);

  Research({Tech::AlienHistory, Tech::AlienTechnology});
  ASSERT_TRUE(Turn());
  // Comparing the full list also shows that the offer is the only message of that turn.
  EXPECT_EQ(Msgs(), (std::vector<std::string>{
                        "message 1 picAdvisor1: With the technology retrieved from the destroyed alien colonies we "
                        "believe that with some research we might be able to transform Salamis to a Terra-like world."}));
  EXPECT_EQ(LastLog(), "Turn 306:  Terraformation is availiable to research");
  EXPECT_EQ(g.StoryState.TerraformOffered, kTrue);

  g.AnnualCelebration = kTrue;
  std::vector<int> parties;
  // Set back so that the loop covers turns 101 to 500. The celebration is the part that repeats,
  // on multiples of 150, hence 150, 300 and 450.
  g.TurnNumber = 100;
  for (int t = 0; t < 400; ++t) {
    ASSERT_TRUE(Turn());
    if (Said("picParade: All of your colonists love you, commander!")) parties.push_back(g.TurnNumber);
  }
  EXPECT_EQ(parties, (std::vector<int>{150, 300, 450}));
}

TEST_F(StoryFixture, AliensAreFoundOnlyAtExactlySixAresProbes) {
  ProbeCount("Ares") = 7;
  ASSERT_TRUE(Turn());
  EXPECT_EQ(g.StoryState.AliensFound, kFalse);
  ProbeCount("Ares") = 6;
  ASSERT_TRUE(Turn());
  EXPECT_EQ(g.StoryState.AliensFound, kTrue);
  // Finding the aliens raises the count from 6 to 7, so the exact match no longer holds on the
  // next turn. A count that jumps over 6 does not find them.
  EXPECT_EQ(ProbeCount("Ares"), 7);
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(StoryFixture, AGreatAASARelationGivesTheScanAndPeaceBringsTheUprising) {
  // One text serves both halves of the test: "Great" for the scan, "Peace" for the uprising.
  g.AASARelation = "Peace Great";
  int scanAt = -1;
  for (int t = 0; t < 500 && scanAt < 0; ++t) {
    ASSERT_TRUE(Turn());
    if (g.StoryState.AASAScanGiven) scanAt = t;
  }
  ASSERT_GE(scanAt, 0);
  EXPECT_EQ(LastLog(), "Turn " + std::to_string(g.TurnNumber) + ":  The AASA gives you a scan of Kalvoris.");

  Research({Tech::RecreationFacility});
  // Set at or below the minimum, so that the losses of the uprising have to stop at 1. The vehicle
  // level is even raised from 0 to 1.
  g.AASAColonies[1].VehicleLevel = 0;
  g.AASAColonies[1].Level = 1;
  // Read just before the uprising can start, so the check at the end measures its gain of 100
  // alone.
  const int upgrade = g.AASATechUpgrade;
  for (int t = 0; t < 3000 && !g.AASAUprisingDone; ++t) ASSERT_TRUE(Turn());
  ASSERT_EQ(g.AASAUprisingDone, kTrue);
  EXPECT_TRUE(Said("message 1 picAdvisor: Sir, AASA colonists have risen up"));
  EXPECT_EQ(LastLog(), "Turn " + std::to_string(g.TurnNumber) + ":  AASA colonists have had an uprising.");
  EXPECT_EQ(g.RebelBase.Level, 8);
  EXPECT_EQ(g.RebelBase.VehicleLevel, 13);
  EXPECT_EQ(g.AASAColonies[0].Level, 1);
  EXPECT_EQ(g.AASAColonies[0].VehicleLevel, 1);  // 2 - 3, raised to 1
  EXPECT_EQ(g.AASAColonies[1].Level, 1);
  EXPECT_EQ(g.AASAColonies[1].VehicleLevel, 1);
  EXPECT_EQ(g.AASATechUpgrade, upgrade + 100);
}

}  // namespace
}  // namespace kv
