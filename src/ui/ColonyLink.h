// Loose links to two windows that many dialogs touch: the colony screen
// (disabled, with its automatic turns stopped, while a dialog is up) and the
// black backdrop window. Both are found through the registry, so a dialog
// works (and can be tested) without them.
#pragma once

#include <QWidget>

#include "player/Player.h"
#include "state/Game.h"
#include "ui/Registry.h"
#include "ui/WindowStack.h"

namespace kv::ui {

// What other windows and the player interface need of the colony screen: its
// automatic turns stopped while something stands over it and running again
// (only while AutoTurn is -1) when it is given back; the watch's line after a
// load; the parts the rules ask to be drawn again and a colony's ground map.
// The colony screen is reached this one way: found by its name, through this
// link.
class ColonyScreenLink {
 public:
  virtual ~ColonyScreenLink() = default;
  virtual void StopAutoTurns() = 0;
  virtual void ResumeAutoTurns() = 0;
  // The watch after a game was loaded: "Turns: " and the turn.
  virtual void ShowLoadedTurns(int turns) = 0;
  virtual void Refresh(ScreenPart part) = 0;
  virtual void DrawColonyMap(int colonyIndex) = 0;
};

// The colony screen's link, when it is there.
ColonyScreenLink* ColonyScreenLinkOf();

inline QWidget* ColonyScreen() { return FindWindow(WindowId::ColonyScreen); }
// The colony screen's automatic turns stopped, when it is there.
void StopAutoTurns();

// Disables the colony screen and switches its auto-turn timer off.
void HoldColonyScreen();
// Gives the colony screen back: enabled, the auto-turn timer on again only
// when AutoTurn is -1, and (when asked) on top and active.
void ReleaseColonyScreen(const Game& g, bool bringToFront = true);

// Shows a window opened from the colony screen (or by a turn step) over it:
// the colony screen held while the window is up and released on every way
// the window goes.
void ShowOverColonyScreen(QWidget* window, const Game& g, Cover cover);

}  // namespace kv::ui
