// Test main of the desktop tests: a real X server through the xcb platform.
// KV_DESKTOP names which of the two servers of scripts/test.sh to use: "bare"
// (no window manager, KV_DISPLAY_BARE) or "wm" (a window manager runs,
// KV_DISPLAY_WM). Listing the tests needs no display. Each mode is checked
// against its server first: the "wm" tests refuse to run where no window
// manager has taken the screen, and the "bare" ones where one has.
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
  const std::string out = RunProgram("xprop", which + QStringList{"_NET_SUPPORTING_WM_CHECK"});
  const auto at = out.find("window id # ");
  return at == std::string::npos ? std::string() : out.substr(at + 12);
}
}  // namespace

// A window manager names its own window on the root window, and that window
// names itself again: a property a window manager left behind when it ended
// points at a window that is gone.
bool HasWindowManager() {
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
  const char* display = mode == "wm"     ? std::getenv("KV_DISPLAY_WM")
                        : mode == "bare" ? std::getenv("KV_DISPLAY_BARE")
                                         : std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr,
                 "desktop tests need an X server: run them through scripts/test.sh, "
                 "or set KV_DISPLAY_BARE / KV_DISPLAY_WM (or DISPLAY)\n");
    return 1;
  }
  setenv("DISPLAY", display, 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("QT_LOGGING_RULES", "*.debug=false", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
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
