// The running game: the one state, its random source, the player interface and
// the program folder. Every rule takes a Game&.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "state/GameState.h"
#include "state/Random.h"
#include "state/Types.h"

namespace kv {

// Thrown by the rules once the program is ending (defeat, an ending of the
// story, the player's quit), so that no further step of a turn runs. Caught at
// the edge of every handler that calls a rule.
struct GameEnded : std::exception {
  const char* what() const noexcept override { return "the game has ended"; }
};

struct MusicState;  // the play lists and the temporary songs (program/Music.h)
struct Battle;      // the combat objects of the real-time battle (combat/Battle.h)
class PlayerInterface;  // the player interface (player/Player.h)

struct Game : GameState {
  Random rng;
  PlayerInterface* ui = nullptr;
  std::filesystem::path programFolder;  // media, settings, reminders, save slots
  bool Ending = false;                   // the end-of-program path has run
  bool TurnRunning = false;              // a turn is in progress (no turn inside a turn)
  bool FactoryReminderChecked = false;   // the Manufacture window has looked at its reminder this run
  std::shared_ptr<MusicState> music;     // created by the music on first use
  std::shared_ptr<Battle> battle;        // created by the battle on first use

  GameState& State() { return *this; }
  const GameState& State() const { return *this; }
  // A file name of the game: a leading backslash means "in the program folder".
  std::filesystem::path GamePath(const std::string& name) const;
};

// Sets every variable to its new-game value (called once per run by the main
// menu's first showing).
void InitGameState(Game& g);

}  // namespace kv
