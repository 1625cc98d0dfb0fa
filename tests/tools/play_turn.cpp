// kv_play: taking turns.
#include "PlayCommands.h"
#include "game/Turn.h"

namespace kv::play {
namespace {
// turn [N] [timer]: N turns (1 by default) as the one-turn button takes them,
// or as the auto-turn timer does with "timer".
KV_PLAY_COMMAND("turn", [](Script& s, const std::string& a) {
  long n = 1;
  TurnForm form = TurnForm::Button;
  for (const std::string& w : Words(a)) {
    if (w == "timer") {
      form = TurnForm::Timer;
      continue;
    }
    if (!WholeNumber(w, n) || n < 0 || n > 100000) {
      s.Error("turn takes a number of turns from 0 to 100000 and \"timer\" (" + a + ")");
      return;
    }
  }
  for (long i = 0; i < n; ++i) {
    if (!RunTurn(s.g, form)) {
      s.Error("no turn can start now");
      return;
    }
    s.Flush();
    s.out << "Turn: " << s.g.Turns() << "\n";  // as the colony screen's label
  }
});
}  // namespace
}  // namespace kv::play
