#include "app/Desktop.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kv::app {

namespace {

bool IsSet(const char* v) { return v && *v; }

// The platforms that show windows on a display server: X (xcb) and every
// Wayland plugin. The others (offscreen, minimal, vnc, linuxfb, eglfs, ...)
// draw elsewhere.
bool NeedsDisplayServer(const QByteArray& name) { return name == "xcb" || name.startsWith("wayland"); }

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler g_previous = nullptr;
std::vector<HeldMessage> g_held;

const char kNeedsDesktop[] = "Kalvoris needs a desktop to play on: ";

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    g_held.push_back({type, QByteArray(context.category), text});
    return;
  }
  // Qt's own reason comes first (no display, a library missing); the fatal
  // message after it only lists the plugins.
  QString reason = text;
  for (const HeldMessage& m : g_held)
    if (m.type == QtWarningMsg || m.type == QtCriticalMsg) {
      reason = m.text;
      break;
    }
  reason = reason.section('\n', 0, 0).trimmed();
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  std::fprintf(stderr, "%sthe window system%s%s%s did not start (%s).\n", kNeedsDesktop,
               platform.isEmpty() ? "" : " \"", platform.constData(), platform.isEmpty() ? "" : "\"",
               reason.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

std::string NoDisplayReason(const char* platform, const char* display, const char* waylandDisplay) {
  if (IsSet(display) || IsSet(waylandDisplay)) return {};
  const QList<QByteArray> names = QByteArray(IsSet(platform) ? platform : "").split(';');
  for (const QByteArray& entry : names) {
    const QByteArray name = entry.split(':').front().trimmed();
    if (!name.isEmpty() && !NeedsDisplayServer(name)) return {};
  }
  return std::string(kNeedsDesktop) + "no display is set (neither DISPLAY nor WAYLAND_DISPLAY).";
}

PlatformStartGuard::PlatformStartGuard() {
  g_held.clear();
  g_previous = qInstallMessageHandler(HoldMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(g_previous);
  for (const HeldMessage& m : g_held) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    g_previous(m.type, context, m.text);
  }
  g_held.clear();
}

}  // namespace kv::app
