// The rules' side of the player interface: every rule talks to the player
// through these functions, which also stop the turn once the program is ending.
#pragma once

#include <functional>
#include <string>

#include "player/Player.h"
#include "state/Game.h"

namespace kv {

// Throws GameEnded when the end-of-program path has run.
void CheckEnding(const Game& g);

// ShowMessage(Kind, Text, Picture): the modal advisor box. Stores the request in
// MessageKind, MessageText and MessagePicture first.
void ShowMessage(Game& g, Int16 kind, const std::string& text, const std::string& picture = "picNada");
bool AskYesNo(Game& g, const std::string& text, const std::string& title = "Kalvoris");
std::string AskLine(Game& g, const std::string& prompt, const std::string& title = "Kalvoris",
                    const std::string& initial = "");
// OpenWindow: the window shown, or opened for `mode` (state/Windows.h).
void OpenWindow(Game& g, WindowId id);
void OpenWindow(Game& g, WindowId id, WindowMode mode);
// Yields to the event loop at least once, then for as long as `busy` holds
// (sleeping between events, not spinning).
void WaitWhile(Game& g, const std::function<bool()>& busy);
// Yields to the event loop at least once, then for as long as ModalWait is -1.
void WaitWhileBusy(Game& g);
// A wave sound from the program folder, only while sound effects are on.
void PlaySoundEffect(Game& g, const std::string& fileName);
void RefreshScreen(Game& g, ScreenPart part);
// DrawColonyMap(ColonyIndex): the colony screen's ground map shows that
// colony. An index outside Colonies draws nothing.
void DrawColonyMap(Game& g, int colonyIndex);
// Whether the program has that window (a step that would wait for a window
// that is not there must not wait).
bool CanOpenWindow(const Game& g, WindowId id);
// The colony screen disabled with its auto-turn timer off (a raid is coming),
// and given back (enabled, timer on only while AutoTurn is -1, to the front).
void DisableColonyScreen(Game& g);
void EnableColonyScreen(Game& g);
// Events.AddEvent with the current turn number.
void AddEvent(Game& g, const std::string& text);
// The colony screen's unload: the one end of the program. Returns only when the
// player chose to stay; otherwise throws GameEnded.
void UnloadColonyScreen(Game& g);
// TempVariant2 := "Force Quit", then the colony screen's unload (never returns).
[[noreturn]] void ForceQuit(Game& g);

}  // namespace kv
