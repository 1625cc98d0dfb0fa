// The two small programs beside the game: Genstart restarts the game only once
// the old one has ended; Credits rolls its titles until a key or a click.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/CreditsWindow.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A copy of Genstart in a private folder beside a stand-in "KV" that writes
// down how it was started.
struct GenstartFolder {
  test::TestGame tg;
  fs::path genstart;
  GenstartFolder() {
    genstart = fs::path(tg.folder) / "Genstart";
    fs::copy_file(fs::path(QCoreApplication::applicationDirPath().toStdString()) / "Genstart", genstart);
    const auto kv = fs::path(tg.folder) / "KV";
    std::ofstream(kv) << "#!/bin/sh\necho \"started $#:$*\" > \"$(dirname \"$0\")/kv.started\"\n";
    fs::permissions(kv, fs::perms::owner_all);
  }
  std::string Started() const {
    std::ifstream in(fs::path(tg.folder) / "kv.started");
    std::string s;
    std::getline(in, s);
    return s;
  }
};

TEST(Genstart, WaitsForTheOldGameThenStartsTheGamePassingWOn) {
  GenstartFolder f;
  QProcess old;  // the game that is ending
  old.start("/bin/sleep", {"0.6"});
  ASSERT_TRUE(old.waitForStarted());
  QProcess gen;
  const auto t0 = std::chrono::steady_clock::now();
  gen.start(QString::fromStdString(f.genstart.string()), {QString::number(old.processId()), "/w"});
  ASSERT_TRUE(gen.waitForStarted());
  QTest::qWait(250);
  EXPECT_EQ(f.Started(), "");  // still waiting
  ASSERT_TRUE(old.waitForFinished(3000));
  ASSERT_TRUE(gen.waitForFinished(5000));
  EXPECT_EQ(gen.exitCode(), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
  for (int i = 0; i < 200 && f.Started().empty(); ++i) QTest::qWait(10);
  EXPECT_EQ(f.Started(), "started 1:/w");
}

TEST(Genstart, WithoutWStartsTheGameWithoutArguments) {
  GenstartFolder f;
  QProcess gen;
  gen.start(QString::fromStdString(f.genstart.string()), {"999999999"});  // long gone
  ASSERT_TRUE(gen.waitForFinished(5000));
  EXPECT_EQ(gen.exitCode(), 0);
  for (int i = 0; i < 200 && f.Started().empty(); ++i) QTest::qWait(10);
  EXPECT_EQ(f.Started(), "started 0:");
}

TEST(Genstart, RefusesAnythingButAPidAndW) {
  GenstartFolder f;
  for (const QStringList& args : {QStringList{}, QStringList{"abc"}, QStringList{"12", "/x"},
                                  QStringList{"12", "/w", "more"}, QStringList{"-5"}}) {
    QProcess gen;
    gen.start(QString::fromStdString(f.genstart.string()), args);
    ASSERT_TRUE(gen.waitForFinished(5000));
    EXPECT_EQ(gen.exitCode(), 2) << args.join(' ').toStdString();
  }
  QTest::qWait(50);
  EXPECT_EQ(f.Started(), "");
}

TEST(Credits, RollTheTitlesUntilAKeyOrAClick) {
  for (int how = 0; how < 2; ++how) {
    auto* w = new credits::CreditsWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(w);
    w->resize(640, 480);
    w->show();
    QTest::qWait(100);
    EXPECT_GT(w->Offset(), 0);  // rolling
    if (how == 0) {
      w->SetOffset(380);
      test::SaveGrab(w, "Credits");
      // A modifier alone (Alt of an Alt+F4 meant for the titles) ends nothing.
      for (Qt::Key k : {Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Control}) QTest::keyClick(w, k);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(guard && guard->isVisible()) << "a modifier alone closed the titles";
      QTest::keyClick(w, Qt::Key_Space);
    } else {
      QTest::mouseClick(w, Qt::LeftButton);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
  }
}

// Without a display server the game says so in one line and ends with exit
// code 1: before Qt starts when nothing names a display, and when the window
// system named cannot be started.
TEST(KV, WithoutADesktopSaysSoInOneLineAndExitsWithOne) {
  const struct {
    const char* platform;  // QT_QPA_PLATFORM; null: not set
    const char* display;   // DISPLAY; null: not set
    const char* says;
  } cases[] = {
      {nullptr, nullptr, "no display is set"},
      {"xcb", nullptr, "no display is set"},
      {"wayland;xcb", nullptr, "no display is set"},
      {"wayland-egl", nullptr, "no display is set"},
      {"xcb", ":65531", "the window system \"xcb\" did not start"},  // no server there
      {"no-such-platform", nullptr, "the window system \"no-such-platform\" did not start"},
  };
  const QString kv = QCoreApplication::applicationDirPath() + "/KV";
  for (const auto& c : cases) {
    const std::string what = std::string(c.platform ? c.platform : "(no platform)") + " " + (c.display ? c.display : "");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
    if (c.display) env.insert("DISPLAY", c.display);
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(kv, {});
    ASSERT_TRUE(game.waitForFinished(10000)) << what;
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << what;
    EXPECT_EQ(game.exitCode(), 1) << what;
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_TRUE(err.startsWith("Kalvoris needs a desktop to play on: ")) << what << ": " << err.toStdString();
    EXPECT_TRUE(err.contains(c.says)) << what << ": " << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << what << ": " << err.toStdString();
    EXPECT_EQ(game.readAllStandardOutput(), "") << what;
  }
}

}  // namespace
}  // namespace kv
