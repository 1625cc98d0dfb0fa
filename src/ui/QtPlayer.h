// The program's player interface: real windows, modal boxes and a nested event
// loop for the waits.
#pragma once

#include <functional>

#include "player/Player.h"
#include "state/Game.h"

namespace kv::ui {

class QtPlayer : public PlayerInterface {
 public:
  explicit QtPlayer(Game& g) : g_(g) {}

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

  // Set by the colony screen: draws its parts again.
  std::function<void(ScreenPart)> refreshHook;
  // Set by the colony screen: its DrawColonyMap.
  std::function<void(int)> drawMapHook;
  // Set by the colony screen: its unload, the one end of the program.
  std::function<bool()> endProgramHook;

 private:
  Game& g_;
};

// Every window of the program hidden: the waits and modal boxes still open
// return, and the program's end finds nothing left on the screen.
void HideEveryWindow();

// The program's one game and player (set by main).
Game& TheGame();
void SetTheGame(Game* g, QtPlayer* p);
QtPlayer& ThePlayer();

}  // namespace kv::ui
