/*
 * Finishes probe missions as a step of the turn. ProcessProbeArrivals counts each running scan
 * down and, when one runs out, picks the mission by the first two letters of its code. The outcome
 * goes into the probe counters or a new colony, and is told in message boxes and events. Those
 * boxes let other handlers run, so data is copied out of the fleet, or fetched again by index,
 * instead of being held by reference.
 */
#include "survey/Survey.h"

#include "colony/Founding.h"
#include "player/Interaction.h"

namespace kv {

namespace {

struct Contact {
  const char* body;
  const char* place;  // as the texts name the body
  const char* portrait;
  const char* greeting;
};

constexpr const char* kURFGreeting =
    "Greetings, ULSA leader.  I am the United Rebel Force leader.  We have broken away from AASA, who live on "
    "Delos, and we will not tolerate any friendship between ULSA and AASA.  We will be watching you.";
constexpr const char* kAASAGreeting =
    "Greetings, ULSA leader.  I am the AASA leader.  So ULSA has finally made it to Kalvoris.  Salamis is a dead "
    "planet, and nobody knows how a living planet could suddenly die.  Good luck.";
constexpr const char* kSEAMGreeting =
    "Greetings, ULSA leader.  I am the SEAM leader.  It is good to see that ULSA has also made it to Kalvoris.  "
    "What happened to Salamis is a mystery; perhaps you will be the one to solve it.  Until next time.";

// Tells a first contact in a fixed order: the advisor's report, the event, then the other leader's
// greeting under its own portrait.
void TellContact(Game& g, const std::string& place, const char* portrait, const char* greeting) {
  ShowMessage(g, 1,
              "After probing " + place +
                  ", we believe that we have located some form of civilization.  You can now attempt to "
                  "communicate with them through diplomatic channels.",
              "picAdvisor");
  AddEvent(g, "After probing " + place + ", you have located some form of civilization.");
  ShowMessage(g, 1, greeting, portrait);
}

// A whole-body probe of body B (a copy: the boxes let other handlers run).
void WholeBodyProbe(Game& g, const std::string body) {
  // Without StealthProbe the early return leaves the probe count of Ares untouched; the caller
  // still spends the probe.
  if (body == "Ares" && g.Technologies.Get(Tech::StealthProbe) == 0) {
    ShowMessage(g, 1, "The Probe that we sent to the moon Ares has vanished.  No one has any explanation.",
                "picAdvisor1");
    AddEvent(g, "The Probe we sent to the moon Ares has vanished.");
    g.StoryState.AresProbesLost = Sat16(g.StoryState.AresProbesLost + 1);
    return;
  }
  if (auto idx = ProbeCountIndex(body)) {
    Int16& count = g.ProbeKnowledge.ProbeCount[*idx];
    count = Sat16(count + 1);
    // The count has just been raised, so 1 means the first probe of this body and a contact is
    // told once. The Rebel greeting also needs RebelBase to be on that very body.
    if (count == 1) {
      if (body == "Tempus" && g.RebelBase.Planet == "Tempus")
        TellContact(g, "Tempus", "picRebelAdvisor", kURFGreeting);
      else if (body == "Corinthian Asteroids" && g.RebelBase.Planet == "Corinthian Asteroids")
        TellContact(g, "the Corinthian Asteroids", "picRebelAdvisor", kURFGreeting);
      else if (body == "Delos")
        TellContact(g, "Delos", "picAASAAdvisor", kAASAGreeting);
      else if (body == "Samos")
        TellContact(g, "Samos", "picSEAMAdvisor", kSEAMGreeting);
    }
  }
  ShowMessage(g, 2, "One of our Probes has finished probing " + body + ".  Find details in the Solar Chart.",
              "picScanPlan");
  AddEvent(g, "One of our Probes has finished probing " + body + ".");
}

void SectorScan(Game& g, const Probe& p) {
  const std::string body = p.Dest.Planet;
  // A body without a scan block raises no counter, yet its result is still told below.
  if (auto block = SectorScanIndex(body)) {
    for (int s = 0; s < kSectorCount; ++s) {
      if (!IsTrue(p.Dest.Sector[s])) continue;
      Int16& n = g.ProbeKnowledge.SectorScans[*block * kSectorCount + s];
      n = Sat16(n + 1);
    }
  }
  // The last two characters name the sector in the text: a code ending in NW gives "NW". The
  // length test is needed because substr throws when its start lies past the end.
  const std::string code = p.MissionCode.size() >= 2 ? p.MissionCode.substr(p.MissionCode.size() - 2) : "";
  ShowMessage(g, 2,
              "One of our Probes has finished probing " + body + ", " + code +
                  " sector.  Find details in the Solar Chart.",
              "picScanSector");
  AddEvent(g, "One of our Probes has finished probing " + body + ", " + code + " sector.");
}

// The new colony. The probe is passed by index: the boxes let other handlers
// run, and the fleet may not be held by reference across them.
void FoundColony(Game& g, int probeIndex) {
  const std::string body = g.PlayerFleet.Probes[probeIndex].Dest.Planet;
  const SectorFlags sector = g.PlayerFleet.Probes[probeIndex].Dest.Sector;
  GenerateColonyGround(g);
  const int k = g.ColonyUpper - 1;
  InitColonyResources(g, k);
  const std::string name = AskColonyName(g, "Enter a name for your new colony at " + body + ".");
  // The reference is taken only after the name box has closed, so it is not held while other
  // handlers run.
  Colony& c = g.Colonies[k];
  c.Name = name;
  c.Planet = body;
  c.Sector = sector;
  ShowMessage(g, 2, "Colony " + name + " has been established.", "picNewCol");
  AddEvent(g, "Colony " + name + " was established.");
  RefreshScreen(g, ScreenPart::ColonyList);
}

}  // namespace

void ProcessProbeArrivals(Game& g) {
  const int upper = g.PlayerFleet.ProbeUpper;
  for (int i = 0; i <= upper; ++i) {
    // upper is read once, but a box may have let the fleet change, so the real size is tested
    // before each probe.
    if (i >= static_cast<int>(g.PlayerFleet.Probes.size())) break;
    {
      Probe& p = g.PlayerFleet.Probes[i];
      // 0 means that no scan is running. A countdown of 7 goes to 4, 1 and -2 over three calls,
      // and the mission ends on the third.
      if (p.ScanCountdown != 0) p.ScanCountdown = Sat16(p.ScanCountdown - 3);
      if (p.ScanCountdown >= 0) continue;
    }
    const std::string mission = g.PlayerFleet.Probes[i].MissionCode.substr(0, 2);
    if (mission == "PP") {
      WholeBodyProbe(g, g.PlayerFleet.Probes[i].Dest.Planet);
    } else if (mission == "PS") {
      const Probe copy = g.PlayerFleet.Probes[i];
      SectorScan(g, copy);
    } else if (mission == "CO") {
      FoundColony(g, i);
    }
    // Fetched anew after the boxes. The probe is spent whatever its code was, also when no branch
    // matched.
    Probe& p = g.PlayerFleet.Probes[i];
    p.Exists = kFalse;
    p.ScanCountdown = 0;
  }
}

}  // namespace kv
