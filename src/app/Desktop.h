// Before the game's first window: whether there is a desktop to show it on.
// Without one the game says so in one line and ends with exit code 1, instead
// of Qt's abort.
#pragma once

#include <string>

namespace kv::app {

// The one line to print when every Qt platform that `platform` (the value of
// QT_QPA_PLATFORM, a list split by ';'; null or empty: the default, X or
// Wayland) names needs a display server and neither `display` (DISPLAY) nor
// `waylandDisplay` (WAYLAND_DISPLAY) names one; empty when the game can try.
std::string NoDisplayReason(const char* platform, const char* display, const char* waylandDisplay);

// Held while the QApplication is made: Qt's messages are kept back, and a fatal
// one (no platform plugin could be started) prints the one line and ends the
// program with exit code 1. Once released, the messages kept back go out as
// they would have.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace kv::app
