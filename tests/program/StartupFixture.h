// Shared by the start-up window tests: a test game and a clean desk after
// every test (no window outlives its game).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include "common/Windows.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "ui/BGScene.h"

namespace kv::startup_test {

// Where a grab that is not a widget goes (beside the widgets' grabs).
inline QString ImageGrabFile(const QString& name) { return test::GrabFile(name); }

// The visible top-level window of that object name.
inline QWidget* VisibleWindow(const char* name) {
  for (QWidget* w : kv::test::Windows())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

inline void ClearDesk() {
  ui::UnloadBGScene();
  for (QWidget* w : kv::test::Windows())
    if (w->isVisible()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A test before this one may have ended "the program" (QCoreApplication::exit),
// after which every modal loop returns at once; a short run of the main loop
// clears that again.
inline void ClearPendingQuit() {
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

struct WindowTest : ::testing::Test {
  test::TestGame tg;
  WindowTest() { ClearPendingQuit(); }
  void TearDown() override { ClearDesk(); }
};

}  // namespace kv::startup_test
