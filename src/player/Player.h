// The narrow player interface: the only way the game rules reach the player.
// The program implements it with real windows and a nested event loop; tests
// implement it with a scripted stand-in that records what was shown.
#pragma once

#include <functional>
#include <string>

#include "state/Types.h"
#include "state/WindowsFwd.h"

namespace kv {

// Parts of the colony screen that a rule asks to be drawn again.
enum class ScreenPart {
  ResourcePanel,  // RefreshResourcePanel
  ColonyMap,      // DrawColonyMap of the colony shown
  ColonyList,     // the colony list Combo1 and the labels of the colony shown
  TurnCounter,    // the watch's turn label
};

class PlayerInterface {
 public:
  virtual ~PlayerInterface() = default;

  // The modal advisor box: kind 0 plain text, 1 portrait beside the text, 2 a
  // picture with the text as its caption. Returns when the player closed it.
  virtual void ShowMessage(Int16 kind, const std::string& text, const std::string& picture) = 0;
  // A modal Yes/No question.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // A modal one-line input box; returns what the player typed.
  virtual std::string AskLine(const std::string& prompt, const std::string& title,
                              const std::string& initial) = 0;
  // Open a window (the science window, the attack lobby, ...), not modal
  // unless the window itself is.
  virtual void OpenWindow(WindowRequest request) = 0;
  // Whether that window exists to be opened (a step that would wait for a
  // window that is not there must not wait).
  virtual bool CanOpenWindow(WindowRequest request);  // true unless told otherwise
  // One pass of the event loop: every pending window event is handled.
  virtual void ProcessEvents() = 0;
  // One pass while a rule waits for a window to close: like ProcessEvents, but
  // it may sleep until an event comes as long as `stillWaiting` holds.
  virtual void WaitForEvents(const std::function<bool()>& stillWaiting) {
    (void)stillWaiting;
    ProcessEvents();
  }
  // A wave sound from the program folder, asynchronous.
  virtual void PlaySound(const std::string& fileName) = 0;
  // Draw part of the colony screen again from the state.
  virtual void Refresh(ScreenPart part) = 0;
  // DrawColonyMap(ColonyIndex): the ground map shows that colony's tiles.
  virtual void DrawColonyMap(int colonyIndex) { (void)colonyIndex; }
  // The colony screen while a turn step's battle is prepared: disabled with its
  // auto-turn timer off; given back enabled, the timer on again only while
  // AutoTurn is -1, and brought to the front.
  virtual void HoldColonyScreen() {}
  virtual void ReleaseColonyScreen() {}
  // The one end-of-program path (the colony screen's unload): asks for
  // confirmation unless TempVariant2 is "Force Quit", stops the music, removes
  // the temporary files and shows the farewell box unless skipped. Returns true
  // when the program is ending, false when the player chose to stay.
  virtual bool EndProgram() = 0;
};

}  // namespace kv
