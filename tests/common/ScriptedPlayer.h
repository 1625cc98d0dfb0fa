// The scripted stand-in for the player: records everything the rules show,
// answers questions from queues the test fills, and closes waited-on windows.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "player/Player.h"
#include "state/Game.h"

namespace kv::test {

class ScriptedPlayer : public PlayerInterface {
 public:
  explicit ScriptedPlayer(Game& g) : g_(g) {}

  // What was shown, one line per call: "message 1 picAdvisor: text",
  // "ask: text", "line: prompt", "window: Form5" (the window's name, and
  // ":Launch" etc. for a mode), "sound: QLN.Wav",
  // "refresh: ResourcePanel", "map: 0", "events", "end".
  std::vector<std::string> log;
  std::deque<bool> yesNoAnswers;       // default answer when empty: defaultYes
  std::deque<std::string> lineAnswers; // when empty: the program is closed at the box
  bool defaultYes = true;
  bool allowEnd = true;                 // EndProgram's answer when not forced
  // Called on each ProcessEvents; by default a window waited on is closed
  // (ModalWait := 0).
  std::function<void(Game&)> onProcessEvents;
  // Called when a window is opened.
  std::function<void(Game&, WindowRequest)> onOpenWindow;
  int processEventsCalls = 0;

  void ShowMessage(Int16 kind, const std::string& text, const std::string& picture) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  std::string AskLine(const std::string& prompt, const std::string& title, const std::string& initial) override;
  void OpenWindow(WindowRequest request) override;
  void ProcessEvents() override;
  void PlaySound(const std::string& fileName) override;
  void Refresh(ScreenPart part) override;
  void DrawColonyMap(int colonyIndex) override;  // "map: N"
  void HoldColonyScreen() override;              // "screen: hold"
  void ReleaseColonyScreen() override;           // "screen: release"
  bool EndProgram() override;

  // Only the lines of the log that start with `prefix`.
  std::vector<std::string> Lines(const std::string& prefix) const;
  std::vector<std::string> Messages() const { return Lines("message"); }

 private:
  Game& g_;
};

// A game with a scripted player, a fixed seed and a private program folder.
struct TestGame {
  Game g;
  ScriptedPlayer player{g};
  std::string folder;
  explicit TestGame(std::uint64_t seed = 12345);
  ~TestGame();
};

}  // namespace kv::test
