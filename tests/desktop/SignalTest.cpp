// The programs end when the system asks: SIGTERM (kill, a session's logout),
// SIGINT (Ctrl+C) and SIGHUP (the terminal gone). The real programs run as
// children on the test's display server, from a program folder of their own, with the
// music playing through SDL (the dummy audio driver), whose own signal
// handlers once swallowed these signals.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <vector>

#include "common/TestNames.h"
#include "desktop/Desktop.h"
#include "program/Reminders.h"
#include "program/Settings.h"
#include "state/Game.h"

namespace {

// Copies the programs and their media into a fresh program folder, with the
// music on and (unless asked otherwise) the welcome reminder turned off.
class ProgramFolder {
 public:
  explicit ProgramFolder(bool welcomeReminder = false) {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QStringList files = bin.entryList({"KV", "Help", "Credits", "Genstart", "pictures.rcc", "*.mid", "*.wav",
                                             "*.Wav", "*.ccb"},
                                            QDir::Files);
    for (const QString& f : files) QFile::copy(bin.filePath(f), dir_.filePath(f));
    kv::Game g;
    g.programFolder = dir_.path().toStdString();
    g.SoundEffectsOn = kv::kTrue;
    g.MusicOn = kv::kTrue;
    g.ButtonStyleFile = std::string(kv::kDefaultButtonStyle);
    kv::SaveSettings(g);
    kv::EnsureRemindersFile(g);
    kv::WriteReminderFlag(g, 1, welcomeReminder ? kv::kFalse : kv::kTrue);
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // The system's temporary folder as the programs see it (TMPDIR).
  QString Temp() const { return temp_.path(); }
  bool Valid() const { return dir_.isValid() && temp_.isValid() && QFile::exists(Path("KV")); }

  // The temporary song folders the game made under TMPDIR.
  QStringList SongFolders() const { return QDir(temp_.path()).entryList({"kvTmpMIDI-*"}, QDir::Dirs); }
  int SongsCopied() const {
    int n = 0;
    for (const QString& d : SongFolders()) n += static_cast<int>(QDir(temp_.filePath(d)).entryList({"*.mid"}).size());
    return n;
  }

  void Start(QProcess& p, const QString& program, const QStringList& args = {}) const {
    QProcessEnvironment env = kv::desktop::ProgramEnvironment();
    env.insert("TMPDIR", temp_.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir_.path());
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(Path(program), args);
  }

 private:
  QTemporaryDir dir_;
  QTemporaryDir temp_;
};

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

// A window of the process is mapped: on an X server one with its _NET_WM_PID;
// on Wayland, where one client cannot ask after another's windows, the screen
// shows something else than the empty desktop it showed at the start.
bool HasVisibleWindow(qint64 pid, const QImage& desktop) {
  if (!kv::desktop::OnWayland()) return !kv::desktop::MappedWindowsOf(pid).empty();
  const QRect changed = kv::desktop::ChangedArea(desktop, kv::desktop::ScreenPixels());
  return changed.width() > 100 && changed.height() > 100;
}

// SDL's audio thread runs in the process: the sound device is open.
bool AudioRunning(qint64 pid) {
  QDirIterator it(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    QFile comm(it.next() + "/comm");
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) return true;
  }
  return false;
}

struct Ended {
  bool inTime;
  QProcess::ExitStatus status;
  int code;
};

Ended SignalAndWait(QProcess& p, const std::vector<int>& sigs) {
  for (int sig : sigs) ::kill(static_cast<pid_t>(p.processId()), sig);
  const bool inTime = p.waitForFinished(5000);
  if (!inTime) {
    p.kill();
    p.waitForFinished(3000);
  }
  return {inTime, p.exitStatus(), p.exitCode()};
}

// The game up with its first window, its songs copied and the music device open.
void StartGame(const ProgramFolder& f, QProcess& game) {
  const QImage desktop = kv::desktop::ScreenPixels();
  f.Start(game, "KV");
  ASSERT_TRUE(game.waitForStarted(5000));
  ASSERT_TRUE(WaitFor([&] { return HasVisibleWindow(game.processId(), desktop); }, 15000)) << "no window";
  ASSERT_TRUE(WaitFor([&] { return f.SongsCopied() == 21; }, 10000)) << "songs not copied";
}

struct SignalCase {
  const char* name;
  std::vector<int> sigs;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class GameEndsOnSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(GameEndsOnSignal, WithItsCleanUpWhileTheMusicPlays) {
  ProgramFolder f;
  ASSERT_TRUE(f.Valid());
  QProcess game;
  StartGame(f, game);
  ASSERT_TRUE(WaitFor([&] { return AudioRunning(game.processId()); }, 10000)) << "the music did not start";
  QThread::msleep(300);
  const Ended e = SignalAndWait(game, GetParam().sigs);
  EXPECT_TRUE(e.inTime) << "the game went on running";
  // A later signal that comes once the clean-up is done ends the rest at
  // once, so only a single signal promises the normal exit.
  if (GetParam().sigs.size() == 1) {
    EXPECT_EQ(e.status, QProcess::NormalExit);
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_TRUE(f.SongFolders().isEmpty()) << "temporary songs left: " << f.SongFolders().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, GameEndsOnSignal,
                         ::testing::Values(SignalCase{"Term", {SIGTERM}}, SignalCase{"Int", {SIGINT}},
                                           SignalCase{"Hup", {SIGHUP}},
                                           SignalCase{"TermTwice", {SIGTERM, SIGTERM}},
                                           SignalCase{"TermThenInt", {SIGTERM, SIGINT}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The welcome reminder is a modal box with its own event loop, open before the
// game's main loop has even started.
TEST(GameEndsOnSignalInAModalBox, TheWelcomeReminder) {
  ProgramFolder f(true);
  ASSERT_TRUE(f.Valid());
  QProcess game;
  StartGame(f, game);
  QThread::msleep(500);
  ASSERT_EQ(game.state(), QProcess::Running);
  const Ended e = SignalAndWait(game, {SIGTERM});
  EXPECT_TRUE(e.inTime) << "the game went on running";
  EXPECT_EQ(e.status, QProcess::NormalExit);
  EXPECT_EQ(e.code, 0);
  EXPECT_TRUE(f.SongFolders().isEmpty());
}

// The desktop's close of the game's one window before there is a game (the
// start-up slides), and that window destroyed by another program, end the
// game as a signal does: at once, with its clean-up. The game shows the
// desktop that one window. Only an X server lets another program destroy a
// window or ask a client to close one (weston closes no client's window).
enum class WindowGoes { Closed, Destroyed };

class GameEndsWithItsWindow : public ::testing::TestWithParam<WindowGoes> {};

TEST_P(GameEndsWithItsWindow, WithItsCleanUp) {
  if (kv::desktop::OnWayland()) GTEST_SKIP() << "no Wayland client can close or destroy another client's window";
  ProgramFolder f;
  ASSERT_TRUE(f.Valid());
  QProcess game;
  StartGame(f, game);
  const auto windows = kv::desktop::MappedWindowsOf(game.processId());
  ASSERT_EQ(windows.size(), 1u) << "the game maps more than its one window";
  if (GetParam() == WindowGoes::Closed) {
    ASSERT_TRUE(kv::desktop::RequestClose(windows.front()));  // as a window manager's Alt+F4 asks
  } else {
    ASSERT_TRUE(kv::desktop::DestroyFromOutside(windows.front()));
  }
  const bool ended = game.waitForFinished(5000);
  if (!ended) game.kill();
  EXPECT_TRUE(ended) << "the game ran on after its window went";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
  EXPECT_TRUE(f.SongFolders().isEmpty()) << "temporary songs left: " << f.SongFolders().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desktop, GameEndsWithItsWindow, ::testing::Values(WindowGoes::Closed, WindowGoes::Destroyed),
                         [](const auto& p) { return std::string(p.param == WindowGoes::Closed ? "Closed" : "Destroyed"); });

// Help and Credits keep nothing to clean up: the signal's own end is theirs.
// Genstart, waiting for a game that is still running, ends without starting one.
class OtherProgramEndsOnSignal : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(OtherProgramEndsOnSignal, Promptly) {
  ProgramFolder f;
  ASSERT_TRUE(f.Valid());
  const QString program = std::get<0>(GetParam());
  QProcess p;
  QProcess sleeper;  // a "game" that never ends, for Genstart to wait on
  if (program == "Genstart") {
    sleeper.start("sleep", {"60"});
    ASSERT_TRUE(sleeper.waitForStarted(5000));
    f.Start(p, program, {QString::number(sleeper.processId())});
    ASSERT_TRUE(p.waitForStarted(5000));
    QThread::msleep(300);
  } else {
    const QImage desktop = kv::desktop::ScreenPixels();
    f.Start(p, program);
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_TRUE(WaitFor([&] { return HasVisibleWindow(p.processId(), desktop); }, 15000)) << "no window";
  }
  const Ended e = SignalAndWait(p, {std::get<1>(GetParam())});
  EXPECT_TRUE(e.inTime) << program.toStdString() << " went on running";
  if (sleeper.state() != QProcess::NotRunning) {
    sleeper.kill();
    sleeper.waitForFinished(3000);
  }
  // Genstart did not start a game of its own.
  EXPECT_TRUE(f.SongFolders().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Signals, OtherProgramEndsOnSignal,
                         ::testing::Combine(::testing::Values("Help", "Credits", "Genstart"),
                                            ::testing::Values(SIGTERM, SIGINT, SIGHUP)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param)) + kv::test::SignalName(std::get<1>(p.param));
                         });

}  // namespace
