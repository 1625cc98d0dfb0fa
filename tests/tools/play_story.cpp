// kv_play: the story step, natural disasters and the talks of the Diplomacy
// window.
#include <algorithm>
#include <sstream>
#include <string>

#include "PlayCommands.h"
#include "colony/Government.h"
#include "player/Interaction.h"
#include "rivals/Diplomacy.h"
#include "rivals/Disasters.h"
#include "rivals/Rivals.h"

namespace kv::play {
namespace {

// story [N]: N turns of the story step alone, the turn number +1 each.
KV_PLAY_COMMAND("story", [](Script& s, const std::string& a) {
  long n = 1;
  if (!TurnsArg(s, a, n, "story")) return;
  for (long i = 0; i < n && !s.g.Ending; ++i) {
    s.g.CountTurn();
    try {
      RunStoryEvents(s.g);
    } catch (const GameEnded&) {
      s.Flush();
      s.out << "the game has ended on turn " << s.g.TurnNumber << "\n";
      return;
    }
    s.Flush();
  }
});

// storyline: the story's countdowns and what it has told.
KV_PLAY_COMMAND("storyline", [](Script& s, const std::string&) {
  const Game& g = s.g;
  const StoryFlags& f = g.StoryState;
  s.out << "turn " << g.TurnNumber << " disasters " << f.Disasters << "\n"
        << "nova " << f.NovaCountdown << " warned " << g.NovaWarned << "/" << g.NovaEarlyWarned << "/"
        << g.NovaWarned50 << "/" << g.NovaWarned6 << " threat " << g.SEAMLeaderThreat << "\n"
        << "arrays " << f.ArraysCountdown << " warned " << g.ArraysWarned << " fired " << g.ArraysFired
        << " destroyed " << f.ArraysNEDestroyed << "/" << f.ArraysCentralDestroyed << "\n"
        << "virus " << f.VirusCountdown << " active " << f.VirusActive << " over " << f.VirusOver << "\n"
        << "star destroyer " << f.StarDestroyerCountdown << " notes " << g.StarDestroyerNotes[0]
        << g.StarDestroyerNotes[1] << g.StarDestroyerNotes[2] << g.StarDestroyerNotes[3] << "\n"
        << "asteroid " << g.AsteroidCountdown << " terra units " << g.TerraUnits << " done " << f.TerraformDone
        << "\n";
});

// disaster C NAME: one disaster (e.g. "Earthquake") applied to colony C.
KV_PLAY_COMMAND("disaster", [](Script& s, const std::string& a) {
  const auto sp = a.find(' ');
  int c = -1;
  if (sp == std::string::npos) {
    s.Error("disaster needs a colony index and a disaster name (" + a + ")");
    return;
  }
  if (!ColonyArg(s, a.substr(0, sp), c)) return;
  // Only what the story's disaster pass could bring on this colony.
  const Colony& colony = s.g.Colonies[static_cast<std::size_t>(c)];
  const std::string name = Trim(a.substr(sp + 1));
  const auto possible = BodyDisasters(colony.Planet);
  if (std::find(possible.begin(), possible.end(), name) == possible.end()) {
    std::string all;
    for (const auto& p : possible) all += (all.empty() ? "" : ", ") + p;
    s.Error("no " + name + " strikes " + colony.Planet + " (its disasters: " + (all.empty() ? "none" : all) + ")");
    return;
  }
  if (ShieldedFromDisasters(colony)) {
    s.Error(colony.Name + " has a finished Energy Shield: no disaster strikes it");
    return;
  }
  ApplyDisaster(s.g, name, c);
  s.Flush();
});

// The Government window's "&Meet" on a party of its contact list, which opens
// the Diplomacy window with that partner (a party never met is now at "War
// Passive", and met). False, with what the player was shown, when no talk opens.
bool Partner(Script& s, const std::string& nation, std::string& caption) {
  const auto parties = ContactParties(s.g);
  if (nation == "None" || std::find(parties.begin(), parties.end(), nation) == parties.end()) {
    std::string all;
    for (const auto& p : parties) all += (all.empty() ? "" : ", ") + p;
    s.Error("the Government window's contact list offers no " + (nation.empty() ? "party" : nation) + " (it offers " +
            all + ")");
    return false;
  }
  if (!MeetParty(s.g, nation)) {  // the aliens do not answer
    s.Flush();
    s.Error("no talk opens with " + nation);
    return false;
  }
  caption = LeaderCaption(nation);
  return true;
}

bool Listed(const TalkTopics& t, const std::string& topic) {
  return std::find(t.topics.begin(), t.topics.end(), topic) != t.topics.end();
}

// topics NATION: the Diplomacy window's relation line and topic list.
KV_PLAY_COMMAND("topics", [](Script& s, const std::string& a) {
  std::string caption;
  if (!Partner(s, a, caption)) return;
  const TalkTopics t = ListTalkTopics(s.g);
  s.out << t.relationLine << "\n";
  for (const auto& topic : t.topics) s.out << "  " << topic << "\n";
});

// talk NATION TOPIC: Do It on a listed topic; shows the answer, then the mood.
KV_PLAY_COMMAND("talk", [](Script& s, const std::string& a) {
  const auto sp = a.find(' ');
  std::string caption;
  if (!Partner(s, a.substr(0, sp), caption)) return;
  const std::string topic = sp == std::string::npos ? std::string() : a.substr(sp + 1);
  const TalkTopics t = ListTalkTopics(s.g);
  if (!Listed(t, topic)) {
    s.Error("\"" + topic + "\" is not in the list at " + t.relationLine);
    return;
  }
  if (topic != "Give Gift") DoTalkTopic(s.g, caption, topic, LeaderPicture(s.g.CurrentTalk.Agency));
  s.Flush();
  const Game& g = s.g;
  s.out << "moods AASA " << g.AASAMood << " SEAM " << g.SEAMMood << " URF " << g.RebelMood << "; words "
        << g.AASARelation << " / " << g.SEAMRelation << " / " << g.RebelRelation << "\n";
});

const char* const kGiftKeys[GiftKinds] = {"ore", "power", "air", "food", "people", "funds"};

// gift NATION [ore=N] [power=N] [air=N] [food=N] [people=N] [funds=N]: the gift
// panel's bars moved to the amounts, then "&Give".
void Gift(Script& s, const std::string& a) {
  std::istringstream in(a);
  std::string nation, item, caption;
  in >> nation;
  if (!Partner(s, nation, caption)) return;
  // The gift panel opens by "Give Gift" in the topic list.
  if (const TalkTopics t = ListTalkTopics(s.g); !Listed(t, "Give Gift")) {
    s.Error("\"Give Gift\" is not in the list at " + t.relationLine);
    return;
  }
  GiftAmounts amounts{};
  while (in >> item) {
    const auto eq = item.find('=');
    int kind = -1;
    for (int k = 0; k < GiftKinds; ++k)
      if (item.substr(0, eq) == kGiftKeys[k]) kind = k;
    int v = -1;
    if (kind < 0 || eq == std::string::npos || !WholeNumber(item.substr(eq + 1), v) || v < 0 || v > 100) {
      s.Error("gift amounts are ore, power, air, food, people or funds = 0 to 100 (" + item + ")");
      return;
    }
    SetGiftAmount(s.g, amounts, kind, v);
  }
  GiveGift(s.g, caption, amounts);
  s.Flush();
  s.out << "moods AASA " << s.g.AASAMood << " SEAM " << s.g.SEAMMood << " URF " << s.g.RebelMood << "\n";
}
KV_PLAY_COMMAND("gift", Gift);

}  // namespace
}  // namespace kv::play
