// The desktop tests run on a real display server: the platform is xcb on the
// X servers and wayland on weston, and the screen is the server's, not an
// offscreen stand-in.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include "desktop/Desktop.h"

TEST(DesktopServer, RunsOnTheServersPlatformWithARealScreen) {
  EXPECT_EQ(QGuiApplication::platformName(), kv::desktop::OnWayland() ? "wayland" : "xcb");
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  EXPECT_GE(QGuiApplication::primaryScreen()->geometry().width(), 640);
}

// The driver's two ends on this server: a window full screen in one colour is
// what the screen shows (the server's picture, at the game's coordinates), and
// a click put through the server at a point of the game's coordinates reaches
// the widget there, at that point.
TEST(DesktopServer, TheScreensPixelsAndAClickMeetTheWindowWhereTheGameSeesIt) {
  QWidget window;
  window.setObjectName("Painted");
  window.setAutoFillBackground(true);
  QPalette p = window.palette();
  p.setColor(QPalette::Window, QColor(200, 40, 40));
  window.setPalette(p);
  struct Target : QWidget {
    using QWidget::QWidget;
    QPoint pressedAt{-1, -1};
    void mousePressEvent(QMouseEvent* e) override { pressedAt = e->position().toPoint(); }
  };
  auto* target = new Target(&window);
  target->setGeometry(300, 200, 100, 80);
  target->setAutoFillBackground(true);
  p.setColor(QPalette::Window, QColor(40, 200, 40));
  target->setPalette(p);
  window.showFullScreen();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  auto shows = [&](QPoint at, QRgb colour) {
    const QImage seen = kv::desktop::ScreenPixels(QRect(at, QSize(1, 1)));
    return !seen.isNull() && seen.pixel(0, 0) == colour;
  };
  const QPoint inTarget = target->mapToGlobal(QPoint(50, 40));
  ASSERT_TRUE(kv::desktop::WaitUntil(
      [&] { return shows(screen.topLeft() + QPoint(5, 5), qRgb(200, 40, 40)) && shows(inTarget, qRgb(40, 200, 40)); },
      6000))
      << "the screen does not show the window where the game puts it";
  kv::desktop::KeepGrab(kv::desktop::ScreenPixels(), "server_painted");
  kv::desktop::ClickAt(target->mapToGlobal(QPoint(10, 20)));
  EXPECT_TRUE(kv::desktop::WaitUntil([&] { return target->pressedAt != QPoint(-1, -1); }));
  EXPECT_EQ(target->pressedAt, QPoint(10, 20));
}
