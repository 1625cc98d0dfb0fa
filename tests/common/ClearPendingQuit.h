// Installed by the test mains of every program with windows.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace kv::test {

// A test that ends "the program" (QCoreApplication::exit, the quit button)
// leaves Qt asking every event loop to end: each later modal loop would return
// at once, and a test after it would see no message box. A short run of the
// main loop clears that before every test, whatever ran before it.
class ClearPendingQuit : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

inline void ClearPendingQuitBeforeEveryTest() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearPendingQuit);
}

}  // namespace kv::test
