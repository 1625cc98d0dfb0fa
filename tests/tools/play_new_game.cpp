// kv_play: the new game.
#include "PlayCommands.h"
#include "colony/Founding.h"
#include "game/NewGame.h"

namespace kv::play {
namespace {
KV_PLAY_COMMAND("new", [](Script& s, const std::string&) {
  // New while a world exists restarts the program (a fresh process); one run
  // of the driver is one program, so it plays one new game.
  if (s.g.WorldExists()) {
    s.Error("new: a world exists already; a second new game needs a run of its own");
    return;
  }
  // The main menu's first showing, then its New: the colony screen's load makes
  // the first colony and the rival nations.
  StartNewGame(s.g);
  // The load's drawing of the first screen is not worth printing.
  s.printed = s.player.log.size();
});
}  // namespace
}  // namespace kv::play
