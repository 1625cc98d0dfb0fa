// Shared helpers of the desktop tests (a real X server, see DesktopMain.cpp).
#pragma once

#include <string>

namespace kv::desktop {
// "bare" or "wm": which X server this run uses.
std::string Mode();
// True when a window manager runs on this test's X server.
bool HasWindowManager();
}  // namespace kv::desktop
