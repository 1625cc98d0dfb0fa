// kv_play's command table. Every subsystem adds its own commands in a file of
// this folder with KV_PLAY_COMMAND; a command gets the rest of its line.
#pragma once

#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "common/ScriptedPlayer.h"
#include "state/Game.h"

namespace kv::play {

// The script being played: the game it plays, the player stand-in that
// answers for it, and where its output goes.
struct Script {
  Game& g;
  test::ScriptedPlayer& player;
  std::ostream& out;
  std::size_t printed = 0;  // player log lines already printed
  // Prints what the player was shown since the last call.
  void Flush();
  void Error(const std::string& msg) { out << "error: " << msg << "\n"; }
};

using Command = std::function<void(Script&, const std::string& args)>;
std::map<std::string, Command>& Commands();

struct CommandRegistration {
  CommandRegistration(const char* name, Command fn) { Commands()[name] = std::move(fn); }
};

#define KV_PLAY_CAT2(a, b) a##b
#define KV_PLAY_CAT(a, b) KV_PLAY_CAT2(a, b)
#define KV_PLAY_COMMAND(name, fn) static ::kv::play::CommandRegistration KV_PLAY_CAT(kvPlayCmd_, __LINE__)(name, fn)

// Splits "a b c" at blanks.
std::vector<std::string> Words(const std::string& s);

// Gives the run's music the script's clock (no time passes but by "music wait").
void UseScriptMusicClock(Script& s);

// A whole number written out in full ("12", "-3"; not "12x" or "").
bool WholeNumber(const std::string& word, long& n);
bool WholeNumber(const std::string& word, int& n);
// The "[N]" of a command that runs N turns: nothing for 1, else a number from 0
// to 100000. Says what is wrong and returns false otherwise.
bool TurnsArg(Script& s, const std::string& a, long& n, const std::string& cmd);

// The battle windows that a turn opens (a raid in the nations' step, an attack
// on a warship's arrival) played through at once as a player may: the towers'
// volley, the defence lobby's Surrender or Exit, the attack lobby's Retreat or
// Exit, the beaten colony spared and the vessel sent to the first colony of the
// list; the carrier window's "&Do it" on the option the script chose
// (`carrier`; the resource raid, which the window selects first, until then).
// Each click is printed ("click: Su&rrender").
void PlayBattleWindowsThrough(Script& s);

// The battle window that holds the colony screen now (a lobby, the beaten
// colony's window), or nullptr.
const char* BattleWindowInFront();

// A colony index of the script: a number naming one of the player's colonies
// (the blank last entry is none). Says what is wrong and returns false otherwise.
bool ColonyArg(Script& s, const std::string& word, int& index);

}  // namespace kv::play
