// First-time reminders: the file "messages", ShowReminder and the reminder
// window Form9.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <vector>

#include "program/Reminders.h"
#include "program/StartupFixture.h"
#include "program/ui/ReminderWindow.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// Checks the reminders from the bytes of their file up to the window on the screen. ShowReminder
// reads a reminder's flag and, if it is zero, puts the number and text in the game and asks for
// Form9; that window takes its box from the same flag and writes it back on Okay. The first tests
// read the request from the player's log, while ReminderFlow has the real window opened, which is
// modal and must be worked from a timer set beforehand.
std::vector<unsigned char> Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Reminders : startup_test::WindowTest {};

TEST_F(Reminders, FirstStartWritesTwentyRecordsOfFlagZeroAndKeepsAnExistingFile) {
  ASSERT_FALSE(std::filesystem::exists(RemindersFile(tg.g)));
  ASSERT_TRUE(EnsureRemindersFile(tg.g));
  const auto bytes = Bytes(RemindersFile(tg.g));
  // 20 records of 100 bytes; zeros throughout mean that no reminder is switched off yet.
  ASSERT_EQ(bytes.size(), 2000u);
  for (unsigned char b : bytes) ASSERT_EQ(b, 0);

  // A one is put in first, because a file written afresh would read zero and give itself away.
  ASSERT_TRUE(WriteReminderFlag(tg.g, kReminderWelcome, 1));
  ASSERT_TRUE(EnsureRemindersFile(tg.g));  // already there: left alone
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderWelcome), 1);
}

TEST_F(Reminders, FlagsSitAtTheStartOfTheirHundredByteRecords) {
  EnsureRemindersFile(tg.g);
  WriteReminderFlag(tg.g, kReminderColonyScreen, 1);
  WriteReminderFlag(tg.g, 20, -1);
  // Record n starts at (n - 1) * 100, so the colony screen's flag, record 3, is at 200 and record
  // 20 is at 1900. A flag takes two bytes, the low one first: 1 gives 01 00 and -1 gives FF FF.
  const auto b = Bytes(RemindersFile(tg.g));
  ASSERT_EQ(b.size(), 2000u);
  EXPECT_EQ(b[200], 1);
  EXPECT_EQ(b[201], 0);
  EXPECT_EQ(b[1900], 0xFF);
  EXPECT_EQ(b[1901], 0xFF);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderWelcome), 0);
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderColonyScreen), 1);
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderFactories), 0);
  EXPECT_EQ(ReadReminderFlag(tg.g, 20), -1);
}

TEST_F(Reminders, AFileEndingAfterTheLastFlagOrMissingReadsSafely) {
  // A file whose last record holds only its flag (1902 bytes) is read as it is.
  {
    // Records 1 to 19 take 1900 bytes and the last flag two more. The block closes the stream at
    // its end, so the bytes are in the file before the flag is read.
    std::vector<char> b(1902, 0);
    b[1900] = 1;
    std::ofstream out(RemindersFile(tg.g), std::ios::binary);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
  }
  EXPECT_EQ(ReadReminderFlag(tg.g, 20), 1);
  // Numbers outside 1 to 20 have no record: reading gives zero, and writing to 21 is refused.
  EXPECT_EQ(ReadReminderFlag(tg.g, 0), 0);
  EXPECT_EQ(ReadReminderFlag(tg.g, 21), 0);
  EXPECT_FALSE(WriteReminderFlag(tg.g, 21, 1));
  std::filesystem::remove(RemindersFile(tg.g));
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderWelcome), 0);  // no file: shown
  // Writing into a missing file creates it whole.
  EXPECT_TRUE(WriteReminderFlag(tg.g, kReminderFactories, 1));
  EXPECT_EQ(Bytes(RemindersFile(tg.g)).size(), 2000u);
}

TEST_F(Reminders, ShowReminderOpensTheWindowOnlyWhileTheFlagIsZero) {
  EnsureRemindersFile(tg.g);
  EXPECT_TRUE(ShowReminder(tg.g, kReminderFactories, FactoryReminderText()));
  EXPECT_EQ(tg.player.Lines("window"), std::vector<std::string>{"window: Form9"});
  EXPECT_EQ(tg.g.MessageKind, kReminderFactories);
  EXPECT_EQ(tg.g.MessageText, FactoryReminderText());
  WriteReminderFlag(tg.g, kReminderFactories, 1);
  // Cleared so that a call that shows nothing but still sets the number would be noticed below.
  tg.g.MessageKind = 0;
  EXPECT_FALSE(ShowReminder(tg.g, kReminderFactories, FactoryReminderText()));
  EXPECT_EQ(tg.player.Lines("window").size(), 1u);
  EXPECT_EQ(tg.g.MessageKind, 0);  // nothing set when nothing is shown
}

