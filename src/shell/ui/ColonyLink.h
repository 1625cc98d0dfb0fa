// Loose links to two windows that many dialogs touch: the colony screen Form1
// (disabled, with its auto-turn timer Timer1 off, while a dialog is up) and the
// black backdrop window BGScene. Both are found by their object names among the
// top-level windows, so a dialog works (and can be tested) without them.
#pragma once

#include <QWidget>

#include "state/Game.h"

namespace kv::ui {

// The top-level window of that object name, or nullptr.
QWidget* FindTopLevel(const char* objectName);
inline QWidget* ColonyScreen() { return FindTopLevel("Form1"); }

// Disables the colony screen and switches its auto-turn timer off.
void HoldColonyScreen();
// Gives the colony screen back: enabled, the auto-turn timer on again only when
// AutoTurn is -1, and (when asked) brought to the front.
void ReleaseColonyScreen(const Game& g, bool bringToFront = true);
// Brings BGScene to the front, then `dialog` in front of it.
void RaiseOverBackdrop(QWidget* dialog);

}  // namespace kv::ui
