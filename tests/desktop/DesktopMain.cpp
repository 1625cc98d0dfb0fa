// Test main of the desktop tests: a real display server. KV_DESKTOP names
// which of the three servers of scripts/test.sh to use: "bare" (an X server
// without a window manager, KV_DISPLAY_BARE), "wm" (one with a window manager,
// KV_DISPLAY_WM), both through Qt's xcb platform, or "wayland" (the compositor
// weston, KV_WAYLAND_SOCKET in the runtime folder KV_WAYLAND_RUNTIME, through
// Qt's wayland platform and with no DISPLAY: the game sees no X server; the
// tools reach weston's input and picture on its X server, KV_WAYLAND_XDISPLAY).
// Listing the tests needs no display. Each mode is checked against its server
// first: the "wm" tests refuse to run where no window manager has taken the
// screen, the "bare" ones where one has, the "wayland" ones where Qt is not on
// the Wayland platform.
#include "desktop/Desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/GameWindows.h"
#include "common/CleanSlate.h"

namespace kv::desktop {
std::string Mode() {
  const char* m = std::getenv("KV_DESKTOP");
  return m ? m : "";
}

namespace {
// The window a window's _NET_SUPPORTING_WM_CHECK names ("0x400001"), or "".
std::string SupportingWindow(const QStringList& which) {
  if (OnWayland()) return {};
  const std::string out = RunProgram("xprop", which + QStringList{"_NET_SUPPORTING_WM_CHECK"});
  const auto at = out.find("window id # ");
  return at == std::string::npos ? std::string() : out.substr(at + 12);
}
}  // namespace

// A window manager names its own window on the root window, and that window
// names itself again: a property a window manager left behind when it ended
// points at a window that is gone.
bool HasWindowManager() {
  if (OnWayland()) return true;  // the compositor
  const std::string w = SupportingWindow({"-root"});
  return !w.empty() && SupportingWindow({"-id", QString::fromStdString(w)}) == w;
}
}  // namespace kv::desktop

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) {
      ::testing::InitGoogleTest(&argc, argv);
      return RUN_ALL_TESTS();
    }
  const std::string mode = kv::desktop::Mode();
  const bool wayland = mode == "wayland";
  const char* display = mode == "wm"     ? std::getenv("KV_DISPLAY_WM")
                        : mode == "bare" ? std::getenv("KV_DISPLAY_BARE")
                        : wayland        ? std::getenv("KV_WAYLAND_SOCKET")
                                         : std::getenv("DISPLAY");
  const char* runtime = std::getenv("KV_WAYLAND_RUNTIME");
  const char* westonX = std::getenv("KV_WAYLAND_XDISPLAY");
  if (!display || !*display || (wayland && (!runtime || !*runtime || !westonX || !*westonX))) {
    std::fprintf(stderr,
                 "desktop tests need their display server: run them through scripts/test.sh, or set "
                 "KV_DISPLAY_BARE / KV_DISPLAY_WM (or DISPLAY), or KV_WAYLAND_SOCKET, KV_WAYLAND_RUNTIME "
                 "and KV_WAYLAND_XDISPLAY\n");
    return 1;
  }
  if (wayland) {
    setenv("WAYLAND_DISPLAY", display, 1);
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    unsetenv("DISPLAY");
    setenv("QT_QPA_PLATFORM", "wayland", 1);
  } else {
    setenv("DISPLAY", display, 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("QT_LOGGING_RULES", "*.debug=false", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  if (wayland && QGuiApplication::platformName() != "wayland") {
    std::fprintf(stderr, "wayland tests: Qt runs on %s, not on the compositor %s\n",
                 qPrintable(QGuiApplication::platformName()), display);
    return 1;
  }
  if ((mode == "wm" || mode == "bare") && kv::desktop::HasWindowManager() != (mode == "wm")) {
    std::fprintf(stderr,
                 mode == "wm" ? "wm tests: no window manager runs on %s (nothing names itself in the root "
                                "window's _NET_SUPPORTING_WM_CHECK); start one, as scripts/xservers.sh does\n"
                              : "bare tests: a window manager runs on %s; they need a server without one\n",
                 display);
    return 1;
  }
  kv::ui::RegisterGameWindows();
  kv::test::CleanSlateForEveryTest();
  return RUN_ALL_TESTS();
}
