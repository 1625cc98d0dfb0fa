// The Options window Form14: what it shows, "Sa&ve Setup" through kv.ini and
// back, "&Close" changing nothing, and the buttons of the main menu and the
// colony screen taking the new look at once.
#include <QTest>
#include <fstream>

#include "program/Music.h"
#include "program/Settings.h"
#include "program/StartupFixture.h"
#include "program/ui/OptionsWindow.h"
#include "ui/AniButton.h"
#include "ui/Threed.h"

namespace kv {
namespace {

// A stand-in for a window with animated buttons (the main menu, the colony
// screen), found by its object name as the real ones are.
struct ButtonWindow : QWidget {
  ui::AniButton* button;
  ButtonWindow(Game& g, const char* name) : QWidget(nullptr, Qt::Window) {
    setObjectName(name);
    resize(120, 60);
    button = new ui::AniButton(g, "&New", this);
    button->setGeometry(10, 10, 91, 25);
  }
  // The face colour just inside the bevel, where no caption is drawn.
  QColor Face() { return QColor(button->grab().toImage().pixel(6, 4)); }
};

// A click on the box (or the round button) itself, as the player does.
void Tick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

struct Options : startup_test::WindowTest {
  void SetUp() override {
    InitGameState(tg.g);
    tg.g.SoundEffectsOn = kTrue;
    tg.g.MusicOn = kTrue;
    tg.g.BackdropsOn = kTrue;
    tg.g.ButtonStyleFile = std::string(kDefaultButtonStyle);
    // The style files of the program folder.
    for (const char* f : {"anibtn3D1.ccb", "simpbtn.ccb"})
      std::filesystem::copy_file(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / f,
                                 tg.g.programFolder / f);
  }
  std::filesystem::path Ini() const { return tg.g.GamePath(kSettingsFile); }
};

TEST_F(Options, ShowsTheSettingsAsTheyStand) {
  struct Case {
    Int16 sound, music;
    const char* style;
    bool high;
  };
  for (const Case& c : {Case{kTrue, kTrue, "\\anibtn3D1.ccb", true}, Case{kFalse, kTrue, "\\simpbtn.ccb", false},
                        Case{kTrue, kFalse, "\\Anibtnve.ccb", false}, Case{kFalse, kFalse, "", false}}) {
    tg.g.SoundEffectsOn = c.sound;
    tg.g.MusicOn = c.music;
    tg.g.ButtonStyleFile = c.style;
    auto* w = ui::ShowOptions(tg.g);
    SCOPED_TRACE(c.style);
    EXPECT_EQ(w->size(), QSize(299, 137));
    EXPECT_EQ(w->soundEffectsBox_->isChecked(), c.sound == kTrue);
    EXPECT_EQ(w->musicBox_->isChecked(), c.music == kTrue);
    EXPECT_EQ(w->highColourOption_->isChecked(), c.high);
    EXPECT_EQ(w->palettedOption_->isChecked(), !c.high);
    EXPECT_EQ(w->soundEffectsBox_->text(), "&Sound Effects");
    EXPECT_EQ(w->palettedOption_->text(), "&256 Color");
    EXPECT_EQ(w->saveSetupButton_->text(), "Sa&ve Setup");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Options, SaveSetupWritesKvIniAndTheNextStartReadsItBack) {
  auto* w = ui::ShowOptions(tg.g);
  test::SaveGrab(w, "Form14");
  Tick(w->soundEffectsBox_);  // sound off
  Tick(w->musicBox_);  // music off
  Tick(w->palettedOption_);   // 256 colours
  QPointer<ui::OptionsWindow> guard(w);
  QTest::mouseClick(w->saveSetupButton_, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(tg.g.SoundEffectsOn, kFalse);
  EXPECT_EQ(tg.g.MusicOn, kFalse);
  EXPECT_EQ(tg.g.ButtonStyleFile, "\\simpbtn.ccb");
  ASSERT_TRUE(std::filesystem::exists(Ini()));
  EXPECT_EQ(std::filesystem::file_size(Ini()), 30u);

  test::TestGame next;
  next.g.programFolder = tg.g.programFolder;
  LoadSettings(next.g);
  EXPECT_EQ(next.g.SoundEffectsOn, kFalse);
  EXPECT_EQ(next.g.MusicOn, kFalse);
  EXPECT_EQ(next.g.ButtonStyleFile, "\\simpbtn.ccb");
  next.g.programFolder.clear();  // the first game's folder is removed by its owner

  // And back again: every choice on, High Color.
  w = ui::ShowOptions(tg.g);
  EXPECT_FALSE(w->soundEffectsBox_->isChecked());
  EXPECT_TRUE(w->palettedOption_->isChecked());
  Tick(w->soundEffectsBox_);
  Tick(w->musicBox_);
  Tick(w->highColourOption_);
  QTest::mouseClick(w->saveSetupButton_, Qt::LeftButton);
  tg.g.SoundEffectsOn = 0;
  tg.g.ButtonStyleFile.clear();
  LoadSettings(tg.g);
  EXPECT_EQ(tg.g.SoundEffectsOn, kTrue);
  EXPECT_EQ(tg.g.MusicOn, kTrue);
  EXPECT_EQ(tg.g.ButtonStyleFile, "\\anibtn3D1.ccb");
}

TEST_F(Options, CloseChangesNothingNotEvenTheFile) {
  auto* w = ui::ShowOptions(tg.g);
  Tick(w->soundEffectsBox_);
  Tick(w->palettedOption_);
  QTest::mouseClick(w->closeButton_, Qt::LeftButton);
  EXPECT_EQ(tg.g.SoundEffectsOn, kTrue);
  EXPECT_EQ(tg.g.ButtonStyleFile, "\\anibtn3D1.ccb");
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

TEST_F(Options, TheNewStyleReachesTheMainMenuAndWhileAGameRunsTheColonyScreen) {
  for (Int16 techLevel : {Int16{0}, Int16{1}}) {
    SCOPED_TRACE(techLevel);
    tg.g.AASATechLevel = techLevel;
    tg.g.ButtonStyleFile = std::string(kDefaultButtonStyle);
    ButtonWindow menu(tg.g, "Form7");
    ButtonWindow colony(tg.g, "Form1");
    menu.show();
    colony.show();
    const QColor high = menu.Face();
    menu.setEnabled(false);  // the main menu is disabled while Options is up
    auto* w = ui::ShowOptions(tg.g);
    Tick(w->palettedOption_);
    QTest::mouseClick(w->saveSetupButton_, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isEnabled());  // the unload gives the main menu back
    EXPECT_EQ(menu.Face(), QColor(0x80, 0x80, 0x80));
    EXPECT_NE(menu.Face(), high);
    EXPECT_EQ(colony.Face() == QColor(0x80, 0x80, 0x80), techLevel != 0);
    // A window opened from now on takes the new look as it loads.
    ButtonWindow later(tg.g, "Form19");
    EXPECT_EQ(later.Face(), QColor(0x80, 0x80, 0x80));
  }
}

// A music device that notes the songs it opens and the closes.
struct NotingDevice : MusicDevice {
  std::vector<std::string> calls;
  std::uint32_t now = 0;
  bool Open(const std::string& path) override {
    calls.push_back(std::filesystem::path(path).filename().string());
    return true;
  }
  void Play() override {}
  void Close() override { calls.push_back("close"); }
  std::uint32_t NowMs() override { return now; }
};

TEST_F(Options, MusicGoesOnUndisturbedStopsAndComesBackWithTheListsSecondSong) {
  auto device = std::make_shared<NotingDevice>();
  SetMusicDevice(tg.g, device);
  for (const std::string& name : SongFileNames()) std::ofstream(tg.g.GamePath(name)) << "MThd";
  tg.g.CurrentPlayList = 2;
  StartMusic(tg.g);
  ASSERT_EQ(device->calls.back(), "kalvsuite.mid");
  const auto before = device->calls.size();

  // Saved with nothing changed: the suite plays on.
  device->now = 10000;
  QTest::mouseClick(ui::ShowOptions(tg.g)->saveSetupButton_, Qt::LeftButton);
  EXPECT_EQ(device->calls.size(), before);

  // Music off: the song stops; a tick plays nothing.
  auto* w = ui::ShowOptions(tg.g);
  Tick(w->musicBox_);
  QTest::mouseClick(w->saveSetupButton_, Qt::LeftButton);
  EXPECT_EQ(tg.g.MusicOn, kFalse);
  EXPECT_EQ(device->calls.back(), "close");
  MusicTick(tg.g);
  EXPECT_EQ(device->calls.back(), "close");

  // Music on again: nothing until the backdrop's next tick, then the second song.
  w = ui::ShowOptions(tg.g);
  Tick(w->musicBox_);
  const auto atSave = device->calls.size();
  QTest::mouseClick(w->saveSetupButton_, Qt::LeftButton);
  EXPECT_EQ(tg.g.MusicOn, kTrue);
  EXPECT_EQ(device->calls.size(), atSave);
  MusicTick(tg.g);
  EXPECT_EQ(device->calls.back(), "octavio.mid");
  EndMusic(tg.g);
}

TEST_F(Options, TheBackdropIsPaintedOnlyWhileBackdropsAreOn) {
  for (Int16 on : {kTrue, kFalse}) {
    tg.g.BackdropsOn = on;
    auto* w = ui::ShowOptions(tg.g);
    const QImage img = w->grab().toImage();
    // The middle horizon line (M = 68) at the window's right, clear of the panels.
    EXPECT_EQ(QColor(img.pixel(295, 68)) == QColor(0, 0, 255), on == kTrue);
    // The frame: light grey at (0, 0), dark grey at (2, 2).
    EXPECT_EQ(QColor(img.pixel(0, 50)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(QColor(img.pixel(2, 50)), QColor(0x80, 0x80, 0x80));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace kv
