// The game's windows by id: the openers in place for each thing a window is
// opened for (RegisterGameWindows, in GameWindows.h, puts the game's list in
// place; the program and the test main call it once), and the windows find
// each other's live instance here.
#pragma once

#include <QWidget>
#include <functional>
#include <map>

#include "state/Game.h"
#include "state/Windows.h"

namespace kv::ui {

using WindowOpener = std::function<void(Game&)>;

// The openers in place, by request; a test may put a stand-in over one.
std::map<WindowRequest, WindowOpener>& WindowOpeners();
bool OpenRegisteredWindow(Game& g, WindowRequest request);

struct WindowEntry {
  WindowRequest request;
  WindowOpener open;
};

// The window of that id while it exists (shown or hidden), or nullptr.
QWidget* FindWindow(WindowId id);
template <class W>
W* FindWindow(WindowId id) {
  return qobject_cast<W*>(FindWindow(id));
}

}  // namespace kv::ui
