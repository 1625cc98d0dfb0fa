// The program's player interface: real windows, modal boxes and a nested event
// loop for the waits.
#pragma once

#include <functional>

#include "player/Player.h"
#include "state/Game.h"

namespace kv::ui {

class QtPlayer : public PlayerInterface {
 public:
  explicit QtPlayer(Game& g);

  void ShowMessage(Int16 kind, const std::string& text, const std::string& picture) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::string AskLine(const std::string& prompt, const std::string& title, const std::string& initial) override;
  void OpenWindow(WindowRequest request) override;
  bool CanOpenWindow(WindowRequest request) override;
  void ProcessEvents() override;
  void WaitForEvents(const std::function<bool()>& stillWaiting) override;
  void PlaySound(const std::string& fileName) override;
  void Refresh(ScreenPart part) override;
  void DrawColonyMap(int colonyIndex) override;
  void HoldColonyScreen() override;
  void ReleaseColonyScreen() override;
  bool EndProgram() override;

  // What leaves the event loop once the program has ended (tests replace it).
  std::function<void()> exitProgram;

 private:
  Game& g_;
};

// Every window of the program hidden: the waits and modal boxes still open
// return, and the program's end finds nothing left on the screen.
void HideEveryWindow();

// The desktop's close of the screen: refused while a battle waits for the
// player's decision; with a game the colony screen's close (its question);
// before there is a game the program's end, asking nothing.
void EndFromOutside(Game& g);

// The end of the program, the colony screen's unload or before there is one:
// "Are you sure you want to quit?" unless the end is forced, the colony
// screen's automatic turns stopped, the music ended, the farewell box unless
// it is skipped, every window hidden and `exit` called. False when the player
// chose to stay; true when the program ends, also when it ended meanwhile (a
// signal while the question or the farewell box was up), without a second
// `exit`.
bool EndTheProgram(Game& g, const std::function<void()>& exit);

// The program's one game and player (set by main).
Game& TheGame();
// The same, or nullptr before main has set it.
Game* TheGameIfAny();
void SetTheGame(Game* g, QtPlayer* p);
QtPlayer& ThePlayer();

}  // namespace kv::ui
