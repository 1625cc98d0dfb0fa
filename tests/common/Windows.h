// The game's windows as the tests look for them: those in the screen and any
// top-level one, the screen itself not among them.
#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

#include "ui/BGScene.h"
#include "ui/WindowStack.h"

namespace kv::test {

inline QList<QWidget*> Windows() {
  QList<QWidget*> all = ui::GameWindows();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != ui::TheBGScene() && !all.contains(w)) all << w;
  return all;
}

}  // namespace kv::test
