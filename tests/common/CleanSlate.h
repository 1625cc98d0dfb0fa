// Installed by the test mains of every program with windows: every test
// starts with no window of the game, no screen and no quit pending, whatever
// ran before it (the tests also run shuffled).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "ui/BGScene.h"

namespace kv::test {

class CleanSlate : public ::testing::EmptyTestEventListener {
  // A test that ends "the program" (QCoreApplication::exit, the quit button)
  // leaves Qt asking every event loop to end: each later modal loop would
  // return at once, and a test after it would see no message box. A short run
  // of the main loop clears that (and runs what the last test left queued).
  void OnTestStart(const ::testing::TestInfo&) override {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }

  // Called once the test's fixture is gone, so what is left belongs to no
  // test: the screen (with its windows, their keepers and the curtain, and
  // the game whose music it ticked, gone with the fixture), the windows the
  // game keeps one of (the next test would find them as this one left them),
  // and every other window still about. The focus and the active window go
  // with them; the next test's screen is made and shown afresh.
  void OnTestEnd(const ::testing::TestInfo&) override {
    ui::UnloadBGScene();
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets()) left << w;
    for (const QPointer<QWidget>& w : left)
      if (w) w->hide();
    for (const QPointer<QWidget>& w : left) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
};

inline void CleanSlateForEveryTest() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
}

}  // namespace kv::test
