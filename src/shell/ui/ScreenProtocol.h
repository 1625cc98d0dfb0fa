// The closing protocol between the colony screen and the windows opened from
// it: a window takes the screen (disabled, auto-turn timer off) and gives it
// back when it closes (enabled, the timer on only while automatic turns are
// on, the screen in front).
#pragma once

#include <functional>

#include "state/Game.h"

class QWidget;

namespace kv::ui {

// A top-level window by its object name ("Form1", "Form10"), or nullptr.
QWidget* TopLevelWindow(const char* objectName);

// Set by the colony screen: switches its auto-turn timer on or off.
std::function<void(bool on)>& ColonyTimerHook();

void TakeColonyScreen(Game& g);
void GiveBackColonyScreen(Game& g, bool toFront = true);
// Brings the backdrop window BGScene to the front (when it exists), then w.
void RaiseOverBackdrop(QWidget* w);

}  // namespace kv::ui