TEST_F(Reminders, TheTextsBeginAsThePlayerKnowsThem) {
  // rfind with position 0 can match at the very start alone, so a result of 0 means the text
  // begins with these words; the find checks accept theirs anywhere.
  EXPECT_EQ(WelcomeReminderText().rfind("Welcome to Kalvoris.  This game works best in 640x480 resolution", 0), 0u);
  EXPECT_NE(WelcomeReminderText().find("'messages'"), std::string::npos);
  EXPECT_EQ(ColonyScreenReminderText().rfind("This is the screen in Kalvoris that you will spend most of your time in.", 0), 0u);
  EXPECT_NE(ColonyScreenReminderText().find("That is about it - have fun!"), std::string::npos);
}

// The window, driven as the player does: it is modal, so the test acts from a
// timer while ShowReminder waits.
void WhenFormShows(std::function<void(ui::ReminderWindow*)> act) {
  // The timer fires once the event loop runs, which happens inside the modal window, so this has
  // to be called before ShowReminder. `act` is captured by copy because the parameter is gone by
  // then. ASSERT_NE leaves the lambda, not the test around it.
  QTimer::singleShot(0, [act] {
    auto* w = qobject_cast<ui::ReminderWindow*>(startup_test::VisibleWindow("Form9"));
    ASSERT_NE(w, nullptr);
    act(w);
  });
}

struct ReminderFlow : startup_test::WindowTest {
  void SetUp() override {
    // Passing the request on to the registry makes ShowReminder open a real window and wait for
    // it.
    tg.player.onOpenWindow = [](Game& g, WindowRequest name) { ui::OpenRegisteredWindow(g, name); };
    EnsureRemindersFile(tg.g);
  }
};

TEST_F(ReminderFlow, TickedAndOkayedItStaysOffTheOthersStillShow) {
  WhenFormShows([](ui::ReminderWindow* w) {
    EXPECT_EQ(w->lblReminder_->text(), "Reminder:");
    EXPECT_EQ(w->lblMessageText_->text().toStdString(), WelcomeReminderText());
    EXPECT_FALSE(w->chkNoMessage_->isChecked());
    test::SaveGrab(w, "Form9_welcome");
    w->chkNoMessage_->setChecked(true);
    QTest::mouseClick(w->btnOkay_, Qt::LeftButton);
  });
  // ShowReminder comes back after the window has closed, so the flag that Okay wrote can be read
  // right away.
  EXPECT_TRUE(ShowReminder(tg.g, kReminderWelcome, WelcomeReminderText()));
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderWelcome), 1);
  // The next start shows no welcome; the colony screen's reminder still shows.
  EXPECT_FALSE(ShowReminder(tg.g, kReminderWelcome, WelcomeReminderText()));
  WhenFormShows([](ui::ReminderWindow* w) {
    test::SaveGrab(w, "Form9_colony");
    QTest::keyClick(w, Qt::Key_Return);  // Enter is "&Okay"
  });
  EXPECT_TRUE(ShowReminder(tg.g, kReminderColonyScreen, ColonyScreenReminderText()));
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderColonyScreen), 0);
  // Three calls made two requests: the one stopped by the flag asked for no window.
  EXPECT_EQ(tg.player.Lines("window").size(), 2u);
}

TEST_F(ReminderFlow, OkayWithoutTheTickWritesZeroEvenOverAOne) {
  // The window takes the box from the file and writes it back every time.
  WriteReminderFlag(tg.g, kReminderFactories, 1);
  // The window is built directly, as ShowReminder would not open it at flag 1. The number must be
  // in the game first, because the box is already set from its flag when the constructor returns.
  tg.g.MessageKind = kReminderFactories;
  tg.g.MessageText = FactoryReminderText();
  ui::ReminderWindow w(tg.g);
  EXPECT_TRUE(w.chkNoMessage_->isChecked());
  w.chkNoMessage_->setChecked(false);
  w.show();
  QTest::mouseClick(w.btnOkay_, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderFactories), 0);
}

TEST_F(ReminderFlow, TheWindowIsBlackWithBlueHorizonLinesAndAWhiteBorder) {
  tg.g.MessageKind = kReminderWelcome;
  tg.g.MessageText = "x";
  ui::ReminderWindow w(tg.g);
  w.show();
  const QImage img = w.grab().toImage();
  EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::black));
  // The border runs from (1, 1) to the last pixel at the bottom right, which leaves the top left
  // corner pixel as background. Black in the row above the bottom shows that the line is one pixel
  // thick there.
  EXPECT_EQ(QColor(img.pixel(1, 1)), QColor(Qt::white));
  EXPECT_EQ(QColor(img.pixel(w.width() - 1, w.height() - 1)), QColor(Qt::white));
  EXPECT_EQ(QColor(img.pixel(w.width() / 2, w.height() - 2)), QColor(Qt::black));
  // The middle line of the horizon (M = 131) in colour 9.
  EXPECT_EQ(QColor(img.pixel(w.width() - 4, w.height() / 2)), QColor(0, 0, 255));
}

}  // namespace
}  // namespace kv
