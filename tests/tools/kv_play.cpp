// kv_play: plays the real rules from a script on standard input, one command a
// line, with the scripted player, and prints what the player is shown and the
// state as JSON.
#include <iostream>
#include <limits>
#include <set>
#include <sstream>

#include "PlayCommands.h"
#include "player/Interaction.h"
#include "state/Reflect.h"

namespace kv::play {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> m;
  return m;
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  std::string x;
  while (in >> x) w.push_back(x);
  return w;
}

bool WholeNumber(const std::string& word, long& n) {
  try {
    std::size_t used = 0;
    n = std::stol(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

bool WholeNumber(const std::string& word, int& n) {
  long l = 0;
  if (!WholeNumber(word, l) || l < std::numeric_limits<int>::min() || l > std::numeric_limits<int>::max()) return false;
  n = static_cast<int>(l);
  return true;
}

bool TurnsArg(Script& s, const std::string& a, long& n, const std::string& cmd) {
  n = 1;
  if (a.empty() || (WholeNumber(a, n) && n >= 0 && n <= 100000)) return true;
  s.Error(cmd + " takes a number of turns from 0 to 100000 (" + a + ")");
  return false;
}

bool ColonyArg(Script& s, const std::string& word, int& index) {
  if (!WholeNumber(word, index)) {
    s.Error("not a colony index: " + word);
    return false;
  }
  if (index < 0 || index > s.g.ColonyUpper || index >= static_cast<int>(s.g.Colonies.size())) {
    s.Error("no colony " + word);
    return false;
  }
  if (index == s.g.ColonyUpper || s.g.Colonies[static_cast<std::size_t>(index)].Name.empty()) {
    s.Error("no colony " + word + ": the blank last entry of the colonies");
    return false;
  }
  return true;
}

void Script::Flush() {
  for (; printed < player.log.size(); ++printed) out << player.log[printed] << "\n";
}

namespace {

KV_PLAY_COMMAND("seed", [](Script& s, const std::string& a) {
  try {
    s.g.rng.Seed(std::stoull(a));
  } catch (...) {
    s.Error("seed needs a number");
  }
});

KV_PLAY_COMMAND("answer", [](Script& s, const std::string& a) {
  // The next question gets yes/no, the next line input gets the text; a text
  // in double quotes is taken as it stands, blanks at either end included.
  if (a == "yes" || a == "no") s.player.yesNoAnswers.push_back(a == "yes");
  else if (a.size() >= 2 && a.front() == '"' && a.back() == '"') s.player.lineAnswers.push_back(a.substr(1, a.size() - 2));
  else s.player.lineAnswers.push_back(a);
});

KV_PLAY_COMMAND("set", [](Script& s, const std::string& a) {
  // A path may hold blanks ("Technologies.Counters.Jet Propulsion") and so may
  // a value ("Corinthian Asteroids"). A value in double quotes is taken as it
  // stands; otherwise the path is the longest leading part of the line that
  // names a field ("Technologies.Counters.Energy Shield 2 (Building) -1" sets
  // "Energy Shield 2 (Building)", not "Energy Shield 2"), and the rest of the
  // line is the value.
  std::string err = "set needs PATH VALUE";
  if (a.size() >= 2 && a.back() == '"') {
    const auto open = a.rfind('"', a.size() - 2);
    if (open != std::string::npos && open > 0 && a[open - 1] == ' ')
      err = SetStateField(s.g, Trim(a.substr(0, open)), a.substr(open + 1, a.size() - open - 2));
  } else {
    for (auto sp = a.rfind(' '); sp != std::string::npos && sp > 0; sp = a.rfind(' ', sp - 1)) {
      err = SetStateField(s.g, Trim(a.substr(0, sp)), Trim(a.substr(sp + 1)));
      if (err != kNoSuchField) break;
    }
  }
  NormaliseFlags(s.g);  // a flag holds -1 or 0, whatever was typed
  if (!err.empty()) s.Error(err + " (" + a + ")");
});

KV_PLAY_COMMAND("dump", [](Script& s, const std::string&) { s.out << StateToJson(s.g) << "\n"; });

KV_PLAY_COMMAND("events", [](Script& s, const std::string&) {
  for (int i = 0; i < EventsQueue::kEntries; ++i) {
    const std::string e = s.g.Events.GetEvent(i);
    if (e == "Empty") break;
    s.out << "event " << i << ": " << e << "\n";
  }
});

}  // namespace
}  // namespace kv::play

int main() {
  kv::test::TestGame tg(1);
  kv::play::Script s{tg.g, tg.player, std::cout};
  kv::play::UseScriptMusicClock(s);
  kv::play::PlayBattleWindowsThrough(s);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto b = line.find_first_not_of(' ');
    if (b == std::string::npos || line[b] == '#') continue;
    line = line.substr(b);
    const auto sp = line.find(' ');
    const std::string cmd = line.substr(0, sp);
    const std::string args = sp == std::string::npos ? "" : kv::Trim(line.substr(sp + 1));
    auto& cmds = kv::play::Commands();
    auto it = cmds.find(cmd);
    if (it == cmds.end()) {
      s.Error("unknown command " + cmd);
      continue;
    }
    // A battle window holds the colony screen: only its own buttons, the
    // battle's and the read-outs (and the script's fixtures) go on.
    static const std::set<std::string> kWhileHeld = {
        "lobby", "beaten", "wave", "battle", "dump", "events", "fleet", "vessels", "colonies", "rivals",
        "knowledge", "storyline", "chart", "sector", "science", "points", "slots", "set", "seed", "answer"};
    if (const char* held = kv::play::BattleWindowInFront(); held && !kWhileHeld.count(cmd)) {
      s.Error(cmd + ": the colony screen is held while " + held + " is open");
      continue;
    }
    try {
      it->second(s, args);
    } catch (const kv::GameEnded&) {
      s.Flush();
      std::cout << "game ended\n";
      return 0;
    }
    s.Flush();
  }
  return 0;
}
