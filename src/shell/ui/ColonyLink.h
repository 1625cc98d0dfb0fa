// Loose links to two windows that many dialogs touch: the colony screen Form1
// (disabled, with its auto-turn timer Timer1 off, while a dialog is up) and the
// black backdrop window BGScene. Both are found among the top-level windows,
// so a dialog works (and can be tested) without them.
#pragma once

#include <QWidget>

#include "shell/ui/WindowStack.h"
#include "state/Game.h"

namespace kv::ui {

// The top-level window of that object name, or nullptr.
QWidget* FindTopLevel(const char* objectName);
inline QWidget* ColonyScreen() { return FindTopLevel("Form1"); }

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
