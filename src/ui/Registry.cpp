/*
 * Holds the program's single table of window openers and finds live windows by object name, so a
 * window is found only if its objectName equals FormName of its id.
 */
#include "ui/Registry.h"

#include <QApplication>

#include "ui/WindowStack.h"

namespace kv::ui {

std::map<WindowRequest, WindowOpener>& WindowOpeners() {
  static std::map<WindowRequest, WindowOpener> openers;
  return openers;
}

bool OpenRegisteredWindow(Game& g, WindowRequest request) {
  auto& m = WindowOpeners();
  auto it = m.find(request);
  if (it == m.end()) return false;
  it->second(g);
  return true;
}

QWidget* FindWindow(WindowId id) {
  const QLatin1String name(FormName(id));
  // Windows inside the screen are children, which topLevelWidgets does not list.
  for (QWidget* w : GameWindows())
    if (w->objectName() == name) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  return nullptr;
}

}  // namespace kv::ui
