// kv_play: research, through the Science window's own rules.
#include <algorithm>

#include "PlayCommands.h"
#include "research/Research.h"

namespace kv::play {
namespace {

// science: the Science window's list, one entry a line with its status line.
KV_PLAY_COMMAND("science", [](Script& s, const std::string&) {
  s.out << "CurrentTopic: " << s.g.Technologies.CurrentTopic << "\n";
  for (const std::string& entry : ScienceTopicList(s.g)) s.out << entry << ": " << TopicStatus(s.g, entry) << "\n";
});

// research TOPIC: the Science window's " &Research" on the entry TOPIC. An
// entry the window does not list is refused; "Win Game" runs the winning end
// (without the closing titles, which need a screen).
KV_PLAY_COMMAND("research", [](Script& s, const std::string& a) {
  const auto list = ScienceTopicList(s.g);
  if (std::find(list.begin(), list.end(), a) == list.end()) return s.Error("the Science window does not list " + a);
  try {
    if (ChooseResearchTopic(s.g, a, TopicStatus(s.g, a)) == ResearchChoice::WinGame) WinGame(s.g, nullptr);
  } catch (const GameEnded&) {
    s.Flush();
    s.out << "the game has ended\n";
    return;
  }
  s.Flush();
});

// study [N]: N turns (default 1) of the research step alone, the turn number
// +1 each; the Science window that a completion opens is closed at once.
KV_PLAY_COMMAND("study", [](Script& s, const std::string& a) {
  long n = 1;
  if (!TurnsArg(s, a, n, "study")) return;
  for (long i = 0; i < n; ++i) {
    s.g.CountTurn();
    try {
      AdvanceResearch(s.g);
    } catch (const GameEnded&) {
      s.Flush();
      s.out << "the game has ended\n";
      return;
    }
    if (s.player.log.size() > s.printed) {
      s.Flush();
      s.out << "Turn: " << s.g.Turns() << "\n";
    }
  }
});

// points: the research points of one pass, the partners' tech-upgrade
// countdowns, and the default weapons of the sixteen bays.
KV_PLAY_COMMAND("points", [](Script& s, const std::string&) {
  s.out << "Points: " << ResearchPoints(s.g) << "  AASATechUpgrade: " << s.g.AASATechUpgrade
        << "  SEAMTechUpgrade: " << s.g.SEAMTechUpgrade << "  DefaultLoadout:";
  for (std::uint8_t b : s.g.DefaultLoadout.Bay) s.out << " " << static_cast<int>(b);
  s.out << "\n";
});

}  // namespace
}  // namespace kv::play
