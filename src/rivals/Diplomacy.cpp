/*
 * Works out what the player can say to a rival leader and what comes of it. ListTalkTopics turns
 * the relation word into a list of topics, DoTalkTopic carries out the one picked, and GiveGift
 * trades stock for goodwill. The state lies in the Game: each partner has a relation word, which
 * decides most of the topics offered, and a mood number, which decides whether proposals and
 * demands succeed. The list finds its partner by CurrentTalk.Agency, while talk and gifts find it
 * by the window's caption, so both must name the same leader.
 */
#include "rivals/Diplomacy.h"

#include <algorithm>
#include <cmath>

#include "player/Interaction.h"

namespace kv {

namespace {

constexpr const char* kFirstOfficer = "picAdvisor";
constexpr const char* kScienceAdvisor = "picAdvisor1";

// None falls through to the rebels' word, and MoodOf does likewise, so callers rule out None
// first. The result is a reference: assigning to it changes the game.
Text& WordOf(Game& g, TalkPartner p) {
  return p == TalkPartner::AASA ? g.AASARelation : p == TalkPartner::SEAM ? g.SEAMRelation : g.RebelRelation;
}
Int16& MoodOf(Game& g, TalkPartner p) {
  return p == TalkPartner::AASA ? g.AASAMood : p == TalkPartner::SEAM ? g.SEAMMood : g.RebelMood;
}

// A mood that fell below 1 is put back at 2.
void Floor2(Int16& mood) {
  // A mood of exactly 1 stays. Lowering 3 by 5 gives -2, which ends at 2.
  if (mood < 1) mood = 2;
}
void Change(Int16& mood, int by) { mood = Sat16(mood + by); }

// Three answers, AASA / SEAM / URF.
struct Answers {
  const char* aasa;
  const char* seam;
  const char* urf;
  const char* For(TalkPartner p) const { return p == TalkPartner::AASA ? aasa : p == TalkPartner::SEAM ? seam : urf; }
};

// Trade agreements and research treaties are open to these two alone; the URF's ladder ends at a
// peace treaty.
bool Agency(TalkPartner p) { return p == TalkPartner::AASA || p == TalkPartner::SEAM; }

}  // namespace

TalkPartner PartnerByCaption(const std::string& caption) {
  if (caption == "AASA Leader:") return TalkPartner::AASA;
  if (caption == "SEAM Leader:") return TalkPartner::SEAM;
  if (caption == "URF Leader:") return TalkPartner::URF;
  return TalkPartner::None;
}

TalkPartner PartnerByAgency(const std::string& agency) {
  if (agency == "AASA") return TalkPartner::AASA;
  if (agency == "SEAM") return TalkPartner::SEAM;
  if (agency == "Rebels") return TalkPartner::URF;
  return TalkPartner::None;
}

std::string LeaderPicture(const std::string& agency) {
  switch (PartnerByAgency(agency)) {
    case TalkPartner::AASA: return "picAASAAdvisor";
    case TalkPartner::SEAM: return "picSEAMAdvisor";
    case TalkPartner::URF: return "picRebelAdvisor";
    case TalkPartner::None: break;
  }
  return "picNada";
}

TalkTopics ListTalkTopics(Game& g) {
  // The words are compared whole below, so stray blanks would leave a partner without its topics.
  // The trimmed form is written back into the game.
  g.AASARelation = Trim(g.AASARelation);
  g.SEAMRelation = Trim(g.SEAMRelation);
  g.RebelRelation = Trim(g.RebelRelation);
  TalkTopics t;
  const TalkPartner p = PartnerByAgency(g.CurrentTalk.Agency);
  if (p == TalkPartner::None) return t;
  const std::string& word = WordOf(g, p);
  t.relationLine = "Current Relations: " + word;
  auto& l = t.topics;
  if (p == TalkPartner::SEAM && g.StoryState.NovaCountdown > 0) l.push_back("Urge SEAM to stop tests");
  // Needs an outbreak that is not over, and reaches the list only through friendly(), so the AASA
  // offers the cure only at one of the peace words.
  const bool cure = p == TalkPartner::AASA && IsTrue(g.StoryState.VirusActive) && !IsTrue(g.StoryState.VirusOver);
  auto friendly = [&] {
    if (cure) l.push_back("Buy Cure");
    l.insert(l.end(), {"Give Gift", "Demand Tribute", "Declare War"});
  };
  // With SEAM at PeaceOK and a NovaCountdown of 4, the list is the test topic, the trade proposal,
  // cancelling peace, then gift, tribute and war. A word that matches no branch adds nothing.
  if (word == Relation::WarAgressive) {
    l.push_back("Propose Non-aggressions Pact");
  } else if (word == Relation::WarPassive) {
    l.insert(l.end(), {"Propose Peace Treaty", "Cancel Non-aggressions Pact"});
  } else if (word == Relation::PeaceOK) {
    if (p == TalkPartner::URF) {
      l.insert(l.end(), {"Cancel Peace Treaty", "Give Gift", "Demand Tribute", "Declare War"});
    } else {
      l.insert(l.end(), {"Propose Trade Agreement", "Cancel Peace Treaty"});
      friendly();
    }
  } else if (word == Relation::PeaceGood && p != TalkPartner::URF) {
    l.insert(l.end(), {"Propose Research Treaty", "Cancel Trade Agreement"});
    friendly();
  } else if (word == Relation::PeaceGreat && p != TalkPartner::URF) {
    l.push_back("Cancel Research Treaty");
    friendly();
  }
  return t;
}

// The relation word is not checked here, so the topic has to come from the list for the present
// word; otherwise a peace proposal could succeed straight from WarAgressive. Topics match by exact
// text, and one not open to the partner runs through to the last return. True goes with the topics
// that can change the relation word, even when the leader refuses.
bool DoTalkTopic(Game& g, const std::string& partnerCaption, const std::string& topic,
                 const std::string& leaderPicture) {
  const TalkPartner p = PartnerByCaption(partnerCaption);
  if (p == TalkPartner::None || topic.empty()) return false;
  Text& word = WordOf(g, p);
  Int16& mood = MoodOf(g, p);
  auto answer = [&](const char* text) { ShowMessage(g, 1, text, leaderPicture); };

  if (topic == "Propose Non-aggressions Pact") {
    if (mood > 30) {
      word = std::string(Relation::WarPassive);
      // The mood becomes 45 whatever it was, which already clears the 40 that a peace treaty asks
      // for.
      mood = 45;
      answer(Answers{"We accept your terms.  This war is not necessary.", "We accept terms.  We value peace.",
                     "We accept terms."}
                 .For(p));
    } else if (p == TalkPartner::SEAM) {
      answer("No!  You do not deserve peace!");
    } else {
      answer(p == TalkPartner::AASA ? "I would rather die than make peace with you!" : "No!");
      // Asking again wears the AASA and the URF down: from 28, three refusals bring the mood to
      // 31, and the fourth proposal is accepted.
      Change(mood, 1);
      Floor2(mood);
    }
    return true;
  }
  if (topic == "Propose Peace Treaty") {
    if (mood > 40) {
      word = std::string(Relation::PeaceOK);
      Change(mood, 10);
      answer(Answers{"We accept your terms.  We welcome your friendship.",
                     "Yes, we welcome your friendship.  Our relations are now formalized.",
                     "Our relations are now formalized."}
                 .For(p));
    } else {
      answer(Answers{"No, we distrust you too much.", "No, we have no need for more traitorous friends.",
                     "No, we need no formalized relations with you."}
                 .For(p));
    }
    return true;
  }
  if (topic == "Propose Trade Agreement" && Agency(p)) {
    if (mood > 60) {
      word = std::string(Relation::PeaceGood);
      Change(mood, 5);
      answer(p == TalkPartner::AASA
                 ? "Very well, trade lines will be opened.  Trade will be streamlined through our main colonies."
                 : "Trade lines will be opened.  Trade will be streamlined through our main colonies.");
    } else {
      Change(mood, -1);
      Floor2(mood);
      answer(p == TalkPartner::AASA ? "We do not need to trade with you." : "No, we have no need to trade with you.");
    }
    return true;
  }
  if (topic == "Propose Research Treaty" && Agency(p)) {
    if (mood > 70) {
      word = std::string(Relation::PeaceGreat);
      Change(mood, 10);
      answer("We agree, a Research Treaty would be beneficial to both of us.  We can help each other research faster "
             "and invent the newest technologies together!");
    } else {
      answer(p == TalkPartner::AASA ? "No.  We do not believe that this is necessary."
                                    : "No, we see no need for a Research Treaty right now.");
    }
    return true;
  }
  // Cancelling the pact counts as declaring war. A mood of 60 drops to 20, one of 30 to -10 and so
  // to 2.
  if (topic == "Declare War" || topic == "Cancel Non-aggressions Pact") {
    word = std::string(Relation::WarAgressive);
    Change(mood, -40);
    Floor2(mood);
    ShowMessage(g, 1,
                Answers{"You have just declared war on the AASA.", "You have just declared war on SEAM.",
                        "You have just declared war on the URF."}
                    .For(p),
                kFirstOfficer);
    return true;
  }
  if (topic == "Cancel Peace Treaty") {
    // The mood drops before the word is chosen: 35 becomes 20 and gives WarPassive, while 34
    // becomes 19 and gives WarAgressive.
    Change(mood, -15);
    Floor2(mood);
    word = std::string(mood >= 20 ? Relation::WarPassive : Relation::WarAgressive);
    answer(Answers{"So, you do not want peace? Very well!", "Our Peace Treaty is now terminated.  That was very unwise!",
                   "Very well, our relations are now terminated."}
               .For(p));
    return true;
  }
  if (topic == "Cancel Trade Agreement" && Agency(p)) {
    word = std::string(Relation::PeaceOK);
    Change(mood, -5);
    Floor2(mood);
    answer(p == TalkPartner::AASA ? "Very well.  Our trading lines are now closed."
                                  : "Very well.  Our trade lines will be terminated.");
    return true;
  }
  if (topic == "Cancel Research Treaty" && Agency(p)) {
    word = std::string(Relation::PeaceGood);
    // Set, not lowered: a mood of 90 falls to 50, and one of 30 rises to it.
    mood = 50;
    answer(p == TalkPartner::AASA ? "Very well, out Research Treaty is canceled."
                                  : "Very well.  I guess you do not value knowledge, it is your loss.");
    return true;
  }
  if (topic == "Demand Tribute") {
    if (mood > 50) {
      if (IsTrue(g.MonetaryGovernment)) {
        g.Money = Sat32(static_cast<long long>(g.Money) + 50);
        answer(p == TalkPartner::AASA ? "We will give you fifty money units to show our appreciation."
                                      : "We will give you fifty money units to show are appreciation.");
      } else {
        if (!g.Colonies.empty()) g.Colonies[0].Ore = Sat16(g.Colonies[0].Ore + 50);
        answer("We will give you fifty ore as our gratitude of you is high.");
      }
      Change(mood, -5);
      Floor2(mood);
    } else if (p == TalkPartner::AASA) {
      answer("How dare you demand tribute from us!  You should brush up on you diplomatic skills, child!");
      Change(mood, -5);
      Floor2(mood);
    } else if (p == TalkPartner::SEAM) {
      answer("No, we will not give you gifts!  What kind of a diplomat are you?");
      Change(mood, -5);
      // Refused demands have their own lower limits. SEAM goes back to 4 from anything below 1,
      // the URF to 10 only from below 0, so a URF mood of 3 stays at 0 while one of 2 ends at 10.
      if (mood < 1) mood = 4;
    } else {
      answer("No, we will not give you tribute.");
      Change(mood, -3);
      if (mood < 0) mood = 10;
    }
    return false;
  }
  if (topic == "Buy Cure" && p == TalkPartner::AASA) {
    if (g.Colonies.empty()) return false;
    Colony& c = g.Colonies[0];
    // All four stocks are checked before anything is taken, so the plain casts below cannot go
    // under 0: 500 leaves 0, and 499 of a single stock holds up the whole deal.
    if (c.Ore >= 500 && c.Power >= 500 && c.Air >= 500 && c.Food >= 500) {
      answer("Very well, you may have the cure to the virus that has attacked your colonists.");
      ShowMessage(g, 1, "Nice job, sir.  The plague has been eliminated.  The quarantine has been removed.",
                  kScienceAdvisor);
      g.StoryState.VirusOver = kTrue;
      c.Ore = static_cast<Int16>(c.Ore - 500);
      c.Power = static_cast<Int16>(c.Power - 500);
      c.Air = static_cast<Int16>(c.Air - 500);
      c.Food = static_cast<Int16>(c.Food - 500);
    } else {
      answer("We are willing to give you the cure once you have enough resources to pay us.  We want 500 ore, power, "
             "air, and food.  Once you have this, you may purchase the cure.");
    }
    return false;
  }
  if (topic == "Urge SEAM to stop tests" && p == TalkPartner::SEAM) {
    // Both numbers are drawn before the test, so the generator moves on by two whatever the mood.
    const double r1 = g.rng.Rnd();
    const double r2 = g.rng.Rnd();
    // At a mood of 105 the product is 0 and SEAM agrees for certain. Above 105 it agrees on about
    // one try in three, when 3 * r2 is below 1. Below 105 only an r1 of exactly 0 brings a yes.
    const bool agreed = std::abs(105 - mood) * r1 == 0 || (mood > 105 && IntFloor(3 * r2) == 0);
    if (agreed) {
      answer("Very well, we will stop our experiments.");
      g.StoryState.NovaCountdown = -1;
      ShowMessage(g, 1, "Nice job, Commander!  You have saved the solar system!", kScienceAdvisor);
      Change(mood, -12);
    } else {
      answer("No, we will not stop our tests.  We have every right to do them and, they are not causing any harm!  "
             "Please leave your nose out of our internal affairs!");
      Change(mood, -1);
    }
    if (mood < 0) mood = 10;
    return false;
  }
  return false;
}

const std::array<const char*, GiftKinds> kGiftCaptions = {"Ore: ", "Power: ", "Air: ", "Food: ", "People: ", "Funds: "};

bool SetGiftAmount(const Game& g, GiftAmounts& amounts, int kind, int value) {
  if (kind < 0 || kind >= GiftKinds) return false;
  long long stock = 0;
  if (kind == GiftFunds) {
    stock = g.Money;
  } else if (!g.Colonies.empty()) {
    const Colony& c = g.Colonies[0];
    // Listed in GiftKind order so that kind can index it; funds, the last kind, come from the
    // treasury above.
    const Int16 stocks[] = {c.Ore, c.Power, c.Air, c.Food, c.People};
    stock = stocks[kind];
  }
  // The whole stock cannot be promised: with 40 ore, 39 is accepted, while 40 is refused and the
  // former amount stays.
  if (value >= stock) return false;
  amounts[kind] = static_cast<Int16>(value);
  return true;
}

void GiveGift(Game& g, const std::string& partnerCaption, GiftAmounts& amounts) {
  // An amount set before the panel was cancelled may exceed what is left now
  // (a cure bought meanwhile): nobody gives what the colony does not have.
  if (!g.Colonies.empty()) {
    const Colony& c = g.Colonies[0];
    const Int16 stocks[] = {c.Ore, c.Power, c.Air, c.Food, c.People};
    // std::clamp needs an upper bound that is not below its lower one, hence the max with 0. An
    // amount of 30 with 12 left becomes 12, and a negative stock gives 0.
    for (int k = 0; k < GiftFunds; ++k) amounts[k] = std::clamp<Int16>(amounts[k], 0, std::max<Int16>(stocks[k], 0));
  } else {
    for (int k = 0; k < GiftFunds; ++k) amounts[k] = 0;
  }
  amounts[GiftFunds] = static_cast<Int16>(std::clamp<long long>(amounts[GiftFunds], 0, std::max<long long>(g.Money, 0)));
  int total = 0;
  for (Int16 a : amounts) total += a;
  if (total == 0) {
    ShowMessage(g, 0, "You generously give a gift of nothing.", "picNada");
  } else {
    ShowMessage(g, 0, total > 100 ? "You generously give a large gift." : "You generously give a small gift.",
                "picNada");
    if (!g.Colonies.empty()) {
      Colony& c = g.Colonies[0];
      c.Ore = Sat16(c.Ore - amounts[GiftOre]);
      c.Power = Sat16(c.Power - amounts[GiftPower]);
      c.Air = Sat16(c.Air - amounts[GiftAir]);
      c.Food = Sat16(c.Food - amounts[GiftFood]);
      c.People = Sat16(c.People - amounts[GiftPeople]);
    }
    g.Money = Sat32(static_cast<long long>(g.Money) - amounts[GiftFunds]);
    const TalkPartner p = PartnerByCaption(partnerCaption);
    if (p != TalkPartner::None) {
      Int16& mood = MoodOf(g, p);
      // A quarter of the total, whatever it is made of: 60 people or 60 ore both lift a mood of 40
      // to 55.
      mood = ToInt16(mood + total / 4.0);
    }
  }
  amounts.fill(0);
}

}  // namespace kv
