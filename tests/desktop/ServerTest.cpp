// The desktop tests run on a real X server: the platform is xcb and the
// screen is the server's, not an offscreen stand-in.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "desktop/Desktop.h"

TEST(DesktopServer, RunsOnXcbWithARealScreen) {
  EXPECT_EQ(QGuiApplication::platformName(), "xcb");
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  EXPECT_GE(QGuiApplication::primaryScreen()->geometry().width(), 640);
}
