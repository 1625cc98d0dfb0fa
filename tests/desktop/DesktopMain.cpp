// Test main of the desktop tests: a real X server through the xcb platform.
// KV_DESKTOP names which of the two servers of scripts/test.sh to use: "bare"
// (no window manager, KV_DISPLAY_BARE) or "wm" (a window manager runs,
// KV_DISPLAY_WM). Listing the tests needs no display.
#include "desktop/Desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/GameWindows.h"

namespace kv::desktop {
std::string Mode() {
  const char* m = std::getenv("KV_DESKTOP");
  return m ? m : "";
}
bool HasWindowManager() { return Mode() == "wm"; }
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
  kv::ui::RegisterGameWindows();
  return RUN_ALL_TESTS();
}
