/*
 * Advances the story by one turn: RunStory runs the disaster pass and then a fixed chain of steps
 * that test research, probes, relations and countdowns and tell the player of news, threats and
 * defeats. The steps pass nothing to each other directly; what has begun or been told is kept in
 * Game as flags and special countdown values, so a notice is not repeated every turn. The nova,
 * star destroyer and asteroid countdowns can end in defeat, which leaves through Failure without
 * returning, so later steps do not run. Random draws share the generator in Game, so reordering
 * steps changes the numbers each one gets.
 */
#include "rivals/Story.h"

#include <algorithm>
#include <string_view>

#include "player/Interaction.h"
#include "rivals/Disasters.h"
#include "state/Windows.h"

namespace kv {

namespace {

constexpr const char* kFirstOfficer = "picAdvisor";
constexpr const char* kScienceAdvisor = "picAdvisor1";

bool Researched(const Game& g, int tech) { return g.Technologies.Researched(tech); }
// Looser than Researched: a value above 0 is enough. StarDestroyer opens its chain of notices on
// this test and asks for Researched from the second notice on.
bool Available(const Game& g, int tech) { return g.Technologies.Get(tech) > 0; }
// With Rnd at least 0 and below 1, the result runs from 0 to n - 1, so comparing it with one fixed
// value in that range is a chance of one in n.
int Draw(Game& g, int n) { return static_cast<int>(IntFloor(n * g.rng.Rnd())); }

// A body without a probe count reads as 0, so callers can compare the result without checking the
// name first.
Int16 Probes(const Game& g, std::string_view body) {
  const auto i = ProbeCountIndex(body);
  return i ? g.ProbeKnowledge.ProbeCount[*i] : Int16{0};
}
// Unlike Probes, this needs a body that ProbeCountIndex knows, because the index is dereferenced
// unchecked.
Int16& ProbesRef(Game& g, std::string_view body) { return g.ProbeKnowledge.ProbeCount[*ProbeCountIndex(body)]; }
// SectorScans is one flat array with kSectorCount entries per body, so the entry is body index
// times kSectorCount plus the sector. A body without scans reads as 0.
Int16 Scans(const Game& g, std::string_view body, Sector sector) {
  const auto i = SectorScanIndex(body);
  return i ? g.ProbeKnowledge.SectorScans[*i * kSectorCount + static_cast<int>(sector)] : Int16{0};
}
bool KnowsTheraArrays(const Game& g) {
  return Scans(g, "Thera", Sector::NorthEast) > 0 || Scans(g, "Thera", Sector::Central) > 0;
}

bool AtPeace(const std::string& word) {
  return word == Relation::PeaceOK || word == Relation::PeaceGood || word == Relation::PeaceGreat;
}

// The last index that is within both the upper bound and the array. With no colonies it is -1, so
// loops running up to it do nothing; the size is cast to int first because an unsigned 0 - 1 would
// wrap.
int LastColony(const Game& g) { return std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1); }

// Shows the message and, unless `log` is empty, also records it as an event. The picture comes
// before the text here, the reverse of ShowMessage.
void Note(Game& g, const char* picture, const std::string& text, const std::string& log) {
  ShowMessage(g, 1, text, picture);
  if (!log.empty()) AddEvent(g, log);
}

// The attribute is a promise that ForceQuit does not come back; returning from here would be
// undefined behaviour. The endings rely on it to cut the turn short.
[[noreturn]] void Failure(Game& g, const std::string& text) {
  ShowMessage(g, 0, text, "picNada");
  ForceQuit(g);
}

constexpr const char* kSolarSystemLost =
    "You have failed to perform your duties as leader because all of your colonies have been destroyed, not to "
    "mention the entire solar system.";

// ---- the steps ----------------------------------------------------------------

void Boredom(Game& g) {
  const int last = LastColony(g);
  for (int i = 0; i <= last; ++i) {
    const Colony& c = g.Colonies[i];
    if (c.Name.empty() || c.Happiness > 30 || g.TurnNumber <= 300 || IsTrue(g.StoryState.BoredomWarned)) continue;
    Note(g, kScienceAdvisor,
         "Commander, the colonists have been unhappy for a long time now, and many of them have grown angry.  "
         "Rebels may soon begin to wreck our colonies.  A recreation facility might counter the unrest; I have sent "
         "a plan for one to the science department, so you may now research it.",
         "People are bored.");
    // Set inside the loop, so the first unhappy colony silences the remaining ones in this same
    // pass as well as in later turns.
    g.StoryState.BoredomWarned = kTrue;
  }
}

void Terraforming(Game& g) {
  if (Researched(g, Tech::AlienHistory) && Researched(g, Tech::AlienTechnology) && !IsTrue(g.StoryState.TerraformOffered)) {
    Note(g, kScienceAdvisor,
         "With the technology retrieved from the destroyed alien colonies we believe that with some research we "
         "might be able to transform Salamis to a Terra-like world.",
         "Terraformation is availiable to research");
    g.StoryState.TerraformOffered = kTrue;
  }
  // One progress notice, due when TerraUnits is greater than `above`; reaching the number exactly
  // is not enough.
  struct Stage {
    int above;
    const char* message;
    const char* log;
  };
  // The position in this table is also the slot in TerraformNotes, and the last position marks
  // completion, so inserting or reordering stages means changing both uses.
  static constexpr Stage kStages[] = {
      {100,
       "Terraformation is proceeding nicely.  The global temperature has changed to around ten degrees Celsius, and "
       "small ponds have begun to form.",
       "Terraformation is proceeding nicely."},
      {700,
       "Terraformation is fifty percent complete.  The temperature has risen considerably and oceans are taking "
       "shape.  We have introduced micro-organisms to the environment, and they are doing well.",
       "Terraformation is 50% complete."},
      {1400,
       "Terraformation is almost complete.  The oceans have completely formed, and we have introduced many plants "
       "and animals to the environment.",
       "Terraformation is almost complete."},
      {1500,
       "Terraformation has been completed!  Salamis has reached Terran norms, and many species of plants and "
       "animals live there now.  You should take all of your factories off terra units.",
       "Terraformation has been completed."},
  };
  // Every stage passed but not yet told is told now, in rising order. Units jumping from 90 to
  // 1450 give the first three notices in one call; 1500 does not complete the work, 1501 does.
  for (int k = 0; k < 4; ++k) {
    if (g.TerraUnits <= kStages[k].above || IsTrue(g.TerraformNotes[k])) continue;
    g.TerraformNotes[k] = kTrue;
    Note(g, kScienceAdvisor, kStages[k].message, kStages[k].log);
    if (k == 3) g.StoryState.TerraformDone = kTrue;
  }
}

void AliensFound(Game& g) {
  if (Probes(g, "Ares") != 6) return;
  // Moving the count from 6 to 7 keeps the test above from matching again next turn. The unchecked
  // ProbesRef is valid here, since a body without an entry would have read as 0, not 6.
  ProbesRef(g, "Ares") = 7;
  g.StoryState.AliensFound = kTrue;
}

void AASAScan(Game& g) {
  if (g.AASARelation != Relation::PeaceGreat || IsTrue(g.StoryState.AASAScanGiven)) return;
  // A chance of one in ten per turn, drawn only while the relation is PeaceGreat and the scan has
  // not been given; in other turns no random number is used up.
  if (Draw(g, 10) != 4) return;
  Note(g, kFirstOfficer,
       "Sir, after our very successful relations the AASA has given us a science scan of our star, Kalvoris.  You "
       "can view it in the Solar Chart.",
       "The AASA gives you a scan of Kalvoris.");
  g.StoryState.AASAScanGiven = kTrue;
}

void NovaWarning(Game& g) {
  Note(g, kScienceAdvisor,
       "Commander, we are getting very strange readings concerning Crete and Theseus.  A particle beam is coming "
       "from a SEAM colony on Crete called Eiffel.  If it stays active, Theseus will go nova within about one "
       "hundred turns and destroy all of the inner planets.  SEAM must be stopped: capture or destroy the colony, "
       "or try diplomatic channels.",
       "Partical beams are emanating from a SEAM colony on Crete called Eiffel, and, if left to continue, Theseus "
       "might go nova, effectively destroying the inner planets.");
  // Both flags are set whichever test in Nova led here, so the other test cannot give the same
  // warning again.
  g.NovaWarned = kTrue;
  g.NovaEarlyWarned = kTrue;
}

// Counts down the turns to the nova once FoundEiffel has set NovaCountdown to 150. The first call
// after that leaves 149 and the 150th leaves 0, which is the ending.
void Nova(Game& g) {
  Int16& n = g.StoryState.NovaCountdown;
  // An idle 0 drops to -1 and stays there, so the test for 0 at the end is met only by a countdown
  // that has just run down from 1.
  if (n >= 0) n = static_cast<Int16>(n - 1);
  if (n > 0) {
    // Without any probe at Crete or Theseus the warning waits until 99 turns are left; with one at
    // either body the next test gives it already at 149.
    if (n < 100 && !IsTrue(g.NovaWarned)) NovaWarning(g);
    if ((Probes(g, "Crete") > 0 || Probes(g, "Theseus") > 0) && n < 150 && !IsTrue(g.NovaEarlyWarned)) NovaWarning(g);
    if (!IsTrue(g.NovaWarned50) && n < 50) {
      ShowMessage(g, 1,
                  "Commander, the activity around Eiffel and Theseus is growing.  The high-energy beams cause small "
                  "thermonuclear reactions on Theseus, and they get more intense every turn.  SEAM calls them "
                  "harmless experiments, but the tests must be stopped!",
                  kScienceAdvisor);
      g.NovaWarned50 = kTrue;
      AddEvent(g, "More activity is detected regarding SEAM's colony Eifffel and Theseus.");
    }
    if (!IsTrue(g.NovaWarned6) && n < 6) {
      ShowMessage(g, 1,
                  "Commander, the danger is extreme!  Theseus could ignite any time now.  You must stop SEAM before "
                  "it is too late!",
                  kScienceAdvisor);
      g.NovaWarned6 = kTrue;
      AddEvent(g, "Theseus is about to go nova because of SEAM's partical beams.");
    }
    if (!IsTrue(g.SEAMLeaderThreat) && n < 45 && IsTrue(g.NovaWarned)) {
      ShowMessage(g, 1,
                  "Commander, I assure you that our experiment on Theseus is under control.  We will share our "
                  "findings with you once we are done.  But be warned: we will destroy anyone who tries to stop it!",
                  "picSEAMAdvisor");
      g.SEAMLeaderThreat = kTrue;
    }
  }
  if (n == 0) NovaEnding(g);
}

// Arms, announces and fires the alien arrays. ArraysCountdown is 0 before the start and -1 after
// it has run out; destroying either array, North East or Central, prevents both the warning and
// the firing.
void TheraArrays(Game& g) {
  StoryFlags& s = g.StoryState;
  Int16& n = s.ArraysCountdown;
  // Starting at the odd 401 and falling by 2, the count goes 399, 397 and so on to 1 and then -1.
  // It never lands on 0, which would start it again; an even start would. The beams are due on the
  // 201st call, counting the one that starts it.
  if (n == 0 && Researched(g, Tech::StealthFighter) && Researched(g, Tech::LaserCannon2) &&
      Researched(g, Tech::EnergyShield2) && Researched(g, Tech::TitaniumArmor) &&
      Researched(g, Tech::PhotonPropulsions1))
    n = 401;
  if (n > 0) n = static_cast<Int16>(n - 2);
  if (n == -1 && !IsTrue(s.ArraysNEDestroyed) && !IsTrue(s.ArraysCentralDestroyed) && !IsTrue(g.ArraysFired)) {
    g.ArraysFired = kTrue;
    // Probes at Samos decide only whether the player sees the event and gets a report. The
    // colonies are drained either way.
    if (Probes(g, "Samos") > 0) {
      ShowMessage(g, 2, "The arrays on Thera suddenly activate and release massive energy beams directed at a nearby planet.",
                  "picDieSEAM1");
      ShowMessage(g, 2, "The beams hit Samos, draining all life away from the colonists located there.", "picDieSEAM2");
      if (KnowsTheraArrays(g) || Probes(g, "Thera") > 2)
        Note(g, kScienceAdvisor,
             "Commander, all of the people on Samos have vanished.  The large arrays on Thera are to blame: their "
             "strange beam drained the life from every organic thing on the planet.",
             "Everyone on Samos has vanished because of the arrays on Thera.");
      else
        Note(g, kFirstOfficer, "Sir, all of the colonists on Samos have vanished.  There is no apparent explanation.",
             "Everyone on Samos has vanished.");
    }
    DrainSamos(g);
  }
  if (n > 390 && !IsTrue(g.ArraysWarned) && !IsTrue(s.ArraysNEDestroyed) && !IsTrue(s.ArraysCentralDestroyed) &&
      !IsTrue(g.ArraysFired)) {
    // Set before asking whether the player knows enough to be told, so the chance is used up on
    // the first call that gets here. Probes sent to Thera later do not bring the warning back.
    g.ArraysWarned = kTrue;
    if (Probes(g, "Thera") > 2 || KnowsTheraArrays(g) || Probes(g, "Samos") > 1)
      Note(g, kFirstOfficer,
           "Sir, our probes on Thera have detected strange arrays on the surface.  They began to activate a couple "
           "of turns ago.  We think they are alien, and lethal.  You should send combat vessels to investigate.",
           "Large arrays are detected on Thera.");
  }
}

void AASAUprising(Game& g) {
  // Drawn before the conditions are tested, so every turn uses up one random number here, even
  // long after the uprising.
  const int draw = Draw(g, 50);
  if (!(AtPeace(g.AASARelation) || AtPeace(g.RebelRelation)) || IsTrue(g.AASAUprisingDone) || draw != 3 ||
      !Researched(g, Tech::RecreationFacility))
    return;
  Note(g, kFirstOfficer,
       "Sir, AASA colonists have risen up against their leaders.  The uprising has greatly strengthened the United "
       "Rebel Force and weakened the AASA.  This would be the time for an assault on the AASA.",
       "AASA colonists have had an uprising.");
  g.AASAUprisingDone = kTrue;
  g.RebelBase.Level = Sat16(g.RebelBase.Level + 2);
  g.RebelBase.VehicleLevel = Sat16(g.RebelBase.VehicleLevel + 8);
  const int last = std::min<int>(g.AASAColonyUpper, static_cast<int>(g.AASAColonies.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    RivalColony& c = g.AASAColonies[i];
    if (!IsTrue(c.Exists)) continue;
    // Both levels stop at 1: a vehicle level of 10 becomes 7, while 3 becomes 1. LevelCountdown is
    // left running, so a colony thrown back from level 5 to 4 regains 5 when GrowColonies runs
    // that countdown out.
    c.VehicleLevel = static_cast<Int16>(std::max(1, c.VehicleLevel - 3));
    c.Level = static_cast<Int16>(std::max(1, c.Level - 1));
  }
  g.AASATechUpgrade = Sat16(g.AASATechUpgrade + 100);
}

// VirusCountdown is 0 until the outbreak, VirusActive is set when it is announced, and VirusOver
// stops the losses and the reminder. The order inside matters: colonies are counted first, then
// weakened, then the outbreak and the deaths are judged.
void DelosVirus(Game& g) {
  StoryFlags& s = g.StoryState;
  const int last = LastColony(g);
  int onDelos = 0, dead = 0;
  for (int i = 0; i <= last; ++i) {
    if (g.Colonies[i].Planet != "Delos") continue;
    ++onDelos;
    if (g.Colonies[i].People <= 0) ++dead;
  }
  // This runs before the announcement below, so the first losses come one turn after the outbreak
  // is told.
  if (IsTrue(s.VirusActive) && !IsTrue(s.VirusOver))
    for (int i = 0; i <= last; ++i) {
      Colony& c = g.Colonies[i];
      if (c.Planet != "Delos") continue;
      // Neither falls below 0: a colony that has lost everybody stays at 0.
      c.Happiness = static_cast<Int16>(std::max(0, c.Happiness - 10));
      c.People = static_cast<Int16>(std::max(0, c.People - 2));
    }
  // While the countdown is 0 a number is drawn every turn, even before Medical Center is
  // researched, because the draw stands ahead of that test. As with the arrays, the odd 201
  // falling by 2 skips 0 and so cannot start a second outbreak.
  if (s.VirusCountdown == 0 && Draw(g, 50) == 3 && Researched(g, Tech::MedicalCenter)) s.VirusCountdown = 201;
  if (s.VirusCountdown > 0) s.VirusCountdown = static_cast<Int16>(s.VirusCountdown - 2);
  // The count is above 190 for five calls only, 199 down to 191. If the player has no colony on
  // Delos during them, VirusActive is never set here and the outbreak passes unnoticed.
  if (s.VirusCountdown > 190 && !IsTrue(g.VirusAnnounced) && onDelos != 0) {
    g.VirusAnnounced = kTrue;
    s.VirusActive = kTrue;
    Note(g, kScienceAdvisor,
         "Commander, the colonists on Delos have caught a strange virus that slowly weakens and kills its victims.  "
         "We know of no treatment.  All of the colonies on Delos are quarantined: no Transport or Carrier may be "
         "launched to or from them.  Without a cure, everyone on Delos will die.  A cure may come from the AASA, or "
         "from our own research.",
         "There is an alien virus on Delos. Colonies there are quarantined.");
  }
  // Once cured, the virus kills nobody: an emptied Delos is then not its doing.
  if (IsTrue(s.VirusActive) && !IsTrue(s.VirusOver) && onDelos == dead && !IsTrue(g.VirusDeathsTold)) {
    // The counts predate this turn's losses, so a colony emptied just now is reported on the next
    // call. Having no colony left on Delos also ends the virus, as 0 equals 0.
    s.VirusOver = kTrue;
    g.VirusDeathsTold = kTrue;
    Note(g, kScienceAdvisor,
         "Commander, all of the colonists on Delos have died of the virus.  The virus died with its hosts, so the "
         "quarantine has been lifted and Delos may be repopulated.",
         "All colonists on Delos have died.  You may repopulate the colonies there.");
  }
  // First possible at -1, on the 101st call counting the one that started the outbreak.
  if (s.VirusCountdown < 0 && !IsTrue(g.VirusReminded) && !IsTrue(s.VirusOver) && IsTrue(s.VirusActive)) {
    g.VirusReminded = kTrue;
    Note(g, kFirstOfficer,
         "Sir, the crisis on Delos goes on.  I suggest that you research a cure, or buy one from the AASA, before it "
         "is too late.",
         "Reminder:  there is still a virus on Delos that is killing our colonists.");
  }
}

// Two values are states, not turns: -100 waits for Dreadnought, and -200 is a halt that nothing in
// this step leaves. Otherwise the count falls by one per turn.
void StarDestroyer(Game& g) {
  Int16& n = g.StoryState.StarDestroyerCountdown;
  // Reads the countdown through the reference at each use, so it turns true within the same call
  // once the count is set to 400.
  auto running = [&] { return n != -100 && n != -200; };
  if (running()) n = static_cast<Int16>(n - 1);
  if (n == -100 && Researched(g, Tech::Dreadnought)) n = 400;
  // Both resting values are below 0 too, hence the second test. The ending comes at -1 and does
  // not return, so a running count never falls as far as -100.
  if (n < 0 && running()) StarDestroyerEnding(g);
  auto& notes = g.StarDestroyerNotes;
  if (Available(g, Tech::AlienTechnology) && notes[0] == 0 && running()) {
    notes[0] = kTrue;
    Note(g, kFirstOfficer,
         "Sir, after destroying an alien colony we have learned that the aliens may be building a 'star destroyer' "
         "to destroy Kalvoris.  It seems to be related somehow to the storm field we met on our way to Kalvoris.  If "
         "it is ever completed, we are doomed.  I will report as soon as we learn more.",
         "After destroying an alien colony we have learned that the aliens may be building a 'star destroyer' to "
         "destroy Kalvoris, somehow related to the magnetic storms we met on our way here.  If it is completed, we "
         "are all doomed");
  }
  if (Researched(g, Tech::AlienTechnology) && Researched(g, Tech::AlienHistory) && notes[0] != 0 && notes[1] == 0 &&
      running()) {
    notes[1] = kTrue;
    const std::string text =
        "After researching Alien History and Alien Technology we know much more: the aliens are building a vessel "
        "that can destroy a whole solar system.  The most direct remedy is to destroy all of the alien colonies.";
    Note(g, kFirstOfficer, text, text);
  }
  auto reminder = [&](int slot, const char* turns) {
    notes[slot] = kTrue;
    const std::string text = std::string(
                                 "The aliens are still building the star destroyer that could destroy Kalvoris.  "
                                 "All of the alien colonies must be destroyed to stop it.  We predict that it will be "
                                 "completed within the next ") +
                             turns + " turns.";
    Note(g, kFirstOfficer, text, "Reminder: " + text);
  };
  // The notices form a chain in which each needs the one before it, but one call can tell several.
  // If both alien technologies are only researched with 120 turns left, the second notice and both
  // reminders follow at once.
  if (notes[1] != 0 && notes[2] == 0 && n < 300 && running()) reminder(2, "300");
  if (notes[1] != 0 && notes[2] != 0 && notes[3] == 0 && n < 125 && running()) reminder(3, "100");
}

// AsteroidCountdown is 0 while no asteroid has come and -1 once one has been shot down; -1 never
// starts another. With Gun Tower researched, draws of 0 to 10 start it, a chance of 11 in 100 per
// turn.
void Asteroid(Game& g) {
  const int draw = Draw(g, 100);
  Int16& n = g.AsteroidCountdown;
  if (Researched(g, Tech::GunTower) && n == 0 && draw < 11) n = 31;
  if (n == 1) {
    // Towers are counted only on the turn of impact, and only in the first colony of the array, so
    // ones finished during the countdown still help. With no colonies the count stays 0 and the
    // asteroid hits.
    int towers = 0;
    if (!g.Colonies.empty())
      for (Int16 code : g.Colonies[0].Tiles)
        if (code == Tile::GunTower) ++towers;
    if (towers >= 20) {
      ShowMessage(g, 2, "Some big asteroids come flying at you", "picAsteroids1");
      ShowMessage(g, 2, "You shot your pink lines at them and they die.", "picAsteroids2");
      n = -1;
    } else {
      AsteroidEnding(g);
    }
  }
  // The starting call also passes here, turning 31 into 30 and giving the first warning at once.
  // Impact is judged 30 calls later, when the count enters at 1.
  if (n != 0 && n != -1) n = static_cast<Int16>(n - 1);
  if (n == 30)
    ShowMessage(g, 1,
                "Sir, an asteroid is on a direct intercept course with Plymouth, our main colony.  It will hit within "
                "thirty turns, and that would be the end of us.  We must build at least twenty Gun Towers at Plymouth "
                "to destroy it.",
                kFirstOfficer);
  if (n == 10)
    ShowMessage(g, 1,
                "The asteroid that we have detected before is getting dangerously close to us.  If you havn't done so "
                "already, you have to build twenty Gun Towers at Plymouth.",
                kFirstOfficer);
}

void Celebration(Game& g) {
  // With the celebration switched on, it falls on turns 150, 300, 450 and so on.
  if (!IsTrue(g.AnnualCelebration) || g.Turns() % 150 != 0) return;
  ShowMessage(g, 2, "All of your colonists love you, commander!  They decide to throw a celebration in your name!",
              "picParade");
  AddEvent(g, "The people throw a celebration in your name.");
}

void FirstTurn(Game& g) {
  if (g.TurnNumber != 1) return;
  ShowMessage(g, 1,
              "Welcome, commander.  I am your first officer; I will report every event to you and advise you along "
              "the way.  If the AASA and SEAM have reached Kalvoris, they should already have many colonies, though "
              "none of them on Salamis.  Once we have found them, you can contact them through diplomatic channels "
              "in the Government window.",
              kFirstOfficer);
  ShowMessage(g, 1, "Hello commander, I am your science advisor.  Please, choose a topic to research on the next screen.",
              kScienceAdvisor);
  // The Science window is shown without waiting; the turn waits here until it
  // closes and gives the colony screen back. A program without the window
  // goes on at once.
  if (!CanOpenWindow(g, WindowId::Science)) return;
  OpenWindow(g, WindowId::Science);
  DisableColonyScreen(g);
  g.ModalWait = kTrue;
  WaitWhileBusy(g);
}

}  // namespace

// The player's colonies lose their people but stay in place, while SEAM and AASA colonies cease to
// exist. MarkOccupiedSectors therefore frees the rivals' sectors for new foundings, but still
// counts the player's emptied ones as taken. Alien colonies are not touched.
void DrainSamos(Game& g) {
  const int last = LastColony(g);
  for (int i = 0; i <= last; ++i)
    if (g.Colonies[i].Planet == "Samos") g.Colonies[i].People = 0;
  const int lastSEAM = std::min<int>(g.SEAMColonyUpper, static_cast<int>(g.SEAMColonies.size()) - 1);
  for (int i = 0; i <= lastSEAM; ++i)
    if (g.SEAMColonies[i].Planet == "Samos") g.SEAMColonies[i].Exists = kFalse;
  const int lastAASA = std::min<int>(g.AASAColonyUpper, static_cast<int>(g.AASAColonies.size()) - 1);
  for (int i = 0; i <= lastAASA; ++i)
    if (g.AASAColonies[i].Planet == "Samos") g.AASAColonies[i].Exists = kFalse;
}

void NovaEnding(Game& g) {
  ShowMessage(g, 2,
              "As Eiffel fires its last shots at Theseus, large thermonuclear reactions transform Theseus into a hot, "
              "burning star.",
              "picDieCrete1");
  ShowMessage(g, 2,
              "Since Theseus is too unstable to be a star it quickly colapses in on itself, releasing a massive shock "
              "wave that destroys all of the inner planets.",
              "picDieCrete2");
  Failure(g, "You have failed to perform your duties as leader because all of your colonies have been destroyed.");
}

void StarDestroyerEnding(Game& g) {
  ShowMessage(g, 2,
              "The aliens have finally built a large star destroyer.  As it is launched from Ares, nothing is powerful "
              "enough to stop it.",
              "picDieAlien1");
  ShowMessage(g, 2, "Your sensors detect the vessel moving towards Kalvoris. You finally understand the aliens' plan.",
              "picDieAlien2");
  ShowMessage(g, 2,
              "The aliens plan to destroy Kalvoris, they are trying to destabilize the storm field that surrounds the "
              "Lyrath stars, so they can leave.",
              "picDieAlien3");
  Failure(g, kSolarSystemLost);
}

void AsteroidEnding(Game& g) {
  ShowMessage(g, 2, "Ha Ha - you suck.  Asteroids hit Plymouth.", "picAsteroids1");
  Failure(g, kSolarSystemLost);
}

// One call is one turn for every countdown above; a second call in the same turn would age them
// all twice. FirstTurn comes last because it can hold the turn until the Science window closes.
void RunStory(Game& g) {
  RunDisasterPass(g);
  Boredom(g);
  Terraforming(g);
  AliensFound(g);
  AASAScan(g);
  Nova(g);
  TheraArrays(g);
  AASAUprising(g);
  DelosVirus(g);
  StarDestroyer(g);
  Asteroid(g);
  Celebration(g);
  FirstTurn(g);
}

}  // namespace kv
