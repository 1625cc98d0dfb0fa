// kv_play: the rival nations' step of a turn and a listing of the nations.
#include <string>

#include "PlayCommands.h"
#include "rivals/Nations.h"
#include "rivals/Rivals.h"

namespace kv::play {
namespace {

template <class C>
void Colonies(Script& s, const char* nation, const std::vector<C>& arr, Int16 upper) {
  for (std::size_t i = 0; i < arr.size() && static_cast<int>(i) < upper; ++i) {
    const C& c = arr[i];
    s.out << nation << " " << i << ": " << c.Name << " at " << c.Planet << "/" << c.Sector << " exists " << c.Exists
          << " level " << c.Level << " (" << c.LevelCountdown << ") vehicles " << c.VehicleLevel << " ("
          << c.VehicleCountdown << ") day " << c.ExpansionDay << "\n";
  }
}

// nations [N]: N turns (default 1) of the rival nations' step alone, the turn
// number +1 each.
KV_PLAY_COMMAND("nations", [](Script& s, const std::string& a) {
  long n = 1;
  if (!TurnsArg(s, a, n, "nations")) return;
  for (long i = 0; i < n; ++i) {
    s.g.CountTurn();
    RivalsTurn(s.g);
    s.Flush();
  }
});

// relation NATION WORD: the word of AASA, SEAM or URF towards the player, as
// the game stores it ("War Agressive", "Peace Great", ...).
void SetRelation(Script& s, const std::string& a) {
  const auto sp = a.find(' ');
  const std::string nation = a.substr(0, sp);
  const std::string word = sp == std::string::npos ? std::string() : a.substr(sp + 1);
  static const char* kWords[] = {"Never Met", "War Agressive", "War Passive", "Peace OK", "Peace Good", "Peace Great"};
  bool known = false;
  for (const char* w : kWords) known = known || word == w;
  Text* target = nation == "AASA" ? &s.g.AASARelation
                 : nation == "SEAM" ? &s.g.SEAMRelation
                 : nation == "URF"  ? &s.g.RebelRelation
                                    : nullptr;
  if (!target || !known) {
    s.Error("relation needs AASA, SEAM or URF and a relation word (" + a + ")");
    return;
  }
  *target = word;
}
KV_PLAY_COMMAND("relation", SetRelation);

// rivals: tech levels and countdowns, moods, the nine relation words, then
// every rival colony (the blank last entries left out) and the URF base.
KV_PLAY_COMMAND("rivals", [](Script& s, const std::string&) {
  const Game& g = s.g;
  s.out << "turn " << g.TurnNumber << " trade " << g.TradeCounter << "\n";
  s.out << "tech AASA " << g.AASATechLevel << " (" << g.AASATechUpgrade << ") SEAM " << g.SEAMTechLevel << " ("
        << g.SEAMTechUpgrade << ") URF " << g.RebelTechLevel << " aliens " << g.AlienTechLevel << " ("
        << g.AlienTechUpgrade << ")\n";
  s.out << "moods AASA " << g.AASAMood << " SEAM " << g.SEAMMood << " URF " << g.RebelMood << " aliens "
        << g.AlienMood << "\n";
  s.out << "towards the player: AASA " << g.AASARelation << ", SEAM " << g.SEAMRelation << ", URF "
        << g.RebelRelation << "\n";
  s.out << "SEAM-AASA " << g.SEAMAASARelation << "/" << g.AASASEAMRelation << ", SEAM-URF " << g.SEAMRebelRelation
        << "/" << g.RebelSEAMRelation << ", URF-AASA " << g.RebelAASARelation << "/" << g.AASARebelRelation << "\n";
  Colonies(s, "AASA", g.AASAColonies, g.AASAColonyUpper);
  Colonies(s, "SEAM", g.SEAMColonies, g.SEAMColonyUpper);
  Colonies(s, "aliens", g.AlienColonies, g.AlienColonyUpper);
  const RebelColony& b = g.RebelBase;
  s.out << "URF: " << b.Name << " at " << b.Planet << "/" << b.Sector << " exists " << b.Exists << " level "
        << b.Level << " vehicles " << b.VehicleLevel << "\n";
});

}  // namespace
}  // namespace kv::play
