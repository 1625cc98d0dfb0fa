// Shared by the start-up window tests: a test game, grabs saved as PNG for a
// look, and a clean desk after every test (no window outlives its game).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "common/ScriptedPlayer.h"
#include "shell/ui/BGScene.h"

namespace kv::test {

inline QString GrabPath(const QString& name) {
  QDir().mkpath("grabs");
  return QDir("grabs").absoluteFilePath(name + ".png");
}

inline void SaveGrab(QWidget* w, const QString& name) { w->grab().save(GrabPath(name)); }

inline QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

inline void ClearDesk() {
  ui::UnloadBGScene();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    w->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

struct WindowTest : ::testing::Test {
  TestGame tg;
  void TearDown() override { ClearDesk(); }
};

}  // namespace kv::test
