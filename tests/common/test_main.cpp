// Test main: every test program runs with an offscreen Qt application and a
// dummy audio driver, so no display or sound device is ever needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/GameWindows.h"
#include "common/CleanSlate.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  kv::ui::RegisterGameWindows();
  kv::test::CleanSlateForEveryTest();
  return RUN_ALL_TESTS();
}
