/*
 * Runs a program around one window and ends its event loop when another client destroys that
 * window. A filter on the application's native events compares each destroyed window's id with the
 * shown one and queues the exit call. Without KV_SEES_X_EVENTS the filter ignores its input, and
 * only Qt's own closing ends the loop.
 */
#include "outside/OwnWindow.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#if KV_SEES_X_EVENTS
#include <xcb/xcb.h>
#endif

namespace kv::outside {

struct DestroyedWindowWatch::Filter : QAbstractNativeEventFilter {
  std::function<bool(quintptr)> ours;
  std::function<void()> end;
  bool ended = false;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#if KV_SEES_X_EVENTS
    if (ended || type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, so it is masked off: 0x91 becomes 17,
    // DestroyNotify.
    if ((e->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (!ours(destroyed->window)) return false;
    // Set before queueing, so a second destroyed window cannot queue another end.
    ended = true;
    // Not inside the platform's event handling: the end may open and close
    // windows of its own.
    QTimer::singleShot(0, qApp, [run = end] { run(); });
#else
    (void)type;
    (void)message;
#endif
    return false;
  }
};

// The application object must exist already, since the filter is installed on it.
DestroyedWindowWatch::DestroyedWindowWatch(std::function<bool(quintptr)> ours, std::function<void()> end)
    : filter_(std::make_unique<Filter>()) {
  filter_->ours = std::move(ours);
  filter_->end = std::move(end);
  QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

DestroyedWindowWatch::~DestroyedWindowWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(filter_.get());
}

int RunWindow(QApplication& app, QWidget& window, Shown how) {
  // windowHandle() is tested first because winId() would create a native window where none exists.
  const DestroyedWindowWatch watch(
      [&window](quintptr id) { return window.windowHandle() && id == static_cast<quintptr>(window.winId()); },
      [] { QCoreApplication::exit(0); });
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
  return app.exec();
}

}  // namespace kv::outside
