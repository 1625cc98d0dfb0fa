#include "outside/OwnWindow.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#if KV_SEES_X_EVENTS
#include <xcb/xcb.h>
#endif

namespace kv::outside {

namespace {
// Ends the program when the X server reports the window destroyed. Qt's xcb
// platform goes on treating a window another client destroyed as shown; no
// other platform lets a client destroy another's window.
class EndWhenDestroyed : public QAbstractNativeEventFilter {
 public:
  explicit EndWhenDestroyed(const QWidget& w) : window_(w) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#if KV_SEES_X_EVENTS
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_.windowHandle() && destroyed->window == static_cast<xcb_window_t>(window_.winId()) && !gone_) {
      gone_ = true;
      QCoreApplication::exit(0);
    }
#else
    (void)type;
    (void)message;
#endif
    return false;
  }

 private:
  const QWidget& window_;
  bool gone_ = false;
};
}  // namespace

int RunWindow(QApplication& app, QWidget& window, Shown how) {
  EndWhenDestroyed watch(window);
  app.installNativeEventFilter(&watch);
  if (how == Shown::FullScreen) {
    // The whole screen, set explicitly: without a window manager nobody else
    // makes the window full screen.
    if (QScreen* s = QGuiApplication::primaryScreen()) window.setGeometry(s->geometry());
    window.showFullScreen();
  } else {
    window.show();
  }
  window.raise();
  window.activateWindow();
  const int code = app.exec();
  app.removeNativeEventFilter(&watch);
  return code;
}

}  // namespace kv::outside
