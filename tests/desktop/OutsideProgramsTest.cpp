// Help and Credits, programs of their own beside the game, end with their
// window however it goes: the desktop's close (the window manager's Alt+F4,
// a WM_DELETE_WINDOW request where none runs, the close button of the
// window's frame on weston) or another program destroying it (xdotool
// windowclose; only an X server lets one client do that to another's window).
// They run as real programs on the test's server.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include "desktop/Desktop.h"

namespace {

using kv::desktop::OnWayland;

enum class Way { DesktopClose, DestroyedByAnotherProgram };

struct Case {
  const char* name;
  const char* program;
  Way way;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OutsideProgramEndsWithItsWindow : public ::testing::TestWithParam<Case> {
 protected:
  QProcess program;
  void TearDown() override {
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished(3000);
    }
  }
};

TEST_P(OutsideProgramEndsWithItsWindow, Promptly) {
  const Case& c = GetParam();
  const bool help = std::string(c.program) == "Help";
  if (OnWayland() && c.way == Way::DestroyedByAnotherProgram)
    GTEST_SKIP() << "no Wayland client can destroy another client's window";
  // weston closes no client's window (its super+K kills the client), and the
  // closing titles, full screen, have no frame with a close button.
  if (OnWayland() && !help) GTEST_SKIP() << "weston has no close for a full-screen window";
  const QImage desktop = kv::desktop::ScreenPixels();
  program.setProcessEnvironment(kv::desktop::ProgramEnvironment());
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QCoreApplication::applicationDirPath() + "/" + c.program, QStringList{});
  ASSERT_TRUE(program.waitForStarted(5000));
  unsigned long window = 0;
  QRect frame;  // on Wayland: where the screen shows the window, its frame included
  ASSERT_TRUE(kv::desktop::WaitUntil(
      [&] {
        if (!OnWayland()) {
          const auto windows = kv::desktop::MappedWindowsOf(program.processId());
          window = windows.empty() ? 0 : windows.front();
          return window != 0;
        }
        frame = kv::desktop::ChangedArea(desktop, kv::desktop::ScreenPixels());
        return frame.width() > 300 && frame.height() > 300;
      },
      10000))
      << c.program << " showed no window";
  kv::desktop::Settle(500);  // it has the keys and is painted
  if (OnWayland()) frame = kv::desktop::ChangedArea(desktop, kv::desktop::ScreenPixels());
  if (c.way == Way::DestroyedByAnotherProgram) {
    ASSERT_TRUE(kv::desktop::DestroyFromOutside(window));
  } else if (OnWayland()) {
    // The frame Qt draws on Wayland: its close button at the right end of the
    // title bar.
    kv::desktop::KeepGrab(kv::desktop::ScreenPixels(), std::string(c.program) + "_over_the_desktop");
    kv::desktop::ClickAt(QPoint(frame.right() - 16, frame.top() + 14));
  } else if (kv::desktop::HasWindowManager()) {
    kv::desktop::TypeKeys("alt+F4");  // the window manager's close of the window with the keys
  } else {
    ASSERT_TRUE(kv::desktop::RequestClose(window));
  }
  EXPECT_TRUE(kv::desktop::WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 5000))
      << c.program << " ran on after its window went";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, OutsideProgramEndsWithItsWindow,
                         ::testing::Values(Case{"HelpClosed", "Help", Way::DesktopClose},
                                           Case{"HelpDestroyed", "Help", Way::DestroyedByAnotherProgram},
                                           Case{"CreditsClosed", "Credits", Way::DesktopClose},
                                           Case{"CreditsDestroyed", "Credits", Way::DestroyedByAnotherProgram}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
