// A click label counts the second press of a quick pair as a press too (the
// colony screen's tiles and icons, the combat screen's Change and weapon
// bays), and still reports the double click for the one label that gives it
// a meaning of its own.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/ClickLabel.h"

namespace kv {
namespace {

TEST(ClickLabel, TheSecondPressOfAQuickPairIsAPressAndADoubleClick) {
  ui::ClickLabel label;
  label.resize(40, 40);
  int presses = 0, leftPresses = 0, doubles = 0;
  QObject::connect(&label, &ui::ClickLabel::pressed, [&](Qt::MouseButton) { ++presses; });
  QObject::connect(&label, &ui::ClickLabel::leftPressed, [&] { ++leftPresses; });
  QObject::connect(&label, &ui::ClickLabel::doubleClicked, [&] { ++doubles; });
  QTest::mouseClick(&label, Qt::LeftButton);
  QTest::mouseDClick(&label, Qt::LeftButton);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(leftPresses, 2);
  EXPECT_EQ(doubles, 1);
}

}  // namespace
}  // namespace kv
